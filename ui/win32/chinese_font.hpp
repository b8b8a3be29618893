#pragma once

#include <windows.h>

#include <string>

// The face in which the labels, the button and the verdict are drawn: KaiTi ("楷体_GB2312" with
// the GB2312 character set) where the system has it, else the system's Chinese UI font, so that
// no caption is drawn as boxes.
namespace varnok::win32 {

struct FontFace {
  std::wstring name;  // empty: whatever face the font mapper picks for the character set
  BYTE charset;
};

// Chosen once per process: each candidate is created and kept only if GetTextFace reports the
// face that was asked for (or another name of KaiTi) and the face has a glyph for every character
// of the captions, the verdicts and the messages.
const FontFace& chineseFace();

// Whether the face selected into dc has a glyph for every character of text.
bool hasGlyphs(HDC dc, const std::wstring& text);

// A font of face at halfPoints / 2 points for a window at dpi dots per inch.
HFONT createFont(const FontFace& face, int halfPoints, bool bold, UINT dpi);

}  // namespace varnok::win32
