// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog.h"

#include <QCloseEvent>
#include <QTimer>
#include <QWindow>

#include "numtext/rounding.h"
#include "ui/controls.h"
#include "ui/fade.h"

namespace ui {

namespace {
// From the window handle: QWidget keeps the first frame it saw, which on X11
// may be the window manager's frame before it was sized to the window.
QMargins FrameMargins(const QWidget* window) { return window->windowHandle()->frameMargins(); }

QRect FrameGeometry(const QWidget* window) { return window->windowHandle()->frameGeometry(); }

// Round, ties to even, as every number of the program: an odd difference of
// widths puts the dialog on the even one of the two middle pixels.
int Centred(int mainStart, int mainLength, int dialogLength) {
  return static_cast<int>(numtext::Round(mainStart + (mainLength - dialogLength) / 2.0L));
}
}  // namespace

FadingDialog::FadingDialog(QWidget* mainWindow, QSize clientSize)
    : QDialog(mainWindow), mainWindow_(mainWindow) {
  MakeFixedWindow(this, clientSize, Qt::Dialog);
  setModal(true);
}

QMargins FadingDialog::frameMargins() const {
  // Qt knows a window's frame only once the window has been mapped.
  return testAttribute(Qt::WA_Mapped) ? FrameMargins(this) : FrameMargins(mainWindow_);
}

QSize FadingDialog::outerSize() const {
  const QMargins m = frameMargins();
  return size() + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FadingDialog::setClientHeight(int height) { SetFixedClientSize(this, QSize(width(), height)); }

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
