// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <limits>
#include <vector>

#include "ui/combo.h"
#include "ui/edit.h"
#include "ui/group_style.h"

namespace ui {

QFont WindowFont(forms::Font kind) {
  QFont font;
  // The layout is measured for a narrow sans serif; Liberation Sans comes
  // closest where the classic one is missing.
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("DejaVu Sans")});
  const bool large = kind == forms::Font::Large || kind == forms::Font::LargeBold;
  font.setPixelSize(large ? 16 : 11);
  font.setBold(kind == forms::Font::LargeBold || kind == forms::Font::Bold);
  return font;
}

namespace {

QRect Geometry(const forms::Place& place) { return {place.left, place.top, place.width, place.height}; }

QWidget* MakeGroup(QWidget* parent, const forms::Control& row) {
  auto* group = new QGroupBox(FromUtf8(row.text), parent);
  group->setGeometry(Geometry(row.place));
  // Its style reaches no child: the controls keep the application's.
  auto* style = new ClassicGroupStyle;
  style->setParent(group);
  group->setStyle(style);
  return group;
}

QWidget* MakeEdit(QWidget* parent, const forms::Control& row) {
  auto* edit = new Edit(parent);
  edit->setGeometry(Geometry(row.place));
  edit->setTypingLimit(row.typingLimit);
  return edit;
}

QWidget* MakeDisplay(QWidget* parent, const forms::Control& row) {
  auto* field = static_cast<Edit*>(MakeEdit(parent, row));
  QFont bold = field->font();
  bold.setBold(true);
  field->setFont(bold);
  QPalette p = field->palette();
  p.setColor(QPalette::Disabled, QPalette::Base, Qt::black);
  field->setPalette(p);
  field->setFocusPolicy(Qt::NoFocus);
  field->setEnabled(false);
  return field;
}

QWidget* MakeList(QWidget* parent, const forms::Control& row) {
  auto* list = new ComboBox(parent);
  list->setGeometry(Geometry(row.place));
  for (std::string_view item : row.items) list->addItem(FromUtf8(item));
  list->setSelectedIndex(row.selected);
  if (row.typingLimit != forms::kNoLimit) list->setTypingLimit(row.typingLimit);
  return list;
}

QWidget* MakeButton(QWidget* parent, const forms::Control& row) {
  auto* button = new QPushButton(FromUtf8(row.text), parent);
  button->setFont(WindowFont(row.font));
  button->setGeometry(Geometry(row.place));
  // No default button anywhere: Enter and Escape trigger nothing.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QWidget* MakeCheckBox(QWidget* parent, const forms::Control& row) {
  auto* box = new QCheckBox(FromUtf8(row.text), parent);
  box->setGeometry(Geometry(row.place));
  box->setChecked(row.checked);
  return box;
}

QWidget* MakeLabel(QWidget* parent, const forms::Control& row) {
  auto* label = new QLabel(parent);
  label->setFont(WindowFont(row.font));
  label->move(row.place.left, row.place.top);
  SetText(label, FromUtf8(row.text));
  return label;
}

QWidget* Make(QWidget* parent, const forms::Control& row) {
  switch (row.kind) {
    case forms::Kind::Group: return MakeGroup(parent, row);
    case forms::Kind::Edit: return MakeEdit(parent, row);
    case forms::Kind::Display: return MakeDisplay(parent, row);
    case forms::Kind::List: return MakeList(parent, row);
    case forms::Kind::Button: return MakeButton(parent, row);
    case forms::Kind::CheckBox: return MakeCheckBox(parent, row);
    case forms::Kind::Label: break;
  }
  return MakeLabel(parent, row);
}

// Qt's Tab order is the order of creation: the parent's controls by their
// tab positions, each group's own controls right after the group, the
// labels, which take no focus, last.
void BuildChildren(QWidget* parent, const forms::Form& form, std::string_view parentName) {
  std::vector<const forms::Control*> rows;
  for (const forms::Control& row : form.controls)
    if (row.parent == parentName) rows.push_back(&row);
  const auto key = [](const forms::Control* row) {
    return row->tab == forms::kNoTab ? std::numeric_limits<int>::max() : row->tab;
  };
  std::stable_sort(rows.begin(), rows.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
  for (const forms::Control* row : rows) {
    QWidget* control = Make(parent, *row);
    control->setObjectName(FromUtf8(row->name));
    if (row->kind == forms::Kind::Group) BuildChildren(control, form, row->name);
    if (row->hidden) {
      control->hide();
      control->setEnabled(false);
    }
  }
}

}  // namespace

void BuildControls(QWidget* window, const forms::Form& form) { BuildChildren(window, form, {}); }

namespace {
QWidget* FindIn(const QWidget* parent, const QString& name) {
  for (QObject* child : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget->isWindow()) continue;
    if (widget->objectName() == name) return widget;
    if (QWidget* found = FindIn(widget, name)) return found;
  }
  return nullptr;
}
}  // namespace

QWidget* FindControl(QWidget* window, std::string_view name) { return FindIn(window, FromUtf8(name)); }

void SetText(QWidget* control, const QString& text) {
  // Edits and lists take the whole text, whatever their typing limit.
  if (auto* edit = qobject_cast<Edit*>(control)) {
    edit->setProgramText(text);
  } else if (auto* list = qobject_cast<ComboBox*>(control)) {
    list->setProgramText(text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
    label->adjustSize();  // labels size themselves to their text
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
    group->setTitle(text);
  } else {
    control->setWindowTitle(text);
  }
}

void MakeFixedWindow(QWidget* window, QSize clientSize, Qt::WindowType kind) {
  window->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SetFixedClientSize(window, clientSize);
  window->setFont(WindowFont());
}

void SetFixedClientSize(QWidget* window, QSize clientSize) {
  // At a scale factor Qt asks the window manager for a resize increment of
  // one logical pixel in device pixels, 2 at 1.5, counted from the base
  // size; from a base of 0 an odd width would be cut by one.
  window->setBaseSize(clientSize);
  window->setFixedSize(clientSize);
}

}  // namespace ui
