/*
 * Runs the message loop, handing each key press to the window first as keyForTheForm, and calls
 * whenFirstIdle once, the first time the queue is found empty.
 */
#include "message_loop.hpp"

#include "startup_trace.hpp"

namespace varnok::win32 {

void dispatchMessage(HWND window, MSG& message) {
  if (message.message == WM_KEYDOWN && window != nullptr &&
      SendMessageW(window, keyForTheForm, 0, reinterpret_cast<LPARAM>(&message)) != 0) {
    return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int runMessageLoop(HWND window, const std::function<void()>& whenFirstIdle) {
  bool idle = false;
  const auto untilFirstIdle = [&] {
    MSG next{};
    // PM_NOREMOVE only looks at the queue; once idle is set, the queue is not checked again.
    if (!idle && PeekMessageW(&next, nullptr, 0, 0, PM_NOREMOVE) == FALSE) {
      idle = true;
      markStartup("controls painted");
      whenFirstIdle();
      markStartup("work after the first paint");
      reportStartup();
    }
  };
  MSG message{};
  untilFirstIdle();
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    dispatchMessage(window, message);
    untilFirstIdle();
  }
  // After WM_QUIT, wParam holds the code given to PostQuitMessage.
  return static_cast<int>(message.wParam);
}

}  // namespace varnok::win32
