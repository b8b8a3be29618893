/*
 * Reads the runner's environment switches and runs the WindowTest fixture. SetUp makes the process
 * DPI-aware once, installs a dialog catcher and opens the window. TearDown destroys the window,
 * handles its last messages, and fails the test for every dialog still caught. The typing,
 * clicking and resolution helpers work through the window's handle and pump after each action.
 */
#include "window_fixture.hpp"

#include <cstdlib>

#include "system_settings.hpp"
#include "user_input.hpp"
#include "utf16.hpp"

namespace varnok::testing {

bool asOnWindows7() {
  const char* asked = std::getenv("VARNOK_AS_ON_WINDOWS_7");
  // Only the exact text "1" counts; "true" or "yes" do not.
  return asked != nullptr && std::string_view(asked) == "1";
}

int expectedDpi() {
  const char* asked = std::getenv("VARNOK_EXPECTED_DPI");
  // atoi gives 0 for text it cannot read, so such text counts as no resolution asked.
  return asked == nullptr ? 0 : std::atoi(asked);
}

bool underWine() {
  // Only Wine's ntdll exports wine_get_version.
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

void WindowTest::SetUp() {
  // Once per process, before the first question about resolution, as the program would start.
  static const bool aware = [] {
    if (asOnWindows7()) {
      win32::forceWindows7Fallbacks();
    }
    win32::becomeDpiAware();
    return true;
  }();
  static_cast<void>(aware);
  catcher_ = std::make_unique<DialogCatcher>();
  open(".");
}

void WindowTest::TearDown() {
  window_.reset();
  // Messages sent while the window is destroyed are handled here, so any dialog they bring up is
  // caught before the check below.
  pump();
  for (const DialogCatcher::Caught& dialog : catcher_->takeCaught()) {
    ADD_FAILURE() << "a dialog no test expected: " << win32::toUtf8(dialog.text);
  }
  catcher_.reset();
}

void WindowTest::open(std::string separator) {
  // The old window is destroyed before the new one is made, so only one exists at a time.
  window_.reset();
  window_ = std::make_unique<win32::CalculatorWindow>(
      std::make_unique<win32::MessageBoxPresenter>(), std::move(separator));
  window_->create(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
  SetForegroundWindow(window_->handle());
  pump();
  // Runs after the window is shown, brought forward and its first messages are handled.
  window_->finishStart();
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

std::string WindowTest::focused() const {
  const layout::Control* control = window_->controls().controlOf(GetFocus());
  return control == nullptr ? "" : std::string(control->name);
}

void WindowTest::changeResolution(int dpi) {
  const HWND window = window_->handle();
  // The client size at the new resolution plus the frame for this style, keeping the top left
  // corner, as Windows suggests it.
  const layout::Pixels client = layout::toPixels(layout::clientArea, dpi);
  RECT suggested{};
  GetWindowRect(window, &suggested);
  const SIZE frame = win32::frameAround({client.width, client.height},
                                        static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                                        static_cast<UINT>(dpi));
  suggested.right = suggested.left + frame.cx;
  suggested.bottom = suggested.top + frame.cy;
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  pump();
}

}  // namespace varnok::testing
