#include "window_fixture.hpp"

#include "control_windows.hpp"
#include "message_loop.hpp"
#include "ui/core/texts.hpp"
#include "user_input.hpp"
#include "utf16.hpp"
#include "window_form.hpp"

namespace varnok::testing {
namespace {

std::string withSeparator(std::string text, std::string_view separator) {
  const auto stop = text.find('.');
  return stop == std::string::npos ? text : text.replace(stop, 1, separator);
}

void sendKey(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &input, sizeof input);
}

}  // namespace

// WM_GETTEXT, not GetWindowText, which does not ask a control of another process for its text.
std::string textOf(HWND window, Field field) {
  const HWND edit = GetDlgItem(window, win32::ControlWindows::idOf(fieldName(field)));
  std::wstring text(static_cast<std::size_t>(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0)) + 1,
                    L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(edit, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return win32::toUtf8(text);
}

Results resultsOf(HWND window) {
  Results results;
  for (std::size_t i = 0; i < resultFields.size(); ++i) {
    results[i] = textOf(window, resultFields[i]);
  }
  return results;
}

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
  window_ = std::make_unique<win32::MainWindow>(std::move(presenter), std::move(separator));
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

Entries workedExample(std::string_view separator) {
  return {{Field::Text1, "10"},   {Field::Text2, withSeparator("0.3", separator)},
          {Field::Text6, "0"},    {Field::Text4, "10"},
          {Field::Text9, "1000"}, {Field::Text5, "100"},
          {Field::Text10, "1000"}};
}

Results workedResults(std::string_view separator) {
  return {"1",
          withSeparator("1.4", separator),
          withSeparator("3.5375", separator),
          withSeparator("11.4716", separator),
          std::string(texts::stiffnessAcceptable),
          "10"};
}

}  // namespace varnok::testing
