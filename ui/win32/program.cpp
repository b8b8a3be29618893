#include "program.hpp"

#include <memory>

#include "calculator_window.hpp"
#include "message_loop.hpp"
#include "message_presenter.hpp"
#include "startup_trace.hpp"
#include "system_settings.hpp"
#include "ui/core/texts.hpp"
#include "utf16.hpp"

namespace varnok::win32 {

std::wstring creationFailureText(DWORD error) {
  std::wstring text = toUtf16(texts::windowNotCreated);
  if (error == ERROR_SUCCESS) {
    return text;  // Windows gave no reason
  }
  wchar_t* description = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&description), 0, nullptr);
  text += L'\n';
  if (length == 0) {
    // An error the system cannot describe is given by its number.
    text += std::to_wstring(error);
  } else {
    // The description ends in a line break, which the box would show as an empty line.
    std::wstring own(description, length);
    own.erase(own.find_last_not_of(L"\r\n ") + 1);
    text += own;
  }
  LocalFree(description);
  return text;
}

int runProgram(HINSTANCE instance, int show) {
  markStartup("program started");
  CalculatorWindow window(std::make_unique<MessageBoxPresenter>(), userDecimalSeparator());
  if (!window.create(instance, show)) {
    showMessageBox(nullptr, creationFailureText(window.creationError()));
    return creationFailedExitCode;
  }
  return runMessageLoop(window.handle(), [&window] { window.finishStart(); });
}

}  // namespace varnok::win32
