#include "option_focus.hpp"

#include <commctrl.h>

namespace varnok::win32 {
namespace {

void drawFocus(HWND button) {
  // Windows hides focus rectangles until the keyboard is used, as it does for every control.
  if ((SendMessageW(button, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0) {
    return;
  }
  RECT frame{};
  GetClientRect(button, &frame);
  const HDC dc = GetDC(button);
  DrawFocusRect(dc, &frame);
  ReleaseDC(button, dc);
}

LRESULT CALLBACK procedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                           DWORD_PTR /*data*/) {
  if (message == WM_NCDESTROY) {
    // The button's last message: the subclass goes with it.
    RemoveWindowSubclass(button, &procedure, id);
    return DefSubclassProc(button, message, wParam, lParam);
  }
  const LRESULT result = DefSubclassProc(button, message, wParam, lParam);
  switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE:
      InvalidateRect(button, nullptr, TRUE);
      break;
    case WM_PAINT:
      if (GetFocus() == button) {
        drawFocus(button);
      }
      break;
    default:
      break;
  }
  return result;
}

}  // namespace

bool showFocusAroundButton(HWND button) {
  return SetWindowSubclass(button, &procedure, 0, 0) != FALSE;
}

}  // namespace varnok::win32
