/*
 * Presents the window's messages during the soak. Most messages are recorded at once without a
 * box. Every realBoxEvery-th message is shown in the real modal box, and a zero-delay timer, which
 * runs inside that box's event loop, records the text and then dismisses the box.
 */
#include "soak_presenter.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "qt_scenario_window.hpp"

namespace varnok::soak {

void SoakPresenter::present(QWidget& parent, const QString& message) {
  // With realBoxEvery 10, the 10th, 20th, 30th and later multiples of ten go to a real box.
  if (++presented_ % realBoxEvery_ != 0) {
    recorder_.record(message.toStdString());
    return;
  }
  ++realBoxes_;
  // The timer fires inside the box's own event loop, once exec() has shown it.
  QTimer::singleShot(0, [this] { dismissWhenShown(); });
  window::MessageBoxPresenter().present(parent, message);
}

void SoakPresenter::dismissWhenShown() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  const QWidget* focus = QApplication::focusWidget();
  // Retries every millisecond until the box is the active modal widget and holds the focus, so
  // that the key or click reaches it.
  if (box == nullptr || focus == nullptr || focus->window() != box) {
    QTimer::singleShot(1, [this] { dismissWhenShown(); });
    return;
  }
  recorder_.record(box->text().toStdString());
  constexpr testing::Dismissal inTurn[] = {testing::Dismissal::OkButton, testing::Dismissal::Enter,
                                           testing::Dismissal::Escape};
  // realBoxes_ has already been incremented, so the first box is dismissed with Enter, the second
  // with Escape and the third with OK.
  testing::dismiss(*box, inTurn[realBoxes_ % 3]);
}

std::string SoakPresenter::takeMessages() {
  std::string joined;
  for (const testing::SeenMessage& seen : recorder_.take()) {
    joined.append(joined.empty() ? "" : "\n").append(seen.message);
  }
  return joined;
}

}  // namespace varnok::soak
