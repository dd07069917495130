#include "latency/windows.h"

#include <QApplication>
#include <QMessageBox>

#include "numtext/decimal_comma.h"

namespace bench {

Windows::Windows() {
  numtext::DecimalComma = false;
  numtext::SetSystemDecimalMark(".");
  main_ = std::make_unique<ui::TFRMquirvantor>();
  about_ = std::make_unique<ui::TFRMabout>(main_.get());
  teiler_ = std::make_unique<ui::TFRMteiler>(main_.get());
  main_->attachDialogs(about_.get(), teiler_.get());
  main_->setExitAction([] {});
  main_->FormActivate();

  // Runs only inside a message box's own event loop: the timed loops have none.
  QObject::connect(&answerer_, &QTimer::timeout, [this] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    ++boxes_;
    box->done(QMessageBox::Ok);
  });
  answerer_.start(5);
}

Windows::~Windows() {
  teiler_.reset();
  about_.reset();
  main_.reset();
}

}  // namespace bench
