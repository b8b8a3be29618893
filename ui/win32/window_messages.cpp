// The window's own messages: the button's notifications, activation and the focus, a change of
// resolution, destruction. Each handler is named after its message.
#include "calculator_window.hpp"
#include "ui/core/calculation_run.hpp"

namespace varnok::win32 {

void CalculatorWindow::onCommand(int id, int code, HWND control) {
  if (control != nullptr && id == controls_.commandId() && code == BN_CLICKED) {
    runCalculation(*form_, decimalSeparator_);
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

// Moved to a monitor of another scale: Form1 planned again at the new resolution in the face
// chosen at the start, every control placed again with fonts made there, the frame at the size
// Windows suggests, and the picture painted again at the new scale when it is next shown.
void CalculatorWindow::onDpiChanged(UINT dpi, const RECT* suggested) {
  auto fonts = std::make_unique<FontSet>(dpi);
  GdiAnswers answers(*fonts);
  auto plan = std::make_unique<layout::FormPlan>(answers, static_cast<int>(dpi), plan_->face());
  controls_.place(*plan, *fonts);
  // The old fonts and plan go only now that no control uses them.
  fonts_ = std::move(fonts);
  plan_ = std::move(plan);
  picture_.reset();
  if (suggested != nullptr) {
    SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                 suggested->right - suggested->left, suggested->bottom - suggested->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  InvalidateRect(window_, nullptr, FALSE);
}

// Closed by the user, the window ends the program; destroyed by its owner, it does not. The
// controls still exist here: their accessibility names are taken away before they go.
void CalculatorWindow::onDestroy() {
  names_.clear();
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
