// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "fixture.h"
#include "numtext/rounding.h"

namespace uitest {
namespace {

// Checks the divider and about dialogs: where they open, how they fade, resize, take keys and
// close, and how divider settings reach the next calculation. A click that opens a dialog returns
// only after the dialog has closed, so a test first hands whileShown a body, which a timer runs
// inside the modal loop once the dialog is opaque and active. That body has to close the dialog
// itself, otherwise whileShown records a failure and closes it. Values seen while it is open are
// stored in locals and mostly checked after the click returns.
class Dialogs : public Program {
 protected:
  // The main window has a button of the same name, and find looks there first, so this one
  // searches the divider dialog directly.
  QPushButton* closeButton() const {
    return teiler->findChild<QPushButton*>(QStringLiteral("BTNteiler"));
  }

  // Dividing by an Extended keeps the half that integer division would drop, and Round then takes
  // a tie to the even number: start 100 with lengths 401 and 200 gives 200.5 and so 200.
  static int Centred(int start, int mainLength, int dialogLength) {
    return static_cast<int>(numtext::Round(start + (mainLength - dialogLength) / static_cast<numtext::Extended>(2)));
  }
};

// The expected position is worked out before the dialog is shown, from its client size plus the
// main window's frame.
TEST_F(Dialogs, DividerDialogOpensCentredFadedInAndClosesFadedOut) {
  start(".");
  const QRect mainFrame = main->frameGeometry();
  const QSize frame = mainFrame.size() - main->size();
  const QSize outer = teiler->size() + frame;
  const QPoint expected(Centred(mainFrame.left(), mainFrame.width(), outer.width()),
                        Centred(mainFrame.top(), mainFrame.height(), outer.height()));
  // The literal position holds for one frame size, 4 pixels in total each way. Under other window
  // managers only the computed position is checked.
  if (frame == QSize(4, 4)) {
    EXPECT_EQ(expected, QPoint(296, 246));  // both ties go to even
  }

  QPoint shownAt, clientAt;
  bool modal = false;
  whileShown(teiler, [&] {
    shownAt = teiler->frameGeometry().topLeft();
    clientAt = teiler->geometry().topLeft();
    modal = QApplication::activeModalWidget() == teiler;
    QTest::mouseClick(closeButton(), Qt::LeftButton);
  });
  click("BTNteiler");  // the main window's button
  EXPECT_EQ(shownAt, expected);
  // Placed by its client area, the frame taken to be the main window's.
  EXPECT_EQ(clientAt, expected + (main->geometry().topLeft() - mainFrame.topLeft()));
  EXPECT_TRUE(modal);
  EXPECT_FALSE(teiler->isVisible());
  // Closing must leave the dialog transparent, so that the next showing can fade in from nothing.
  EXPECT_EQ(teiler->windowOpacity(), 0.0);
}

// Unlike the divider dialog, this one is centred by its own outer size, which is read while it is
// on screen. A comma mark selects the German texts, a point the English ones.
TEST_F(Dialogs, AboutDialogOpensCentredWithItsTexts) {
  for (const char* mark : {".", ","}) {
    SCOPED_TRACE(mark);
    start(mark);
    const QRect mainFrame = main->frameGeometry();
    QRect shown;
    whileShown(about, [&] {
      shown = about->frameGeometry();
      QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("BTNabout")), Qt::LeftButton);
    });
    click("BTNabout");
    EXPECT_EQ(shown.left(), Centred(mainFrame.left(), mainFrame.width(), shown.width()));
    EXPECT_EQ(shown.top(), Centred(mainFrame.top(), mainFrame.height(), shown.height()));
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About"));
    const bool german = *mark == ',';
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("LBLautor"))->text(),
              german ? QStringLiteral("Autor:") : QStringLiteral("Author:"));
    EXPECT_EQ(about->findChild<QPushButton*>(QStringLiteral("BTNabout"))->text(),
              german ? QStringLiteral("Schließen") : QStringLiteral("Close"));
    EXPECT_FALSE(about->isVisible());
  }
}

struct ExpandRow {
  const char* mark;
  const char* expandedCaption;
  const char* collapsedCaption;
};

// Switches the AGP group on with the mouse and off again with the space bar, so both ways of
// toggling must resize the dialog, move the button and change the caption. The checks run inside
// the body because isVisible is false for a child of a hidden window.
TEST_F(Dialogs, SeparateAgpDividersGrowTheDialog) {
  const ExpandRow rows[] = {{".", "PCI", "AGP / PCI"},
                            {",", "Teiler für PCI", "Teiler für AGP u. PCI"}};
  for (const ExpandRow& row : rows) {
    SCOPED_TRACE(row.mark);
    start(row.mark);
    // Looked up anew for each row, since start destroys the windows of the previous one and their
    // controls with them.
    auto* agp = find<QGroupBox>("GBOXagp");
    auto* pci = find<QGroupBox>("GBOXpci");
    auto* close = closeButton();
    whileShown(teiler, [&] {
      QTest::mouseClick(find("CBOXteiler"), Qt::LeftButton);
      EXPECT_EQ(teiler->height(), 317);  // the client area: the frame is the window manager's
      EXPECT_EQ(close->y(), 288);
      EXPECT_TRUE(teiler->rect().contains(close->geometry()));
      EXPECT_TRUE(agp->isVisible());
      EXPECT_TRUE(agp->isEnabled());
      EXPECT_EQ(pci->title(), QString::fromUtf8(row.expandedCaption));
      find("CBOXteiler")->setFocus();
      QTest::keyClick(find("CBOXteiler"), Qt::Key_Space);
      EXPECT_EQ(teiler->height(), 192);
      EXPECT_EQ(close->y(), 160);
      EXPECT_TRUE(teiler->rect().contains(close->geometry()));
      EXPECT_FALSE(agp->isVisible());
      EXPECT_FALSE(agp->isEnabled());
      EXPECT_EQ(pci->title(), QString::fromUtf8(row.collapsedCaption));
      QTest::mouseClick(close, Qt::LeftButton);
    });
    click("BTNteiler");
  }
}

TEST_F(Dialogs, SettingsMadeInTheDialogDecideTheNextCalculation) {
  start(".");
  type("EDITmulti", QStringLiteral("10"));
  type("COBfsb", QStringLiteral("166.66"));
  click("BTNrechnen");
  ASSERT_EQ(text("EDITpci"), QStringLiteral("41.66"));
  whileShown(teiler, [&] {
    QTest::mouseClick(find("CBOXpci1"), Qt::LeftButton);
    QTest::mouseClick(closeButton(), Qt::LeftButton);
  });
  click("BTNteiler");
  EXPECT_EQ(text("EDITpci"), QStringLiteral("41.66"));  // closing recalculates nothing
  click("BTNrechnen");
  EXPECT_EQ(text("EDITpci"), QStringLiteral("33.33"));
  EXPECT_EQ(text("EDITagp"), QStringLiteral("66.66"));

  whileShown(teiler, [&] {
    QTest::mouseClick(find("CBOXteiler"), Qt::LeftButton);
    QTest::mouseClick(find("CBOXagp2"), Qt::LeftButton);
    EXPECT_FALSE(find<QCheckBox>("CBOXpci1")->isChecked());  // kept from the last showing
    QTest::mouseClick(closeButton(), Qt::LeftButton);
  });
  click("BTNteiler");
  type("EDITmulti", QStringLiteral("11"));
  type("COBfsb", QStringLiteral("200"));
  click("BTNrechnen");
  EXPECT_EQ(text("EDITcpu"), QStringLiteral("2200"));
  EXPECT_EQ(text("EDITagp"), QStringLiteral("80"));
  EXPECT_EQ(text("EDITpci"), QStringLiteral("33.33"));
}

// The dialog accepts any text and closes without a message. The bad threshold is reported at the
// next calculation, before anything is written to EDITcpu.
TEST_F(Dialogs, AThresholdTypedInTheDialogIsCheckedByTheCalculation) {
  start(".");
  whileShown(teiler, [&] {
    type("EDITpci2", QStringLiteral("13x"));
    QTest::mouseClick(closeButton(), Qt::LeftButton);
  });
  click("BTNteiler");
  EXPECT_TRUE(answerer->boxes.empty());
  type("EDITmulti", QStringLiteral("10"));
  click("BTNrechnen");
  ASSERT_EQ(answerer->boxes.size(), 1u);
  EXPECT_EQ(answerer->boxes[0].text, QStringLiteral("'13x' ist kein gültiger Gleitkommawert."));
  EXPECT_TRUE(text("EDITcpu").isEmpty());
}

// A QDialog normally closes on Escape, and Return can press its default button, so both keys are
// sent to a field and the dialog must stay open. A close request has to end it with the same
// transparent state as the button, without starting the program's exit sequence.
TEST_F(Dialogs, OnlyTheCloseButtonOrACloseRequestEndsTheDialog) {
  start(".");
  bool openAfterKeys = false;
  whileShown(teiler, [&] {
    QWidget* field = find("EDITpci2");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Escape);
    openAfterKeys = teiler->isVisible();
    teiler->close();  // as from the window system
  });
  click("BTNteiler");
  EXPECT_TRUE(openAfterKeys);
  EXPECT_FALSE(teiler->isVisible());
  EXPECT_EQ(teiler->windowOpacity(), 0.0);
  EXPECT_EQ(exits, 0);
}

// Starts at the close button and records names until Tab leads back to it. The AGP controls may
// appear only while their group is expanded, between the PCI boxes and CBOXteiler.
TEST_F(Dialogs, TabWalksTheDialogInItsOrder) {
  start(".");
  std::vector<std::string> collapsed, expanded;
  const auto walk = [this](std::vector<std::string>& seen) {
    closeButton()->setFocus(Qt::TabFocusReason);
    // The expanded round has 7 + 6 + 1 = 14 stops. The limit also ends the walk if focus never
    // returns to the close button.
    for (int i = 0; i < 14; ++i) {
      seen.push_back(QApplication::focusWidget()->objectName().toStdString());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      if (QApplication::focusWidget() == closeButton()) break;
    }
  };
  whileShown(teiler, [&] {
    walk(collapsed);
    QTest::mouseClick(find("CBOXteiler"), Qt::LeftButton);
    walk(expanded);
    teiler->behaviour().Click("BTNteiler");
  });
  click("BTNteiler");
  const std::vector<std::string> pci = {"BTNteiler", "EDITpci2", "EDITpci3", "EDITpci4",
                                        "CBOXpci1",  "CBOXpci2", "CBOXpci3"};
  // Copied before CBOXteiler is appended, because that box comes last in both orders and the AGP
  // names go in front of it.
  std::vector<std::string> withAgp = pci;
  for (const char* name : {"EDITagp2", "EDITagp3", "EDITagp4", "CBOXagp1", "CBOXagp2", "CBOXagp3"})
    withAgp.push_back(name);
  std::vector<std::string> expectedCollapsed = pci;
  expectedCollapsed.push_back("CBOXteiler");
  withAgp.push_back("CBOXteiler");
  EXPECT_EQ(collapsed, expectedCollapsed);
  EXPECT_EQ(expanded, withAgp);
}

// Compares the width of each text with the room the style leaves beside the box's indicator, so a
// longer translation that would be cut off is caught. The dialog need not be open for this.
TEST_F(Dialogs, CheckBoxTextsFitInBothLanguages) {
  for (const char* mark : {".", ","}) {
    SCOPED_TRACE(mark);
    start(mark);
    for (const QCheckBox* box : teiler->findChildren<QCheckBox*>()) {
      QStyleOptionButton option;
      option.initFrom(box);
      option.text = box->text();
      const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
      EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()), room.width())
          << box->text().toStdString();
    }
  }
}

TEST_F(Dialogs, TheTitleBlinksWhileADialogIsOpen) {
  start(".");
  bool blinked = false;
  whileShown(about, [&] {
    // qWaitFor keeps processing events, so the main window's timer can run under the modal dialog.
    // The time limit in whileShown does not interfere, as it counts only until the body has begun.
    blinked = QTest::qWaitFor([&] { return main->windowTitle() != QStringLiteral("Vorelix"); }, 3000);
    about->behaviour().Click("BTNabout");
  });
  click("BTNabout");
  EXPECT_TRUE(blinked);
}

// By the time the body runs the fade has finished, since whileShown waits for full opacity. Half
// opacity is then set as a marker: a second fade, whether from the activation event or the direct
// FormActivate call, would move it. The second showing proves that closing rearms the fade,
// because without it the dialog would stay transparent and the body would never run.
TEST_F(Dialogs, FadeInRunsOncePerShowing) {
  const double kHalf = 128 / 255.0;  // opacity is kept in 256 steps
  start(".");
  for (int showing = 0; showing < 2; ++showing) {
    double afterActivation = -1;
    whileShown(teiler, [&] {
      teiler->setWindowOpacity(kHalf);
      QEvent activation(QEvent::ActivationChange);
      QApplication::sendEvent(teiler, &activation);
      teiler->behaviour().FormActivate();
      afterActivation = teiler->windowOpacity();
      teiler->behaviour().Click("BTNteiler");
    });
    click("BTNteiler");
    EXPECT_DOUBLE_EQ(afterActivation, kHalf) << "showing " << showing;
  }
}

}  // namespace
}  // namespace uitest
