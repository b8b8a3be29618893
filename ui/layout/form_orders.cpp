#include <algorithm>
#include <array>
#include <stdexcept>

#include "form1_table.hpp"
#include "form_layout.hpp"

// The orders of Form1's controls, worked out from its table while the program is compiled.
namespace varnok::layout {
namespace {

using table::form1;
using table::tabStops;
using enum Kind;

// Each tab stop's position in form1, found when the program is built: a stop that names no
// control, or one that cannot take the focus, stops the build here.
constexpr auto tabPositions = [] {
  std::array<std::size_t, tabStops.size()> positions{};
  for (std::size_t stop = 0; stop < tabStops.size(); ++stop) {
    // Not std::ranges::find: libc++ 14 (clang on macOS and Linux) does not have it.
    const auto* found = std::find_if(form1.begin(), form1.end(),
                                     [stop](const Control& c) { return c.name == tabStops[stop]; });
    if (found == form1.end() || !takesFocus(found->kind)) {
      throw std::logic_error("a tab stop that is no control taking the focus");
    }
    positions.at(stop) = static_cast<std::size_t>(found - form1.begin());
  }
  return positions;
}();

// The position in form1 of the label that names the control at position, or form1.size().
constexpr std::size_t captionPosition(std::size_t position) {
  for (std::size_t i = 0; i < form1.size(); ++i) {
    if (form1.at(i).names == form1.at(position).name) {
      return i;
    }
  }
  return form1.size();
}

// Topmost first: the tab stops, each but an option button after its caption; the lines; the other
// labels.
constexpr auto stacking = [] {
  std::array<std::size_t, form1.size()> order{};
  std::array<bool, form1.size()> placed{};
  std::size_t next = 0;
  const auto add = [&](std::size_t position) {
    if (position < form1.size() && !placed.at(position)) {
      placed.at(position) = true;
      order.at(next++) = position;
    }
  };
  for (const std::size_t stop : tabPositions) {
    if (form1.at(stop).kind != OptionButton) {
      add(captionPosition(stop));
    }
    add(stop);
  }
  for (const Kind kind : {Line, Label}) {
    for (std::size_t i = 0; i < form1.size(); ++i) {
      if (form1.at(i).kind == kind) {
        add(i);
      }
    }
  }
  if (next != form1.size()) {
    throw std::logic_error("a control that lies nowhere in the stacking order");
  }
  return order;
}();

}  // namespace

std::span<const Control> controls() {
  return form1;
}

std::span<const std::string_view> tabOrder() {
  return tabStops;
}

std::span<const std::size_t> tabOrderPositions() {
  return tabPositions;
}

std::span<const std::size_t> stackingOrder() {
  return stacking;
}

}  // namespace varnok::layout
