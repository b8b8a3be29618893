/*
 * Maps keys to actions on Form1 and on a message box, and steps through the tab order and the ring
 * of options with wrap-around. The tab cycle is rebuilt on each call from tabOrderPositions(),
 * keeping only the selected option button among the option stops, so Tab never lands on an
 * unselected option.
 */
#include "keyboard.hpp"

#include <algorithm>

namespace varnok::layout {
namespace {

// The position by steps from at in a ring of count places.
std::size_t around(std::ptrdiff_t at, int by, std::size_t count) {
  const auto size = static_cast<std::ptrdiff_t>(count);
  // Adding size after the first modulo turns a negative remainder positive: at 0, by -1, count 5
  // gives (-1 % 5 + 5) % 5 = 4.
  return static_cast<std::size_t>(((at + by) % size + size) % size);
}

}  // namespace

KeyAction formKeyAction(Kind focused, Key key) {
  switch (key) {
    case Key::Tab:
      return KeyAction::NextStop;
    case Key::BackTab:
      return KeyAction::PreviousStop;
    case Key::Up:
    case Key::Left:
      // The arrow keys move between options only while an option button has the focus; for any
      // other kind they do nothing here.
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

std::string_view keyName(Key key) {
  switch (key) {
    case Key::Tab:
      return "Tab";
    case Key::BackTab:
      return "Shift+Tab";
    case Key::Up:
      return "Up";
    case Key::Down:
      return "Down";
    case Key::Left:
      return "Left";
    case Key::Right:
      return "Right";
    case Key::Enter:
      return "Enter";
    case Key::Space:
      return "Space";
    case Key::Escape:
      break;
  }
  return "Escape";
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

std::string_view stopAfter(std::string_view from, int by, Option selected) {
  const auto stops = tabCycle(selected);
  // If from is not in the cycle, at equals the cycle's size, so moving by 1 lands on the cycle's
  // second stop.
  const auto at = std::find(stops.begin(), stops.end(), from) - stops.begin();
  return stops.at(around(at, by, stops.size()));
}

Option optionAfter(Option from, int by) {
  const auto at = std::find(everyOption.begin(), everyOption.end(), from) - everyOption.begin();
  return everyOption.at(around(at, by, everyOption.size()));
}

}  // namespace varnok::layout
