/*
 * Builds the shared table of scenarios that every window runs: the window at start, completed
 * runs, keyboard handling and every exit case. Small step makers each fill one Step through
 * designated initialisers and leave the other members at their defaults; the scenario builders
 * chain these steps. Expected results of completed runs come from coreResults, which runs the core
 * calculation on the same inputs. The list is built once, on the first call to scenarios().
 */
#include "scenarios.hpp"

#include <utility>

#include "exits.hpp"
#include "ui/core/texts.hpp"
#include "ui/layout/form_layout.hpp"

namespace varnok::testing {
namespace {

using layout::Key;

Step typed(Field field, std::string text) {
  return {.act = Act::Type, .control = fieldName(field), .text = std::move(text)};
}

void type(std::vector<Step>& steps, const Inputs& inputs) {
  for (const auto& [field, text] : inputs) {
    steps.push_back(typed(field, text));
  }
}

Step choose(Option option) {
  return {.act = Act::Choose, .control = optionName(option)};
}

Step focus(std::string_view control) {
  return {.act = Act::Focus, .control = std::string(control)};
}

Step click(std::optional<MessageUp> message = std::nullopt) {
  return {.act = Act::Click, .message = std::move(message)};
}

Step press(Key key, std::optional<MessageUp> message = std::nullopt) {
  return {.act = Act::Press, .key = key, .message = std::move(message)};
}

Step expectResults(Results results) {
  return {.act = Act::ExpectResults, .results = std::move(results)};
}

Step expectInputs(Inputs inputs) {
  return {.act = Act::ExpectInputs, .inputs = std::move(inputs)};
}

Step expectSelected(Option option) {
  return {.act = Act::ExpectSelected, .control = optionName(option)};
}

Step expectFocus(std::string_view control) {
  return {.act = Act::ExpectFocus, .control = std::string(control)};
}

// This covers only the input fields, each with its layout default; the result fields are checked
// separately, against resultsAfterAnExit.
Inputs inputsAtStart() {
  Inputs inputs;
  for (const Field field : inputFields) {
    inputs.emplace_back(field, std::string(layout::defaultText(field)));
  }
  return inputs;
}

// The results at start must equal those left after an exit. That is why later scenarios without a
// prior run take resultsAfterAnExit as the results already standing.
Scenario atStart() {
  return {"the window at start",
          ".",
          {expectInputs(inputsAtStart()), expectResults(resultsAfterAnExit),
           expectSelected(layout::optionAtStart), expectFocus(optionName(layout::focusAtStart))}};
}

// A completed run of inputs in category, typed, then Command1 clicked.
Scenario completed(std::string name, const Inputs& inputs, std::string separator,
                   Option category = workedExampleOption) {
  Scenario scenario{std::move(name), std::move(separator), {}};
  type(scenario.steps, inputs);
  // No Choose step is added when the category is already the start-up option; otherwise the option
  // is clicked and then checked.
  if (category != layout::optionAtStart) {
    scenario.steps.push_back(choose(category));
    scenario.steps.push_back(expectSelected(category));
  }
  scenario.steps.push_back(click());
  scenario.steps.push_back(expectResults(coreResults(inputs, category, scenario.separator)));
  return scenario;
}

std::vector<Scenario> completedRuns() {
  Scenario worked = completed("the worked example", workedExample(), ".");
  // "11.4716" is wider than its box.
  worked.steps.push_back({.act = Act::ExpectReadFromStart, .control = "Text15"});
  // Every input of the worked example is rewritten in full-width characters, and coreResults
  // computes the expected results from those wide texts.
  Inputs wide = workedExample();
  for (auto& input : wide) {
    input.second = fullWidth(input.second);
  }
  Scenario typedResults =
      completed("text typed into the results has no effect", changed(workedExample(), {}), ".");
  // Whatever the category, the click and the results check are the last two steps, so the typing
  // into four result fields goes in just before the click. The expected results stay those of the
  // unchanged worked example.
  const auto click = typedResults.steps.end() - 2;
  typedResults.steps.insert(click, {typed(Field::Text11, "999"), typed(Field::Text12, "x"),
                                    typed(Field::Text14, "abc"), typed(Field::Text16, "?")});
  return {worked, completed("the worked example with a decimal comma", workedExample(","), ","),
          completed("full-width digits", wide, "."), typedResults,
          completed("category C by a click", windyExample(), ".", Option::Option3)};
}

// After a completed run of the windy example, the exit's inputs: its message over the results as
// they stand, dismissed with OK; then every result field empty and the inputs as typed.
Scenario exitScenario(const ExitCase& exit) {
  // The windy run comes first, so the result fields hold a completed run's values when the exit's
  // message comes up; before keeps those values.
  Scenario scenario = completed("exit: " + std::string(exit.name), windyExample(), ".");
  const Results before = coreResults(windyExample(), workedExampleOption);
  const Inputs inputs = changed(workedExample(), exit.changes);
  type(scenario.steps, inputs);
  // After the windy run the selection is still workedExampleOption, so only a different category
  // needs a click.
  if (exit.category != workedExampleOption) {
    scenario.steps.push_back(choose(exit.category));
  }
  // What the fields must show while the message is up is derived from before and the exit's
  // written kind.
  const SeenMessage up{std::string(exit.message), resultsWhileUp(exit.written, before)};
  scenario.steps.push_back(click(MessageUp{up, Dismissal::OkButton}));
  scenario.steps.push_back(expectResults(resultsAfterAnExit));
  scenario.steps.push_back(expectInputs(inputs));
  return scenario;
}

// Every stop in the tab order and round again; back with Shift+Tab.
Scenario tabOrder() {
  Scenario scenario{"Tab visits every stop in order and Shift+Tab goes back", ".", {}};
  const auto stops = layout::tabCycle(layout::optionAtStart);
  for (const std::string_view stop : stops) {
    scenario.steps.push_back(expectFocus(stop));
    scenario.steps.push_back(press(Key::Tab));
  }
  // One Tab per stop must wrap the focus back to the first stop, and one Shift+Tab from there must
  // reach the last.
  scenario.steps.push_back(expectFocus(stops.front()));
  scenario.steps.push_back(press(Key::BackTab));
  scenario.steps.push_back(expectFocus(stops.back()));
  return scenario;
}

// The arrows move the focus and the selection round the four categories; Tab leaves the group
// and Shift+Tab comes back to the selected category.
Scenario arrows() {
  Scenario scenario{"the arrows move and select within the category group", ".", {}};
  using enum Option;
  // From Option1: Down to 2, Right to 3, Down to 4, Down wraps to 1, Up wraps back to 4, Left to
  // 3. Each move also selects, so the focus and the selection both end on Option3.
  const std::pair<Key, Option> moves[] = {{Key::Down, Option2}, {Key::Right, Option3},
                                          {Key::Down, Option4}, {Key::Down, Option1},
                                          {Key::Up, Option4},   {Key::Left, Option3}};
  scenario.steps.push_back(expectFocus(optionName(Option1)));
  for (const auto& [key, option] : moves) {
    scenario.steps.push_back(press(key));
    scenario.steps.push_back(expectFocus(optionName(option)));
    scenario.steps.push_back(expectSelected(option));
  }
  scenario.steps.push_back(press(Key::Tab));
  scenario.steps.push_back(expectFocus(fieldName(Field::Text1)));
  // Shift+Tab back into the group must land on the selected Option3, not on the first option.
  scenario.steps.push_back(press(Key::BackTab));
  scenario.steps.push_back(expectFocus(optionName(Option3)));
  return scenario;
}

// The worked example run by a key on the focused button.
Scenario keyOnTheButton(Key key) {
  // No Choose step is added here, so the expected workedResults hold only while the start-up
  // option is workedExampleOption.
  Scenario scenario{std::string(keyName(key)) + " on the button runs the calculation", ".", {}};
  type(scenario.steps, workedExample());
  scenario.steps.push_back(focus("Command1"));
  scenario.steps.push_back(expectFocus("Command1"));
  scenario.steps.push_back(press(key));
  scenario.steps.push_back(expectResults(workedResults()));
  return scenario;
}

// A run without a thickness, from the button by Enter, its message dismissed by a key; the focus
// is back on the button.
Scenario keyOnTheMessage(Dismissal dismissal, std::string_view name) {
  Scenario scenario{std::string(name) + " dismisses the message", ".", {}};
  // Text4 is emptied and the rest of the worked example is typed as usual. With no earlier run,
  // the fields start from resultsAfterAnExit, and that is what the message snapshot is built on.
  type(scenario.steps, changed(workedExample(), {{Field::Text4, ""}}));
  scenario.steps.push_back(focus("Command1"));
  const SeenMessage up{std::string(texts::inputError),
                       resultsWhileUp(WrittenBeforeExit::Loads, resultsAfterAnExit)};
  scenario.steps.push_back(press(Key::Enter, MessageUp{up, dismissal}));
  scenario.steps.push_back(expectResults(resultsAfterAnExit));
  scenario.steps.push_back(expectFocus("Command1"));
  return scenario;
}

std::vector<Scenario> keyboardScenarios() {
  return {tabOrder(),
          arrows(),
          keyOnTheButton(Key::Enter),
          keyOnTheButton(Key::Space),
          keyOnTheMessage(Dismissal::Enter, "Enter"),
          keyOnTheMessage(Dismissal::Escape, "Escape")};
}

}  // namespace

const std::vector<Scenario>& scenarios() {
  // A function-local static: it is built on the first call, once even if callers run concurrently,
  // and stays alive for the rest of the program. The order is start, completed runs, keyboard,
  // then exits.
  static const std::vector<Scenario> all = [] {
    std::vector<Scenario> list{atStart()};
    for (Scenario& run : completedRuns()) {
      list.push_back(std::move(run));
    }
    for (Scenario& keys : keyboardScenarios()) {
      list.push_back(std::move(keys));
    }
    for (const ExitCase& exit : exitCases()) {
      list.push_back(exitScenario(exit));
    }
    return list;
  }();
  return all;
}

std::string identifier(const Scenario& scenario) {
  return identifier(scenario.name);
}

std::ostream& operator<<(std::ostream& out, const Scenario& scenario) {
  return out << scenario.name;
}

// Only ASCII digits, the full stop and the hyphen-minus are converted; every other byte is copied
// unchanged, including each byte of a multibyte character. A digit appends the fixed two-byte
// prefix and then 0x90 plus its value, so '7' adds 0x97 as its third byte.
std::string fullWidth(std::string_view text) {
  std::string wide;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      wide += "\xEF\xBC";  // U+FF10 to U+FF19
      wide += static_cast<char>(0x90 + (c - '0'));
    } else if (c == '.') {
      wide += "．";
    } else if (c == '-') {
      wide += "－";
    } else {
      wide += c;
    }
  }
  return wide;
}

}  // namespace varnok::testing
