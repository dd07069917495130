// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace ui {

class ComboBox;
class Edit;

// The fixed-layout controls of the program's windows, placed in client pixels
// and named after their role so that tests and assistive tools find them.
enum class FontKind { Normal, Large, LargeBold, Bold };

QFont WindowFont(FontKind kind = FontKind::Normal);

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption, QRect geometry);
QLabel* MakeLabel(QWidget* parent, const char* name, QPoint position, const QString& text = {},
                  FontKind font = FontKind::Normal);
QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry, const QString& text = {},
                        FontKind font = FontKind::Normal);
Edit* MakeEdit(QWidget* parent, const char* name, QRect geometry, int typingLimit);
// A field that only shows results: black, bold, disabled, skipped by Tab.
Edit* MakeDisplay(QWidget* parent, const char* name, QRect geometry);
ComboBox* MakeCombo(QWidget* parent, const char* name, QRect geometry, const QStringList& items);

// The text of the language in force: German with the decimal comma.
QString Tr(bool comma, const char* english, const char* german);

// Labels size themselves to their text.
void SetLabelText(QLabel* label, const QString& text);

// Title only: no system menu, no minimise, maximise or close box; fixed size.
void MakeFixedWindow(QWidget* window, QSize clientSize, Qt::WindowType kind = Qt::Window);
void SetFixedClientSize(QWidget* window, QSize clientSize);

}  // namespace ui
