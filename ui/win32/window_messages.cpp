// The window's own messages: the button's notifications, activation and the focus, a change of
// resolution, destruction. Each handler is named after its message.
#include "calculator_window.hpp"
#include "ui/core/calculation_run.hpp"

namespace varnok::win32 {

void CalculatorWindow::onCommand(int id, int code, HWND control) {
  if (control == nullptr || id != controls_.commandId()) {
    return;
  }
  if (code == BN_CLICKED) {
    runCalculation(*form_, decimalSeparator_);
  } else if (code == BN_SETFOCUS || code == BN_KILLFOCUS) {
    // While it has the focus the button is the default one, so Enter presses it as Space does.
    const DWORD type = code == BN_SETFOCUS ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    SendMessageW(control, BM_SETSTYLE, type | BS_NOTIFY, TRUE);
  }
}

// Keeps the focused control while the window is inactive and gives it the focus again on
// activation; true when it did so, in place of the default, which focuses the window itself.
bool CalculatorWindow::onActivate(bool active, bool minimised) {
  if (!active) {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window_, focus) != FALSE) {
      focus_ = focus;
    }
    return false;
  }
  if (minimised || focus_ == nullptr) {
    return false;
  }
  SetFocus(focus_);
  return true;
}

// The dialog navigation of IsDialogMessage asks the window to move the focus: to the given
// control, or to the next or previous tab stop.
void CalculatorWindow::onNextDlgCtl(WPARAM wParam, LPARAM lParam) {
  const HWND next = LOWORD(lParam) != 0
                        ? reinterpret_cast<HWND>(wParam)
                        : GetNextDlgTabItem(window_, GetFocus(), wParam != 0 ? TRUE : FALSE);
  SetFocus(next);
}

// Moved to a monitor of another scale: every control placed again with fonts made at the new
// resolution, the frame at the size Windows suggests, and the picture painted again at the new
// scale when it is next shown.
void CalculatorWindow::onDpiChanged(UINT dpi, const RECT* suggested) {
  auto fonts = std::make_unique<FontSet>(dpi);
  controls_.place(*fonts);
  // The old fonts are deleted only now that no control uses them.
  fonts_ = std::move(fonts);
  picture_.reset();
  if (suggested != nullptr) {
    SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                 suggested->right - suggested->left, suggested->bottom - suggested->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  InvalidateRect(window_, nullptr, FALSE);
}

// Closed by the user, the window ends the program; destroyed by its owner, it does not.
void CalculatorWindow::onDestroy() {
  if (!closing_) {
    PostQuitMessage(0);
  }
}

// The window's last message: its handle is forgotten.
void CalculatorWindow::onNcDestroy() {
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  window_ = nullptr;
}

}  // namespace varnok::win32
