#pragma once

#include <QString>
#include <functional>
#include <string>

#include "message_presenter.hpp"
#include "tests/support/message_recorder.hpp"

namespace varnok::soak {

// Dismisses each message as it appears and records it with the results while it is up. One
// message in realBoxEvery is shown in the window's own modal message box, which a timer inside
// the box's event loop dismisses once the box has the focus: by a click on OK, Enter or Escape in
// turn. The others are recorded without a box.
class SoakPresenter : public window::MessagePresenter {
 public:
  SoakPresenter(int realBoxEvery, std::function<testing::Results()> resultsNow)
      : realBoxEvery_(realBoxEvery), recorder_(std::move(resultsNow)) {}

  void present(QWidget& parent, const QString& message) override;

  // The messages since the last call, joined by newlines.
  std::string takeMessages();
  int realBoxes() const { return realBoxes_; }

 private:
  void dismissWhenShown();

  int realBoxEvery_;
  int presented_ = 0;
  int realBoxes_ = 0;
  testing::MessageRecorder recorder_;
};

}  // namespace varnok::soak
