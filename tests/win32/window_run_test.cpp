// Runs through the window: typed inputs, a click on Command1, the six results, each exit with its
// message over the results as they stand, then cleared.
#include <string>

#include "tests/support/exits.hpp"
#include "window_fixture.hpp"

namespace varnok::testing {
namespace {

using WindowRun = WindowTest;

TEST_F(WindowRun, WorkedExampleShowsItsSixResults) {
  type(workedExample());
  click("Command1");
  EXPECT_EQ(results(), workedResults());
  ASSERT_NE(presenter_, nullptr);
  EXPECT_TRUE(presenter_->shown.empty());
}

class WindowExit : public WindowTest, public ::testing::WithParamInterface<ExitCase> {};

// Each exit after a completed run of the windy example, whose results differ from the worked
// example's: the message is up over the results as they stand, which are cleared once it is
// dismissed; the inputs keep what was typed.
TEST_P(WindowExit, ShowsItsMessageOverTheResultsThenClearsThem) {
  const ExitCase& exit = GetParam();
  ASSERT_NE(presenter_, nullptr);
  type(windyExample());
  click(optionName(workedExampleOption));
  click("Command1");
  ASSERT_TRUE(presenter_->shown.empty());
  const Results before = results();

  const Entries typed = changed(workedExample(), exit.changes);
  type(typed);
  click(optionName(exit.category));
  click("Command1");
  ASSERT_EQ(presenter_->shown.size(), 1u);
  EXPECT_EQ(presenter_->shown[0].message, exit.message);
  EXPECT_EQ(presenter_->shown[0].owner, window_->handle());
  EXPECT_EQ(presenter_->shown[0].results, resultsWhileUp(exit.written, before));
  EXPECT_EQ(results(), resultsAfterAnExit);
  for (const auto& [field, typedText] : typed) {
    EXPECT_EQ(text(field), typedText) << "the run changed " << fieldName(field);
  }
}

INSTANTIATE_TEST_SUITE_P(Exits, WindowExit, ::testing::ValuesIn(exitCases()),
                         [](const auto& info) { return identifier(info.param); });

// The run writes Text11 before it reads it back, and Text14 before it reads it.
TEST_F(WindowRun, TextTypedIntoResultFieldsHasNoEffect) {
  type(workedExample());
  type(
      {{Field::Text11, "999"}, {Field::Text12, "x"}, {Field::Text14, "abc"}, {Field::Text16, "?"}});
  click("Command1");
  EXPECT_EQ(results(), workedResults());
}

TEST_F(WindowRun, AClickOnOption3ComputesWithCategoryC) {
  const Entries windy = windyExample();
  ASSERT_NE(coreResults(windy, Option::Option3), coreResults(windy, Option::Option1));
  type(windy);
  click("Option3");
  EXPECT_TRUE(window_->form().isSelected(Option::Option3));
  EXPECT_FALSE(window_->form().isSelected(Option::Option1));
  click("Command1");
  EXPECT_EQ(results(), coreResults(windy, Option::Option3));
}

}  // namespace
}  // namespace varnok::testing
