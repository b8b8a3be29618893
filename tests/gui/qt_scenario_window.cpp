/*
 * Drives a CalculatorWindow through Qt Test as a ScenarioWindow. Each control is found by its
 * object name. Text is typed key by key after a click, options and the button are clicked, and
 * keys go to the focused widget. Acts that may raise a message box run inside withMessages, whose
 * timer reads the box and the result texts from within the box's modal loop and then dismisses it.
 * The read methods return the widgets' current state.
 */
#include "qt_scenario_window.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "typing.hpp"
#include "utf8_text.hpp"

namespace varnok::testing {

std::pair<Qt::Key, Qt::KeyboardModifiers> qtKey(layout::Key key) {
  using layout::Key;
  switch (key) {
    case Key::Tab:
      return {Qt::Key_Tab, Qt::NoModifier};
    case Key::BackTab:  // as X11 reports Shift+Tab
      return {Qt::Key_Backtab, Qt::ShiftModifier};
    case Key::Up:
      return {Qt::Key_Up, Qt::NoModifier};
    case Key::Down:
      return {Qt::Key_Down, Qt::NoModifier};
    case Key::Left:
      return {Qt::Key_Left, Qt::NoModifier};
    case Key::Right:
      return {Qt::Key_Right, Qt::NoModifier};
    case Key::Enter:
      return {Qt::Key_Return, Qt::NoModifier};
    case Key::Space:
      return {Qt::Key_Space, Qt::NoModifier};
    case Key::Escape:
      // Escape, and any value no case names, gives the Escape key.
      break;
  }
  return {Qt::Key_Escape, Qt::NoModifier};
}

void dismiss(QMessageBox& box, Dismissal dismissal) {
  if (dismissal == Dismissal::OkButton) {
    QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    return;
  }
  const auto [key, modifiers] =
      qtKey(dismissal == Dismissal::Enter ? layout::Key::Enter : layout::Key::Escape);
  // withMessages dismisses the box only once it holds the focus, so the key lands on the box's
  // focused widget.
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

template <typename Widget>
Widget& QtScenarioWindow::control(std::string_view name) const {
  auto* found = window_.findChild<Widget*>(window::fromUtf8(name));
  // A missing name ends the run through qFatal instead of returning a reference.
  if (found == nullptr) {
    qFatal("the window has no control %s", std::string(name).c_str());
  }
  return *found;
}

void QtScenarioWindow::type(Field field, std::string_view text) {
  auto& box = control<QLineEdit>(fieldName(field));
  // The click gives the box the focus before typeInto replaces its text.
  QTest::mouseClick(&box, Qt::LeftButton);
  typeInto(box, window::fromUtf8(text));
}

void QtScenarioWindow::choose(Option option) {
  auto& button = control<QRadioButton>(optionName(option));
  QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
}

void QtScenarioWindow::focus(std::string_view name) {
  control<QWidget>(name).setFocus(Qt::OtherFocusReason);
}

std::optional<SeenMessage> QtScenarioWindow::click(Dismissal dismissal) {
  return withMessages(
      dismissal, [this] { QTest::mouseClick(&control<QPushButton>("Command1"), Qt::LeftButton); });
}

std::optional<SeenMessage> QtScenarioWindow::press(layout::Key key, Dismissal dismissal) {
  return withMessages(dismissal, [this, key] {
    QWidget* focus = QApplication::focusWidget();
    const auto [qt, modifiers] = qtKey(key);
    // With no widget focused, the key goes to the window itself.
    QTest::keyClick(focus != nullptr ? focus : &window_, qt, modifiers);
  });
}

// The box is read once it has the focus, as the user sees it, from a timer that runs inside its
// modal loop; one that never gets the focus is closed after a few seconds, its text marked. Once
// it is dismissed, the window is active again before the next step.
std::optional<SeenMessage> QtScenarioWindow::withMessages(Dismissal dismissal,
                                                          const std::function<void()>& act) {
  std::optional<SeenMessage> seen;
  QTimer watcher;
  watcher.setInterval(1);
  int ticks = 0;
  // Fires at least a millisecond apart. While no box is up it returns without counting, so an act
  // that shows no box yields an empty result.
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    const QWidget* focus = QApplication::focusWidget();
    const bool focused = focus != nullptr && focus->window() == box;
    // ticks counts only ticks that see an unfocused box; after 3000 of them, at least three
    // seconds, the box is closed anyway.
    if (box == nullptr || (!focused && ++ticks < 3000)) {
      return;
    }
    watcher.stop();
    // The result texts are read while the box is still up, before it is dismissed.
    seen = SeenMessage{box->text().toStdString(), results()};
    if (!focused) {
      seen->message += " (in a box that never had the focus)";
      box->done(0);
      return;
    }
    dismiss(*box, dismissal);
  });
  watcher.start();
  act();
  if (seen) {
    // Waited for only after a box, so that the next step acts on the active window; whether the
    // wait succeeded is ignored.
    static_cast<void>(QTest::qWaitForWindowActive(&window_));
  }
  return seen;
}

Results QtScenarioWindow::results() {
  Results shown;
  for (std::size_t i = 0; i < resultFields.size(); ++i) {
    shown.at(i) = text(resultFields.at(i));
  }
  return shown;
}

std::string QtScenarioWindow::text(Field field) {
  return control<QLineEdit>(fieldName(field)).text().toStdString();
}

bool QtScenarioWindow::isSelected(Option option) {
  return control<QRadioButton>(optionName(option)).isChecked();
}

std::string QtScenarioWindow::focused() {
  const QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus->objectName().toStdString() : std::string();
}

// A line edit scrolls so that its cursor shows: at the first character, so does the text's start.
bool QtScenarioWindow::readFromStart(Field field) {
  return control<QLineEdit>(fieldName(field)).cursorPosition() == 0;
}

}  // namespace varnok::testing
