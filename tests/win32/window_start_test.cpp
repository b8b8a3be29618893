// Form1 as it opens, as the plan has it drawn: the text boxes, each control's face and size, the
// order in which the controls lie over one another, and the colours on the screen.
#include <cmath>
#include <string>
#include <vector>

#include "bitmap.hpp"
#include "fonts.hpp"
#include "utf16.hpp"
#include "window_fixture.hpp"

namespace varnok::testing {
namespace {

using WindowStart = WindowTest;

TEST_F(WindowStart, TextBoxesAreSingleLineWithoutALengthLimit) {
  ASSERT_FALSE(layout::textBoxesLimitLength);
  for (const layout::Control& box : layout::controls()) {
    if (box.kind != layout::Kind::TextBox) {
      continue;
    }
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control(box.name), GWL_STYLE));
    EXPECT_EQ(style & ES_MULTILINE, 0u) << box.name;
    EXPECT_EQ(style & ES_READONLY, 0u) << box.name;
    EXPECT_EQ((style & ES_RIGHT) != 0, box.look.align == layout::Align::Right) << box.name;
  }
  // Past the edit control's default limit of 32,767 characters: pasted, then one more typed.
  const HWND edit = control("Text1");
  SetFocus(edit);
  const std::wstring pasted(40000, L'7');
  SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted.c_str()));
  PostMessageW(edit, WM_CHAR, L'8', 1);
  pump();
  EXPECT_EQ(text(Field::Text1), std::string(40000, '7') + "8");
}

LOGFONTW described(HWND window) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font;
}

// Each control in the font its plan names: the captions, the button and the verdict in the chosen
// face (a KaiTi face, which the test's system has), which the system really gives and which has
// every character of the caption, at the planned size; the other text boxes and the option buttons
// in the system's message font.
TEST_F(WindowStart, EveryControlIsInItsPlannedFont) {
  ASSERT_TRUE(window_->plan().face().has_value());
  EXPECT_TRUE(window_->plan().face()->kaiTi) << window_->plan().face()->name;
  NONCLIENTMETRICSW system{};
  system.cbSize = sizeof system;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof system, &system, 0);
  const HDC dc = GetDC(window_->handle());
  for (const layout::ControlPlan& plan : window_->plan().all()) {
    const HWND window = control(plan.control->name);
    const LOGFONTW font = described(window);
    const std::string face = win32::toUtf8(font.lfFaceName);
    if (plan.control->kind == layout::Kind::Line) {
      continue;
    }
    if (plan.font.typeface == layout::Typeface::SystemMessage) {
      EXPECT_EQ(face, win32::toUtf8(system.lfMessageFont.lfFaceName)) << plan.control->name;
      continue;
    }
    EXPECT_EQ(face, plan.font.face) << plan.control->name;
    // halfPoints / 144 inch high, in pixels.
    EXPECT_EQ(-font.lfHeight, std::lround(plan.font.halfPoints * window_->dpi() / 144.0))
        << plan.control->name;
    EXPECT_EQ(font.lfWeight, plan.font.bold ? FW_BOLD : FW_NORMAL) << plan.control->name;
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    wchar_t given[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, given);
    EXPECT_EQ(win32::toUtf8(given), plan.font.face) << plan.control->name;
    EXPECT_TRUE(win32::hasGlyphs(dc, win32::toUtf16(plan.control->caption))) << plan.control->name;
    SelectObject(dc, previous);
  }
  ReleaseDC(window_->handle(), dc);
}

// Windows lays each child it creates under the ones before it: the window's z-order, which is
// also the order in which a screen reader meets the controls, is the plan's stacking order.
TEST_F(WindowStart, ControlsLieInThePlannedStackingOrder) {
  std::vector<std::string> lying;
  for (HWND child = GetWindow(window_->handle(), GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const layout::Control* control = window_->controls().controlOf(child);
    lying.emplace_back(control == nullptr ? "(another window)" : control->name);
  }
  std::vector<std::string> planned;
  for (const std::size_t position : layout::stackingOrder()) {
    planned.emplace_back(layout::controls()[position].name);
  }
  EXPECT_EQ(lying, planned);
}

}  // namespace
}  // namespace varnok::testing
