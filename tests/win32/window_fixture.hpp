#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "calculator_window.hpp"
#include "dialog_catcher.hpp"
#include "form_texts.hpp"
#include "ui/core/form.hpp"

namespace varnok::testing {

// Whether the runner asked for the window as Windows 7 would make it (VARNOK_AS_ON_WINDOWS_7=1):
// every resolution question answered without the functions of Windows 10, which Wine has.
bool asOnWindows7();

// The resolution the test runner asked for (through Wine's LogPixels), so that a prefix that
// silently stays at 96 dpi fails instead of passing at the wrong scale; 0 where it asked none.
int expectedDpi();

// Whether this runs under Wine rather than Windows.
bool underWine();

// Form1 as the program opens it, shown and active, its messages in the real message box, and a
// dialog catcher that notes and dismisses every box, failing the test on any it did not take.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the window again, with another decimal separator.
  void open(std::string separator);
  // Handles every pending message as the program's loop would.
  void pump();
  HWND control(std::string_view name) const { return window_->controls().of(name); }
  const layout::ControlPlan& plan(std::string_view name) const { return window_->plan().of(name); }
  std::string text(Field field) const { return textOf(window_->handle(), field); }
  Results results() const { return resultsOf(window_->handle()); }
  // Types each text into its field key by key, replacing what was there.
  void type(const Entries& entries);
  // A mouse click in the middle of the control.
  void click(std::string_view name);
  // The name of the control with the focus; empty where it is on none of them.
  std::string focused() const;
  // Tells the window that its resolution changed to dpi, with the frame Windows would suggest.
  void changeResolution(int dpi);

  std::unique_ptr<win32::CalculatorWindow> window_;
  std::unique_ptr<DialogCatcher> catcher_;
};

}  // namespace varnok::testing
