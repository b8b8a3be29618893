// Form1's frame and every control's place, at the resolution the process starts with and after
// the window is told that its resolution changed.
#include <cmath>
#include <cstdlib>
#include <string>

#include "ui/core/texts.hpp"
#include "ui/layout/form_layout.hpp"
#include "utf16.hpp"
#include "window_fixture.hpp"
#include "window_form.hpp"

namespace varnok::testing {
namespace {

RECT placeInClient(HWND control) {
  RECT frame{};
  GetWindowRect(control, &frame);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&frame), 2);
  return frame;
}

void expectEveryControlAt(const win32::CalculatorWindow& window, int dpi) {
  for (const layout::Control& control : layout::controls()) {
    const layout::Pixels want = layout::toPixels(control.place, dpi);
    const RECT got = placeInClient(window.controls().of(control.name));
    EXPECT_EQ(got.left, want.left) << control.name << " at " << dpi << " dpi";
    EXPECT_EQ(got.top, want.top) << control.name << " at " << dpi << " dpi";
    EXPECT_EQ(got.right - got.left, want.width) << control.name << " at " << dpi << " dpi";
    EXPECT_EQ(got.bottom - got.top, want.height) << control.name << " at " << dpi << " dpi";
  }
}

void expectClientArea(HWND window, int dpi) {
  RECT client{};
  GetClientRect(window, &client);
  const layout::Pixels want = layout::toPixels(layout::clientArea, dpi);
  EXPECT_EQ(client.right, want.width) << dpi << " dpi";
  EXPECT_EQ(client.bottom, want.height) << dpi << " dpi";
}

int heightOf(HFONT font) {
  LOGFONTW described{};
  GetObjectW(font, sizeof described, &described);
  return described.lfHeight;
}

// The colour the window paints at the bottom right corner of its client area, as it paints
// itself for WM_PRINTCLIENT into a bitmap: the screen may be smaller than the window.
COLORREF paintedCorner(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  const HDC screen = GetDC(nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  ReleaseDC(nullptr, screen);
  const HGDIOBJ previous = SelectObject(dc, bitmap);
  SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  const COLORREF corner = GetPixel(dc, client.right - 1, client.bottom - 1);
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return corner;
}

bool nearly(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= 3 && std::abs(GetGValue(a) - GetGValue(b)) <= 3 &&
         std::abs(GetBValue(a) - GetBValue(b)) <= 3;
}

// The resolution the test runner asked for (96 or 144 through Wine's LogPixels), so that a
// prefix that silently stays at 96 dpi fails instead of passing at the wrong scale.
int expectedDpi() {
  const char* asked = std::getenv("VARNOK_EXPECTED_DPI");
  return asked == nullptr ? 0 : std::atoi(asked);
}

using WindowGeometry = WindowTest;

TEST_F(WindowGeometry, FrameIsFormOneAtTheWindowsResolution) {
  const HWND window = window_->handle();
  const int dpi = static_cast<int>(GetDpiForWindow(window));
  if (expectedDpi() != 0) {
    EXPECT_EQ(dpi, expectedDpi());
  }
  EXPECT_EQ(win32::toUtf8(win32::windowText(window)), texts::appTitle);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
  for (DWORD part : {WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX}) {
    EXPECT_EQ(style & part, part) << std::hex << part;
  }
  EXPECT_EQ(GetMenu(window), nullptr);
  expectClientArea(window, dpi);
  expectEveryControlAt(*window_, dpi);
}

TEST_F(WindowGeometry, ResizingMovesNothing) {
  const HWND window = window_->handle();
  const int dpi = static_cast<int>(GetDpiForWindow(window));
  for (SIZE size : {SIZE{900, 700}, SIZE{300, 200}}) {
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
    pump();
    expectEveryControlAt(*window_, dpi);
  }
  ShowWindow(window, SW_MAXIMIZE);
  pump();
  expectEveryControlAt(*window_, dpi);
}

// Windows sends WM_DPICHANGED when the window moves to a monitor of another scale: every control
// is placed again, every font made again at the new resolution, and the frame takes the
// suggested size.
TEST_F(WindowGeometry, ResolutionChangePlacesEveryControlAgain) {
  const HWND window = window_->handle();
  const int before = static_cast<int>(GetDpiForWindow(window));
  const HWND button = control("Command1");
  for (int dpi : {before * 3 / 2, before}) {
    const layout::Pixels client = layout::toPixels(layout::clientArea, dpi);
    RECT suggested{40, 30, 40 + client.width, 30 + client.height};
    AdjustWindowRectExForDpi(&suggested, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                             FALSE, 0, static_cast<UINT>(dpi));
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    pump();
    expectEveryControlAt(*window_, dpi);
    const int font = heightOf(reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)));
    // 10.5 pt: 72 points to the inch.
    EXPECT_EQ(font, -std::lround(layout::kaiTi.pointSize * dpi / 72)) << dpi << " dpi";
  }
}

// The picture scales with the window like every control: at every resolution it covers the client
// area, whose bottom right corner shows the same blue of the hills. (Resolutions whose window
// fits on the test's screen: a larger frame would be cut to the screen's size.)
TEST_F(WindowGeometry, ThePictureCoversTheClientAreaAtEveryResolution) {
  const HWND window = window_->handle();
  const int before = static_cast<int>(GetDpiForWindow(window));
  const COLORREF corner = paintedCorner(window);
  EXPECT_NE(corner, GetSysColor(COLOR_BTNFACE));
  EXPECT_GT(GetBValue(corner), GetRValue(corner) + 60) << std::hex << corner;
  for (int dpi : {96, 120, 144, before}) {
    const layout::Pixels client = layout::toPixels(layout::clientArea, dpi);
    RECT suggested{0, 0, client.width, client.height};
    AdjustWindowRectExForDpi(&suggested, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                             FALSE, 0, static_cast<UINT>(dpi));
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    pump();
    EXPECT_TRUE(nearly(paintedCorner(window), corner))
        << std::hex << paintedCorner(window) << " at " << std::dec << dpi << " dpi, " << corner
        << " at " << before;
  }
}

}  // namespace
}  // namespace varnok::testing
