#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "control_windows.hpp"
#include "font_set.hpp"
#include "hills_painter.hpp"
#include "message_presenter.hpp"
#include "window_form.hpp"

namespace varnok::win32 {

// Form1: a top-level window titled "Varnok" whose client area is 525 x 513 pixels at 96 dpi and
// scales with the window's resolution, its controls made from the layout. A click of Command1
// runs the calculation over the window's form with the given decimal separator.
class MainWindow {
 public:
  MainWindow(std::unique_ptr<MessagePresenter> presenter, std::string decimalSeparator);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Creates the window at the system's default position and shows it as show asks.
  void create(HINSTANCE instance, int show);

  HWND handle() const { return window_; }
  const ControlWindows& controls() const { return controls_; }
  UINT dpi() const { return fonts_ ? fonts_->dpi() : 0; }
  Form& form() { return *form_; }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void build();
  void changeDpi(UINT dpi, const RECT* suggested);
  void command(int code, HWND control);
  // Keeps the focused control while the window is inactive and gives it the focus again on
  // activation; true when it did so, in place of the default, which focuses the window itself.
  bool activate(bool active, bool minimised);
  void paint();
  void printClient(HDC dc) const;
  LRESULT colour(UINT message, WPARAM wParam, LPARAM lParam);
  void drawLabel(const DRAWITEMSTRUCT& item) const;

  std::unique_ptr<MessagePresenter> presenter_;
  std::string decimalSeparator_;
  HWND window_ = nullptr;
  ControlWindows controls_;
  std::unique_ptr<FontSet> fonts_;
  std::optional<HillsPicture> hills_;
  std::optional<WindowForm> form_;
  HWND focus_ = nullptr;  // the control that had the focus when the window was last deactivated
  bool closing_ = false;  // destroyed by its owner, not closed by the user: the program goes on
};

// The user's decimal separator (LOCALE_SDECIMAL of the user's default locale) as UTF-8.
std::string userDecimalSeparator();

// Per-monitor (v2) DPI awareness for a program whose manifest does not declare it, such as a test.
void becomeDpiAware();

}  // namespace varnok::win32
