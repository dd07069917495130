#pragma once
#include <QDialog>

namespace ui {

// A dialog of the program: fixed size, title without buttons, closed only
// through its own close button (Enter and Escape do nothing, and a close
// request from the window system acts as that button). Every showing by
// ShowDialogCentred fades it in exactly once: at its activation, or soon
// after it is shown where no window manager ever activates it.
class FadingDialog : public QDialog {
  Q_OBJECT

 public:
  FadingDialog(QWidget* mainWindow, QSize clientSize);

  // Prepares the next showing: centred over the main window, transparent.
  void arm();
  void placeCentred();

  // Outer size as the window system will draw it; before the dialog was
  // first mapped its frame is taken to be as wide as the main window's.
  QSize outerSize() const;
  void setOuterHeight(int height);

  void FormActivate();
  void fadeOutAndClose();

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QSize frameExtent() const;

  QWidget* mainWindow_;
  bool fadePending_ = false;
};

}  // namespace ui
