// varnok.exe: opens Form1; closing it ends the program.
#include <windows.h>

#include <memory>

#include "calculator_window.hpp"
#include "message_loop.hpp"
#include "system_settings.hpp"

// Windows' own declaration names the parameters in its Hungarian style.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int show) {
  using namespace varnok::win32;
  becomeDpiAware();
  CalculatorWindow window(std::make_unique<MessageBoxPresenter>(), userDecimalSeparator());
  window.create(instance, show);
  return runMessageLoop(window.handle());
}
