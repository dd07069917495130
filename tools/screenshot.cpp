// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's windows to PNG files without a display:
//   quirvantor_screenshot OUTDIR [SUFFIX]
// writes main-en.png, main-de.png and the dialogs in both languages, each
// name followed by SUFFIX (for example "@2x" under QT_SCALE_FACTOR=2).
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "ui/windows.h"

namespace {

// Takes pictures of the program's windows, once per language. main() prepares Qt and the output
// folder, then ShootLanguage() builds a fresh set of windows for each decimal mark, brings them
// into each state in turn and passes them to Save(), which prints each path written. A failed
// picture ends in exit code 1.
bool Save(QWidget* window, const QString& path) {
  if (!window->grab().save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

bool ShootLanguage(const QDir& out, char mark, const QString& suffix) {
  const QString name = QStringLiteral("%1-") + suffix + QStringLiteral(".png");
  ui::Windows windows([mark] { return mark; });
  ui::TFRMquirvantor& mainWindow = windows.main;
  ui::TFRMteiler& teiler = windows.teiler;
  ui::TFRMabout& about = windows.about;
  mainWindow.setExitAction([] {});
  mainWindow.show();
  mainWindow.behaviour().FormActivate();
  bool ok = Save(&mainWindow, out.filePath(name.arg(QStringLiteral("main"))));
  teiler.show();
  // Save() stands before ok, so later pictures are still taken after one has failed.
  ok = Save(&teiler, out.filePath(name.arg(QStringLiteral("teiler")))) && ok;
  // The click changes the dialog's state between its two pictures, so it must come after the
  // first.
  teiler.findChild<QCheckBox*>(QStringLiteral("CBOXteiler"))->click();
  ok = Save(&teiler, out.filePath(name.arg(QStringLiteral("teiler-agp")))) && ok;
  teiler.hide();
  about.show();
  ok = Save(&about, out.filePath(name.arg(QStringLiteral("about")))) && ok;
  about.hide();
  return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Qt picks its platform when the application is constructed, so this has to be set before.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  if (!out.exists() && !QDir().mkpath(out.path())) return 1;
  const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  // If a picture fails in the first language, the second is not started.
  const bool ok = ShootLanguage(out, '.', QStringLiteral("en") + suffix) &&
                  ShootLanguage(out, ',', QStringLiteral("de") + suffix);
  return ok ? 0 : 1;
}
