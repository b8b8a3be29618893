#pragma once

#include <windows.h>

#include <string>

namespace varnok::win32 {

// Windows' own message box as the description states the box (layout::message_box): the
// application title as its caption, the message, one OK button captioned by the system, no icon,
// the system's message font; owned by owner, so that the window takes no input until it is
// dismissed. Returns once the user has dismissed it.
void showMessageBox(HWND owner, const std::wstring& message);

// Shows a run's message over the window and returns once the user has dismissed it. Tests put a
// recording presenter in its place.
class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  virtual void present(HWND owner, const std::wstring& message) = 0;
};

// showMessageBox over the window.
class MessageBoxPresenter : public MessagePresenter {
 public:
  void present(HWND owner, const std::wstring& message) override { showMessageBox(owner, message); }
};

}  // namespace varnok::win32
