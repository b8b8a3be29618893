#pragma once

#include <windows.h>

#include <string>

#include "font_set.hpp"
#include "ui/layout/form_layout.hpp"

namespace varnok::win32 {

// How DrawText lays out a label's caption: its alignment, centred vertically on one line, or
// broken into lines for a label that wraps.
UINT captionFormat(const layout::Look& look);

// Whether caption, in font, stays inside a frame of inner pixels when drawn in format.
bool captionFits(HDC dc, HFONT font, const std::wstring& caption, UINT format, SIZE inner);

// The label's own size in half points, or the largest half-point size below it at which its
// caption fits inside inner pixels; 6 pt at the least, below which it could not be read.
int fittingHalfPoints(FontSet& fonts, const layout::Look& look, const std::wstring& caption,
                      SIZE inner);

}  // namespace varnok::win32
