// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <optional>
#include <xcb/xcb.h>

#include "numtext/rounding.h"
#include "ui/composited_frame.h"
#include "ui/controls.h"
#include "ui/fade.h"
#include "ui/frame_extents.h"
#include "ui/minimise_together.h"

namespace ui {

namespace {
// From the window handle: QWidget keeps the first frame it saw, which on X11
// may be the window manager's frame before it was sized to the window.
QMargins FrameMargins(const QWidget* window) { return window->windowHandle()->frameMargins(); }

QRect FrameGeometry(const QWidget* window) { return window->windowHandle()->frameGeometry(); }

// Where the X server has the client area of a mapped window, in logical
// pixels; nothing elsewhere.
std::optional<QPoint> ServerClientOrigin(const QWidget* window) {
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->testAttribute(Qt::WA_Mapped))
    return std::nullopt;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return std::nullopt;
  const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_translate_coordinates_reply_t* reply =
      xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr);
  if (!reply) return std::nullopt;
  const QPoint device(reply->dst_x, reply->dst_y);
  std::free(reply);
  const QRect screen = window->screen()->geometry();
  const qreal ratio = window->devicePixelRatioF();
  // The screen's origin is the same in both kinds of pixels.
  return screen.topLeft() + (device - screen.topLeft()) / ratio;
}

// Round, ties to even, as every number of the program: an odd difference of
// widths puts the dialog on the even one of the two middle pixels.
int Centred(int mainStart, int mainLength, int dialogLength) {
  return static_cast<int>(numtext::Round(mainStart + (mainLength - dialogLength) / 2.0L));
}
}  // namespace

FadingDialog::FadingDialog(QWidget* mainWindow, const forms::Form& form)
    : QDialog(mainWindow), mainWindow_(mainWindow) {
  setObjectName(FromUtf8(form.name));
  MakeFixedWindow(this, QSize(form.client.width, form.client.height), Qt::Dialog);
  setWindowTitle(FromUtf8(form.caption));
  setModal(true);
  BuildControls(this, form);
  MinimiseTogether(this, mainWindow);
}

QMargins FadingDialog::frameMargins() const {
  // Qt knows a window's frame only while the window is mapped; before, the
  // window manager's word or, without one, the main window's frame.
  if (testAttribute(Qt::WA_Mapped)) return FrameMargins(this);
  return askedFrame_.value_or(FrameMargins(mainWindow_));
}

QSize FadingDialog::outerSize() const {
  const QMargins m = frameMargins();
  return size() + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FadingDialog::setClientHeight(int height) {
  // Qt asks for its idea of the client's place with every resize, in the
  // request and in the size hints. Some window managers (IceWM) tell it a
  // place a title bar's height below the real one, and then move the dialog
  // there: Qt's idea is set right first.
  if (const std::optional<QPoint> real = ServerClientOrigin(this); real && *real != pos())
    setGeometry(QRect(*real, size()));
  SetFixedClientSize(this, QSize(width(), height));
}

void FadingDialog::placeCentred() {
  const QRect main = FrameGeometry(mainWindow_);
  const QSize outer = outerSize();
  const QPoint frame(Centred(main.left(), main.width(), outer.width()),
                     Centred(main.top(), main.height(), outer.height()));
  // Placed by its client area: Qt sends every later resize with the client's
  // position in logical pixels, and at a fractional scale the client of a
  // window placed by its frame may lie on a device pixel no logical one
  // names, so that a resize would move the dialog.
  const QMargins m = frameMargins();
  setGeometry(QRect(frame + QPoint(m.left(), m.top()), size()));
}

void FadingDialog::arm() {
  askedFrame_ = testAttribute(Qt::WA_Mapped) ? std::nullopt : DialogFrame(this, mainWindow_);
  placeCentred();
  SetOpacity(this, 0.0);
  fadePending_ = true;
}

bool FadingDialog::onScreen() const {
  // On X11 a window is exposed once the server has mapped it, which under a
  // window manager means once the manager has mapped its frame.
  return windowHandle() && windowHandle()->isExposed();
}

void FadingDialog::FormActivate() {
  if (!fadePending_ || !onScreen()) return;
  fadePending_ = false;
  AwaitComposedFrame(this);
  FadeIn(this);
}

void FadingDialog::fadeOutAndClose() {
  FadeOut(this);
  accept();
}

void FadingDialog::reject() {}

void FadingDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The native window exists from the first showing on; Qt keeps a filter
  // installed again only once.
  windowHandle()->installEventFilter(this);
  activateWindow();
}

bool FadingDialog::eventFilter(QObject* watched, QEvent* event) {
  // Queued: the exposure is painted first, so that the fade starts from the
  // dialog as it looks.
  if (watched == windowHandle() && event->type() == QEvent::Expose)
    QTimer::singleShot(0, this, &FadingDialog::FormActivate);
  return QDialog::eventFilter(watched, event);
}

void FadingDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void FadingDialog::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (isVisible()) fadeOutAndClose();
}

}  // namespace ui
