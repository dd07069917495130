// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's SVG icon at the sizes the window manager gets and writes
// the pixels as C++ arrays, so that the program sets its window icon without
// an SVG library or an image-format plugin:
//   quirvantor_icon_pixels ICON.svg OUTPUT.inc
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ICON.svg OUTPUT.inc\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");  // the caption's font needs an application
  QGuiApplication app(argc, argv);
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  QString out = QStringLiteral("// Generated from %1 by quirvantor_icon_pixels.\n").arg(QString::fromLocal8Bit(argv[1]));
  QString table;
  // The sizes Qt offers the window manager for a scalable icon.
  for (const int size : {16, 32, 64, 128}) {
    // As Qt's SVG icon engine draws it: premultiplied, from transparent.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    out += QStringLiteral("constexpr std::uint32_t kIcon%1[] = {").arg(size);
    for (int y = 0; y < size; ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      out += QStringLiteral("\n");
      for (int x = 0; x < size; ++x) out += QStringLiteral("0x%1,").arg(line[x], 8, 16, QLatin1Char('0'));
    }
    out += QStringLiteral("\n};\n");
    table += QStringLiteral("    {%1, kIcon%1},\n").arg(size);
  }
  out += QStringLiteral("constexpr IconPixels kIconSizes[] = {\n") + table + QStringLiteral("};\n");
  QFile file(QString::fromLocal8Bit(argv[2]));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out.toLatin1()) < 0) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
