#include "keyboard.hpp"

namespace varnok::layout {

KeyAction formKeyAction(Kind focused, Key key) {
  switch (key) {
    case Key::Tab:
      return KeyAction::NextStop;
    case Key::BackTab:
      return KeyAction::PreviousStop;
    case Key::Up:
    case Key::Left:
      return focused == Kind::OptionButton ? KeyAction::PreviousOption : KeyAction::Nothing;
    case Key::Down:
    case Key::Right:
      return focused == Kind::OptionButton ? KeyAction::NextOption : KeyAction::Nothing;
    case Key::Enter:
    case Key::Space:
      return focused == Kind::CommandButton ? KeyAction::Press : KeyAction::Nothing;
    case Key::Escape:
      break;
  }
  return KeyAction::Nothing;
}

KeyAction messageKeyAction(Key key) {
  // Space presses the OK button, which has the focus; Enter and Escape dismiss from anywhere.
  const bool dismisses = key == Key::Enter || key == Key::Escape || key == Key::Space;
  return dismisses ? KeyAction::Dismiss : KeyAction::Nothing;
}

std::vector<std::string_view> tabCycle(Option selected) {
  std::vector<std::string_view> stops;
  for (const std::size_t position : tabOrderPositions()) {
    const Control& stop = controls()[position];
    if (!stop.option || stop.option == selected) {
      stops.push_back(stop.name);
    }
  }
  return stops;
}

}  // namespace varnok::layout
