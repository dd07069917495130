// SPDX-License-Identifier: GPL-3.0-or-later
// Random sessions on the real windows: typing, clicks, Tab, list picks and the
// dialogs, in any order. The run is repeatable from its seed:
//   QUIRVANTOR_SOAK_SEED=N QUIRVANTOR_SOAK_STEPS=M ui_tests --gtest_filter='Soak.*'
#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <random>

#include "calc/conversion.h"
#include "calc/cpu.h"
#include "fixture.h"
#include "numtext/error.h"
#include "numtext/number_to_text.h"
#include "numtext/text_to_number.h"

namespace uitest {
namespace {

// Plays a long random session on the real windows and checks after each step that the program is
// still in order. The seed and the number of steps come from the environment, and one generator
// feeds every choice, so a run can be repeated. Where the outcome can be worked out, the step
// computes it separately with the calculation and number functions and compares it with the field.
// Message boxes are gathered during the session and checked at its end against the texts the
// program may show.
unsigned long EnvNumber(const char* name, unsigned long fallback) {
  const QByteArray value = qgetenv(name);
  bool ok = false;
  // An unset, empty or malformed variable leaves `ok` false and gives the fallback.
  const unsigned long number = value.toULong(&ok);
  return ok ? number : fallback;
}

const char* const kInputs[] = {"EDITns",   "COBram",  "EDITcfm",   "EDITmmmh",  "EDITmhz",
                               "EDITrating", "EDITmulti", "COBfsb", "COBcputyp", "EDITvcore"};
const char* const kButtons[] = {"BTNumrechnen", "Button1", "BTNrating", "BTNrechnen"};
// Fields that convert into each other, in tab order: Tab leads from the first to the second,
// Backtab the other way.
const char* const kPairs[][2] = {{"EDITmhz", "EDITrating"}, {"EDITcfm", "EDITmmmh"}};

class Soak : public Program {
 protected:
  std::mt19937 rng;

  // The bounds are inclusive, hence n - 1. `n` must not be 0, because the subtraction would wrap
  // around to the largest value.
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); }

  QString randomText() {
    static const QString pieces[] = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("9"),
        QStringLiteral("133"), QStringLiteral("."), QStringLiteral(","), QStringLiteral("e"),
        QStringLiteral("E"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral(" "),
        QStringLiteral("x"), QStringLiteral("ä"), QStringLiteral("€"), QStringLiteral("e400"),
        QStringLiteral("e-400"), QStringLiteral("99999999999999999999")};
    QString text;
    // Zero to seven pieces, so the empty text occurs as well. The pieces mix digits, both
    // separators, exponents far out of range and characters that are no part of a number.
    const std::size_t length = pick(8);
    for (std::size_t i = 0; i < length; ++i) text += pieces[pick(std::size(pieces))];
    return text;
  }

  // The value a field's text stands for, or none where converting it would
  // warn or fail: the expectations below hold only for clean conversions.
  std::optional<double> Clean(const QString& text) const {
    // Two separators of either kind, as in "1,.", would bring up the warning box.
    if (text.count(u'.') + text.count(u',') >= 2) return std::nullopt;
    try {
      return numtext::TextToNumber(text.toStdString(), {main->decimalComma(), main->systemMark(), {}});
    } catch (const numtext::Error&) {
      return std::nullopt;
    }
  }

  QString Written(double value) const {
    return QString::fromStdString(numtext::NumberToText(value, main->decimalComma()));
  }

  // What leaving `field` with `value` must write into its partner. There are two kinds of nothing
  // here: a rating without a counterpart is written as "-", while an empty result means that the
  // conversion itself fails and there is no text to compare.
  std::optional<QString> Expected(const char* field, double value) const {
    const auto whole = [this](std::optional<double> v) { return v ? Written(*v) : QStringLiteral("-"); };
    try {
      if (std::string_view(field) == "EDITmhz") return whole(calc::RatingOfClock(value));
      if (std::string_view(field) == "EDITrating") return whole(calc::ClockOfRating(value));
      if (std::string_view(field) == "EDITcfm") return Written(calc::CubicMetresPerHour(value));
      return Written(calc::CubicFeetPerMinute(value));
    } catch (const numtext::Error&) {
      return std::nullopt;
    }
  }

  // The offscreen platform, unlike a window manager, does not hand the
  // activation back after a box, a dialog or a drop-down list has closed.
  void activate() {
    if (QApplication::activeWindow() == main) return;
    main->activateWindow();
    // A failed assertion returns only from this helper; the loop of the test asks for fatal
    // failures and stops there.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == main; }));
  }

  void typeSomething() {
    const char* field = kInputs[pick(std::size(kInputs))];
    type(field, randomText());
  }

  // Tab out of a conversion field writes the converted value whole.
  void tabOutOfAPair() {
    const auto& pair = kPairs[pick(std::size(kPairs))];
    const std::size_t side = pick(2);
    const char* from = pair[side];
    const char* to = pair[1 - side];
    find(from)->setFocus(Qt::TabFocusReason);  // the field left may report an error
    activate();
    // Read after the change of focus, because leaving the previous field may just have rewritten
    // this one.
    const QString typed = text(from);
    const std::optional<double> value = Clean(typed);
    const std::optional<QString> expected = value ? Expected(from, *value) : std::nullopt;
    QTest::keyClick(find(from), side == 0 ? Qt::Key_Tab : Qt::Key_Backtab);
    // A "-" is what a conversion without a result writes, so a field holding it is not checked.
    if (typed != QStringLiteral("-") && expected) {
      ASSERT_EQ(text(to), *expected) << from << " held " << typed.toStdString();
    }
  }

  void clickAField() { QTest::mouseClick(find(kInputs[pick(std::size(kInputs))]), Qt::LeftButton); }

  void pressAButton() {
    const char* button = kButtons[pick(std::size(kButtons))];
    // The inputs are taken before the click, as the click may change them.
    const QString multi = text("EDITmulti");
    const std::optional<double> mhz = Clean(text("EDITmhz"));
    const std::optional<double> fsb = Clean(text("COBfsb"));
    const std::size_t boxesBefore = answerer->boxes.size();
    click(button);
    // The multiplier is worked out only when its field is empty, so the check needs an empty field
    // and clean values for both clocks.
    if (std::string_view(button) != "BTNrechnen" || !multi.isEmpty() || !mhz || !fsb) return;
    // A worked-out multiplier is written whole, however long.
    try {
      const QString expected = Written(calc::Multiplier(*mhz, *fsb));
      ASSERT_EQ(text("EDITmulti"), expected);
    } catch (const numtext::Error&) {
      ASSERT_GT(answerer->boxes.size(), boxesBefore) << "an error that was not reported";
    }
  }

  void pickFromAList() {
    const char* name = std::array{"COBram", "COBfsb", "COBcputyp"}[pick(3)];
    ui::ComboBox* list = combo(name);
    list->showPopup();
    // Zero to three steps down, then either a pick or a cancel, so the list is also closed without
    // any move.
    for (std::size_t i = pick(4); i > 0; --i) QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), pick(2) ? Qt::Key_Return : Qt::Key_Escape);
    QApplication::processEvents();
  }

  void useTheDividerDialog() {
    // The steps are handed over before the click that opens the dialog, to run while it is shown.
    // Their last act is the dialog's own button, and the session loop then expects no dialog to be
    // left.
    whileShown(teiler, [this] {
      for (std::size_t i = pick(4); i > 0; --i) {
        const auto boxes = teiler->findChildren<QCheckBox*>();
        QCheckBox* box = boxes[static_cast<qsizetype>(pick(static_cast<std::size_t>(boxes.size())))];
        // Hidden boxes are passed over, as a user could not click them either.
        if (box->isVisible()) QTest::mouseClick(box, Qt::LeftButton);
      }
      if (pick(3) == 0) {
        const auto fields = teiler->findChildren<ui::Edit*>();
        ui::Edit* field = fields[static_cast<qsizetype>(pick(static_cast<std::size_t>(fields.size())))];
        if (field->isVisible()) type(field->objectName().toLatin1().constData(), randomText());
      }
      teiler->behaviour().Click("BTNteiler");
    });
    click("BTNteiler");
  }

  void useTheAboutDialog() {
    whileShown(about, [this] { about->behaviour().Click("BTNabout"); });
    click("BTNabout");
  }

  void checkBoxesAreTheProgramsOwn() {
    // The quoted part may be any text, since it repeats what was typed; the rest must match whole,
    // from start to end.
    static const QRegularExpression known(QStringLiteral(
        "^('.*' ist kein gültiger Gleitkommawert\\.|Gleitkommadivision durch Null\\."
        "|Ungültige Gleitkommaoperation\\.|Gleitkommaüberlauf\\.|    Zuviele Trennzeichen!)$"),
        QRegularExpression::DotMatchesEverythingOption);
    for (const Box& box : answerer->boxes) {
      ASSERT_TRUE(known.match(box.text).hasMatch()) << box.text.toStdString();
      ASSERT_EQ(box.title, QStringLiteral("ui_tests"));
    }
  }
};

TEST_F(Soak, RandomSessionsKeepTheProgramSound) {
  const unsigned long seed = EnvNumber("QUIRVANTOR_SOAK_SEED", 20261215);
  const unsigned long steps = EnvNumber("QUIRVANTOR_SOAK_STEPS", 600);
  SCOPED_TRACE("QUIRVANTOR_SOAK_SEED=" + std::to_string(seed));
  // Seeding comes before the first pick, which already decides the language; otherwise the same
  // seed would not repeat the session.
  rng.seed(static_cast<std::mt19937::result_type>(seed));
  start(pick(2) ? "." : ",");
  for (unsigned long step = 0; step < steps && !HasFatalFailure(); ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    activate();
    // Out of 20 numbers the dialogs get one each, tabbing out of a pair four, and typing the
    // remaining six, 14 to 19. Changing these shares changes what an existing seed plays.
    switch (pick(20)) {
      case 0: useTheDividerDialog(); break;
      case 1: useTheAboutDialog(); break;
      case 2: case 3: pickFromAList(); break;
      case 4: case 5: case 6: clickAField(); break;
      case 7: case 8: case 9: case 10: tabOutOfAPair(); break;
      case 11: case 12: case 13: pressAButton(); break;
      default: typeSomething(); break;
    }
    // Checked after each step, so the trace names the step that left the box open rather than a
    // later one that suffers from it.
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "a box or dialog was left open";
    ASSERT_TRUE(main->isEnabled());
  }
  checkBoxesAreTheProgramsOwn();
  // The close button is not among the buttons pressed, so no step may end the program.
  EXPECT_EQ(exits, 0);
}

}  // namespace
}  // namespace uitest
