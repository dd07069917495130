#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/system_locale.h"
#include "ui/windows.h"

namespace {

// Qt aborts with a long diagnostic when it finds no display; say it plainly.
bool DisplayMissing() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
    return false;
  return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (DisplayMissing()) {
    std::fputs("quirvantor: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
    return EXIT_FAILURE;
  }
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  ui::ReadSystemDecimalMark();

  ui::Windows windows;
  windows.main.show();
  return app.exec();
}
