// Writes what the page's browser tests type and expect, as JSON, from the same C++ the other
// windows' tests use: Form1's description as the page gets it, the worked example, the exit table,
// the soak's cases and the core's own results for each. The browser tests keep no copy of them.
//
//   web_cases OUTPUT.json
#include <fstream>
#include <iostream>
#include <string>

#include "tests/soak/soak_cases.hpp"
#include "tests/support/exits.hpp"
#include "tests/support/worked_example.hpp"
#include "ui/web/json_writer.hpp"
#include "ui/web/page_description.hpp"

namespace {

using namespace varnok;
using namespace varnok::testing;
using web::JsonWriter;

void writeInputs(JsonWriter& json, const Inputs& inputs) {
  json.beginArray();
  for (const auto& [field, text] : inputs) {
    json.beginArray().value(fieldName(field)).value(text).endArray();
  }
  json.endArray();
}

void writeResults(JsonWriter& json, const Results& results) {
  json.beginArray();
  for (const std::string& text : results) {
    json.value(text);
  }
  json.endArray();
}

// A complete run: its category, its inputs and the results the core computes for them.
void writeRun(JsonWriter& json, Option option, const Inputs& inputs, std::string_view separator) {
  json.beginObject().key("option").value(optionName(option)).key("inputs");
  writeInputs(json, inputs);
  json.key("results");
  writeResults(json, coreResults(inputs, option, separator));
  json.endObject();
}

// The inputs typed with full-width digits, stop and minus, as a Chinese input method writes them.
std::string fullWidth(const std::string& text) {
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

void writeExits(JsonWriter& json) {
  const Results before = coreResults(windyExample(), workedExampleOption);
  json.beginArray();
  for (const ExitCase& exit : exitCases()) {
    json.beginObject().key("name").value(exit.name).key("option").value(optionName(exit.category));
    json.key("inputs");
    writeInputs(json, changed(workedExample(), exit.changes));
    json.key("message").value(exit.message).key("whileUp");
    writeResults(json, resultsWhileUp(exit.written, before));
    json.endObject();
  }
  json.endArray();
}

void writeSoak(JsonWriter& json) {
  json.beginArray();
  for (const soak::SoakCase& run : soak::soakCases()) {
    const Inputs inputs = changed(workedExample(), run.changes);
    json.beginObject().key("option").value(optionName(run.option)).key("inputs");
    writeInputs(json, inputs);
    json.key("message").value(run.message).key("results");
    writeResults(json, run.message.empty() ? coreResults(inputs, run.option) : resultsAfterAnExit);
    json.endObject();
  }
  json.endArray();
}

std::string cases() {
  JsonWriter json;
  json.beginObject().key("description").raw(web::pageDescription());
  json.key("resultFields").beginArray();
  for (const Field field : resultFields) {
    json.value(fieldName(field));
  }
  json.endArray().key("worked");
  writeRun(json, workedExampleOption, workedExample(), ".");
  json.key("workedComma");
  writeRun(json, workedExampleOption, workedExample(","), ",");
  Inputs wide = workedExample();
  for (auto& input : wide) {
    input.second = fullWidth(input.second);
  }
  json.key("fullWidth");
  writeRun(json, workedExampleOption, wide, ".");
  json.key("windy");
  writeRun(json, workedExampleOption, windyExample(), ".");
  json.key("categoryC");
  writeRun(json, Option::Option3, windyExample(), ".");
  json.key("exits");
  writeExits(json);
  json.key("soak");
  writeSoak(json);
  return json.endObject().text();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: web_cases OUTPUT.json\n";
    return 2;
  }
  std::ofstream(argv[1]) << cases() << '\n';
  return 0;
}
