/*
 * Plays each step of a scenario against a ScenarioWindow: acting steps drive the window, checking
 * steps read it, and each mismatch becomes one line of text naming its step. Both sides of every
 * comparison are first rendered as strings by quoted and shown, so one string comparison serves
 * results, texts, messages, selection and focus. The Runner keeps the current step index only to
 * label differences, and the window's state carries over from step to step.
 */
#include "scenario_runner.hpp"

#include <sstream>
#include <stdexcept>

namespace varnok::testing {
namespace {

Field fieldNamed(std::string_view name) {
  for (const Field field : everyField) {
    if (fieldName(field) == name) {
      return field;
    }
  }
  // A name that matches no control throws instead of being recorded as a difference, so a mistyped
  // step stops the whole scenario.
  throw std::invalid_argument("no field " + std::string(name));
}

Option optionNamed(std::string_view name) {
  for (const Option option : everyOption) {
    if (optionName(option) == name) {
      return option;
    }
  }
  throw std::invalid_argument("no option " + std::string(name));
}

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "\"" + text + "\"".
std::string quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text).push_back('"');
  return quoted;
}

std::string shown(const Results& results) {
  std::string text = "[";
  for (const std::string& result : results) {
    // The separator is left out only while the text is still the lone opening bracket: {"1",
    // "1.4"} gives ["1", "1.4"], and an empty result still shows as two quote marks.
    text.append(text.size() == 1 ? "" : ", ").append(quoted(result));
  }
  return text.append("]");
}

std::string shown(const std::optional<SeenMessage>& message) {
  // A message renders as its quoted text, the word over and its results. An unexpected message, a
  // missing one and a wrong one therefore all give strings that differ from the expected one.
  return message ? quoted(message->message).append(" over ").append(shown(message->results))
                 : "no message";
}

class Runner {
 public:
  explicit Runner(ScenarioWindow& window) : window_(window) {}

  void run(std::size_t index, const Step& step);
  std::vector<std::string> differences;

 private:
  void differs(const std::string& what, const std::string& expected, const std::string& got) {
    // Steps are numbered from one in the text, so index 0 is reported as step 1.
    if (expected != got) {
      differences.push_back("step " + std::to_string(index_ + 1) + ", " + what + ": expected " +
                            expected + ", got " + got);
    }
  }
  void act(const Step& step);
  void check(const Step& step);

  ScenarioWindow& window_;
  std::size_t index_ = 0;
};

bool acts(Act act) {
  return act == Act::Type || act == Act::Choose || act == Act::Focus || act == Act::Click ||
         act == Act::Press;
}

void Runner::run(std::size_t index, const Step& step) {
  index_ = index;
  if (acts(step.act)) {
    act(step);
  } else {
    check(step);
  }
}

void Runner::act(const Step& step) {
  // When no message is expected the driver still needs a dismissal, so OK is passed; a message
  // that comes up anyway then shows as a difference.
  const Dismissal dismissal = step.message ? step.message->dismissal : Dismissal::OkButton;
  std::optional<SeenMessage> seen;
  switch (step.act) {
    case Act::Type:
      window_.type(fieldNamed(step.control), step.text);
      return;
    case Act::Choose:
      window_.choose(optionNamed(step.control));
      return;
    case Act::Focus:
      window_.focus(step.control);
      return;
    case Act::Click:
      seen = window_.click(dismissal);
      break;
    // Only Press reaches this case, because run sends just the five acting kinds here.
    default:
      seen = window_.press(step.key, dismissal);
      break;
  }
  const std::optional<SeenMessage> expected =
      step.message ? std::optional(step.message->expected) : std::nullopt;
  const std::string what =
      step.act == Act::Click ? "a click on Command1" : std::string(keyName(step.key));
  differs(what, shown(expected), shown(seen));
}

void Runner::check(const Step& step) {
  switch (step.act) {
    case Act::ExpectResults:
      differs("the results", shown(step.results), shown(window_.results()));
      break;
    case Act::ExpectInputs:
      for (const auto& [field, text] : step.inputs) {
        differs(fieldName(field), quoted(text), quoted(window_.text(field)));
      }
      break;
    case Act::ExpectSelected:
      // All four options are compared, so a second selected option is reported as well as a
      // missing one.
      for (const Option option : everyOption) {
        differs(optionName(option) + " selected",
                option == optionNamed(step.control) ? "yes" : "no",
                window_.isSelected(option) ? "yes" : "no");
      }
      break;
    case Act::ExpectFocus:
      differs("the focus", step.control, window_.focused());
      break;
    // After run's split, only ExpectReadFromStart is left for this case.
    default:
      differs(step.control + " read from its start", "yes",
              window_.readFromStart(fieldNamed(step.control)) ? "yes" : "no");
      break;
  }
}

}  // namespace

std::vector<std::string> runScenario(const Scenario& scenario, ScenarioWindow& window) {
  Runner runner(window);
  // Steps go on running after a difference, so a single run lists every mismatch.
  for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
    runner.run(i, scenario.steps[i]);
  }
  return runner.differences;
}

std::string joined(const std::vector<std::string>& differences) {
  std::ostringstream text;
  for (const std::string& difference : differences) {
    text << difference << '\n';
  }
  return text.str();
}

}  // namespace varnok::testing
