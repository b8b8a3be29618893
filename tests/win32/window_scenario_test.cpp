// The scenario table shared by every window, run through Form1 on Windows by real key presses and
// mouse clicks, its messages in the real message box, dismissed as each scenario says.
#include <optional>
#include <string>

#include "tests/support/scenario_runner.hpp"
#include "ui/layout/message_box.hpp"
#include "user_input.hpp"
#include "utf16.hpp"
#include "window_fixture.hpp"

namespace varnok::testing {
namespace {

class Driver : public ScenarioWindow {
 public:
  Driver(win32::CalculatorWindow& window, DialogCatcher& catcher)
      : window_(window), catcher_(catcher) {
    catcher_.whenCaught([this] { whileUp_ = resultsOf(window_.handle()); });
  }
  ~Driver() override { catcher_.whenCaught(nullptr); }
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  void type(Field field, std::string_view text) override {
    typeInto(window_.handle(), window_.controls().of(field), text);
  }
  void choose(Option option) override { clickOn(window_.handle(), window_.controls().of(option)); }
  void focus(std::string_view control) override {
    SetFocus(window_.controls().of(control));
    pump(window_.handle());
  }
  std::optional<SeenMessage> click(Dismissal dismissal) override {
    catcher_.dismissWith(dismissal);
    clickOn(window_.handle(), window_.controls().of("Command1"));
    return seen();
  }
  std::optional<SeenMessage> press(layout::Key key, Dismissal dismissal) override {
    catcher_.dismissWith(dismissal);
    pressKey(window_.handle(), key);
    return seen();
  }

  Results results() override { return resultsOf(window_.handle()); }
  std::string text(Field field) override { return textOf(window_.handle(), field); }
  bool isSelected(Option option) override { return window_.form().isSelected(option); }
  std::string focused() override {
    const layout::Control* control = window_.controls().controlOf(GetFocus());
    return control == nullptr ? "" : std::string(control->name);
  }
  // For a single-line edit control, the first visible line is its first visible character.
  bool readFromStart(Field field) override {
    return SendMessageW(window_.controls().of(field), EM_GETFIRSTVISIBLELINE, 0, 0) == 0;
  }

 private:
  // The message the last action brought up, as the box showed it; each box as the description
  // states the box, owned by the window and gone when dismissed as asked.
  std::optional<SeenMessage> seen() {
    const auto caught = catcher_.takeCaught();
    for (const DialogCatcher::Caught& box : caught) {
      EXPECT_EQ(win32::toUtf8(box.caption), layout::message_box::caption);
      EXPECT_EQ(box.buttons, layout::message_box::buttons);
      EXPECT_EQ(box.icon, layout::message_box::icon);
      EXPECT_EQ(box.owner, window_.handle());
      EXPECT_FALSE(box.lingered) << "not dismissed as asked: " << win32::toUtf8(box.text);
    }
    if (caught.empty()) {
      return std::nullopt;
    }
    if (caught.size() > 1) {
      return SeenMessage{std::to_string(caught.size()) + " messages", whileUp_};
    }
    return SeenMessage{win32::toUtf8(caught.front().text), whileUp_};
  }

  win32::CalculatorWindow& window_;
  DialogCatcher& catcher_;
  Results whileUp_;
};

class WindowScenario : public WindowTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(WindowScenario, RunsAsTheTableSays) {
  if (GetParam().separator != ".") {
    open(GetParam().separator);
  }
  Driver driver(*window_, *catcher_);
  const std::vector<std::string> differences = runScenario(GetParam(), driver);
  EXPECT_TRUE(differences.empty()) << joined(differences);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, WindowScenario, ::testing::ValuesIn(scenarios()),
                         [](const auto& info) { return identifier(info.param); });

}  // namespace
}  // namespace varnok::testing
