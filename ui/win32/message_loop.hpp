#pragma once

#include <windows.h>

#include <functional>

namespace varnok::win32 {

// Hands one message to the window's dialog navigation first (Tab, Shift+Tab, the arrows within
// the option group, Enter on the focused button), then to the window it is for.
void dispatchMessage(HWND window, MSG& message);

// Runs until the window is closed; returns the program's exit code. The first time no message
// is left to handle, the window and every control have painted themselves: then whenFirstIdle
// runs, once.
int runMessageLoop(HWND window, const std::function<void()>& whenFirstIdle);

}  // namespace varnok::win32
