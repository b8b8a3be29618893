#pragma once

#include <windows.h>

#include <string_view>

// What a user does to Form1, as window messages handled through the program's own message loop.
namespace varnok::testing {

// Handles every pending message of this thread as the program's loop would.
void pump(HWND window);

// Types text into the edit control key by key, replacing what it held.
void typeInto(HWND window, HWND edit, std::string_view text);

// A left click in the middle of a button: down and up under the pointer.
void clickOn(HWND window, HWND button);

}  // namespace varnok::testing
