// The soak through the Windows window. Usage: varnok_soak_win32 [runs] [--leaks-only], as
// soak_program.hpp describes. One message in ten goes through the real MessageBoxW; one run in
// 50 is typed key by key.
#include <windows.h>

#include <cstdio>

#include "soak_program.hpp"
#include "system_settings.hpp"
#include "win32_window_subject.hpp"

int main(int argc, char** argv) {
  varnok::win32::becomeDpiAware();
  varnok::soak::Win32WindowSubject subject(10, 50);
  const int status = varnok::soak::runSoakProgram(subject, argc, argv);
  std::printf("messages dismissed in the real message box %d\n", subject.realBoxes());
  return status;
}
