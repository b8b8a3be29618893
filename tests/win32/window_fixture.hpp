#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "calculator_window.hpp"
#include "dialog_catcher.hpp"
#include "form_texts.hpp"
#include "ui/core/form.hpp"

namespace varnok::testing {

// Records each message instead of showing it, with the result fields as they stood meanwhile.
class RecordingPresenter : public win32::MessagePresenter {
 public:
  struct Shown {
    std::string message;
    Results results;
    HWND owner;
  };

  void present(HWND owner, const std::wstring& message) override;

  std::vector<Shown> shown;
};

// Form1 as the program opens it, shown and active, with a recording presenter (or the real
// message box), and a dialog catcher that fails the test on any box it did not expect.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void open(std::string separator, bool realMessageBox = false);
  // Handles every pending message as the program's loop would.
  void pump();
  HWND control(std::string_view name) const { return window_->controls().of(name); }
  std::string text(Field field) const { return textOf(window_->handle(), field); }
  Results results() const { return resultsOf(window_->handle()); }
  // Types each text into its field key by key, replacing what was there.
  void type(const Entries& entries);
  // A mouse click: the button goes down and up under the pointer.
  void click(std::string_view name);
  // A key pressed and released while the focus is where it is, through the program's loop.
  void press(WORD key);
  std::string focused() const;

  std::unique_ptr<win32::CalculatorWindow> window_;
  RecordingPresenter* presenter_ = nullptr;
  std::unique_ptr<DialogCatcher> catcher_;
};

}  // namespace varnok::testing
