#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scenarios.hpp"

namespace varnok::testing {

// Catches every dialog box this thread opens, MessageBoxW's among them, the moment it is
// activated (a WH_CBT hook), and as a fallback a timer that finds a shown one: notes what it
// shows, then dismisses it, so that no test hangs on a modal box. Unless told otherwise it
// dismisses it at once as if its first button were pressed; told how a user dismisses it, it
// does that once the box is up, by real input: a click on its OK button, Enter or Escape.
class DialogCatcher {
 public:
  struct Caught {
    std::wstring caption;
    std::wstring text;
    int buttons = 0;
    bool icon = false;
    HWND owner = nullptr;
    // A dialog caught before, still up two seconds after it was dismissed as asked: then closed
    // with its first button.
    bool lingered = false;
  };

  DialogCatcher();
  ~DialogCatcher();
  DialogCatcher(const DialogCatcher&) = delete;
  DialogCatcher& operator=(const DialogCatcher&) = delete;

  // How the dialogs caught from now on are dismissed; none: at once, by their first button.
  void dismissWith(std::optional<Dismissal> dismissal);
  // Called the moment a dialog is caught, while it is up.
  void whenCaught(std::function<void()> note);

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
