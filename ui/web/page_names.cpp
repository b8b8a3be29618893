/*
 * Maps the layout's enumerations to fixed strings. Each switch lists its last enumerator with a
 * break, and the function returns that enumerator's name after the switch. A value the switch does
 * not list therefore gets that name as well. For example, kindName gives "line" both for
 * Kind::Line and for any unlisted value.
 */
#include "page_names.hpp"

namespace varnok::web {

std::string_view kindName(layout::Kind kind) {
  switch (kind) {
    case layout::Kind::Label:
      return "label";
    case layout::Kind::TextBox:
      return "textBox";
    case layout::Kind::OptionButton:
      return "optionButton";
    case layout::Kind::CommandButton:
      return "commandButton";
    case layout::Kind::Line:
      break;
  }
  return "line";
}

std::string_view alignName(layout::Align align) {
  switch (align) {
    case layout::Align::Centre:
      return "centre";
    case layout::Align::Right:
      return "right";
    case layout::Align::Left:
      break;
  }
  return "left";
}

std::string_view actionName(layout::KeyAction action) {
  switch (action) {
    case layout::KeyAction::NextStop:
      return "NextStop";
    case layout::KeyAction::PreviousStop:
      return "PreviousStop";
    case layout::KeyAction::NextOption:
      return "NextOption";
    case layout::KeyAction::PreviousOption:
      return "PreviousOption";
    case layout::KeyAction::Press:
      return "Press";
    case layout::KeyAction::Dismiss:
      return "Dismiss";
    case layout::KeyAction::Nothing:
      break;
  }
  return "Nothing";
}

}  // namespace varnok::web
