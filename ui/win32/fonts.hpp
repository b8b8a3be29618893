#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <utility>

#include "ui/layout/form_layout.hpp"

// The window's fonts: the face the captions, the button and the verdict are drawn in, chosen from
// the description's faces, and the fonts of one resolution, a label's at the size the description
// chooses by this file's measurement of its caption.
namespace varnok::win32 {

struct FontFace {
  std::wstring name;  // empty: whatever face the font mapper picks for the character set
  BYTE charset;
};

// Chosen once per process from the description's faces, in their order: a KaiTi face is kept
// only if GetTextFace reports a KaiTi name for it, any face only if it has a glyph for every
// character the window shows; the last resort is the font mapper's choice for GB2312.
const FontFace& chineseFace();

// Whether the face selected into dc has a glyph for every character of text.
bool hasGlyphs(HDC dc, const std::wstring& text);

// A font of face at halfPoints / 2 points for a window at dpi dots per inch.
HFONT createFont(const FontFace& face, int halfPoints, bool bold, UINT dpi);

// How DrawText lays out a label's caption: its alignment, centred vertically on one line, or
// broken into lines for a label that wraps.
UINT captionFormat(const layout::Look& look);

// Whether caption, in font, stays inside a frame of inner pixels when drawn in format.
bool captionFits(HDC dc, HFONT font, const std::wstring& caption, UINT format, SIZE inner);

// The fonts of the window at one resolution, made on first use and deleted together; on a change
// of resolution the window makes a new set, hands its fonts to the controls, then drops the old.
class FontSet {
 public:
  explicit FontSet(UINT dpi);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  UINT dpi() const { return dpi_; }

  // The font the control is drawn in: for a label, its KaiTi font at the size at which its caption
  // fits; for the button and the verdict, their KaiTi font; else the window's default font,
  // Windows' message font at this resolution.
  HFONT of(const layout::Control& control);

 private:
  HFONT chinese(int halfPoints, bool bold);
  int fittingHalfPoints(const layout::Control& label, const layout::Font& font);

  UINT dpi_;
  HFONT standard_;
  HDC measuring_;
  std::map<std::pair<int, bool>, HFONT> chinese_;
};

}  // namespace varnok::win32
