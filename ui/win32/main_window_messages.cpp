/*
 * Handles Form1's messages and passes the rest to DefWindowProcW. The picture is drawn from hills_
 * by painting, by WM_PRINTCLIENT, by owner-drawn labels and as the option buttons' brush; each
 * checks hills_ first, since build sets it only after the window has been created. Activation and
 * WM_NEXTDLGCTL keep the focus among the controls. WM_NCDESTROY detaches the object from the
 * window, so procedure hands any later message straight to DefWindowProcW and the destructor does
 * not destroy the window again.
 */
#include "caption_fit.hpp"
#include "control_styles.hpp"
#include "main_window.hpp"

namespace varnok::win32 {

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // The notification code is in the high word; lParam is the control's handle, null for a menu
      // or an accelerator.
      command(HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      return colour(message, wParam, lParam);
    case WM_DRAWITEM:
      drawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_ERASEBKGND:
      // Nonzero tells Windows the background is erased, so nothing is erased before WM_PAINT.
      return 1;  // WM_PAINT covers every pixel
    case WM_PAINT:
      paint();
      return 0;
    case WM_PRINTCLIENT:
      // Themed controls ask for the background under them this way.
      printClient(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ACTIVATE:
      // 0 only where the remembered control got the focus back; otherwise the default handling
      // focuses the window.
      if (activate(LOWORD(wParam) != WA_INACTIVE, HIWORD(wParam) != 0)) {
        return 0;
      }
      break;
    // A nonzero low word of lParam means wParam is the control itself; otherwise a nonzero wParam
    // means the previous tab stop.
    case WM_NEXTDLGCTL: {
      // The dialog navigation of IsDialogMessage asks the window to move the focus.
      const HWND next = LOWORD(lParam) != 0
                            ? reinterpret_cast<HWND>(wParam)
                            : GetNextDlgTabItem(window_, GetFocus(), wParam != 0 ? TRUE : FALSE);
      SetFocus(next);
      return 0;
    }
    case WM_DPICHANGED:
      // The high word of wParam is the vertical DPI; lParam is the window rectangle Windows
      // suggests for it.
      changeDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_DESTROY:
      // closing_ is set only by the destructor, so destroying the window there does not end the
      // message loop.
      if (!closing_) {
        PostQuitMessage(0);
      }
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      window_ = nullptr;
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void MainWindow::paint() {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(window_, &paint);
  if (hills_) {
    // rcPaint is in client coordinates and the paint dc's origin is the client corner, so the
    // default origin applies.
    hills_->paint(dc, paint.rcPaint);
  }
  EndPaint(window_, &paint);
}

void MainWindow::printClient(HDC dc) const {
  RECT client{};
  GetClientRect(window_, &client);
  if (hills_) {
    hills_->paint(dc, client);
  }
}

LRESULT MainWindow::colour(UINT message, WPARAM wParam, LPARAM lParam) {
  const auto child = reinterpret_cast<HWND>(lParam);
  const auto dc = reinterpret_cast<HDC>(wParam);
  const layout::Control* control = controls_.controlOf(child);
  if (control != nullptr && control->kind == layout::Kind::OptionButton && hills_) {
    // The option buttons show only their markers, over the picture.
    RECT area{};
    // The window rectangle is in screen coordinates; mapping its two corners gives the button's
    // place in the client area, which backgroundOf needs.
    GetWindowRect(child, &area);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&area), 2);
    // Transparent, so the button's text does not paint an opaque box over the picture.
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(hills_->backgroundOf(dc, area));
  }
  // Controls not found, and those not on the button face, get the default colours.
  if (control == nullptr || !onButtonFace(*control)) {
    return DefWindowProcW(window_, message, wParam, lParam);
  }
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

// A transparent label: the picture under it, then its caption over the picture.
void MainWindow::drawLabel(const DRAWITEMSTRUCT& item) const {
  const layout::Control* control = controls_.controlOf(item.hwndItem);
  if (control == nullptr || !hills_) {
    return;
  }
  POINT origin{0, 0};
  // The control's corner in the window's client coordinates; rcItem is in the control's own
  // coordinates, so it is offset by this, and paint draws back at origin.
  MapWindowPoints(item.hwndItem, window_, &origin, 1);
  RECT area = item.rcItem;
  OffsetRect(&area, origin.x, origin.y);
  hills_->paint(item.hDC, area, origin);

  // The caption is drawn in the font the control was given, selected here and put back afterwards.
  const auto font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
  const HGDIOBJ previous = SelectObject(item.hDC, font);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
  const std::wstring caption = windowText(item.hwndItem);
  // DrawTextW takes a rectangle it may change, so it works on a copy of rcItem.
  RECT frame = item.rcItem;
  DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &frame,
            captionFormat(control->look));
  SelectObject(item.hDC, previous);
}

}  // namespace varnok::win32
