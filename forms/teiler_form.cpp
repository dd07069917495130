// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/teiler_form.h"

namespace forms {

namespace {

using enum Kind;
using enum Font;

// Tab order: the close button, the two groups, then the check box; within a
// group the three thresholds, then the three switches.
constexpr Control kControls[] = {
    {.name = "GBOXpci", .kind = Group, .parent = "", .place = {8, 8, 193, 121}, .tab = 1},
    {.name = "CBOXteiler", .kind = CheckBox, .parent = "", .place = {32, 136, 153, 17}, .tab = 3},
    {.name = "BTNteiler", .kind = Button, .parent = "", .place = {67, 160, 75, 25}, .tab = 0},
    {.name = "GBOXagp", .kind = Group, .parent = "", .place = {8, 160, 193, 121}, .tab = 2, .hidden = true},

    {.name = "CBOXpci1", .kind = CheckBox, .parent = "GBOXpci", .place = {8, 24, 97, 17}, .tab = 3, .checked = true},
    {.name = "EDITpci2", .kind = Edit, .parent = "GBOXpci", .place = {96, 24, 49, 21}, .tab = 0},
    {.name = "Label5", .kind = Label, .parent = "GBOXpci", .place = {151, 24}, .font = Large, .text = "Mhz"},
    {.name = "CBOXpci2", .kind = CheckBox, .parent = "GBOXpci", .place = {8, 56, 97, 17}, .tab = 4, .checked = true},
    {.name = "EDITpci3", .kind = Edit, .parent = "GBOXpci", .place = {96, 56, 49, 21}, .tab = 1},
    {.name = "Label6", .kind = Label, .parent = "GBOXpci", .place = {151, 56}, .font = Large, .text = "Mhz"},
    {.name = "CBOXpci3", .kind = CheckBox, .parent = "GBOXpci", .place = {8, 88, 97, 17}, .tab = 5, .checked = true},
    {.name = "EDITpci4", .kind = Edit, .parent = "GBOXpci", .place = {96, 88, 49, 21}, .tab = 2},
    {.name = "Label7", .kind = Label, .parent = "GBOXpci", .place = {151, 88}, .font = Large, .text = "Mhz"},

    {.name = "CBOXagp1", .kind = CheckBox, .parent = "GBOXagp", .place = {8, 24, 97, 17}, .tab = 3},
    {.name = "EDITagp2", .kind = Edit, .parent = "GBOXagp", .place = {96, 24, 49, 21}, .tab = 0},
    {.name = "Label14", .kind = Label, .parent = "GBOXagp", .place = {151, 24}, .font = Large, .text = "Mhz"},
    {.name = "CBOXagp2", .kind = CheckBox, .parent = "GBOXagp", .place = {8, 56, 97, 17}, .tab = 4},
    {.name = "EDITagp3", .kind = Edit, .parent = "GBOXagp", .place = {96, 56, 49, 21}, .tab = 1},
    {.name = "Label15", .kind = Label, .parent = "GBOXagp", .place = {151, 56}, .font = Large, .text = "Mhz"},
    {.name = "CBOXagp3", .kind = CheckBox, .parent = "GBOXagp", .place = {8, 88, 97, 17}, .tab = 5},
    {.name = "EDITagp4", .kind = Edit, .parent = "GBOXagp", .place = {96, 88, 49, 21}, .tab = 2},
    {.name = "Label16", .kind = Label, .parent = "GBOXagp", .place = {151, 88}, .font = Large, .text = "Mhz"},
};

// The height 192 equals kCollapsed.clientHeight, and the close button in kControls stands at 160,
// kCollapsed.closeTop, so the form starts in the collapsed state and the three numbers must change
// together. The hidden GBOXagp also starts at 160, on top of that button. Showing the group
// therefore goes with moving the button: the group ends at 160 + 121 = 281, kExpanded puts the
// button at 288, and its lower edge at 288 + 25 = 313 still fits the height of 317.
constexpr Form kForm{"FRMteiler", {210, 192}, {530, 165}, "", kControls};

// Each row is tied to its control by name alone, so a control renamed in kControls must be renamed
// here too. GBOXpci has no row because its caption depends on whether the AGP group is shown and
// comes from TeilerState::pciCaption. The Mhz labels read the same in both languages and carry
// their text in kControls.
constexpr Text kTexts[] = {
    {"FRMteiler", "Divider", "Teiler"},
    {"GBOXagp", "AGP", "Teiler für AGP"},
    {"CBOXpci1", "Divider 1/4 at", "Teiler 1/4 ab"},
    {"CBOXpci2", "Divider 1/5 at", "Teiler 1/5 ab"},
    {"CBOXpci3", "Divider 1/6 at", "Teiler 1/6 ab"},
    {"CBOXagp1", "Divider 1/2 at", "Teiler 1/2 ab"},
    {"CBOXagp2", "Divider 2/5 at", "Teiler 2/5 ab"},
    {"CBOXagp3", "Divider 1/3 at", "Teiler 1/3 ab"},
    {"CBOXteiler", "seperate divider for AGP", "unabhängige Teiler für AGP"},
    {"BTNteiler", "Close", "Schließen"},
};

// A threshold is heard by its bus and the divider it switches.
constexpr Text kAccessibleNames[] = {
    {"EDITpci2", "PCI: Divider 1/4 at (MHz)", "PCI: Teiler 1/4 ab (MHz)"},
    {"EDITpci3", "PCI: Divider 1/5 at (MHz)", "PCI: Teiler 1/5 ab (MHz)"},
    {"EDITpci4", "PCI: Divider 1/6 at (MHz)", "PCI: Teiler 1/6 ab (MHz)"},
    {"EDITagp2", "AGP: Divider 1/2 at (MHz)", "AGP: Teiler 1/2 ab (MHz)"},
    {"EDITagp3", "AGP: Divider 2/5 at (MHz)", "AGP: Teiler 2/5 ab (MHz)"},
    {"EDITagp4", "AGP: Divider 1/3 at (MHz)", "AGP: Teiler 1/3 ab (MHz)"},
};

}  // namespace

// The reference is to a constant that lives as long as the program, so callers may keep it but
// cannot record a state such as the expanded height in it.
const Form& TeilerForm() { return kForm; }
// The span takes its length from the array, so a new row needs no count changed here.
std::span<const Text> TeilerTexts() { return kTexts; }
// Holds the threshold fields only, whose visible captions belong to the check boxes beside them.
// The numbers in the names are one apart: EDITpci2 goes with CBOXpci1, as in kPciRows.
std::span<const Text> TeilerAccessibleNames() { return kAccessibleNames; }

}  // namespace forms
