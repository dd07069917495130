// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "ui/combo.h"
#include "ui/edit.h"
#include "ui/group_style.h"

namespace ui {

QFont WindowFont(FontKind kind) {
  QFont font;
  // The layout is measured for a narrow sans serif; Liberation Sans comes
  // closest where the classic one is missing.
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("DejaVu Sans")});
  const bool large = kind == FontKind::Large || kind == FontKind::LargeBold;
  font.setPixelSize(large ? 16 : 11);
  font.setBold(kind == FontKind::LargeBold || kind == FontKind::Bold);
  return font;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
  auto* group = new QGroupBox(caption, parent);
  group->setObjectName(QString::fromLatin1(name));
  group->setGeometry(geometry);
  // Its own style reaches no child: the controls keep the application's.
  group->setStyle(ClassicGroupStyle::instance());
  return group;
}

QLabel* MakeLabel(QWidget* parent, const char* name, QPoint position, const QString& text,
                  FontKind font) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(WindowFont(font));
  label->move(position);
  SetLabelText(label, text);
  return label;
}

QString Tr(bool comma, const char* english, const char* german) {
  return QString::fromUtf8(comma ? german : english);
}

void SetLabelText(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry, const QString& text,
                        FontKind font) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFont(WindowFont(font));
  button->setGeometry(geometry);
  // No default button anywhere: Enter and Escape trigger nothing.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

Edit* MakeEdit(QWidget* parent, const char* name, QRect geometry, int typingLimit) {
  auto* edit = new Edit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(geometry);
  edit->setTypingLimit(typingLimit);
  return edit;
}

Edit* MakeDisplay(QWidget* parent, const char* name, QRect geometry) {
  Edit* field = MakeEdit(parent, name, geometry, Edit::kNoLimit);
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

ComboBox* MakeCombo(QWidget* parent, const char* name, QRect geometry, const QStringList& items) {
  auto* combo = new ComboBox(parent);
  combo->setObjectName(QString::fromLatin1(name));
  combo->setGeometry(geometry);
  combo->addItems(items);
  combo->setSelectedIndex(ComboBox::kNone);
  return combo;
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
