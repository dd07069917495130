// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <gtest/gtest.h>

namespace {
// Runs all tests under one offscreen QApplication, with a message filter that drops one kind of
// warning and hands the rest to the handler it replaced.
QtMessageHandler standardHandler = nullptr;

// The offscreen platform warns at every step of a fade.
void QuietAboutOpacity(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  standardHandler(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
  // Read when the application object is constructed, so it must be set before.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  standardHandler = qInstallMessageHandler(QuietAboutOpacity);
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
