// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>

#include "fixture.h"

namespace uitest {
namespace {

using Accessibility = Program;

// Asks Qt's accessibility interface, as a screen reader does, not the widget's own property, so
// names that Qt derives itself count too. Without an interface the name is empty.
QString AccessibleName(QWidget* widget) {
  // A list's edit field takes the focus and carries the name.
  if (auto* list = qobject_cast<QComboBox*>(widget)) widget = list->lineEdit();
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The mark also selects the language: "." gives the English names, "," the German ones, so the
// program is started anew for each row.
TEST_F(Accessibility, FieldsAreNamedByGroupAndLabelInTheCurrentLanguage) {
  const std::tuple<const char*, const char*, const char*> rows[] = {
      {".", "EDITmulti", "CPU: Multiplier"},
      {",", "EDITmulti", "CPU: Multiplikator"},
      {".", "EDITabwaerme", "CPU: Dissipation (Watt)"},
      {",", "COBfsb", "CPU: Bustakt (MHz)"},
      {".", "BTNumrechnen", "RAM: Calculate the memory clock"},
      {",", "EDITpci3", "PCI: Teiler 1/5 ab (MHz)"},
  };
  for (const auto& [mark, name, expected] : rows) {
    SCOPED_TRACE(std::string(mark) + " " + name);
    start(mark);
    EXPECT_EQ(AccessibleName(find(name)), QString::fromUtf8(expected));
  }
}

TEST_F(Accessibility, EveryFieldAndButtonHasAName) {
  for (const char* mark : {".", ","}) {
    SCOPED_TRACE(mark);
    start(mark);
    for (QWidget* window : {static_cast<QWidget*>(main), static_cast<QWidget*>(teiler)}) {
      // The search is recursive, so it also reaches the edit fields inside the lists, which are
      // QLineEdits themselves.
      for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QAbstractButton*>(control)) continue;
        const QString name = AccessibleName(control);
        EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
        // Qt names a button after its caption where no name is set, so a button captioned "="
        // would pass the check for emptiness alone.
        EXPECT_NE(name, QStringLiteral("=")) << control->objectName().toStdString();
      }
    }
  }
}

TEST_F(Accessibility, TheMainWindowIsAFrameNamedByItsCaption) {
  const std::tuple<const char*, const char*> rows[] = {{".", "Vorelix"}, {",", "Quirvantor"}};
  for (const auto& [mark, title] : rows) {
    SCOPED_TRACE(mark);
    start(mark);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(main);
    // The checks below dereference the interface, so a missing one must end the test here.
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QString::fromUtf8(title));
    main->behaviour().Timer1Timer();  // the title pushed to the right: the name stays
    // Without this guard the next check would prove nothing if the tick had left the title alone.
    ASSERT_NE(main->windowTitle(), QString::fromUtf8(title));
    EXPECT_EQ(window->text(QAccessible::Name), QString::fromUtf8(title));
    // The dialogs stay what they were.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(about)->role(), QAccessible::Dialog);
  }
}

}  // namespace
}  // namespace uitest
