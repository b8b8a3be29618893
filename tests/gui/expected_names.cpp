// Prints, as JSON, what a screen reader must be given for Form1 by the description: each control
// that takes the focus, in the tab order, with its role and spoken name (a caption label's caption
// without its colon, a name of its own, else the button's caption), and the message box a run of
// the window at start brings up: its caption, its text and its one button. Read by spoken_names.py.
#include <cstdio>
#include <string>
#include <string_view>

#include "tests/support/recording_form.hpp"
#include "ui/core/calculation_run.hpp"
#include "ui/layout/form_layout.hpp"
#include "ui/layout/message_box.hpp"

namespace {

using namespace varnok;

// The texts here are the description's: no quote, backslash or control character to escape.
std::string quoted(std::string_view text) {
  return std::string("\"").append(text).append("\"");
}

std::string_view roleOf(layout::Kind kind) {
  switch (kind) {
    case layout::Kind::TextBox:
      return "text";
    case layout::Kind::OptionButton:
      return "radio button";
    default:
      break;
  }
  return "push button";
}

std::string messageAtStart() {
  testing::RecordingForm form;
  runCalculation(form, ".");
  for (const auto& event : form.events()) {
    if (event.kind == testing::RecordingForm::Kind::Message) {
      return event.text;
    }
  }
  return {};
}

}  // namespace

int main() {
  std::string json = "{\"controls\": [";
  for (const std::size_t position : layout::tabOrderPositions()) {
    const layout::Control& control = layout::controls()[position];
    const std::string_view spoken = layout::spokenName(control);
    json.append(json.back() == '[' ? "\n  " : ",\n  ")
        .append("{\"name\": ")
        .append(quoted(control.name))
        .append(", \"role\": ")
        .append(quoted(roleOf(control.kind)))
        .append(", \"spoken\": ")
        .append(quoted(spoken.empty() ? control.caption : spoken))
        .append("}");
  }
  json.append("],\n\"message\": {\"caption\": ")
      .append(quoted(layout::message_box::caption))
      .append(", \"text\": ")
      .append(quoted(messageAtStart()))
      .append(", \"button\": ")
      .append(quoted(layout::message_box::okCaption))
      .append("}}\n");
  std::fputs(json.c_str(), stdout);
  return 0;
}
