// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QMargins>
#include <optional>

#include "behaviour/dialog.h"
#include "forms/form.h"

namespace ui {

// A dialog of the program on Qt: fixed size, title without buttons, closed
// only through its own close button (Enter and Escape do nothing, and a
// close request from the window system acts as that button). Its buttons,
// its activation and its first exposure go to its behaviour, which fades it
// in once per showing as soon as it is both on the screen and shown: at its
// activation, or at its exposure where that comes later or no window
// manager ever activates it.
class FadingDialog : public QDialog {
  Q_OBJECT

 public:
  // Built from its form, with its controls; hidden until shown.
  FadingDialog(QWidget* mainWindow, const forms::Form& form);

  virtual behaviour::FadingDialog& behaviour() = 0;

  // Outer size as the window system will draw it; while the dialog is not
  // mapped, with the frame its window manager tells for the showing to come,
  // or else the main window's.
  QSize outerSizeForShowing();
  // Placed by its outer top left corner.
  void placeAt(QPoint outerTopLeft);
  // The height of the client area, whatever the frame: the controls are laid
  // out in client pixels, and the same outer height would cut them off under
  // a taller title bar.
  void setClientHeight(int height);
  // Mapped and exposed: what it draws reaches the screen.
  bool onScreen() const;

  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QMargins frameMargins() const;

  QWidget* mainWindow_;
  // The window manager's word for the showing being prepared.
  std::optional<QMargins> askedFrame_;
};

}  // namespace ui
