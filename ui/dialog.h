// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QMargins>
#include <optional>

#include "forms/form.h"

namespace ui {

// A dialog of the program: fixed size, title without buttons, closed only
// through its own close button (Enter and Escape do nothing, and a close
// request from the window system acts as that button). Every showing by
// ShowDialogCentred fades it in exactly once, as soon as it is both on the
// screen and shown: at its activation, or at its exposure where that comes
// later or no window manager ever activates it.
class FadingDialog : public QDialog {
  Q_OBJECT

 public:
  // Built from its form, with its controls; hidden until shown.
  FadingDialog(QWidget* mainWindow, const forms::Form& form);

  // Prepares the next showing: centred over the main window, transparent.
  void arm();
  void placeCentred();

  // Outer size as the window system will draw it; while the dialog is not
  // mapped, with the frame its window manager tells, or else the main
  // window's.
  QSize outerSize() const;
  // The height of the client area, whatever the frame: the controls are laid
  // out in client pixels, and the same outer height would cut them off under
  // a taller title bar.
  void setClientHeight(int height);

  void FormActivate();
  void fadeOutAndClose();

  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QMargins frameMargins() const;
  bool onScreen() const;

  QWidget* mainWindow_;
  // The window manager's word for the showing being prepared.
  std::optional<QMargins> askedFrame_;
  bool fadePending_ = false;
};

}  // namespace ui
