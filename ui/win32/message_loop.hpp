#pragma once

#include <windows.h>

namespace varnok::win32 {

// Hands one message to the window's dialog navigation first (Tab, Shift+Tab, the arrows within
// the option group, Enter on the focused button), then to the window it is for.
void dispatchMessage(HWND window, MSG& message);

// Runs until the window is closed; returns the program's exit code.
int runMessageLoop(HWND window);

}  // namespace varnok::win32
