/*
 * Records, for each message presented, its text together with the result boxes' texts at that
 * moment, looked up by field name in resultFields order.
 */
#include "recording_presenter.hpp"

#include <QLineEdit>

#include "ui/core/form.hpp"

namespace varnok::testing {

QStringList resultTexts(const QWidget& window) {
  QStringList texts;
  for (Field field : resultFields) {
    const QString name = QString::fromStdString(fieldName(field));
    texts << window.findChild<QLineEdit*>(name)->text();
  }
  return texts;
}

void RecordingPresenter::present(QWidget& parent, const QString& message) {
  shown.push_back({message, resultTexts(parent)});
}

}  // namespace varnok::testing
