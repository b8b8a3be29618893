#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "accessible_names.hpp"
#include "fonts.hpp"
#include "hills_background.hpp"
#include "message_presenter.hpp"
#include "ui/layout/form_plan.hpp"
#include "window_controls.hpp"
#include "window_form.hpp"

namespace varnok::win32 {

// Form1: a top-level window titled "Varnok" whose client area is 525 x 513 pixels at 96 dpi and
// scales with the window's resolution, its controls made from the description over the picture
// of blue hills. A click of Command1 runs the calculation over the window's form with the given
// decimal separator.
//
// This file creates and destroys the window and hands each message to its handler, named after
// the message: the window's own in window_messages.cpp, the painting in window_painting.cpp, the
// keyboard in window_keys.cpp. Every control is made, placed and drawn as the description plans
// it at the window's resolution (layout::FormPlan), planned again when the resolution changes.
class CalculatorWindow {
 public:
  CalculatorWindow(std::unique_ptr<MessagePresenter> presenter, std::string decimalSeparator);
  ~CalculatorWindow();
  CalculatorWindow(const CalculatorWindow&) = delete;
  CalculatorWindow& operator=(const CalculatorWindow&) = delete;

  // Creates the window at the system's default position and shows it as show asks; false when
  // Windows could not make the window or one of its controls, and nothing is left of it.
  bool create(HINSTANCE instance, int show);
  // What the window leaves until it has painted for the first time, so that it shows sooner: the
  // names a screen reader gives the option buttons.
  void finishStart();
  // Why the last create failed: the system's error code.
  DWORD creationError() const { return creationError_; }

  HWND handle() const { return window_; }
  const WindowControls& controls() const { return controls_; }
  // The plan the window is made and drawn by, at its present resolution.
  const layout::FormPlan& plan() const { return *plan_; }
  UINT dpi() const { return fonts_ ? fonts_->dpi() : 0; }
  Form& form() { return *form_; }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  bool build(UINT createdAt);
  bool failed();

  // window_messages.cpp
  void onCommand(int id, int code, HWND control);
  bool onActivate(bool active, bool minimised);
  void onDpiChanged(UINT dpi, const RECT* suggested);
  void onDestroy();
  void onNcDestroy();

  // window_keys.cpp
  bool onFormKey(const MSG& press);
  void moveFocus(const layout::Control& from, int by);
  void moveOption(const layout::Control& from, int by);

  // window_painting.cpp
  void onPaint();
  void onPrintClient(HDC dc);
  LRESULT onCtlColor(UINT message, WPARAM wParam, LPARAM lParam);
  void onDrawItem(const DRAWITEMSTRUCT& item);
  const HillsPicture& picture();

  std::unique_ptr<MessagePresenter> presenter_;
  std::string decimalSeparator_;
  HWND window_ = nullptr;
  WindowControls controls_;
  std::unique_ptr<FontSet> fonts_;
  std::unique_ptr<layout::FormPlan> plan_;  // what fonts_ and the controls were made by
  std::optional<HillsPicture> picture_;     // painted when first shown, again at a new resolution
  std::optional<WindowForm> form_;
  AccessibleNames names_;
  HWND focus_ = nullptr;  // the control that had the focus when the window was last deactivated
  bool closing_ = false;  // destroyed by its owner, not closed by the user: the program goes on
  DWORD creationError_ = ERROR_SUCCESS;
};

}  // namespace varnok::win32
