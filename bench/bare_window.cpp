// SPDX-License-Identifier: GPL-3.0-or-later
// The program's three windows as a bare widget tree: the same kinds and
// numbers of widgets under the same parents, the same window flags, sizes,
// fonts and style, and none of the program's own code or libraries. Its
// start-up is what Qt alone costs for such a window, the yardstick that
// bench_startup holds the program against.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Builds a main window and two dialogs from plain Qt widgets, shows the main one and runs the
// event loop. Each Build function sets up its window through FixedWindow and fills it through
// small helpers that create a widget, give it a parent and place it by fixed coordinates. The
// parents own the widgets, so a helper returns a pointer only where a caller goes on using it. The
// dialogs are built but not shown, and the timer's signal is the only one connected, so the
// buttons trigger nothing.
enum class Font { Normal, Large, LargeBold, Bold };

QFont Make(Font kind) {
  QFont font;
  // Qt tries the families in this order. Sizes are given in pixels, so the text keeps its
  // proportion to the fixed pixel geometry used throughout.
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("DejaVu Sans")});
  font.setPixelSize(kind == Font::Large || kind == Font::LargeBold ? 16 : 11);
  font.setBold(kind == Font::LargeBold || kind == Font::Bold);
  return font;
}

void FixedWindow(QWidget* window, QSize size, Qt::WindowType kind) {
  // CustomizeWindowHint switches off the default title bar hints, leaving just the title
  // requested. Changing the flags hides a visible window, so this belongs before show().
  window->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  window->setFixedSize(size);
  // Children that set no font of their own, such as the fields and group boxes, inherit this one.
  window->setFont(Make(Font::Normal));
}

QGroupBox* Group(QWidget* parent, const char* title, QRect geometry) {
  auto* group = new QGroupBox(QString::fromUtf8(title), parent);
  group->setGeometry(geometry);
  return group;
}

void Label(QWidget* parent, int x, int y, const char* text, Font font = Font::Normal) {
  auto* label = new QLabel(parent);
  label->setFont(Make(font));
  label->move(x, y);
  label->setText(QString::fromUtf8(text));
  // No layout manages the label, so it is sized here, after font and text are set, because its
  // size follows from both.
  label->adjustSize();
}

QLineEdit* Field(QWidget* parent, QRect geometry, int limit) {
  auto* field = new QLineEdit(parent);
  field->setGeometry(geometry);
  field->setMaxLength(limit);
  return field;
}

void Display(QWidget* parent, QRect geometry) {
  QLineEdit* field = Field(parent, geometry, 32767);
  field->setFont(Make(Font::Bold));
  QPalette p = field->palette();
  // Only the disabled colour group is changed, because the field is disabled below. The other
  // colours stay as the style gave them.
  p.setColor(QPalette::Disabled, QPalette::Base, Qt::black);
  field->setPalette(p);
  field->setFocusPolicy(Qt::NoFocus);
  field->setEnabled(false);
}

void Combo(QWidget* parent, QRect geometry, const QStringList& items) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  // An editable list gets a completer together with its line edit, so this works only after
  // setEditable(true).
  combo->setCompleter(nullptr);
  combo->setGeometry(geometry);
  combo->addItems(items);
  // Adding items to an empty list selects the first one. Setting -1 afterwards leaves the list
  // with no selection and an empty text.
  combo->setCurrentIndex(-1);
}

void Button(QWidget* parent, QRect geometry, const char* text, Font font = Font::Normal) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setFont(Make(font));
  button->setGeometry(geometry);
  // Buttons inside a QDialog are auto-default unless told otherwise, which would let Enter press
  // them and could widen their frame.
  button->setAutoDefault(false);
}

QCheckBox* Check(QWidget* parent, QRect geometry, const QString& text, bool checked) {
  auto* box = new QCheckBox(text, parent);
  box->setGeometry(geometry);
  box->setChecked(checked);
  return box;
}

void BuildMain(QWidget* w) {
  FixedWindow(w, QSize(297, 429), Qt::Window);
  w->move(253, 127);
  w->setWindowTitle(QStringLiteral("Bare window"));

  QGroupBox* g = Group(w, "RAM", QRect(8, 8, 281, 73));
  // Coordinates are relative to the group box, not to the window, since the group is the parent.
  Field(g, QRect(8, 16, 25, 21), 3);
  Label(g, 32, 16, "ns", Font::Large);
  Combo(g, QRect(112, 16, 49, 21), {QStringLiteral("SDR"), QStringLiteral("DDR"), QStringLiteral("QDR")});
  Button(g, QRect(232, 16, 41, 25), "=", Font::LargeBold);
  Display(g, QRect(8, 40, 49, 21));
  Label(g, 56, 40, "MHz", Font::Large);
  Display(g, QRect(112, 40, 49, 21));
  Label(g, 160, 40, "MHz (eff.)", Font::Large);

  g = Group(w, "CFM <--> m³/h", QRect(8, 88, 281, 49));
  Field(g, QRect(8, 16, 49, 21), 6);
  Label(g, 56, 16, "CFM", Font::Large);
  Label(g, 104, 16, "=", Font::LargeBold);
  Field(g, QRect(128, 16, 49, 21), 6);
  Label(g, 176, 16, "m³/h", Font::Large);
  Button(g, QRect(232, 16, 41, 25), "=", Font::LargeBold);

  g = Group(w, "Rating", QRect(8, 144, 281, 73));
  Label(g, 8, 16, "CPU clock");
  Field(g, QRect(112, 16, 41, 21), 6);
  Label(g, 152, 16, "MHz", Font::Large);
  Label(g, 8, 40, "P-Rating");
  Field(g, QRect(112, 40, 41, 21), 6);
  Label(g, 152, 40, "+", Font::Large);
  Button(g, QRect(232, 16, 41, 25), "=", Font::LargeBold);

  g = Group(w, "CPU", QRect(8, 224, 281, 169));
  Label(g, 8, 16, "Multiplier");
  Field(g, QRect(88, 16, 33, 21), 4);
  Label(g, 8, 40, "FSB clock");
  Combo(g, QRect(88, 40, 65, 21),
        {QStringLiteral("100.00"), QStringLiteral("133.33"), QStringLiteral("166.67"), QStringLiteral("200.00")});
  Label(g, 160, 40, "MHz", Font::Large);
  Label(g, 8, 64, "CPU type");
  Combo(g, QRect(88, 64, 137, 21),
        {QStringLiteral("Type 1"), QStringLiteral("Type 2"), QStringLiteral("Type 3"),
         QStringLiteral("Type 4"), QStringLiteral("Type 5"), QStringLiteral("Type 6")});
  Label(g, 8, 88, "CORE voltage");
  Field(g, QRect(88, 88, 49, 21), 5);
  Label(g, 144, 88, "Volt", Font::Large);
  Button(g, QRect(232, 48, 43, 17), "Divider");
  Button(g, QRect(232, 16, 41, 25), "=", Font::LargeBold);
  Label(g, 224, 104, "Power");
  Label(g, 8, 120, "CPU:");
  Label(g, 80, 120, "AGP:");
  Label(g, 152, 120, "PCI:");
  Label(g, 224, 120, "Dissipation");
  // The displays share their x positions with the labels 16 pixels above them. The last one ends
  // at 224 + 49 = 273, inside the group's width of 281.
  for (int x : {8, 80, 152, 224}) Display(g, QRect(x, 136, 49, 21));

  Label(w, 16, 400, "Version 1.5");
  Button(w, QRect(111, 400, 75, 25), "Close");
  Button(w, QRect(240, 400, 43, 17), "About");
}

void BuildAbout(QDialog* d) {
  FixedWindow(d, QSize(161, 181), Qt::Dialog);
  d->setModal(true);
  d->setWindowTitle(QStringLiteral("About"));
  Label(d, 8, 8, "Author:");
  Label(d, 8, 24, "Bare Team", Font::LargeBold);
  Label(d, 8, 56, "ICQ:");
  Label(d, 8, 72, "000000000", Font::Bold);
  Label(d, 8, 96, "Email:");
  Label(d, 8, 112, "team@example.org", Font::Bold);
  Label(d, 8, 128, "help@example.org", Font::Bold);
  Button(d, QRect(43, 152, 75, 25), "Close");
}

void BuildRows(QGroupBox* g, const char* const dividers[3], bool checked) {
  const char* thresholds[3] = {"133.33", "166.67", "200.00"};
  for (int i = 0; i < 3; ++i) {
    // Rows are 32 pixels apart, so i = 2 gives y = 24 + 64 = 88 and the field ends at 109, within
    // the group's height of 121.
    Field(g, QRect(96, 24 + 32 * i, 49, 21), 32767)->setText(QString::fromLatin1(thresholds[i]));
    Label(g, 151, 24 + 32 * i, "Mhz", Font::Large);
  }
  // A second loop puts the three check boxes after the fields in the tab order. Later siblings
  // also lie on top: a box spans x 8 to 105 and so covers the first pixels of its field, which
  // starts at 96.
  for (int i = 0; i < 3; ++i)
    Check(g, QRect(8, 24 + 32 * i, 97, 17), QStringLiteral("Divider %1 at").arg(QLatin1String(dividers[i])),
          checked);
}

void BuildDivider(QDialog* d) {
  FixedWindow(d, QSize(210, 192), Qt::Dialog);
  d->setModal(true);
  d->setWindowTitle(QStringLiteral("Divider"));
  Button(d, QRect(67, 160, 75, 25), "Close");
  const char* pci[3] = {"1/4", "1/5", "1/6"};
  const char* agp[3] = {"1/2", "2/5", "1/3"};
  BuildRows(Group(d, "AGP / PCI", QRect(8, 8, 193, 121)), pci, true);
  // Starting at 160 with a height of 121, this group would reach 281 in a window 192 high and
  // cover the Close button, so it is hidden below.
  QGroupBox* hidden = Group(d, "AGP", QRect(8, 160, 193, 121));
  BuildRows(hidden, agp, false);
  QCheckBox* separate = Check(d, QRect(32, 136, 153, 17), QStringLiteral("seperate divider for AGP"), false);
  QFont narrower = separate->font();
  narrower.setLetterSpacing(QFont::AbsoluteSpacing, -0.1);
  separate->setFont(narrower);
  // An explicit hide() lasts when the dialog itself is shown; without it the group would appear
  // along with its parent.
  hidden->hide();
  hidden->setEnabled(false);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  QWidget window;
  BuildMain(&window);
  // The dialogs are local objects with a parent. Being declared after window, they are destroyed
  // before it and leave its list of children, so window does not try to delete them itself.
  QDialog about(&window);
  BuildAbout(&about);
  QDialog divider(&window);
  BuildDivider(&divider);

  auto* timer = new QTimer(&window);
  timer->setInterval(2000);
  QObject::connect(timer, &QTimer::timeout, &window, [&window] {
    const QString title = QStringLiteral("Bare window");
    // The title alternates: the first tick finds the plain title and puts 82 blanks before it, the
    // second finds the longer one and restores the plain title.
    window.setWindowTitle(window.windowTitle() == title ? QString(82, u' ') + title : title);
  });
  timer->start();
  window.show();
  return app.exec();
}
