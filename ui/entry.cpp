// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/icon.h"
#include "ui/platform.h"
#include "ui/system_locale.h"
#include "ui/windows.h"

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
  ui::ReportFailedStart(start.failure);

  // The program reads no command line: Qt sees only the program's name, so
  // that -reverse, -style, -platform and the like change nothing.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  ui::EndFailedStartReport();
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
  ui::ReadSystemDecimalMark();

  ui::Windows windows;
  windows.main.show();
  return app.exec();
}
