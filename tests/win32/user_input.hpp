#pragma once

#include <windows.h>

#include <string_view>

#include "ui/layout/keyboard.hpp"

// What a user does to Form1, by real key and mouse input (SendInput), handled through the
// program's own message loop.
namespace varnok::testing {

// Handles every pending message of this thread as the program's loop would.
void pump(HWND window);

// A virtual key pressed and released, with Shift held if asked, without handling what follows.
void sendKey(WORD virtualKey, bool shift = false);

// The description's key pressed and released where the focus is (Shift+Tab for BackTab).
void pressKey(HWND window, layout::Key key);

// Types text into the edit control key by key, replacing what it held: the focus put there, its
// text selected, then each character typed (nothing typed clears it with Delete).
void typeInto(HWND window, HWND edit, std::string_view text);

// A left click of the mouse in the middle of a control: the pointer put there, the button pressed
// and released, without handling what follows.
void sendClick(HWND control);

// The same click, handled.
void clickOn(HWND window, HWND control);

// The visible top-level window of another process that no other window owns, waiting up to ten
// seconds for it to appear; null if none does.
HWND findTopWindow(DWORD process);

}  // namespace varnok::testing
