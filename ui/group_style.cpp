// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/group_style.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGroupBox>

namespace ui {

namespace {
constexpr int kIndent = 6;  // from the frame's left edge to the caption's gap
constexpr int kGap = 2;     // blank space either side of the caption
}  // namespace

QRect ClassicGroupStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                        SubControl part, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !box || box->text.isEmpty())
    return QProxyStyle::subControlRect(control, option, part, widget);
  const QFontMetrics& metrics = option->fontMetrics;
  const QRect label(option->rect.left() + kIndent, option->rect.top(),
                    metrics.horizontalAdvance(box->text) + 2 * kGap, metrics.height());
  switch (part) {
    case SC_GroupBoxLabel:
      return visualRect(option->direction, option->rect, label);
    case SC_GroupBoxFrame:
      return option->rect.adjusted(0, metrics.height() / 2, 0, 0);
    default:
      return QProxyStyle::subControlRect(control, option, part, widget);
  }
}

// How far below the top of its rectangle the base style draws a group frame's
// line; the base style keeps room for a caption above its frame.
int ClassicGroupStyle::frameOffset(const QStyleOption& option) const {
  QImage probe(8, 4 * option.fontMetrics.height() + 16, QImage::Format_ARGB32_Premultiplied);
  probe.fill(Qt::transparent);
  QStyleOptionFrame frame;
  frame.QStyleOption::operator=(option);
  frame.rect = probe.rect();
  QPainter painter(&probe);
  baseStyle()->drawPrimitive(PE_FrameGroupBox, &frame, &painter, nullptr);
  painter.end();
  for (int y = 0; y < probe.height(); ++y)
    for (int x = 0; x < probe.width(); ++x)
      if (qAlpha(probe.pixel(x, y)) != 0) return y;
  return 0;
}

void ClassicGroupStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                           QPainter* painter, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !box || box->text.isEmpty())
    return QProxyStyle::drawComplexControl(control, option, painter, widget);
  const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
  if (box->subControls & SC_GroupBoxFrame) {
    // The base style's own frame, moved up to the line the caption sits on.
    const int height = option->fontMetrics.height();
    if (!offsets_.contains(height)) offsets_[height] = frameOffset(*option);
    const int offset = offsets_[height];
    QStyleOptionFrame frame;
    frame.QStyleOption::operator=(*box);
    frame.features = box->features;
    frame.lineWidth = box->lineWidth;
    frame.midLineWidth = box->midLineWidth;
    frame.rect = subControlRect(control, option, SC_GroupBoxFrame, widget);
    frame.rect.setTop(frame.rect.top() - offset);
    painter->save();
    painter->setClipRegion(QRegion(option->rect).subtracted(label));
    baseStyle()->drawPrimitive(PE_FrameGroupBox, &frame, painter, nullptr);
    painter->restore();
  }
  if (box->subControls & SC_GroupBoxLabel) {
    drawItemText(painter, label, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                 box->state & State_Enabled, box->text, QPalette::WindowText);
  }
}

}  // namespace ui
