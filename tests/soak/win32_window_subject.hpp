#pragma once

#include <memory>
#include <string>

#include "calculator_window.hpp"
#include "soak_driver.hpp"
#include "tests/support/message_recorder.hpp"
#include "tests/win32/dialog_catcher.hpp"

namespace varnok::soak {

// Dismisses each message as it appears and keeps its text. One message in realBoxEvery goes
// through the window's own MessageBoxW, which the dialog catcher dismisses as it opens.
class Win32SoakPresenter : public win32::MessagePresenter {
 public:
  explicit Win32SoakPresenter(int realBoxEvery);

  void present(HWND owner, const std::wstring& message) override;

  std::string takeMessages();
  int realBoxes() const { return realBoxes_; }

 private:
  int realBoxEvery_;
  int presented_ = 0;
  int realBoxes_ = 0;
  HWND owner_ = nullptr;
  testing::MessageRecorder recorder_;
  testing::DialogCatcher catcher_;
};

// The Windows window, shown: each input is set as the window's text, and one run in typeEvery
// types its inputs key by key instead; the option buttons and Command1 are clicked with the
// mouse, and every message is handled through the program's own message loop.
class Win32WindowSubject : public Subject {
 public:
  Win32WindowSubject(int realBoxEvery, int typeEvery);

  void enter(Field field, std::string_view text) override;
  void choose(Option option) override;
  void calculate() override;
  std::string shown(Field field) const override;
  std::string takeMessages() override;

  int realBoxes() const { return presenter_->realBoxes(); }

 private:
  Win32SoakPresenter* presenter_;  // owned by the window
  win32::CalculatorWindow window_;
  int typeEvery_;
  int run_ = 0;
};

}  // namespace varnok::soak
