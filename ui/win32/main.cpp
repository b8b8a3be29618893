// varnok.exe: opens Form1; closing it ends the program. Its DPI awareness comes from the
// manifest (packaging/windows/varnok.manifest).
#include <windows.h>

#include "program.hpp"

// Windows' own declaration names the parameters in its Hungarian style.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int show) {
  return varnok::win32::runProgram(instance, show);
}
