// The window's painting: the picture of blue hills under the controls, the colours the controls
// stand on, and the labels over the picture, which draw themselves. Each handler is named after
// its message.
#include "calculator_window.hpp"
#include "ui/layout/form_layout.hpp"
#include "window_form.hpp"

namespace varnok::win32 {
namespace {

// The control's rectangle in the client coordinates of its parent.
RECT placeInParent(HWND control, HWND parent) {
  RECT area{};
  GetWindowRect(control, &area);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
  return area;
}

}  // namespace

// Painted when first needed at the window's resolution.
const HillsPicture& CalculatorWindow::picture() {
  if (!picture_) {
    picture_.emplace(dpi());
  }
  return *picture_;
}

void CalculatorWindow::onPaint() {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(window_, &paint);
  picture().paint(dc, paint.rcPaint);
  EndPaint(window_, &paint);
}

// Themed controls ask for the background under them this way.
void CalculatorWindow::onPrintClient(HDC dc) {
  RECT client{};
  GetClientRect(window_, &client);
  picture().paint(dc, client);
}

// The colour each control stands on, as the description decides it; the controls over the picture
// are filled with the part of it that lies under them.
LRESULT CalculatorWindow::onCtlColor(UINT message, WPARAM wParam, LPARAM lParam) {
  const auto child = reinterpret_cast<HWND>(lParam);
  const auto dc = reinterpret_cast<HDC>(wParam);
  const layout::Control* control = controls_.controlOf(child);
  switch (control == nullptr ? layout::Background::Window : layout::backgroundOf(*control)) {
    case layout::Background::Picture:
      SetBkMode(dc, TRANSPARENT);
      return reinterpret_cast<LRESULT>(picture().backgroundOf(dc, placeInParent(child, window_)));
    case layout::Background::ButtonFace:
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case layout::Background::Window:
      break;  // an edit control's own colours: the window colour
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

// A label over the picture: the picture under it, then its caption.
void CalculatorWindow::onDrawItem(const DRAWITEMSTRUCT& item) {
  const layout::Control* control = controls_.controlOf(item.hwndItem);
  if (control == nullptr) {
    return;
  }
  POINT origin{0, 0};
  MapWindowPoints(item.hwndItem, window_, &origin, 1);
  RECT area = item.rcItem;
  OffsetRect(&area, origin.x, origin.y);
  picture().paint(item.hDC, area, origin);

  const auto font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
  const HGDIOBJ previous = SelectObject(item.hDC, font);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
  const std::wstring caption = windowText(item.hwndItem);
  RECT frame = item.rcItem;
  DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &frame,
            captionFormat(control->look));
  SelectObject(item.hDC, previous);
}

}  // namespace varnok::win32
