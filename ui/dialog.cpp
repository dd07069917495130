#include "ui/dialog.h"

#include <QCloseEvent>
#include <QTimer>

#include "numtext/rounding.h"
#include "ui/controls.h"
#include "ui/fade.h"

namespace ui {

namespace {
QSize FrameExtent(const QWidget* window) { return window->frameGeometry().size() - window->size(); }

int Centred(int mainStart, int mainLength, int dialogLength) {
  return static_cast<int>(numtext::Round(mainStart + (mainLength - dialogLength) / 2.0L));
}
}  // namespace

FadingDialog::FadingDialog(QWidget* mainWindow, QSize clientSize)
    : QDialog(mainWindow), mainWindow_(mainWindow) {
  MakeFixedWindow(this, clientSize, Qt::Dialog);
  setModal(true);
}

QSize FadingDialog::frameExtent() const {
  // Qt knows a window's frame only once the window has been mapped.
  return testAttribute(Qt::WA_Mapped) ? FrameExtent(this) : FrameExtent(mainWindow_);
}

QSize FadingDialog::outerSize() const { return size() + frameExtent(); }

void FadingDialog::setOuterHeight(int height) {
  setFixedSize(width(), height - frameExtent().height());
}

void FadingDialog::placeCentred() {
  const QRect main = mainWindow_->frameGeometry();
  const QSize outer = outerSize();
  move(Centred(main.left(), main.width(), outer.width()),
       Centred(main.top(), main.height(), outer.height()));
}

void FadingDialog::arm() {
  placeCentred();
  setWindowOpacity(0.0);
  fadePending_ = true;
}

void FadingDialog::FormActivate() {
  if (!fadePending_) return;
  fadePending_ = false;
  // Some window managers move a dialog as they map it.
  placeCentred();
  FadeIn(this);
}

void FadingDialog::fadeOutAndClose() {
  FadeOut(this);
  accept();
}

void FadingDialog::reject() {}

void FadingDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  activateWindow();
  QTimer::singleShot(0, this, &FadingDialog::FormActivate);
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
