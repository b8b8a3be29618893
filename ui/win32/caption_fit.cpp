/*
 * Finds the font size at which a label's caption fits its frame. captionFormat gives the DrawText
 * flags for the label's look, and captionFits measures the caption in one font with DT_CALCRECT.
 * fittingHalfPoints steps down from the label's own size, measuring on the screen's DC each time,
 * until a size fits.
 */
#include "caption_fit.hpp"

#include "control_styles.hpp"

namespace varnok::win32 {
namespace {

// 12 half points is 6 pt, the floor the search never goes below.
constexpr int smallestHalfPoints = 12;

}  // namespace

UINT captionFormat(const layout::Look& look) {
  const UINT lines = look.wraps ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER;
  return byAlignment(look.align, DT_LEFT, DT_CENTER, DT_RIGHT) | lines | DT_NOPREFIX;
}

bool captionFits(HDC dc, HFONT font, const std::wstring& caption, UINT format, SIZE inner) {
  const HGDIOBJ previous = SelectObject(dc, font);
  RECT needed{0, 0, inner.cx, inner.cy};
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &needed, format | DT_CALCRECT);
  SelectObject(dc, previous);
  return needed.right - needed.left <= inner.cx && needed.bottom - needed.top <= inner.cy;
}

int fittingHalfPoints(FontSet& fonts, const layout::Look& look, const std::wstring& caption,
                      SIZE inner) {
  const layout::Font font = look.font.value_or(layout::kaiTi);
  const UINT format = captionFormat(look);
  const HDC dc = GetDC(nullptr);
  int size = halfPointsOf(font.pointSize);
  // A 10.5 pt label starts at 21 and tries 20, 19 and so on, stopping at 12 even if the caption
  // still does not fit there.
  while (size > smallestHalfPoints &&
         !captionFits(dc, fonts.chinese(size, font.bold), caption, format, inner)) {
    --size;
  }
  ReleaseDC(nullptr, dc);
  return size;
}

}  // namespace varnok::win32
