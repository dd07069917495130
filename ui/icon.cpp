// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/icon.h"

#include <QImage>
#include <QPixmap>
#include <cstdint>

namespace ui {

namespace {
// Builds one QIcon from pixel tables compiled into the program, adding a pixmap for each table
// entry.
struct IconPixels {
  int size;
  const std::uint32_t* pixels;  // premultiplied ARGB, row by row
};
#include "icon_pixels.inc"
}  // namespace

QIcon WindowIcon() {
  QIcon icon;
  for (const IconPixels& drawn : kIconSizes) {
    // Four bytes a pixel and no padding: a row of 16 pixels takes 64 bytes.
    const QImage image(reinterpret_cast<const uchar*>(drawn.pixels), drawn.size, drawn.size,
                       drawn.size * 4, QImage::Format_ARGB32_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace ui
