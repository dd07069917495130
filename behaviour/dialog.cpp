// SPDX-License-Identifier: GPL-3.0-or-later
#include "behaviour/dialog.h"

#include "behaviour/fade.h"
#include "behaviour/guard.h"
#include "numtext/extended.h"
#include "numtext/rounding.h"

namespace behaviour {

namespace {

// ShowDialogCentred places a dialog, makes it transparent and sets both flags before the modal
// showing. FormActivate then uses up the pending fade, and fadeOutAndClose clears both flags. For
// the position, halving in Extended keeps a half for Round to settle: start 0, length 101 and
// inner 50 give 25.5, hence 26, where integer division would give 25.
int Centred(int start, int length, int inner) {
  return static_cast<int>(numtext::Round(start + (length - inner) / static_cast<numtext::Extended>(2)));
}

}  // namespace

Point CentredPosition(const Rect& main, Size dialog) {
  return {Centred(main.left, main.width, dialog.width), Centred(main.top, main.height, dialog.height)};
}

FadingDialog::FadingDialog(DialogView& view, const MainView& mainWindow, std::string caption)
    : view_(view), main_(mainWindow), caption_(std::move(caption)) {}

void FadingDialog::FormActivate() {
  Guarded(view_, caption_, [this] {
    // An activation that comes before the dialog is on the screen leaves fadePending_ set, so a
    // later call can still start the fade.
    if (!fadePending_ || !view_.onScreen()) return;
    // Cleared first: whatever the wait lets through finds no fade to start.
    fadePending_ = false;
    view_.awaitFirstFrame();
    FadeIn(view_);
  });
}

void FadingDialog::Click(std::string_view control) {
  Guarded(view_, caption_, [this, control] { clicked(control); });
}

void FadingDialog::CloseRequest() {
  Guarded(view_, caption_, [this] {
    if (open_) fadeOutAndClose();
  });
}

void FadingDialog::fadeOutAndClose() {
  FadeOut(view_);
  // A fade-in still awaited belonged to this showing.
  fadePending_ = false;
  open_ = false;
  view_.close();
}

void ShowDialogCentred(FadingDialog& dialog) {
  DialogView& view = dialog.view_;
  view.moveTo(CentredPosition(dialog.main_.outerRect(), view.outerSize()));
  view.setOpacity(0);
  dialog.fadePending_ = true;
  // Set before showModal, which may return only after the dialog has closed and cleared the flag.
  dialog.open_ = true;
  view.showModal();
}

}  // namespace behaviour
