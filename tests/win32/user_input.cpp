#include "user_input.hpp"

#include "message_loop.hpp"
#include "utf16.hpp"

namespace varnok::testing {

void pump(HWND window) {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
    // A window destroyed before may have asked the loop to end; the caller goes on.
    if (message.message != WM_QUIT) {
      win32::dispatchMessage(window, message);
    }
  }
}

void typeInto(HWND window, HWND edit, std::string_view text) {
  SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, 0, -1);
  SendMessageW(edit, WM_CLEAR, 0, 0);
  for (wchar_t c : win32::toUtf16(text)) {
    PostMessageW(edit, WM_CHAR, c, 1);
  }
  pump(window);
}

void clickOn(HWND window, HWND button) {
  RECT frame{};
  GetClientRect(button, &frame);
  const LPARAM centre = MAKELPARAM(frame.right / 2, frame.bottom / 2);
  PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  PostMessageW(button, WM_LBUTTONUP, 0, centre);
  pump(window);
}

}  // namespace varnok::testing
