// Runs through the window: typed inputs, a click on Command1, the six results, each exit with its
// message over the results as they stand, then cleared.
#include <string>

#include "tests/support/recording_form.hpp"
#include "ui/core/calculation_run.hpp"
#include "ui/core/texts.hpp"
#include "window_fixture.hpp"

namespace varnok::testing {
namespace {

using WindowRun = WindowTest;

const Results noResults{};

// A high pane in strong wind: the wind load is above its floor, so the loads differ from the
// worked example's and the category shows in the results.
Entries windyExample() {
  Entries windy = workedExample();
  windy.emplace_back(Field::Text1, "60");
  windy.emplace_back(Field::Text2, "0.9");
  return windy;
}

TEST_F(WindowRun, WorkedExampleShowsItsSixResults) {
  type(workedExample());
  click("Command1");
  EXPECT_EQ(results(), workedResults());
  ASSERT_NE(presenter_, nullptr);
  EXPECT_TRUE(presenter_->shown.empty());
}

struct ExitCase {
  const char* name;
  Entries changes;  // to the worked example
  std::string_view message;
  bool loadsShown;  // Text11 and Text12 hold this run's loads while the message is up
};

// Each case first completes the windy example, then changes the worked example: a message that
// comes before the loads are written is shown over the windy run's results, one that comes after
// over the worked example's loads and the windy run's other results.
TEST_F(WindowRun, EachExitShowsItsMessageOverTheResultsThenClearsThem) {
  const std::vector<ExitCase> cases{
      {"G empty", {{Field::Text6, ""}}, texts::inputError, false},
      {"height a word", {{Field::Text1, "高"}}, texts::inputError, false},
      {"height 0", {{Field::Text1, "0"}}, texts::inputError, false},
      {"thickness empty", {{Field::Text4, ""}}, texts::inputError, true},
      {"thickness 0", {{Field::Text4, "0"}}, texts::inputError, true},
      {"support distance 0", {{Field::Text5, "0"}}, texts::inputError, true},
      {"a/c 25, b empty",
       {{Field::Text5, "40"}, {Field::Text10, ""}},
       texts::supportRatioOutOfRange,
       true},
      {"b longer than a", {{Field::Text10, "1200"}}, texts::aspectRatioOutOfRange, true},
  };
  ASSERT_NE(presenter_, nullptr);
  for (const ExitCase& exit : cases) {
    type(windyExample());
    click("Command1");
    const Results previous = results();
    type(workedExample());
    type(exit.changes);
    presenter_->shown.clear();
    click("Command1");
    ASSERT_EQ(presenter_->shown.size(), 1u) << exit.name;
    EXPECT_EQ(presenter_->shown[0].message, exit.message) << exit.name;
    EXPECT_EQ(presenter_->shown[0].owner, window_->handle()) << exit.name;
    Results whileUp = previous;
    if (exit.loadsShown) {
      const Results worked = workedResults();
      whileUp[0] = worked[0];
      whileUp[1] = worked[1];
    }
    EXPECT_EQ(presenter_->shown[0].results, whileUp) << exit.name;
    EXPECT_EQ(results(), noResults) << exit.name;
    for (const auto& [field, typed] : exit.changes) {
      EXPECT_EQ(text(field), typed) << exit.name << ": the run changed " << fieldName(field);
    }
  }
}

// The run writes Text11 before it reads it back, and Text14 before it reads it.
TEST_F(WindowRun, TextTypedIntoResultFieldsHasNoEffect) {
  type(workedExample());
  type(
      {{Field::Text11, "999"}, {Field::Text12, "x"}, {Field::Text14, "abc"}, {Field::Text16, "?"}});
  click("Command1");
  EXPECT_EQ(results(), workedResults());
}

// The results of the calculation itself, without a window, on the same texts.
Results coreResults(const Entries& entries, Option category) {
  RecordingForm form;
  for (const auto& [field, typed] : entries) {
    form.set(field, typed);
  }
  form.select(category);
  runCalculation(form, ".");
  Results shown;
  for (std::size_t i = 0; i < resultFields.size(); ++i) {
    shown[i] = form.get(resultFields[i]);
  }
  return shown;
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
