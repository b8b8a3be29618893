// The keyboard on Form1: each key press for one of its controls turned into the description's key,
// and what the description says that key does where the focus is, done here.
#include <optional>

#include "calculator_window.hpp"
#include "ui/layout/keyboard.hpp"

namespace varnok::win32 {
namespace {

using layout::Key;

bool held(int virtualKey) {
  return GetKeyState(virtualKey) < 0;
}

// The description's key for a virtual key, as the keyboard stood when the press was taken from the
// queue; none for any other key, or with Ctrl or Alt held.
std::optional<Key> keyOf(WPARAM virtualKey) {
  if (held(VK_CONTROL) || held(VK_MENU)) {
    return std::nullopt;
  }
  switch (virtualKey) {
    case VK_TAB:
      return held(VK_SHIFT) ? Key::BackTab : Key::Tab;
    case VK_UP:
      return Key::Up;
    case VK_DOWN:
      return Key::Down;
    case VK_LEFT:
      return Key::Left;
    case VK_RIGHT:
      return Key::Right;
    case VK_RETURN:
      return Key::Enter;
    case VK_SPACE:
      return Key::Space;
    case VK_ESCAPE:
      return Key::Escape;
    default:
      return std::nullopt;
  }
}

// Whether the control uses the key itself, as it tells the dialog manager: a text box its arrows
// and Space for its text. A key that does nothing on the form and that the control does not use
// goes nowhere, so that no control beeps at it.
bool usesKey(const MSG& press) {
  const LRESULT code =
      SendMessageW(press.hwnd, WM_GETDLGCODE, press.wParam, reinterpret_cast<LPARAM>(&press));
  if ((code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0) {
    return true;
  }
  switch (press.wParam) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
      return (code & DLGC_WANTARROWS) != 0;
    case VK_SPACE:
      return (code & DLGC_WANTCHARS) != 0;
    default:
      return false;
  }
}

}  // namespace

bool CalculatorWindow::onFormKey(const MSG& press) {
  const layout::Control* focused = controls_.controlOf(press.hwnd);
  const std::optional<Key> key = keyOf(press.wParam);
  if (focused == nullptr || !key) {
    return false;
  }
  switch (layout::formKeyAction(focused->kind, *key)) {
    case layout::KeyAction::NextStop:
      moveFocus(*focused, 1);
      return true;
    case layout::KeyAction::PreviousStop:
      moveFocus(*focused, -1);
      return true;
    case layout::KeyAction::NextOption:
      moveOption(*focused, 1);
      return true;
    case layout::KeyAction::PreviousOption:
      moveOption(*focused, -1);
      return true;
    case layout::KeyAction::Press:
      // As a click does, through the button's own notification.
      SendMessageW(press.hwnd, BM_CLICK, 0, 0);
      return true;
    case layout::KeyAction::Dismiss:
    case layout::KeyAction::Nothing:
      break;
  }
  return !usesKey(press);
}

// To the next or previous stop of the tab cycle, which enters the category group at the selected
// category. A text box entered so has its text selected, as Windows' dialogs select it, and the
// keyboard now in use shows where the focus is.
void CalculatorWindow::moveFocus(const layout::Control& from, int by) {
  Option selected = layout::optionAtStart;
  for (const Option option : everyOption) {
    selected = form_->isSelected(option) ? option : selected;
  }
  const HWND next = controls_.of(layout::stopAfter(from.name, by, selected));
  SetFocus(next);
  if ((SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
    SendMessageW(next, EM_SETSEL, 0, -1);
  }
  SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

// To the next or previous category, round from the last to the first, selecting it.
void CalculatorWindow::moveOption(const layout::Control& from, int by) {
  const HWND next = controls_.of(layout::optionAfter(from.option.value(), by));
  SetFocus(next);
  if (SendMessageW(next, BM_GETCHECK, 0, 0) != BST_CHECKED) {
    SendMessageW(next, BM_CLICK, 0, 0);
  }
  SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

}  // namespace varnok::win32
