// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "numtext/reading.h"

namespace uitest {

void EndTest(const std::string& why) {
  ADD_FAILURE() << why;
  throw std::runtime_error("test ended: " + why);
}

BoxAnswerer::BoxAnswerer() {
  QObject::connect(&poll_, &QTimer::timeout, [this] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    boxes.push_back({box->windowTitle(), box->text(), box->icon()});
    box->button(QMessageBox::Ok)->click();
  });
  poll_.start(5);
}

void Program::start(const char* decimalMark) {
  end();  // the one a previous start left running
  systemMark = numtext::SystemMarkOf(decimalMark);
  windows = std::make_unique<ui::Windows>([this] {
    if (markUnreadable) throw std::runtime_error("Gebietsschema nicht lesbar");
    return systemMark;
  });
  main = &windows->main;
  about = &windows->about;
  teiler = &windows->teiler;
  main->setExitAction([this] { ++exits; });
  answerer = std::make_unique<BoxAnswerer>();
  main->show();
  // On a real server whose window manager and compositor share two cores
  // with other tests, the first exposure has been seen to take over 5 s.
  if (!QTest::qWaitForWindowExposed(main, kStartTimeoutMs))
    EndTest("the main window was not exposed within " + std::to_string(kStartTimeoutMs) + " ms");
  QApplication::processEvents();  // the start-up step runs from the event loop
}

void Program::TearDown() { end(); }

void Program::end() {
  main = nullptr;
  about = nullptr;
  teiler = nullptr;
  windows.reset();
  answerer.reset();
}

void Program::whileShown(QDialog* dialog, const std::function<void()>& body) {
  auto ran = std::make_shared<bool>(false);
  auto* poll = new QTimer(dialog);
  QObject::connect(poll, &QTimer::timeout, dialog, [=] {
    // Keys and Tab must reach the dialog: it has to be the active window too.
    if (*ran || !dialog->isVisible() || dialog->windowOpacity() < 1.0 ||
        QApplication::activeWindow() != dialog)
      return;
    *ran = true;
    poll->deleteLater();
    body();
    if (dialog->isVisible()) {
      ADD_FAILURE() << "dialog still open";
      dialog->accept();
    }
  });
  poll->start(5);
  QTimer::singleShot(5000, dialog, [dialog, ran] {
    if (*ran || !dialog->isVisible()) return;
    ADD_FAILURE() << "dialog never faded in and became active";
    dialog->accept();
  });
}

void Program::type(const char* field, const QString& value) {
  QWidget* widget = find(field);
  auto* line = qobject_cast<QLineEdit*>(widget);
  if (auto* box = qobject_cast<QComboBox*>(widget)) line = box->lineEdit();
  ASSERT_NE(line, nullptr) << field;
  QTest::mouseClick(line, Qt::LeftButton);
  QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(line, Qt::Key_Delete);
  for (const QChar c : value) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(line, c.toLatin1());
    } else {  // what a keyboard layout or input method delivers for other letters
      QInputMethodEvent commit;
      commit.setCommitString(QString(c));
      QApplication::sendEvent(line, &commit);
    }
  }
}

void Program::click(const char* button) {
  QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
}

QString Program::text(const char* field) const {
  QWidget* widget = find(field);
  if (auto* box = qobject_cast<QComboBox*>(widget)) return box->currentText();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  ADD_FAILURE() << "no field named " << field;
  return {};
}

}  // namespace uitest
