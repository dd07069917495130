// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/main_form.h"

#include "calc/power.h"
#include "numtext/number_to_text.h"

namespace forms {

namespace {

// Describes the main window as constant tables and supplies the few texts that depend on the
// language or the decimal mark at run time. Controls name their group box as parent, and the text
// tables refer to controls by name, so these strings have to agree across the tables. The
// accessors return references and spans to static data, which callers may keep without owning.
// BlinkedCaption and FsbItems build new strings instead, and neither keeps any state between
// calls.
constexpr std::string_view kMemoryTypes[] = {"SDR", "DDR", "QDR"};

// Filled at compile time from the calculation's own table, so that the list cannot differ from it
// in number or order: item i is the name of processor type i. A type added to that table appears
// here without a change.
constexpr auto kProcessorTypes = [] {
  std::array<std::string_view, calc::ProcessorTypeTable.size()> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = calc::ProcessorTypeTable[i].name;
  return names;
}();

// Kept with "." as the mark. COBfsb has no items in its row below, since their mark is known only
// at run time; FsbItems makes them from these.
constexpr std::array<std::string_view, 4> kFsb = {"100.00", "133.33", "166.67", "200.00"};

using enum Kind;
using enum Font;

// One row per control, in the order of the groups; the tab column orders the
// controls within their parent.
constexpr Control kControls[] = {
    {.name = "GBOXram", .kind = Group, .parent = "", .place = {8, 8, 281, 73}, .tab = 0, .text = "RAM"},
    {.name = "GroupBox1", .kind = Group, .parent = "", .place = {8, 88, 281, 49}, .tab = 1, .text = "CFM <--> m³/h"},
    {.name = "GBOXrating", .kind = Group, .parent = "", .place = {8, 144, 281, 73}, .tab = 2, .text = "Rating"},
    {.name = "GBOXcpu", .kind = Group, .parent = "", .place = {8, 224, 281, 169}, .tab = 3, .text = "CPU"},
    {.name = "Label4", .kind = Label, .parent = "", .place = {16, 400}, .text = "Version 1.5"},
    {.name = "BTNbeenden", .kind = Button, .parent = "", .place = {111, 400, 75, 25}, .tab = 4},
    {.name = "BTNabout", .kind = Button, .parent = "", .place = {240, 400, 43, 17}, .tab = 5, .text = "About"},

    {.name = "EDITns", .kind = Edit, .parent = "GBOXram", .place = {8, 16, 25, 21}, .tab = 0, .typingLimit = 3},
    {.name = "Label1", .kind = Label, .parent = "GBOXram", .place = {32, 16}, .font = Large, .text = "ns"},
    {.name = "COBram", .kind = List, .parent = "GBOXram", .place = {112, 16, 49, 21}, .tab = 1,
     .items = kMemoryTypes, .selected = 1},
    {.name = "BTNumrechnen", .kind = Button, .parent = "GBOXram", .place = {232, 16, 41, 25}, .tab = 2,
     .font = LargeBold, .text = "="},
    {.name = "EDITnsmhz", .kind = Display, .parent = "GBOXram", .place = {8, 40, 49, 21}},
    {.name = "Label2", .kind = Label, .parent = "GBOXram", .place = {56, 40}, .font = Large, .text = "MHz"},
    {.name = "EDITmhz1", .kind = Display, .parent = "GBOXram", .place = {112, 40, 49, 21}},
    {.name = "Label3", .kind = Label, .parent = "GBOXram", .place = {160, 40}, .font = Large, .text = "MHz (eff.)"},

    {.name = "EDITcfm", .kind = Edit, .parent = "GroupBox1", .place = {8, 16, 49, 21}, .tab = 0, .typingLimit = 6},
    {.name = "Label12", .kind = Label, .parent = "GroupBox1", .place = {56, 16}, .font = Large, .text = "CFM"},
    {.name = "Label14", .kind = Label, .parent = "GroupBox1", .place = {104, 16}, .font = LargeBold, .text = "="},
    {.name = "EDITmmmh", .kind = Edit, .parent = "GroupBox1", .place = {128, 16, 49, 21}, .tab = 1, .typingLimit = 6},
    {.name = "Label13", .kind = Label, .parent = "GroupBox1", .place = {176, 16}, .font = Large, .text = "m³/h"},
    // No action of its own: clicking it takes the focus off the field, whose exit converts.
    {.name = "Button1", .kind = Button, .parent = "GroupBox1", .place = {232, 16, 41, 25}, .tab = 2,
     .font = LargeBold, .text = "="},

    {.name = "LBLmhz", .kind = Label, .parent = "GBOXrating", .place = {8, 16}},
    {.name = "EDITmhz", .kind = Edit, .parent = "GBOXrating", .place = {112, 16, 41, 21}, .tab = 0, .typingLimit = 6},
    {.name = "Label11", .kind = Label, .parent = "GBOXrating", .place = {152, 16}, .font = Large, .text = "MHz"},
    {.name = "LBLrating", .kind = Label, .parent = "GBOXrating", .place = {8, 40}, .text = "P-Rating"},
    {.name = "EDITrating", .kind = Edit, .parent = "GBOXrating", .place = {112, 40, 41, 21}, .tab = 1,
     .typingLimit = 6},
    {.name = "Label15", .kind = Label, .parent = "GBOXrating", .place = {152, 40}, .font = Large, .text = "+"},
    // No action of its own, as Button1.
    {.name = "BTNrating", .kind = Button, .parent = "GBOXrating", .place = {232, 16, 41, 25}, .tab = 2,
     .font = LargeBold, .text = "="},

    {.name = "LBLmulti", .kind = Label, .parent = "GBOXcpu", .place = {8, 16}},
    {.name = "EDITmulti", .kind = Edit, .parent = "GBOXcpu", .place = {88, 16, 33, 21}, .tab = 0, .typingLimit = 4},
    {.name = "BTNrechnen", .kind = Button, .parent = "GBOXcpu", .place = {232, 16, 41, 25}, .tab = 5,
     .font = LargeBold, .text = "="},
    {.name = "LBLfsb", .kind = Label, .parent = "GBOXcpu", .place = {8, 40}},
    {.name = "COBfsb", .kind = List, .parent = "GBOXcpu", .place = {88, 40, 65, 21}, .tab = 1, .typingLimit = 6},
    {.name = "Label6", .kind = Label, .parent = "GBOXcpu", .place = {160, 40}, .font = Large, .text = "MHz"},
    {.name = "BTNteiler", .kind = Button, .parent = "GBOXcpu", .place = {232, 48, 43, 17}, .tab = 4},
    {.name = "LBLcputyp", .kind = Label, .parent = "GBOXcpu", .place = {8, 64}},
    {.name = "COBcputyp", .kind = List, .parent = "GBOXcpu", .place = {88, 64, 137, 21}, .tab = 2,
     .items = kProcessorTypes},
    {.name = "LBLvcore", .kind = Label, .parent = "GBOXcpu", .place = {8, 88}},
    {.name = "EDITvcore", .kind = Edit, .parent = "GBOXcpu", .place = {88, 88, 49, 21}, .tab = 3, .typingLimit = 5},
    {.name = "Label19", .kind = Label, .parent = "GBOXcpu", .place = {144, 88}, .font = Large, .text = "Volt"},
    {.name = "LBLpower", .kind = Label, .parent = "GBOXcpu", .place = {224, 104}},
    {.name = "Label5", .kind = Label, .parent = "GBOXcpu", .place = {8, 120}, .text = "CPU:"},
    {.name = "Label8", .kind = Label, .parent = "GBOXcpu", .place = {80, 120}, .text = "AGP:"},
    {.name = "Label7", .kind = Label, .parent = "GBOXcpu", .place = {152, 120}, .text = "PCI:"},
    {.name = "LBLdissipation", .kind = Label, .parent = "GBOXcpu", .place = {224, 120}},
    {.name = "EDITcpu", .kind = Display, .parent = "GBOXcpu", .place = {8, 136, 49, 21}},
    {.name = "EDITagp", .kind = Display, .parent = "GBOXcpu", .place = {80, 136, 49, 21}},
    {.name = "EDITpci", .kind = Display, .parent = "GBOXcpu", .place = {152, 136, 49, 21}},
    {.name = "EDITabwaerme", .kind = Display, .parent = "GBOXcpu", .place = {224, 136, 49, 21}},
};

// The client area leaves 8 pixels to the right of the group boxes (8 + 281 = 289 of 297) and 4
// below BTNbeenden (400 + 25 = 425 of 429), so a control moved or enlarged may need a larger size
// here. The caption starts as the English title; BlinkedCaption picks the title by language.
constexpr Form kForm{"FRMquirvantor", {297, 429}, {253, 127}, kTitle.english, kControls};

// Every control named here has no design text in kControls, so without its row it would stay
// blank. Controls that read the same in both languages, such as "MHz" or "About", have no row. The
// empty German text of LBLpower is a value and not a gap: Language returns it as it is, with no
// fall back to English. In English, "Power" at 104 stands above "Dissipation" at 120, while in
// German "Abwärme" stands alone.
constexpr Text kTexts[] = {
    {"LBLmhz", "CPU clock", "tatsächlicher Takt"},
    {"LBLmulti", "Multiplier", "Multiplikator"},
    {"LBLfsb", "FSB clock", "Bustakt"},
    {"LBLcputyp", "CPU type", "Prozessortyp"},
    {"LBLvcore", "CORE voltage", "Corespannung"},
    {"LBLdissipation", "Dissipation", "Abwärme"},
    {"LBLpower", "Power", ""},
    {"BTNbeenden", "Close", "Beenden"},
    {"BTNteiler", "Divider", "Teiler"},
};

// A field is heard by its group and label, an "=" button by what it calculates.
constexpr Text kAccessibleNames[] = {
    {"EDITns", "RAM: Access time (ns)", "RAM: Zugriffszeit (ns)"},
    {"COBram", "RAM: Memory type", "RAM: Speichertyp"},
    {"BTNumrechnen", "RAM: Calculate the memory clock", "RAM: Speichertakt berechnen"},
    {"EDITnsmhz", "RAM: Memory clock (MHz)", "RAM: Speichertakt (MHz)"},
    {"EDITmhz1", "RAM: Effective clock (MHz)", "RAM: Effektiver Takt (MHz)"},
    {"EDITcfm", "CFM <--> m³/h: CFM", "CFM <--> m³/h: CFM"},
    {"EDITmmmh", "CFM <--> m³/h: m³/h", "CFM <--> m³/h: m³/h"},
    {"Button1", "CFM <--> m³/h: Convert the airflow", "CFM <--> m³/h: Luftstrom umrechnen"},
    {"EDITmhz", "Rating: CPU clock (MHz)", "Rating: tatsächlicher Takt (MHz)"},
    {"EDITrating", "Rating: P-Rating", "Rating: P-Rating"},
    {"BTNrating", "Rating: Convert clock and rating", "Rating: Takt und Rating umrechnen"},
    {"EDITmulti", "CPU: Multiplier", "CPU: Multiplikator"},
    {"COBfsb", "CPU: FSB clock (MHz)", "CPU: Bustakt (MHz)"},
    {"COBcputyp", "CPU: CPU type", "CPU: Prozessortyp"},
    {"EDITvcore", "CPU: CORE voltage (Volt)", "CPU: Corespannung (Volt)"},
    {"BTNteiler", "CPU: Divider settings", "CPU: Teiler einstellen"},
    {"BTNrechnen", "CPU: Calculate clocks and dissipation", "CPU: Takte und Abwärme berechnen"},
    {"EDITcpu", "CPU: CPU clock (MHz)", "CPU: Prozessortakt (MHz)"},
    {"EDITagp", "CPU: AGP clock (MHz)", "CPU: AGP-Takt (MHz)"},
    {"EDITpci", "CPU: PCI clock (MHz)", "CPU: PCI-Takt (MHz)"},
    {"EDITabwaerme", "CPU: Dissipation (Watt)", "CPU: Abwärme (Watt)"},
};

}  // namespace

// The form refers to kControls through a span and does not copy it; both last as long as the
// program, so pointers that Find returns into this form stay valid too.
const Form& MainForm() { return kForm; }
// Holds both languages side by side; the caller picks one by passing a row to Language.
std::span<const Text> MainTexts() { return kTexts; }
// Covers the edit fields, displays and lists, the four "=" buttons and BTNteiler. BTNbeenden and
// BTNabout have no row and are left with their visible text. A new field needs a row here as well
// as one in kControls.
std::span<const Text> MainAccessibleNames() { return kAccessibleNames; }

// The caption passed in is the only state: the plain title gets blanks put before it, and anything
// else goes back to the plain title. Calling it repeatedly with its own last result therefore
// alternates between the two.
std::string BlinkedCaption(std::string_view caption, Language language) {
  const std::string_view title = language(kTitle);
  // Also taken for a caption in the other language or an empty one, so an unexpected caption is
  // put right within one call.
  if (caption != title) return std::string(title);
  // The parentheses matter: they select the constructor for a count and a character, where braces
  // would be read as a list of characters. The number of blanks depends on the language, as the
  // title does.
  return std::string(language.german ? kGermanBlinkBlanks : kEnglishBlinkBlanks, ' ').append(title);
}

// The strings are returned by value, so a caller that passes views of them on, as ItemIndex takes
// them, has to keep the array alive meanwhile.
std::array<std::string, 4> FsbItems(bool comma) {
  std::array<std::string, 4> items;
  // The loop runs over the four results and reads kFsb at the same index, so the two sizes have to
  // change together. The order stays that of kFsb, from "100.00" at index 0 to "200.00" at 3.
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = numtext::WithMark(kFsb[i], comma);
  return items;
}

}  // namespace forms
