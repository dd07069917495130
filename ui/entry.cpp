// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "locale/system_mark.h"
#include "ui/platform.h"
#include "ui/windows.h"

int main(int, char* argv[]) {
  // Qt aborts with a long diagnostic when its display is missing; say it plainly.
  const std::string requested = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
  const ui::PlatformChoice choice = ui::ChoosePlatform(requested, ui::ProbeDisplays());
  if (!choice.error.empty()) {
    std::fprintf(stderr, "%s\n", choice.error.c_str());
    return EXIT_FAILURE;
  }
  if (!choice.platform.empty()) qputenv("QT_QPA_PLATFORM", choice.platform.c_str());

  // The program reads no command line: Qt sees only the program's name, so
  // that -reverse, -style, -platform and the like change nothing.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  // Ties the windows to the menu entry: the Wayland app id is the desktop ID.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Quirvantor"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/org.example.Quirvantor.svg")));

  ui::Windows windows(locale::SystemDecimalMark);
  windows.main.show();
  return app.exec();
}
