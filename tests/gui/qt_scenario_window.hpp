#pragma once

#include <QMessageBox>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "calculator_window.hpp"
#include "tests/support/scenario_runner.hpp"

namespace varnok::testing {

// The shared scenarios through the Qt window, as a user does them: typed key by key into a text
// box clicked into (Chinese through the input method), the options and the button clicked with
// the mouse, keys pressed where the focus is; every message in the window's own modal box, read
// and dismissed from inside its event loop as it asks: a click on OK, Enter or Escape.
class QtScenarioWindow : public ScenarioWindow {
 public:
  explicit QtScenarioWindow(window::CalculatorWindow& window) : window_(window) {}

  void type(Field field, std::string_view text) override;
  void choose(Option option) override;
  void focus(std::string_view name) override;
  std::optional<SeenMessage> click(Dismissal dismissal) override;
  std::optional<SeenMessage> press(layout::Key key, Dismissal dismissal) override;

  Results results() override;
  std::string text(Field field) override;
  bool isSelected(Option option) override;
  std::string focused() override;
  bool readFromStart(Field field) override;

 private:
  // Does act; a message box that comes up meanwhile is read and dismissed.
  std::optional<SeenMessage> withMessages(Dismissal dismissal, const std::function<void()>& act);
  template <typename Widget>
  Widget& control(std::string_view name) const;

  window::CalculatorWindow& window_;
};

// The key Qt reports for the description's key, and the modifiers held with it.
std::pair<Qt::Key, Qt::KeyboardModifiers> qtKey(layout::Key key);

// Dismisses the box as the user does: a click on its OK button, or a key where its focus is.
void dismiss(QMessageBox& box, Dismissal dismissal);

}  // namespace varnok::testing
