// The window's painting: the picture of blue hills under the controls, the colours the controls
// stand on, and the labels over the picture, which draw themselves. Each handler is named after
// its message.
#include <algorithm>

#include "calculator_window.hpp"
#include "planned_drawing.hpp"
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

// Painted when first needed at the window's resolution, as far as the window shows it and at
// least under every control; again when the window has grown to show more.
const HillsPicture& CalculatorWindow::picture() {
  RECT client{};
  GetClientRect(window_, &client);
  const layout::Pixels form = plan_->client();
  const SIZE shown{std::max(client.right, static_cast<LONG>(form.width)),
                   std::max(client.bottom, static_cast<LONG>(form.height))};
  if (!picture_ || !picture_->covers(shown)) {
    picture_.emplace(dpi(), shown);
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

// The colours of a text box and of an option button, as the plan says; what stands on the
// picture is filled with the part of it that lies under it.
LRESULT CalculatorWindow::onCtlColor(UINT message, WPARAM wParam, LPARAM lParam) {
  const auto child = reinterpret_cast<HWND>(lParam);
  const auto dc = reinterpret_cast<HDC>(wParam);
  const layout::Control* control = controls_.controlOf(child);
  if (control == nullptr) {
    return DefWindowProcW(window_, message, wParam, lParam);
  }
  const layout::ControlPlan& plan = plan_->of(*control);
  SetTextColor(dc, colourOf(plan.text));
  if (plan.background == layout::Background::Picture) {
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(picture().backgroundOf(dc, placeInParent(child, window_)));
  }
  SetBkColor(dc, colourOf(plan.fill));
  return reinterpret_cast<LRESULT>(brushOf(plan.fill));
}

// A label or a line: the picture under it where it stands on the picture, then what the plan
// draws there.
void CalculatorWindow::onDrawItem(const DRAWITEMSTRUCT& item) {
  const layout::Control* control = controls_.controlOf(item.hwndItem);
  if (control == nullptr) {
    return;
  }
  const layout::ControlPlan& plan = plan_->of(*control);
  if (plan.background == layout::Background::Picture) {
    POINT origin{0, 0};
    MapWindowPoints(item.hwndItem, window_, &origin, 1);
    RECT area = item.rcItem;
    OffsetRect(&area, origin.x, origin.y);
    picture().paint(item.hDC, area, origin);
  }
  const auto font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
  const HGDIOBJ previous = SelectObject(item.hDC, font);
  drawPlanned(item.hDC, plan, windowText(item.hwndItem));
  SelectObject(item.hDC, previous);
}

}  // namespace varnok::win32
