// Writes what the page's browser tests do and expect, as JSON, from the same C++ the other
// windows' tests use: Form1's plan at 96 dpi, the table of scenarios every window runs, the soak's
// cases and the core's own results for each. The browser tests keep no copy of them.
//
//   web_cases OUTPUT.json
#include <fstream>
#include <iostream>
#include <string>

#include "plan_json.hpp"
#include "tests/soak/soak_cases.hpp"
#include "tests/support/exits.hpp"
#include "tests/support/scenarios.hpp"
#include "ui/web/json_writer.hpp"

namespace {

using namespace varnok;
using namespace varnok::testing;
using web::JsonWriter;

// Each input becomes a two-element array [field name, text], in the order of inputs; an empty
// Inputs writes [].
void writeInputs(JsonWriter& json, const Inputs& inputs) {
  json.beginArray();
  for (const auto& [field, text] : inputs) {
    json.beginArray().value(fieldName(field)).value(text).endArray();
  }
  json.endArray();
}

// A plain array of strings in their stored order; the browser side pairs them with resultFields by
// position.
void writeResults(JsonWriter& json, const Results& results) {
  json.beginArray();
  for (const std::string& text : results) {
    json.value(text);
  }
  json.endArray();
}

// ExpectReadFromStart leaves the switch and reaches the final return, so the function always
// returns a name.
const char* actName(Act act) {
  switch (act) {
    case Act::Type:
      return "type";
    case Act::Choose:
      return "choose";
    case Act::Focus:
      return "focus";
    case Act::Click:
      return "click";
    case Act::Press:
      return "press";
    case Act::ExpectResults:
      return "expectResults";
    case Act::ExpectInputs:
      return "expectInputs";
    case Act::ExpectSelected:
      return "expectSelected";
    case Act::ExpectFocus:
      return "expectFocus";
    case Act::ExpectReadFromStart:
      break;
  }
  return "expectReadFromStart";
}

// As in actName, OkButton leaves the switch and gets "OK" from the final return.
const char* dismissalName(Dismissal dismissal) {
  switch (dismissal) {
    case Dismissal::Enter:
      return "Enter";
    case Dismissal::Escape:
      return "Escape";
    case Dismissal::OkButton:
      break;
  }
  return "OK";
}

// Only the members that the step's act uses.
void writeStep(JsonWriter& json, const Step& step) {
  json.beginObject().key("act").value(actName(step.act));
  // A step that names no control writes no "control" key at all, rather than an empty string.
  if (!step.control.empty()) {
    json.key("control").value(step.control);
  }
  if (step.act == Act::Type) {
    json.key("text").value(step.text);
  } else if (step.act == Act::Press) {
    json.key("key").value(layout::keyName(step.key));
  } else if (step.act == Act::ExpectResults) {
    json.key("results");
    writeResults(json, step.results);
  } else if (step.act == Act::ExpectInputs) {
    json.key("inputs");
    writeInputs(json, step.inputs);
  }
  // Any act may carry a message box; its expected text, its results and how it is dismissed are
  // nested under "message".
  if (step.message) {
    json.key("message").beginObject().key("text").value(step.message->expected.message);
    json.key("results");
    writeResults(json, step.message->expected.results);
    json.key("dismissal").value(dismissalName(step.message->dismissal)).endObject();
  }
  json.endObject();
}

void writeScenarios(JsonWriter& json) {
  json.beginArray();
  for (const Scenario& scenario : scenarios()) {
    json.beginObject().key("name").value(scenario.name);
    json.key("separator").value(scenario.separator).key("steps").beginArray();
    for (const Step& step : scenario.steps) {
      writeStep(json, step);
    }
    json.endArray().endObject();
  }
  json.endArray();
}

void writeSoak(JsonWriter& json) {
  json.beginArray();
  for (const soak::SoakCase& run : soak::soakCases()) {
    // Each soak case starts from the worked example with that case's changes applied.
    const Inputs inputs = changed(workedExample(), run.changes);
    json.beginObject().key("option").value(optionName(run.option)).key("inputs");
    writeInputs(json, inputs);
    json.key("message").value(run.message).key("results");
    // A case that expects a message writes resultsAfterAnExit. Otherwise the core's own results
    // for these inputs and this option are written, so the page is checked against the same
    // calculation.
    writeResults(json, run.message.empty() ? coreResults(inputs, run.option) : resultsAfterAnExit);
    json.endObject();
  }
  json.endArray();
}

std::string cases() {
  JsonWriter json;
  // raw inserts planJson's text unchanged, so that text must already be one complete JSON value.
  json.beginObject().key("description").raw(web::planJson());
  json.key("resultFields").beginArray();
  for (const Field field : resultFields) {
    json.value(fieldName(field));
  }
  json.endArray().key("scenarios");
  writeScenarios(json);
  json.key("soak");
  writeSoak(json);
  // Closes the object opened at the start. The keys come out in this order: description,
  // resultFields, scenarios, soak.
  return json.endObject().text();
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument, the output path, is accepted; anything else prints the usage and exits
  // with 2.
  if (argc != 2) {
    std::cerr << "usage: web_cases OUTPUT.json\n";
    return 2;
  }
  // The temporary stream is flushed and closed when it is destroyed at the end of this statement.
  std::ofstream(argv[1]) << cases() << '\n';
  return 0;
}
