// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGroupBox>
#include <QImage>
#include <QStyleOptionGroupBox>

#include "fixture.h"

namespace uitest {
namespace {

// The first row from the top, in one column, that differs from the row above
// the frame: where the frame's top line is drawn.
int FrameLine(const QImage& image, int x) {
  const int background = qGray(image.pixel(x, 0));
  for (int y = 1; y < image.height(); ++y)
    if (std::abs(qGray(image.pixel(x, y)) - background) > 8) return y;
  return -1;
}

class GroupFrames : public Program {};

TEST_F(GroupFrames, TheTopLineLiesAboveEveryControlAndNoCaptionIsCut) {
  for (const char* mark : {".", ","}) {
    SCOPED_TRACE(mark);
    start(mark);
    const QList<QGroupBox*> groups = main->findChildren<QGroupBox*>();  // the dialogs' too
    ASSERT_EQ(groups.size(), 6);
    for (QGroupBox* group : groups) {
      SCOPED_TRACE(group->objectName().toStdString());
      const QImage image = group->grab().toImage();
      // Right of the caption, left of the frame's rounded corner.
      const int line = FrameLine(image, group->width() - 10);
      int firstRow = group->height();
      for (const QWidget* control : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        firstRow = std::min(firstRow, control->y());
      EXPECT_GT(line, 0);
      EXPECT_LT(line, firstRow);

      QStyleOptionGroupBox option;
      option.initFrom(group);
      option.text = group->title();
      option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
      const QRect caption =
          group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
      EXPECT_TRUE(group->rect().contains(caption));
      EXPECT_GE(caption.width(), group->fontMetrics().horizontalAdvance(group->title()));
      EXPECT_LT(caption.top(), line);  // the line runs through the caption's height
      EXPECT_GT(caption.bottom(), line);
      for (const QWidget* control : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(caption.intersects(control->geometry())) << control->objectName().toStdString();
    }
  }
}

}  // namespace
}  // namespace uitest
