#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "form_layout.hpp"

// What the keys do on Form1 and on its message box, the same in every window. A window turns its
// toolkit's key into a Key, asks what it does where the focus is, and does that; the keys a text
// box uses for its own text (the arrows, Space, Enter) stay the text box's.
namespace varnok::layout {

enum class Key { Tab, BackTab, Up, Down, Left, Right, Enter, Space, Escape };

inline constexpr std::array<Key, 9> everyKey{Key::Tab,   Key::BackTab, Key::Up,
                                             Key::Down,  Key::Left,    Key::Right,
                                             Key::Enter, Key::Space,   Key::Escape};

// The key as a user names it: "Tab", "Shift+Tab", "Up", ... "Escape".
std::string_view keyName(Key key);

enum class KeyAction {
  Nothing,
  NextStop,        // the focus to the next tab stop, after the last to the first
  PreviousStop,    // and back
  NextOption,      // the focus to the next category and selects it, after D to A
  PreviousOption,  // and back, before A to D
  Press,           // the focused button is clicked
  Dismiss,         // the message box is dismissed
};

// What key does on Form1 while a control of this kind has the focus.
KeyAction formKeyAction(Kind focused, Key key);

// What key does while the message box is up, wherever its focus is.
KeyAction messageKeyAction(Key key);

// The focus starts on the category selected at start.
inline constexpr Option focusAtStart = optionAtStart;

// The group of option buttons is one tab stop: Tab enters it at the selected option. The stops Tab
// visits in turn, from the first, while selected is the selected category.
std::vector<std::string_view> tabCycle(Option selected);

// Where NextStop (by 1) or PreviousStop (by -1) moves the focus from the control named from, while
// selected is the selected category: round from the last stop to the first and back.
std::string_view stopAfter(std::string_view from, int by, Option selected);

// Where NextOption (by 1) or PreviousOption (by -1) moves from a category: round from D to A and
// back.
Option optionAfter(Option from, int by);

}  // namespace varnok::layout
