/*
 * Keeps the fonts of one resolution. The message font is made when the set is built, the Chinese
 * fonts on first request and cached by half points and weight. The destructor deletes them all.
 */
#include "font_set.hpp"

#include <cmath>

namespace varnok::win32 {
namespace {

HFONT messageFont(UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi) ==
      FALSE) {
    // When the metrics cannot be read for this dpi, the stock GUI font stands in.
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  }
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

}  // namespace

FontSet::FontSet(UINT dpi) : dpi_(dpi), standard_(messageFont(dpi)) {}

FontSet::~FontSet() {
  // Stock objects ignore DeleteObject, so the fallback needs no special case.
  DeleteObject(standard_);
  for (const auto& [size, font] : chinese_) {
    DeleteObject(font);
  }
}

HFONT FontSet::chinese(int halfPoints, bool bold) {
  const auto key = std::make_pair(halfPoints, bold);
  const auto found = chinese_.find(key);
  if (found != chinese_.end()) {
    return found->second;
  }
  const HFONT font = createFont(chineseFace(), halfPoints, bold, dpi_);
  chinese_.emplace(key, font);
  return font;
}

int halfPointsOf(double pointSize) {
  // Rounded rather than truncated: 10.5 gives 21, and 10.49 also gives 21.
  return static_cast<int>(std::lround(pointSize * 2));
}

}  // namespace varnok::win32
