// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/about_form.h"

namespace forms {

namespace {

using enum Kind;
using enum Font;

// Describes the About window as constant tables, which the two functions at the end hand out
// without copying. A row of kTexts belongs to the control of the same name, so a renamed control
// needs its row renamed too. LBLautor and BTNabout have no design text and get their words there.
constexpr Control kControls[] = {
    {.name = "LBLautor", .kind = Label, .parent = "", .place = {8, 8}},
    {.name = "Label2", .kind = Label, .parent = "", .place = {8, 24}, .font = LargeBold, .text = "Quirvantor Team"},
    {.name = "Label3", .kind = Label, .parent = "", .place = {8, 56}, .text = "ICQ:"},
    {.name = "Label4", .kind = Label, .parent = "", .place = {8, 72}, .font = Bold, .text = "000000000"},
    {.name = "Label5", .kind = Label, .parent = "", .place = {8, 96}, .text = "Email:"},
    {.name = "Label6", .kind = Label, .parent = "", .place = {8, 112}, .font = Bold, .text = "team@example.org"},
    {.name = "Label7", .kind = Label, .parent = "", .place = {8, 128}, .font = Bold, .text = "help@example.org"},
    {.name = "BTNabout", .kind = Button, .parent = "", .place = {43, 152, 75, 25}, .tab = 0},
};

// The button is centred: 43 pixels, its width of 75 and 43 again make the client width of 161.
constexpr Form kForm{"FRMabout", {161, 181}, {295, 131}, "About", kControls};

constexpr Text kTexts[] = {
    {"LBLautor", "Author:", "Autor:"},
    {"BTNabout", "Close", "Schließen"},
};

}  // namespace

const Form& AboutForm() { return kForm; }
std::span<const Text> AboutTexts() { return kTexts; }

}  // namespace forms
