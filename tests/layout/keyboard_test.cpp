/*
 * Checks the key rules by calling them directly. formKeyAction maps the focused control's kind and
 * the key to an action, and messageKeyAction does the same while the message is up. tabCycle and
 * stopAfter give the tab order, with the four options counted as one stop. optionAfter steps round
 * the options and wraps at both ends.
 */
#include "ui/layout/keyboard.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

// What the keys do on Form1 and on its message, whichever window draws them.
namespace varnok::layout {
namespace {

TEST(KeyboardTest, EachKeyDoesWhatItDoesWhereTheFocusIs) {
  using enum Kind;
  using enum Key;
  using enum KeyAction;
  struct Case {
    Kind focused;
    Key key;
    KeyAction action;
  };
  // Keys a control does not use map to Nothing: arrows in a text box, Enter anywhere but a command
  // button, Escape on the form and Space in a text box.
  const Case cases[] = {
      {TextBox, Tab, NextStop},           {CommandButton, BackTab, PreviousStop},
      {OptionButton, Down, NextOption},   {OptionButton, Right, NextOption},
      {OptionButton, Up, PreviousOption}, {OptionButton, Left, PreviousOption},
      {TextBox, Down, Nothing},           {TextBox, Left, Nothing},
      {CommandButton, Enter, Press},      {CommandButton, Space, Press},
      {TextBox, Enter, Nothing},          {OptionButton, Enter, Nothing},
      {CommandButton, Escape, Nothing},   {TextBox, Space, Nothing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formKeyAction(c.focused, c.key), c.action)
        << static_cast<int>(c.focused) << " " << static_cast<int>(c.key);
  }
}

TEST(KeyboardTest, EnterEscapeAndSpaceDismissTheMessage) {
  for (const Key key : {Key::Enter, Key::Escape, Key::Space}) {
    EXPECT_EQ(messageKeyAction(key), KeyAction::Dismiss) << static_cast<int>(key);
  }
  for (const Key key : {Key::Tab, Key::Down}) {
    EXPECT_EQ(messageKeyAction(key), KeyAction::Nothing) << static_cast<int>(key);
  }
}

// The category group is one stop, entered at the selected category; the focus starts there.
TEST(KeyboardTest, TabVisitsTheGroupOnceAtItsSelectedCategory) {
  // There are eighteen stops, with the selected option first and Text1 right after it, Command1
  // tenth and Text17 last.
  const std::vector<std::string_view> fromC = tabCycle(Option::Option3);
  ASSERT_EQ(fromC.size(), 18U);
  EXPECT_EQ(fromC.front(), "Option3");
  EXPECT_EQ(fromC[1], "Text1");
  EXPECT_EQ(fromC[9], "Command1");
  EXPECT_EQ(fromC.back(), "Text17");
  EXPECT_EQ(tabCycle(focusAtStart).front(), "Option1");
  // stopAfter wraps at both ends of the cycle: forward from Text17 and back from the group each
  // land on the stop across the end.
  EXPECT_EQ(stopAfter("Text17", 1, Option::Option3), "Option3");
  EXPECT_EQ(stopAfter("Option3", -1, Option::Option3), "Text17");
  EXPECT_EQ(stopAfter("Text12", 1, Option::Option1), "Command1");
}

TEST(KeyboardTest, TheArrowsGoRoundTheFourCategories) {
  EXPECT_EQ(optionAfter(Option::Option4, 1), Option::Option1);
  EXPECT_EQ(optionAfter(Option::Option1, -1), Option::Option4);
  EXPECT_EQ(optionAfter(Option::Option2, 1), Option::Option3);
}

}  // namespace
}  // namespace varnok::layout
