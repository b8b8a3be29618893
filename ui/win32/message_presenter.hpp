#pragma once

#include <windows.h>

#include <string>

namespace varnok::win32 {

// Shows a run's message over the window and returns once the user has dismissed it. Tests put a
// recording presenter in its place.
class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  virtual void present(HWND owner, const std::wstring& message) = 0;
};

// MessageBoxW owned by the window: the message, one OK button, no icon, the application title as
// caption. Modal, so the window takes no input until it is dismissed.
class MessageBoxPresenter : public MessagePresenter {
 public:
  void present(HWND owner, const std::wstring& message) override;
};

}  // namespace varnok::win32
