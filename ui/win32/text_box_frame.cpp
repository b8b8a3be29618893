#include "text_box_frame.hpp"

#include <commctrl.h>

#include <algorithm>

#include "planned_drawing.hpp"

namespace varnok::win32 {
namespace {

const layout::ControlPlan& planOf(DWORD_PTR data) {
  return *reinterpret_cast<const layout::ControlPlan*>(data);
}

// The height of a line of text in the control's font.
int lineHeight(HWND edit) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0));
  const HDC dc = GetDC(edit);
  const HGDIOBJ previous = font == nullptr ? nullptr : SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  if (previous != nullptr) {
    SelectObject(dc, previous);
  }
  ReleaseDC(edit, dc);
  return metrics.tmHeight;
}

// The client area inside a window rectangle: within the border, and where the plan centres the
// text, one line high in the middle of what remains.
RECT clientWithin(RECT window, const layout::ControlPlan& plan, int line) {
  InflateRect(&window, -plan.borderPixels, -plan.borderPixels);
  if (plan.verticalAlign == layout::VerticalAlign::Centre) {
    const LONG room = std::max(0L, (window.bottom - window.top - line) / 2);
    window.top += room;
    window.bottom -= room;
  }
  return window;
}

void paintFrame(HWND edit, const layout::ControlPlan& plan) {
  RECT window{};
  GetWindowRect(edit, &window);
  POINT client{0, 0};
  ClientToScreen(edit, &client);
  RECT inside{};
  GetClientRect(edit, &inside);
  OffsetRect(&inside, client.x - window.left, client.y - window.top);
  OffsetRect(&window, -window.left, -window.top);
  const HDC dc = GetWindowDC(edit);
  ExcludeClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
  FillRect(dc, &window, brushOf(plan.fill));
  drawFrame(dc, window, plan.borderPixels, brushOf(plan.line));
  ReleaseDC(edit, dc);
}

LRESULT CALLBACK procedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                           DWORD_PTR data) {
  switch (message) {
    case WM_NCCALCSIZE: {
      // The window's new rectangle in, the client area's out, both in the parent's coordinates.
      RECT& area = wParam != FALSE ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                                   : *reinterpret_cast<RECT*>(lParam);
      area = clientWithin(area, planOf(data), lineHeight(edit));
      return 0;
    }
    case WM_NCPAINT:
      paintFrame(edit, planOf(data));
      return 0;
    case WM_NCHITTEST:
      // A click above or below the line puts the caret in it, as a click on the line does.
      return HTCLIENT;
    case WM_SETFONT: {
      const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
      SetWindowPos(edit, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return result;
    }
    case WM_NCDESTROY:
      // The control's last message: the subclass goes with it.
      RemoveWindowSubclass(edit, &procedure, id);
      break;
    default:
      break;
  }
  return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

bool frameTextBox(HWND edit, const layout::ControlPlan& plan) {
  return SetWindowSubclass(edit, &procedure, 0, reinterpret_cast<DWORD_PTR>(&plan)) != FALSE;
}

}  // namespace varnok::win32
