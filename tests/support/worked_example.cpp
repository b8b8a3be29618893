/*
 * Builds the worked and windy examples as ordered lists of field and text, edits such lists, and
 * computes expected results by running the core calculation on a fresh form with recording off.
 * Tests and scenarios feed the lists into a form through enter, or as typed steps.
 */
#include "worked_example.hpp"

#include <algorithm>

#include "ui/core/calculation_run.hpp"
#include "ui/core/texts.hpp"
#include "ui/layout/form_layout.hpp"

namespace varnok::testing {

Inputs workedExample(std::string_view separator) {
  using layout::defaultText;
  // Only the typed decimal gets the separator; fields given their layout default keep that text
  // exactly as the layout writes it.
  return {
      {Field::Text1, "10"},
      {Field::Text2, withSeparator("0.3", separator)},
      {Field::Text3, std::string(defaultText(Field::Text3))},
      {Field::Text6, "0"},
      {Field::Text7, std::string(defaultText(Field::Text7))},
      {Field::Text8, std::string(defaultText(Field::Text8))},
      {Field::Text4, "10"},
      {Field::Text9, "1000"},
      {Field::Text5, "100"},
      {Field::Text10, "1000"},
  };
}

Results workedResults(std::string_view separator) {
  return {"1",
          withSeparator("1.4", separator),
          withSeparator("3.5375", separator),
          withSeparator("11.4716", separator),
          std::string(texts::stiffnessAcceptable),
          "10"};
}

Inputs windyExample() {
  return changed(workedExample(), {{Field::Text1, "60"}, {Field::Text2, "0.9"}});
}

// Each change is a linear search that replaces only the first match. For example,
// changed(workedExample(), {{Field::Text4, ""}}) keeps ten entries with Text4 empty.
Inputs changed(Inputs inputs, const Inputs& changes) {
  for (const auto& [field, text] : changes) {
    const auto same = [field = field](const auto& input) { return input.first == field; };
    const auto at = std::find_if(inputs.begin(), inputs.end(), same);
    if (at == inputs.end()) {
      inputs.emplace_back(field, text);
    } else {
      at->second = text;
    }
  }
  return inputs;
}

std::string withSeparator(std::string text, std::string_view separator) {
  const auto stop = text.find('.');
  // Only the first stop is replaced: "3.5375" with "," gives "3,5375". A text without a stop comes
  // back unchanged.
  return stop == std::string::npos ? text : text.replace(stop, 1, separator);
}

void enter(RecordingForm& form, const Inputs& inputs) {
  for (const auto& [field, text] : inputs) {
    form.set(field, text);
  }
}

RecordingForm workedExampleForm() {
  RecordingForm form;
  enter(form, workedExample());
  form.select(workedExampleOption);
  return form;
}

Results coreResults(const Inputs& inputs, Option category, std::string_view separator) {
  // A fresh form, so any field not in inputs keeps its start-up text and nothing is left over from
  // an earlier call.
  RecordingForm form;
  form.setRecording(false);
  enter(form, inputs);
  form.select(category);
  runCalculation(form, separator);
  return form.results();
}

}  // namespace varnok::testing
