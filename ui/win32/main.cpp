// varnok.exe: opens Form1; closing it ends the program.
#include <windows.h>

#include <memory>

#include "main_window.hpp"
#include "message_loop.hpp"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int show) {
  using namespace varnok::win32;
  becomeDpiAware();
  MainWindow window(std::make_unique<MessageBoxPresenter>(), userDecimalSeparator());
  window.create(instance, show);
  return runMessageLoop(window.handle());
}
