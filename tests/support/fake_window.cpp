/*
 * Simulates a window over the recording form without any real controls. It tracks which control
 * has the focus and which option is selected. The layout module maps each key on the focused
 * control to a focus move, an option move or a press. A press or click runs the calculation and
 * reports the first message, with the results that were shown while it was up.
 */
#include "fake_window.hpp"

#include "ui/core/calculation_run.hpp"

namespace varnok::testing {
void FakeWindow::type(Field field, std::string_view text) {
  form_.set(field, text);
  focus_ = fieldName(field);
}

void FakeWindow::choose(Option option) {
  selected_ = option;
  form_.select(option);
  focus_ = optionName(option);
}

std::optional<SeenMessage> FakeWindow::click(Dismissal dismissal) {
  focus_ = "Command1";
  return run(dismissal);
}

std::optional<SeenMessage> FakeWindow::press(layout::Key key, Dismissal dismissal) {
  // The action depends on both the key and the kind of control that has the focus, for example a
  // key on a field versus on an option button.
  switch (layout::formKeyAction(layout::control(focus_).kind, key)) {
    case layout::KeyAction::NextStop:
      moveFocus(1);
      break;
    case layout::KeyAction::PreviousStop:
      moveFocus(-1);
      break;
    case layout::KeyAction::NextOption:
      moveOption(1);
      break;
    case layout::KeyAction::PreviousOption:
      moveOption(-1);
      break;
    case layout::KeyAction::Press:
      return run(dismissal);
    case layout::KeyAction::Nothing:
    case layout::KeyAction::Dismiss:
      break;
  }
  return std::nullopt;
}

// The run shows at most one message, dismissed at once: the key that dismisses it must be one
// that dismisses a message.
std::optional<SeenMessage> FakeWindow::run(Dismissal dismissal) {
  // Clears the record so that only this run's events are searched.
  form_.clearEvents();
  runCalculation(form_, separator_);
  for (const auto& event : form_.events()) {
    if (event.kind == RecordingForm::Kind::Message) {
      // OkButton and Enter both map to the Enter key; only Escape maps differently.
      const layout::Key key =
          dismissal == Dismissal::Escape ? layout::Key::Escape : layout::Key::Enter;
      if (layout::messageKeyAction(key) != layout::KeyAction::Dismiss) {
        // A key that does not dismiss the message gives this text with empty results, which no
        // expected message matches.
        return SeenMessage{"a message that does not go away", {}};
      }
      return SeenMessage{event.text, form_.resultsAtMessage().front()};
    }
  }
  return std::nullopt;
}

void FakeWindow::moveFocus(int by) {
  focus_ = layout::stopAfter(focus_, by, selected_);
}

// Goes through choose, so the focus, selected_ and the form's selection all move together.
void FakeWindow::moveOption(int by) {
  choose(layout::optionAfter(selected_, by));
}

}  // namespace varnok::testing
