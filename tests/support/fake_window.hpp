#pragma once

#include <string>

#include "recording_form.hpp"
#include "scenario_runner.hpp"

namespace varnok::testing {

// Form1 as its description says it behaves, over the recording fake form, without a toolkit: the
// focus, the tab order with the category group as one stop, what each key does, and the run. The
// scenarios run through it first: what no window can get right if the table itself is wrong.
class FakeWindow : public ScenarioWindow {
 public:
  explicit FakeWindow(std::string separator) : separator_(std::move(separator)) {}

  void type(Field field, std::string_view text) override;
  void choose(Option option) override;
  void focus(std::string_view control) override { focus_ = control; }
  std::optional<SeenMessage> click(Dismissal dismissal) override;
  std::optional<SeenMessage> press(layout::Key key, Dismissal dismissal) override;

  Results results() override { return form_.results(); }
  std::string text(Field field) override { return form_.get(field); }
  bool isSelected(Option option) override { return option == selected_; }
  std::string focused() override { return focus_; }
  bool readFromStart(Field /*field*/) override { return true; }

 private:
  std::optional<SeenMessage> run(Dismissal dismissal);
  void moveFocus(int by);
  void moveOption(int by);

  std::string separator_;
  RecordingForm form_;
  Option selected_ = layout::optionAtStart;
  std::string focus_ = optionName(layout::focusAtStart);
};

}  // namespace varnok::testing
