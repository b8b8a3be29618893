/*
 * Turns key presses in Form1's tab stops into the description's keys and carries out what
 * formKeyAction gives each one. eventFilter reads the key with keyOf, finds the focused control by
 * the watched widget's object name and hands the action to act. act moves the focus through
 * stopAfter or optionAfter, or clicks the focused button. Widgets are looked up by a control's
 * position in layout::controls() in the vector the window fills. The selected category is read
 * from whichever option button is checked when the key arrives.
 */
#include "form_keys.hpp"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace varnok::window {
namespace {

using layout::Key;

// Shift+Tab arrives either as Key_Tab with Shift held or as Key_Backtab; both give BackTab.
std::optional<Key> keyNamed(int key, bool shift) {
  switch (key) {
    case Qt::Key_Tab:
      return shift ? Key::BackTab : Key::Tab;
    case Qt::Key_Backtab:
      return Key::BackTab;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Down:
      return Key::Down;
    case Qt::Key_Left:
      return Key::Left;
    case Qt::Key_Right:
      return Key::Right;
    // Return on the main keyboard and Enter on the keypad both give Enter.
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Enter;
    case Qt::Key_Space:
      return Key::Space;
    case Qt::Key_Escape:
      return Key::Escape;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Key> keyOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  // With Ctrl, Alt or Meta held the press is no key of the description, so Qt handles it as usual;
  // Shift only matters for Tab, and Shift+Up still counts as Up.
  if ((held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
    return std::nullopt;
  }
  return keyNamed(event.key(), (held & Qt::ShiftModifier) != 0);
}

bool FormKeys::eventFilter(QObject* watched, QEvent* event) {
  // Returning false lets Qt deliver the event as usual; key releases and every other event pass
  // through.
  if (event->type() != QEvent::KeyPress) {
    return false;
  }
  const std::optional<Key> key = keyOf(*static_cast<QKeyEvent*>(event));
  if (!key) {
    return false;
  }
  auto& widget = static_cast<QWidget&>(*watched);
  // The watched widget's object name is taken as its control's name.
  const layout::Control& focused = layout::control(widget.objectName().toStdString());
  return act(layout::formKeyAction(focused.kind, *key), focused, widget);
}

// Whether the key was taken: every key the description names but a text box's own.
bool FormKeys::act(layout::KeyAction action, const layout::Control& focused, QWidget& widget) {
  switch (action) {
    case layout::KeyAction::NextStop:
      moveFocus(focused, 1, Qt::TabFocusReason);
      break;
    case layout::KeyAction::PreviousStop:
      moveFocus(focused, -1, Qt::BacktabFocusReason);
      break;
    case layout::KeyAction::NextOption:
      moveOption(focused, 1);
      break;
    case layout::KeyAction::PreviousOption:
      moveOption(focused, -1);
      break;
    case layout::KeyAction::Press:
      static_cast<QAbstractButton&>(widget).click();
      break;
    case layout::KeyAction::Nothing:
    case layout::KeyAction::Dismiss:
      // In a text box these keys are not taken, so it keeps the arrows, Space and Enter for its
      // text; elsewhere they are swallowed, so Qt's own handling does nothing with them.
      return focused.kind != layout::Kind::TextBox;
  }
  return true;
}

// The next stop depends on the selected category, because the option group is one stop entered at
// the selected option.
void FormKeys::moveFocus(const layout::Control& from, int by, Qt::FocusReason reason) {
  widgetOf(layout::control(layout::stopAfter(from.name, by, selected()))).setFocus(reason);
}

// from must be an option button: value() throws for a control that has no option.
void FormKeys::moveOption(const layout::Control& from, int by) {
  auto& button = static_cast<QAbstractButton&>(
      widgetOf(layout::control(layout::optionAfter(from.option.value(), by))));
  button.setFocus(Qt::OtherFocusReason);
  button.setChecked(true);
}

QWidget& FormKeys::widgetOf(const layout::Control& control) const {
  return *widgets_.at(static_cast<std::size_t>(&control - layout::controls().data()));
}

// Falls back to the category selected at start when no option button is checked.
Option FormKeys::selected() const {
  const auto checked = std::find_if(everyOption.begin(), everyOption.end(), [this](Option option) {
    return static_cast<QAbstractButton&>(widgetOf(layout::control(option))).isChecked();
  });
  return checked == everyOption.end() ? layout::optionAtStart : *checked;
}

}  // namespace varnok::window
