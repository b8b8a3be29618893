#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenarios.hpp"

// Runs a scenario of the shared table through a window under test. Each window's test gives the
// runner a driver that does what a user does through that window's toolkit (real key presses and
// mouse clicks where the toolkit allows) and reads what the window shows.
namespace varnok::testing {

class ScenarioWindow {
 public:
  virtual ~ScenarioWindow() = default;

  // Replaces the field's text by typing it.
  virtual void type(Field field, std::string_view text) = 0;
  // A mouse click on the option button.
  virtual void choose(Option option) = 0;
  virtual void focus(std::string_view control) = 0;
  // A mouse click on Command1, or a key where the focus is. Where a message comes up, the driver
  // notes it with the result fields as they stand, dismisses it as asked and returns what it saw.
  virtual std::optional<SeenMessage> click(Dismissal dismissal) = 0;
  virtual std::optional<SeenMessage> press(layout::Key key, Dismissal dismissal) = 0;

  virtual Results results() = 0;
  virtual std::string text(Field field) = 0;
  virtual bool isSelected(Option option) = 0;
  // The name of the control with the focus; empty where it is on none of them.
  virtual std::string focused() = 0;
  // Whether the field shows its text from the first character.
  virtual bool readFromStart(Field field) = 0;
};

// Runs every step; what differed from the table, one line a difference, each naming its step.
std::vector<std::string> runScenario(const Scenario& scenario, ScenarioWindow& window);

// The differences as one text, for a test's failure message.
std::string joined(const std::vector<std::string>& differences);

}  // namespace varnok::testing
