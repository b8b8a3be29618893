#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace varnok::testing {

// Catches every dialog box this thread opens, MessageBoxW's among them, the moment it is
// activated (a WH_CBT hook), and as a fallback a timer that finds a shown one: notes what it
// shows, then dismisses it with its first button, so that no test hangs on a modal box.
class DialogCatcher {
 public:
  struct Caught {
    std::wstring caption;
    std::wstring text;
    int buttons = 0;
    bool icon = false;
    HWND owner = nullptr;
  };

  DialogCatcher();
  ~DialogCatcher();
  DialogCatcher(const DialogCatcher&) = delete;
  DialogCatcher& operator=(const DialogCatcher&) = delete;

  std::vector<Caught> takeCaught();

 private:
  static LRESULT CALLBACK onCbt(int code, WPARAM wParam, LPARAM lParam);
  static void CALLBACK onTimer(HWND window, UINT message, UINT_PTR id, DWORD time);

  HHOOK hook_;
  UINT_PTR timer_;
};

// "Button", "Static", "#32770": the class name of a window.
std::wstring classOf(HWND window);

}  // namespace varnok::testing
