#include "worked_example.hpp"

#include "ui/core/texts.hpp"
#include "ui/layout/form_layout.hpp"

namespace varnok::testing {

const Inputs& workedExample() {
  using layout::defaultText;
  static const Inputs inputs{
      {Field::Text1, "10"},
      {Field::Text2, "0.3"},
      {Field::Text3, defaultText(Field::Text3)},
      {Field::Text6, "0"},
      {Field::Text7, defaultText(Field::Text7)},
      {Field::Text8, defaultText(Field::Text8)},
      {Field::Text4, "10"},
      {Field::Text9, "1000"},
      {Field::Text5, "100"},
      {Field::Text10, "1000"},
  };
  return inputs;
}

const Results& workedExampleResults() {
  static const Results results{
      "1", "1.4", "3.5375", "11.4716", std::string(texts::stiffnessAcceptable), "10"};
  return results;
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

}  // namespace varnok::testing
