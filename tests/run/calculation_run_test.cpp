/*
 * Drives runCalculation over a RecordingForm, which logs every read, write, option query and
 * message, and checks the whole event sequence. A complete run writes six results in order and
 * shows no message, and each step reads its fields only when it runs. An exit shows one message
 * over the results as they stand, then clears all six. Inputs are never written, and a run depends
 * only on the inputs, not on texts left in result fields.
 */
#include "ui/core/calculation_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/exits.hpp"
#include "tests/support/recording_form.hpp"
#include "tests/support/worked_example.hpp"
#include "ui/core/texts.hpp"

namespace varnok {
namespace {

using enum Field;
using testing::Inputs;
using testing::RecordingForm;
using testing::Results;
using testing::workedResults;
using Kind = RecordingForm::Kind;
using Event = RecordingForm::Event;

const std::string acceptable(texts::stiffnessAcceptable);
const std::string notAcceptable(texts::stiffnessNotAcceptable);

// Results of an earlier run, to see what an exit leaves showing while its message is up.
const Results previous{"p11", "p12", "p14", "p15", "p16", "p17"};

// The worked example, with an earlier run's results in the result fields.
void enterWorkedExampleOverPreviousResults(RecordingForm& form) {
  // Filling the result fields first lets the tests see whether a run overwrites or clears what an
  // earlier run left showing.
  testing::enter(form, testing::workedExample());
  form.select(testing::workedExampleOption);
  for (std::size_t i = 0; i < resultFields.size(); ++i) {
    form.set(resultFields[i], previous[i]);
  }
}

// That form with some texts changed.
RecordingForm validForm(const Inputs& changes = {}) {
  // Each call builds a new form, so a run can be compared against an untouched copy, as
  // expectInputsUntouched(validForm(), form) does.
  RecordingForm form;
  enterWorkedExampleOverPreviousResults(form);
  testing::enter(form, changes);
  return form;
}

std::vector<std::string> fieldsWritten(const RecordingForm& form) {
  std::vector<std::string> names;
  for (const Event& e : form.events()) {
    if (e.kind == Kind::Write) {
      names.push_back(e.name);
    }
  }
  return names;
}

bool isResultField(const std::string& name) {
  return std::any_of(resultFields.begin(), resultFields.end(),
                     [&name](Field f) { return fieldName(f) == name; });
}

// Two checks: each input ends with its earlier text, and every Write in the log names a result
// field, so an input rewritten with its own text still fails.
void expectInputsUntouched(const RecordingForm& before, const RecordingForm& after) {
  for (const Field f : inputFields) {
    EXPECT_EQ(after.get(f), before.get(f)) << fieldName(f);
  }
  for (const Event& e : after.events()) {
    EXPECT_TRUE(e.kind != Kind::Write || isResultField(e.name)) << e.name;
  }
}

TEST(CalculationRun, CompleteRunWritesTheSixResultsInOrderAndShowsNothing) {
  RecordingForm form = validForm();
  runCalculation(form, ".");
  const std::vector<Event> expected{
      {Kind::Write, "Text11", "1"},        {Kind::Write, "Text12", "1.4"},
      {Kind::Write, "Text14", "3.5375"},   {Kind::Write, "Text15", "11.4716"},
      {Kind::Write, "Text16", acceptable}, {Kind::Write, "Text17", "10"}};
  EXPECT_EQ(form.writesAndMessages(), expected);
  expectInputsUntouched(validForm(), form);
}

TEST(CalculationRun, EachStepReadsItsOwnFieldsWhenItRuns) {
  RecordingForm form = validForm();
  runCalculation(form, ".");
  std::string log;
  for (const Event& e : form.events()) {
    log += (e.kind == Kind::Write ? "w:" : "") + e.name + " ";
  }
  // Every event name in order, writes marked w:. Text11 and Text14 appear as reads after their
  // writes, so the log fixes that the run reads back what it has shown.
  EXPECT_EQ(log,
            // wind load: the category, then z, w0, mu_s
            "Option1 Text1 Text2 Text3 "
            // seismic load and combinations
            "Text7 Text8 Text6 w:Text11 w:Text12 "
            // reduction factor, with q_k read back from Text11
            "Text9 Text5 Text4 Text11 "
            // the two coefficient lookups: b only after the support ratio
            "Text5 Text9 Text10 Text5 Text9 Text10 "
            // results: the verdict reads the deflection back as shown
            "Text4 Text9 w:Text14 Text4 Text9 w:Text15 Text9 Text14 w:Text16 Text9 w:Text17 ");
}

TEST(CalculationRun, CompletesWithTheShownValuesAndEitherVerdict) {
  struct Case {
    const char* name;
    Option option;
    Inputs changes;
    Results results;
  };
  // clang-format off
  const Case cases[] = {
      {"category C, not acceptable", Option::Option3,
       {{Text1, "50"}, {Text2, "0.8"}, {Text6, "1250"}, {Text4, "6"}, {Text9, "1500"}, {Text5, "120"}, {Text10, "1100"}},
       {"2.37510266730503", "3.29514373422705", "80.5847118680563", "99.1331288730835", notAcceptable, "15"}},
      {"category D when none of A to C", Option::Option4,
       {{Text1, "20"}, {Text2, "0.5"}, {Text6, "1000"}, {Text4, "8"}, {Text9, "1200"}},
       {"1.24", "1.712", "10.7499052020671", "24.8858039083008", acceptable, "12"}},
      {"a negative thickness gives a negative deflection", Option::Option1,
       {{Text4, "-10"}},
       {"1", "1.4", "-3.5375", "11.4716", acceptable, "10"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case applies its changes to the worked example before selecting its category, so only
    // the listed fields differ.
    RecordingForm form = validForm(c.changes);
    form.select(c.option);
    runCalculation(form, ".");
    EXPECT_EQ(form.results(), c.results) << c.name;
    EXPECT_TRUE(form.resultsAtMessage().empty()) << c.name;
  }
}

// With Option4 selected, the run queries Option1 to Option3 and takes category D when none is
// selected, so asking Option4 too would add a fourth Selected event.
TEST(CalculationRun, AsksOptionOneToThreeAndNeverOptionFour) {
  RecordingForm form = validForm();
  form.select(Option::Option4);
  runCalculation(form, ".");
  std::vector<std::string> asked;
  for (const Event& e : form.events()) {
    if (e.kind == Kind::Selected) {
      asked.push_back(e.name);
    }
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"Option1", "Option2", "Option3"}));
}

class ExitTest : public ::testing::TestWithParam<testing::ExitCase> {};

// Each exit: one message over the results as they stand, then the six result fields cleared in
// the order a run writes them; no input changed.
TEST_P(ExitTest, ShowsOneMessageThenClearsTheResultsInOrder) {
  const testing::ExitCase& c = GetParam();
  RecordingForm form = validForm(c.changes);
  form.select(c.category);
  const RecordingForm before = form;
  runCalculation(form, ".");

  ASSERT_EQ(form.resultsAtMessage().size(), 1u);
  // Exactly one snapshot, taken when the message appeared; it must match resultsWhileUp for how
  // far the run got.
  EXPECT_EQ(form.resultsAtMessage()[0], testing::resultsWhileUp(c.written, previous));

  std::vector<Event> tail;
  tail.push_back({Kind::Message, "", std::string(c.message)});
  for (const Field f : resultFields) {
    tail.push_back({Kind::Write, fieldName(f), ""});
  }
  std::vector<Event> events = form.writesAndMessages();
  // The first c.written events are the writes made before the exit, so the tail is compared from
  // that index.
  const auto head = static_cast<std::size_t>(c.written);
  ASSERT_EQ(events.size(), head + tail.size());
  EXPECT_EQ(std::vector<Event>(events.begin() + static_cast<long>(head), events.end()), tail);
  EXPECT_EQ(form.results(), testing::resultsAfterAnExit);
  expectInputsUntouched(before, form);
}

INSTANTIATE_TEST_SUITE_P(Exits, ExitTest, ::testing::ValuesIn(testing::exitCases()),
                         [](const auto& info) { return testing::identifier(info.param); });

// The run writes Text11 and Text14 before it reads them back, so the 999s are overwritten first
// and the results match a fresh run.
TEST(CalculationRun, ResultFieldTextsHaveNoEffectOnTheNextRun) {
  RecordingForm form = validForm({{Text11, "999"}, {Text14, "999"}});
  runCalculation(form, ".");
  RecordingForm fresh = validForm();
  runCalculation(fresh, ".");
  EXPECT_EQ(form.results(), fresh.results());
}

TEST(CalculationRun, ARunAfterAnExitBehavesAsTheFirst) {
  // An empty Text6 makes the first run exit. Setting it to 0 and clearing the log lets the second
  // run be checked on its own.
  RecordingForm form = validForm({{Text6, ""}});
  runCalculation(form, ".");
  form.set(Text6, "0");
  form.clearEvents();
  runCalculation(form, ".");
  EXPECT_TRUE(form.resultsAtMessage().empty());
  EXPECT_EQ(form.results(), workedResults());
}

// A form whose thickness turns unreadable once the deflection is shown: the exit must clear
// the deflection again with the other results.
class ThicknessLostAfterDeflection : public RecordingForm {
 public:
  ThicknessLostAfterDeflection() { enterWorkedExampleOverPreviousResults(*this); }

  // Blanks Text4 once a non-empty deflection is written, so the next read of Text4, for Text15,
  // fails while Text14 is already showing.
  void setText(Field field, std::string_view text) override {
    RecordingForm::setText(field, text);
    if (field == Text14 && !text.empty()) {
      set(Text4, "");
    }
  }
};

TEST(CalculationRun, AFailureAfterTheDeflectionIsShownClearsItToo) {
  ThicknessLostAfterDeflection form;
  runCalculation(form, ".");
  ASSERT_EQ(form.resultsAtMessage().size(), 1u);
  EXPECT_EQ(form.resultsAtMessage()[0],
            testing::resultsWhileUp(testing::WrittenBeforeExit::LoadsAndDeflection, previous));
  // Three writes before the exit, then all six fields cleared in run order, Text14 among them.
  EXPECT_EQ(fieldsWritten(form),
            (std::vector<std::string>{"Text11", "Text12", "Text14", "Text11", "Text12", "Text14",
                                      "Text15", "Text16", "Text17"}));
  EXPECT_EQ(form.results(), Results{});
}

TEST(CalculationRun, WritesAndReadsBackTheLocalesSeparator) {
  // With "," as separator, 0,3 reads as 0.3, so Text11 comes out as 1,3 and Text12 as 1,79.
  RecordingForm form = validForm({{Text2, "0,3"}, {Text6, "1250"}});
  runCalculation(form, ",");
  EXPECT_TRUE(form.resultsAtMessage().empty());
  EXPECT_EQ(form.get(Text11), "1,3");
  EXPECT_EQ(form.get(Text12), "1,79");
  EXPECT_EQ(form.get(Text17), "10");
}

}  // namespace
}  // namespace varnok
