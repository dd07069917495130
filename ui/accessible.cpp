// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace ui {

namespace {

// The main window as a frame, named by its caption without the blanks that
// push it to the right while the title blinks.
class MainWindowAccessible : public QAccessibleWidget {
 public:
  explicit MainWindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return widget()->windowTitle().trimmed();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* Describe(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget && widget->isWindow() && widget->objectName() == QLatin1String("FRMquirvantor"))
    return new MainWindowAccessible(widget);
  return nullptr;
}

}  // namespace

AccessibleRoles::AccessibleRoles() { QAccessible::installFactory(Describe); }

AccessibleRoles::~AccessibleRoles() { QAccessible::removeFactory(Describe); }

}  // namespace ui
