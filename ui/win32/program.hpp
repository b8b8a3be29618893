#pragma once

#include <windows.h>

#include <string>

namespace varnok::win32 {

// varnok.exe from start to end: opens Form1 and runs until it is closed, returning the program's
// exit code. Where Windows cannot make the window, says so in a message box and returns
// creationFailedExitCode instead.
int runProgram(HINSTANCE instance, int show);

inline constexpr int creationFailedExitCode = 1;

// What that message box says for the system's error code: that the window could not be made,
// then on a line of its own the system's description of the error, in the user's language (none
// where Windows gave no error code).
std::wstring creationFailureText(DWORD error);

}  // namespace varnok::win32
