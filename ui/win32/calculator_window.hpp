#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "fonts.hpp"
#include "hills_background.hpp"
#include "message_presenter.hpp"
#include "window_controls.hpp"
#include "window_form.hpp"

namespace varnok::win32 {

// Form1: a top-level window titled "Varnok" whose client area is 525 x 513 pixels at 96 dpi and
// scales with the window's resolution, its controls made from the description over the picture
// of blue hills. A click of Command1 runs the calculation over the window's form with the given
// decimal separator.
//
// This file creates and destroys the window and hands each message to its handler, named after
// the message: the window's own in window_messages.cpp, the painting in window_painting.cpp.
class CalculatorWindow {
 public:
  CalculatorWindow(std::unique_ptr<MessagePresenter> presenter, std::string decimalSeparator);
  ~CalculatorWindow();
  CalculatorWindow(const CalculatorWindow&) = delete;
  CalculatorWindow& operator=(const CalculatorWindow&) = delete;

  // Creates the window at the system's default position and shows it as show asks.
  void create(HINSTANCE instance, int show);

  HWND handle() const { return window_; }
  const WindowControls& controls() const { return controls_; }
  UINT dpi() const { return fonts_ ? fonts_->dpi() : 0; }
  Form& form() { return *form_; }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void build();

  // window_messages.cpp
  void onCommand(int id, int code, HWND control);
  bool onActivate(bool active, bool minimised);
  void onNextDlgCtl(WPARAM wParam, LPARAM lParam);
  void onDpiChanged(UINT dpi, const RECT* suggested);
  void onDestroy();
  void onNcDestroy();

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
  std::optional<HillsPicture> picture_;  // painted when first shown, again at a new resolution
  std::optional<WindowForm> form_;
  HWND focus_ = nullptr;  // the control that had the focus when the window was last deactivated
  bool closing_ = false;  // destroyed by its owner, not closed by the user: the program goes on
};

}  // namespace varnok::win32
