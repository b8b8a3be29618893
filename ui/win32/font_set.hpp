#pragma once

#include <windows.h>

#include <map>
#include <utility>

#include "chinese_font.hpp"

namespace varnok::win32 {

// The fonts of the window at one resolution, made on first use and deleted together; on a change
// of resolution the window makes a new set, hands its fonts to the controls, then drops the old.
class FontSet {
 public:
  explicit FontSet(UINT dpi);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  UINT dpi() const { return dpi_; }
  // The Chinese face at halfPoints / 2 points.
  HFONT chinese(int halfPoints, bool bold = false);
  // The window's default font, Windows' message font at this resolution, for the ordinary text
  // boxes and the option buttons.
  HFONT standard() const { return standard_; }

 private:
  UINT dpi_;
  HFONT standard_;
  std::map<std::pair<int, bool>, HFONT> chinese_;
};

// A point size as whole half points: 10.5 pt is 21.
int halfPointsOf(double pointSize);

}  // namespace varnok::win32
