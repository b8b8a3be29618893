#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "message_recorder.hpp"
#include "ui/layout/keyboard.hpp"
#include "worked_example.hpp"

// What a user does with Form1 and what the window must show, as one table for every window: the
// fake form, the Qt window, the Windows window and the page in each browser run the same
// scenarios. Places, names and orders come from the description, results from the core.
namespace varnok::testing {

enum class Act {
  Type,                 // control, text: the field's text replaced by typing it
  Choose,               // control: a mouse click on the option button
  Focus,                // control: the focus put there, as a click into a text box puts it
  Click,                // a mouse click on Command1
  Press,                // key: pressed and released where the focus is
  ExpectResults,        // results: the six result fields
  ExpectInputs,         // inputs: each listed input field's text
  ExpectSelected,       // control: the one category option selected
  ExpectFocus,          // control: the control with the focus
  ExpectReadFromStart,  // control: a text wider than its box shown from its first character
};

// How the user dismisses a message.
enum class Dismissal { OkButton, Enter, Escape };

// The message a Click or a Press must bring up, the result fields while it is up, and how the user
// dismisses it. A Click or a Press without one must bring up no message.
struct MessageUp {
  SeenMessage expected;
  Dismissal dismissal;
};

struct Step {
  Act act;
  std::string control = {};
  std::string text = {};
  layout::Key key = layout::Key::Tab;
  Results results = {};
  Inputs inputs = {};
  std::optional<MessageUp> message = {};
};

struct Scenario {
  std::string name;
  std::string separator;  // the decimal separator the window is given
  std::vector<Step> steps;
};

// The completed runs, every exit of exitCases(), the keyboard and the window at start.
const std::vector<Scenario>& scenarios();

// The scenario's name as an identifier (letters, digits and '_'), for a test's name.
std::string identifier(const Scenario& scenario);
std::ostream& operator<<(std::ostream& out, const Scenario& scenario);

// The texts typed with full-width digits, stop and minus, as a Chinese input method writes them.
std::string fullWidth(std::string_view text);

using layout::keyName;

}  // namespace varnok::testing
