// Form1's frame and every control's place, at the resolution the process starts with and after
// the window is told that its resolution changed.
#include <cmath>
#include <cstdlib>
#include <string>

#include "bitmap.hpp"
#include "system_settings.hpp"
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

// A text box's text goes inside its planned frame, within the border: the edit control's client
// area spans the frame's width, one line high in the middle of it.
void expectTextInItsFrame(HWND box, const layout::ControlPlan& plan, const std::string& at) {
  RECT client{};
  GetClientRect(box, &client);
  MapWindowPoints(box, GetParent(box), reinterpret_cast<POINT*>(&client), 2);
  const layout::Pixels& frame = plan.frame;
  EXPECT_EQ(client.left, frame.left) << at;
  EXPECT_EQ(client.right, frame.left + frame.width) << at;
  const LONG above = client.top - frame.top;
  const LONG below = frame.top + frame.height - client.bottom;
  EXPECT_GE(above, 0) << at;
  EXPECT_GE(below, 0) << at;
  EXPECT_LE(std::abs(above - below), 1) << at;
}

void expectEveryControlAt(const win32::CalculatorWindow& window, int dpi) {
  for (const layout::Control& control : layout::controls()) {
    const layout::Pixels want = layout::toPixels(control.place, dpi);
    const RECT got = placeInClient(window.controls().of(control.name));
    const std::string at = std::string(control.name) + " at " + std::to_string(dpi) + " dpi";
    EXPECT_EQ(got.left, want.left) << at;
    EXPECT_EQ(got.top, want.top) << at;
    EXPECT_EQ(got.right - got.left, want.width) << at;
    EXPECT_EQ(got.bottom - got.top, want.height) << at;
    if (control.kind == layout::Kind::TextBox) {
      expectTextInItsFrame(window.controls().of(control.name), window.plan().of(control), at);
    }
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
  const Bitmap painted = Bitmap::printed(window);
  return painted.at(painted.width() - 1, painted.height() - 1);
}

bool nearly(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= 3 && std::abs(GetGValue(a) - GetGValue(b)) <= 3 &&
         std::abs(GetBValue(a) - GetBValue(b)) <= 3;
}

using WindowGeometry = WindowTest;

TEST_F(WindowGeometry, FrameIsFormOneAtTheWindowsResolution) {
  const HWND window = window_->handle();
  const int dpi = static_cast<int>(win32::dpiOf(window));
  if (expectedDpi() != 0) {
    EXPECT_EQ(dpi, expectedDpi());
  }
  // As on Windows 7 the resolution is the system's, from the screen's device context.
  EXPECT_EQ(win32::hasPerWindowDpi(), !asOnWindows7());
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
  const int dpi = static_cast<int>(win32::dpiOf(window));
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
  const int before = static_cast<int>(win32::dpiOf(window_->handle()));
  const HWND button = control("Command1");
  for (int dpi : {before * 3 / 2, before}) {
    changeResolution(dpi);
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
  const int before = static_cast<int>(win32::dpiOf(window));
  const COLORREF corner = paintedCorner(window);
  EXPECT_NE(corner, GetSysColor(COLOR_BTNFACE));
  EXPECT_GT(GetBValue(corner), GetRValue(corner) + 60) << std::hex << corner;
  for (int dpi : {96, 120, 144, before}) {
    changeResolution(dpi);
    EXPECT_TRUE(nearly(paintedCorner(window), corner))
        << std::hex << paintedCorner(window) << " at " << std::dec << dpi << " dpi, " << corner
        << " at " << before;
  }
}

}  // namespace
}  // namespace varnok::testing
