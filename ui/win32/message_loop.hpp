#pragma once

#include <windows.h>

#include <functional>

namespace varnok::win32 {

// Sent to the window with a key press for any of its controls, before the press is translated and
// dispatched: lParam points to the MSG of the WM_KEYDOWN. The window returns nonzero where it has
// done what the key does on the form, and the press goes no further; zero hands it on to the
// control with the focus. A window that does not know the message returns zero.
inline constexpr UINT keyForTheForm = WM_APP + 1;

// Hands one message to the window it is for, a key press first to the window as keyForTheForm.
void dispatchMessage(HWND window, MSG& message);

// Runs until the window is closed; returns the program's exit code. The first time no message
// is left to handle, the window and every control have painted themselves: then whenFirstIdle
// runs, once.
int runMessageLoop(HWND window, const std::function<void()>& whenFirstIdle);

}  // namespace varnok::win32
