#include "window_fixture.hpp"

#include "message_loop.hpp"
#include "system_settings.hpp"
#include "user_input.hpp"
#include "utf16.hpp"
#include "window_controls.hpp"
#include "window_form.hpp"

namespace varnok::testing {
namespace {

void sendKey(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &input, sizeof input);
}

}  // namespace

void RecordingPresenter::present(HWND owner, const std::wstring& message) {
  shown.push_back({win32::toUtf8(message), resultsOf(owner), owner});
}

void WindowTest::SetUp() {
  static const bool aware = (win32::becomeDpiAware(), true);
  static_cast<void>(aware);
  catcher_ = std::make_unique<DialogCatcher>();
  open(".");
}

void WindowTest::TearDown() {
  window_.reset();
  pump();
  for (const DialogCatcher::Caught& dialog : catcher_->takeCaught()) {
    ADD_FAILURE() << "a dialog no test expected: " << win32::toUtf8(dialog.text);
  }
  catcher_.reset();
}

void WindowTest::open(std::string separator, bool realMessageBox) {
  window_.reset();
  std::unique_ptr<win32::MessagePresenter> presenter;
  if (realMessageBox) {
    presenter = std::make_unique<win32::MessageBoxPresenter>();
    presenter_ = nullptr;
  } else {
    auto recording = std::make_unique<RecordingPresenter>();
    presenter_ = recording.get();
    presenter = std::move(recording);
  }
  window_ = std::make_unique<win32::CalculatorWindow>(std::move(presenter), std::move(separator));
  window_->create(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
  SetForegroundWindow(window_->handle());
  pump();
}

void WindowTest::pump() {
  testing::pump(window_ ? window_->handle() : nullptr);
}

void WindowTest::type(const Entries& entries) {
  for (const auto& [field, text] : entries) {
    typeInto(window_->handle(), control(fieldName(field)), text);
  }
}

void WindowTest::click(std::string_view name) {
  clickOn(window_->handle(), control(name));
}

void WindowTest::press(WORD key) {
  sendKey(key, false);
  pump();
  sendKey(key, true);
  pump();
}

std::string WindowTest::focused() const {
  const layout::Control* control = window_->controls().controlOf(GetFocus());
  return control == nullptr ? "(none)" : std::string(control->name);
}

}  // namespace varnok::testing
