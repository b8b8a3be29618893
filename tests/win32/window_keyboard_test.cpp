// The keyboard: Tab through the laid-out order, the arrows within the category group, Space and
// Enter on the focused Calculate button.
#include <string>
#include <vector>

#include "ui/layout/form_layout.hpp"
#include "window_fixture.hpp"

namespace varnok::testing {
namespace {

using WindowKeyboard = WindowTest;

// The option buttons are one group, so Tab stops once in it, at the selected button.
std::vector<std::string> tabStopsWith(std::string_view selected) {
  std::vector<std::string> stops;
  for (std::string_view name : layout::tabOrder()) {
    const bool option = layout::control(name).kind == layout::Kind::OptionButton;
    if (!option || name == selected) {
      stops.emplace_back(name);
    }
  }
  return stops;
}

TEST_F(WindowKeyboard, TabVisitsTheControlsInTheLaidOutOrderAndComesRound) {
  std::vector<std::string> expected = tabStopsWith("Option1");
  expected.push_back("Option1");
  std::vector<std::string> visited{focused()};
  for (std::size_t i = 1; i < expected.size(); ++i) {
    press(VK_TAB);
    visited.push_back(focused());
  }
  EXPECT_EQ(visited, expected);
}

TEST_F(WindowKeyboard, ArrowsMoveTheSelectionWithinTheCategoryGroup) {
  press(VK_DOWN);
  EXPECT_EQ(focused(), "Option2");
  EXPECT_TRUE(window_->form().isSelected(Option::Option2));
  EXPECT_FALSE(window_->form().isSelected(Option::Option1));
  press(VK_DOWN);
  press(VK_DOWN);
  EXPECT_EQ(focused(), "Option4");
  // The group ends at Option4: the next arrow comes round to Option1, not into the fields.
  press(VK_DOWN);
  EXPECT_EQ(focused(), "Option1");
  EXPECT_TRUE(window_->form().isSelected(Option::Option1));
  // Tab leaves the group for Text1, and comes back to the selected button.
  press(VK_UP);
  EXPECT_EQ(focused(), "Option4");
  press(VK_TAB);
  EXPECT_EQ(focused(), "Text1");
}

TEST_F(WindowKeyboard, SpaceAndEnterPressTheFocusedCalculateButton) {
  type(workedExample());
  SetFocus(control("Text10"));
  press(VK_RETURN);  // Enter in a text box presses nothing
  EXPECT_EQ(results(), Results{});
  for (WORD key : {VK_SPACE, VK_RETURN}) {
    Entries cleared;
    for (Field field : resultFields) {
      cleared.emplace_back(field, "");
    }
    type(cleared);
    SetFocus(control("Command1"));
    pump();
    press(key);
    EXPECT_EQ(results(), workedResults()) << "key " << key;
  }
  ASSERT_NE(presenter_, nullptr);
  EXPECT_TRUE(presenter_->shown.empty());
}

}  // namespace
}  // namespace varnok::testing
