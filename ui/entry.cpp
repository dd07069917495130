// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "locale/system_mark.h"
#include "ui/icon.h"
#include "ui/platform.h"
#include "ui/windows.h"

namespace {

// While Qt opens its display: where it finds none it can open, the
// program's one line instead of Qt's diagnostic and its abort; other messages
// go on to Qt's own handler. A message handler takes no context, so what it
// needs lies here, beside the program's start, for that moment only.
QtMessageHandler qtMessages = nullptr;
std::string failureLine;

void StartMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", failureLine.c_str());
    std::_Exit(EXIT_FAILURE);
  }
  if (!ui::IsUnansweredDisplay(context.category ? context.category : "", message)) qtMessages(type, context, message);
}

}  // namespace

int main(int, char* argv[]) {
  // Qt aborts with a long diagnostic when its display is missing; say it plainly.
  const std::string requested = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
  const ui::StartChoice start = ui::ChooseStart(requested, ui::ProbeDisplays());
  const ui::PlatformChoice& choice = start.choice;
  if (!choice.error.empty()) {
    std::fprintf(stderr, "%s\n", choice.error.c_str());
    return EXIT_FAILURE;
  }
  if (!choice.platform.empty()) qputenv("QT_QPA_PLATFORM", choice.platform.c_str());
  if (!start.failure.empty()) {
    failureLine = start.failure;
    qtMessages = qInstallMessageHandler(StartMessages);
  }

  // The program reads no command line: Qt sees only the program's name, so
  // that -reverse, -style, -platform and the like change nothing.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  if (qtMessages) qInstallMessageHandler(qtMessages);
  QApplication::setStyle(QStringLiteral("Fusion"));
  // On X11 the program needs no plugin beyond those Qt has loaded by now.
  // The style draws group frames from a picture that Qt offers to every
  // image-format plugin it can find, loading each, before its own PNG reader
  // takes it: with no plugin path left it goes to that reader at once.
  // (Qt's Wayland platform loads its window decorations later on.)
  if (QGuiApplication::platformName() == QLatin1String("xcb")) QCoreApplication::setLibraryPaths({});
  // Ties the windows to the menu entry: the Wayland app id is the desktop ID.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Quirvantor"));
  QApplication::setWindowIcon(ui::WindowIcon());

  ui::Windows windows(locale::SystemDecimalMark);
  windows.main.show();
  return app.exec();
}
