// Form1 as it opens: texts, selection, focus; and its look: faces, sizes, colours, the order in
// which a screen reader meets the controls.
#include <string>

#include "fonts.hpp"
#include "ui/layout/form_layout.hpp"
#include "utf16.hpp"
#include "window_fixture.hpp"
#include "window_form.hpp"

namespace varnok::testing {
namespace {

using WindowStart = WindowTest;

// The next half-point size above a font of this height (negative, in pixels, as a LOGFONT gives
// it) at dpi, up to the label's own size; 0 when the font has its own size. Two sizes can make
// fonts of the same height: the larger is the one above it.
int halfPointsAbove(LONG height, int own, UINT dpi) {
  for (int halfPoints = own; halfPoints > 0; --halfPoints) {
    if (-MulDiv(halfPoints, static_cast<int>(dpi), 144) == height) {
      return halfPoints == own ? 0 : halfPoints + 1;
    }
  }
  return 0;
}

TEST_F(WindowStart, OpensWithTheDefaultsCategoryAAndTheFocusOnOption1) {
  for (Field field : inputFields) {
    EXPECT_EQ(text(field), layout::defaultText(field)) << fieldName(field);
  }
  EXPECT_EQ(text(Field::Text3), "1.2");
  EXPECT_EQ(text(Field::Text7), "5");
  EXPECT_EQ(text(Field::Text8), "0.08");
  EXPECT_EQ(results(), Results{});
  for (Option option : {Option::Option1, Option::Option2, Option::Option3, Option::Option4}) {
    EXPECT_EQ(window_->form().isSelected(option), option == Option::Option1) << optionName(option);
  }
  EXPECT_EQ(focused(), "Option1");
}

TEST_F(WindowStart, TextBoxesAreSingleLineWithoutALengthLimit) {
  for (const layout::Control& box : layout::controls()) {
    if (box.kind != layout::Kind::TextBox) {
      continue;
    }
    const HWND edit = control(box.name);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(edit, GWL_STYLE));
    EXPECT_EQ(style & ES_MULTILINE, 0u) << box.name;
    EXPECT_EQ(style & ES_READONLY, 0u) << box.name;
    EXPECT_EQ((style & ES_RIGHT) != 0, box.name == "Text16") << box.name;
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

// Every caption is drawn in a face that has all its characters, in KaiTi where the system has
// it, at its own size or the largest half-point size at which it fits its label.
TEST_F(WindowStart, CaptionsAreKaiTiAndFitTheirLabels) {
  const HDC dc = GetDC(window_->handle());
  for (const layout::Control& label : layout::controls()) {
    if (label.caption.empty()) {
      continue;
    }
    const HWND window = control(label.name);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    LOGFONTW described{};
    GetObjectW(font, sizeof described, &described);
    EXPECT_EQ(described.lfCharSet, GB2312_CHARSET) << label.name;
    const layout::Font asked = label.look.font.value_or(layout::kaiTi);
    EXPECT_EQ(described.lfWeight, asked.bold ? FW_BOLD : FW_NORMAL) << label.name;
    const HGDIOBJ previous = SelectObject(dc, font);
    EXPECT_TRUE(win32::hasGlyphs(dc, win32::toUtf16(label.caption))) << label.name;
    SelectObject(dc, previous);
    if (label.kind == layout::Kind::Label) {
      RECT inner{};
      GetClientRect(window, &inner);
      const auto fits = [&](HFONT in) {
        return win32::captionFits(dc, in, win32::toUtf16(label.caption),
                                  win32::captionFormat(label.look), {inner.right, inner.bottom});
      };
      EXPECT_TRUE(fits(font)) << label.name;
      const int larger =
          halfPointsAbove(described.lfHeight, layout::halfPointsOf(asked), window_->dpi());
      if (larger != 0) {
        const HFONT next =
            win32::createFont(win32::chineseFace(), larger, asked.bold, window_->dpi());
        EXPECT_FALSE(fits(next)) << label.name << " was made smaller than it needs";
        DeleteObject(next);
      }
    }
  }
  ReleaseDC(window_->handle(), dc);
}

TEST_F(WindowStart, TheChosenFaceIsKaiTi) {
  const HDC dc = GetDC(nullptr);
  const HFONT font = win32::createFont(win32::chineseFace(), 21, false, 96);
  const HGDIOBJ previous = SelectObject(dc, font);
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  SelectObject(dc, previous);
  DeleteObject(font);
  ReleaseDC(nullptr, dc);
  const std::string got = win32::toUtf8(face);
  bool kaiTi = false;
  for (const layout::Face& candidate : layout::faces) {
    kaiTi = kaiTi || (candidate.kaiTi && candidate.name == got);
  }
  EXPECT_TRUE(kaiTi) << got;
}

// What is on the screen: the verdict and the limit on the button face, the other boxes on the
// window colour, a transparent label showing the picture beside it.
TEST_F(WindowStart, BoxesAndLabelsShowTheirColours) {
  const HDC screen = GetDC(nullptr);
  const auto pixelIn = [&](std::string_view name, int x, int y) {
    POINT at{x, y};
    ClientToScreen(control(name), &at);
    return GetPixel(screen, at.x, at.y);
  };
  EXPECT_EQ(pixelIn("Text16", 2, 2), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(pixelIn("Text17", 2, 2), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(pixelIn("Label1", 2, 2), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(pixelIn("Text1", 2, 2), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(pixelIn("Text11", 2, 2), GetSysColor(COLOR_WINDOW));
  // The sky's gradient is vertical: inside the heading's left margin and just outside it, at the
  // same height, the picture has the same colour.
  EXPECT_EQ(pixelIn("Label9", 1, 1), pixelIn("Label9", -2, 1));
  EXPECT_NE(pixelIn("Label9", 1, 1), GetSysColor(COLOR_BTNFACE));
  ReleaseDC(nullptr, screen);
}

// A screen reader names a text box after the static text just before it in z-order.
TEST_F(WindowStart, EachCaptionLabelComesDirectlyBeforeItsControl) {
  for (const layout::Control& named : layout::controls()) {
    const layout::Control* caption = layout::captionOf(named.name);
    if (caption != nullptr && named.kind == layout::Kind::TextBox) {
      EXPECT_EQ(GetWindow(control(named.name), GW_HWNDPREV), control(caption->name)) << named.name;
    }
  }
}

}  // namespace
}  // namespace varnok::testing
