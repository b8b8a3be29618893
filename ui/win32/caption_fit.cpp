#include "caption_fit.hpp"

#include <algorithm>

#include "control_styles.hpp"

namespace varnok::win32 {
namespace {

constexpr int smallestHalfPoints = 12;

}  // namespace

UINT captionFormat(const layout::Look& look) {
  const UINT lines = look.wraps ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER;
  return byAlignment(look.align, DT_LEFT, DT_CENTER, DT_RIGHT) | lines | DT_NOPREFIX;
}

namespace {

SIZE needed(HDC dc, HFONT font, const std::wstring& caption, UINT format, SIZE inner) {
  const HGDIOBJ previous = SelectObject(dc, font);
  RECT frame{0, 0, inner.cx, inner.cy};
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &frame, format | DT_CALCRECT);
  SelectObject(dc, previous);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

bool within(SIZE size, SIZE inner) {
  return size.cx <= inner.cx && size.cy <= inner.cy;
}

}  // namespace

bool captionFits(HDC dc, HFONT font, const std::wstring& caption, UINT format, SIZE inner) {
  return within(needed(dc, font, caption, format, inner), inner);
}

int fittingHalfPoints(FontSet& fonts, const layout::Look& look, const std::wstring& caption,
                      SIZE inner) {
  const layout::Font font = look.font.value_or(layout::kaiTi);
  const UINT format = captionFormat(look);
  const HDC dc = fonts.measuring();
  int size = halfPointsOf(font.pointSize);
  const SIZE full = needed(dc, fonts.chinese(size, font.bold), caption, format, inner);
  if (within(full, inner)) {
    return size;
  }
  // A line's width grows with the size of its font: start from the size at which it would just
  // fit, so that only a size or two are made and measured.
  if (!look.wraps && full.cx > inner.cx) {
    size = std::min(size - 1, static_cast<int>(size * inner.cx / full.cx) + 1);
  } else {
    --size;
  }
  size = std::max(size, smallestHalfPoints);
  while (size > smallestHalfPoints &&
         !captionFits(dc, fonts.chinese(size, font.bold), caption, format, inner)) {
    --size;
  }
  return size;
}

}  // namespace varnok::win32
