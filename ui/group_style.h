// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QProxyStyle>
#include <map>

namespace ui {

// Group boxes drawn the classic way over whatever the application style is:
// the caption sits on the frame's top line, a small gap either side of it,
// and the frame starts at half the caption's height, so that the first row of
// controls lies clearly inside. Everything else is the application style's.
class ClassicGroupStyle : public QProxyStyle {
 public:
  // Over the application style, whichever it is.
  ClassicGroupStyle() = default;

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl part, const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;

 private:
  int frameOffset(const QStyleOption& option) const;

  // frameOffset by font height: it is measured once per font, not per paint.
  mutable std::map<int, int> offsets_;
};

}  // namespace ui
