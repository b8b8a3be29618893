#include "message_presenter.hpp"

#include <QMessageBox>

#include "ui/core/texts.hpp"
#include "utf8_text.hpp"

namespace varnok::window {

void MessageBoxPresenter::present(QWidget& parent, const QString& message) {
  QMessageBox box(QMessageBox::NoIcon, fromUtf8(texts::appTitle), message, QMessageBox::Ok,
                  &parent);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace varnok::window
