#include "message_loop.hpp"

#include "startup_trace.hpp"

namespace varnok::win32 {

void dispatchMessage(HWND window, MSG& message) {
  if (IsDialogMessageW(window, &message) == FALSE) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

int runMessageLoop(HWND window) {
  MSG message{};
  markFirstIdle();
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    dispatchMessage(window, message);
    markFirstIdle();
  }
  return static_cast<int>(message.wParam);
}

}  // namespace varnok::win32
