/*
 * Makes GB2312 fonts at a given dpi. FontSet hands out one font per plan and caches it. GdiAnswers
 * answers the layout's questions about faces and caption sizes on a memory DC, using fonts from
 * that same set, so a caption is measured in exactly the font it is later drawn in.
 */
#include "fonts.hpp"

#include <array>

#include "planned_drawing.hpp"
#include "system_settings.hpp"
#include "utf16.hpp"

namespace varnok::win32 {
namespace {

// Half points per inch: the font heights below are in half points so that 10.5 pt is exact.
constexpr int halfPointsPerInch = 144;

std::wstring faceOf(HDC dc, HFONT font) {
  const HGDIOBJ previous = SelectObject(dc, font);
  std::array<wchar_t, LF_FACESIZE> got{};
  GetTextFaceW(dc, static_cast<int>(got.size()), got.data());
  SelectObject(dc, previous);
  return got.data();
}

// Ordinal comparison that ignores case, without locale rules.
bool sameName(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

bool hasGlyphs(HDC dc, const std::wstring& text) {
  std::wstring glyphs(text.size(), L'\0');
  const auto length = static_cast<int>(text.size());
  if (GetGlyphIndicesW(dc, text.c_str(), length, reinterpret_cast<WORD*>(glyphs.data()),
                       GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
    return false;
  }
  // GGI_MARK_NONEXISTING_GLYPHS writes 0xFFFF for each character the font lacks, so a single
  // missing glyph makes the answer false.
  return glyphs.find(static_cast<wchar_t>(0xFFFF)) == std::wstring::npos;
}

HFONT createFont(std::string_view face, int halfPoints, bool bold, UINT dpi) {
  LOGFONTW font{};
  // A negative height asks for the character height. 21 half points at 96 dpi is 21 * 96 / 144 =
  // 14 pixels, and at 144 dpi it is 21.
  font.lfHeight = -MulDiv(halfPoints, static_cast<int>(dpi), halfPointsPerInch);
  font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = GB2312_CHARSET;
  font.lfOutPrecision = OUT_TT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  // Copies at most 31 characters; the zero-initialised LOGFONTW supplies the terminator.
  toUtf16(face).copy(font.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}

FontSet::FontSet(UINT dpi) : dpi_(dpi), message_(createMessageFont(dpi)) {}

FontSet::~FontSet() {
  // Stock objects ignore DeleteObject, so the message font's fallback needs no special case.
  DeleteObject(message_);
  for (const auto& [key, font] : chinese_) {
    DeleteObject(font);
  }
}

HFONT FontSet::of(const layout::FontPlan& font) {
  if (font.typeface == layout::Typeface::SystemMessage) {
    return message_;
  }
  // The map keeps the face name as a view, so the string it points to must outlive the set.
  const auto key = std::make_tuple(font.face, font.halfPoints, font.bold);
  // try_emplace finds or reserves the slot in one lookup, and the font is created only the first
  // time a key is seen.
  auto [made, added] = chinese_.try_emplace(key, nullptr);
  if (added) {
    made->second = createFont(font.face, font.halfPoints, font.bold, dpi_);
  }
  return made->second;
}

GdiAnswers::GdiAnswers(FontSet& fonts) : fonts_(fonts), dc_(CreateCompatibleDC(nullptr)) {}

GdiAnswers::~GdiAnswers() {
  DeleteDC(dc_);
}

bool GdiAnswers::draws(const layout::Face& face, std::string_view characters) {
  // The face at the size every caption starts from: what the system gives does not depend on it.
  const HFONT font =
      createFont(face.name, layout::halfPointsOf(layout::kaiTi), false, fonts_.dpi());
  // Only KaiTi faces must be reported under the asked name; any other face is accepted as whatever
  // the mapper gives.
  const bool named = !face.kaiTi || sameName(faceOf(dc_, font), toUtf16(face.name));
  const HGDIOBJ previous = SelectObject(dc_, font);
  const bool drawable = named && hasGlyphs(dc_, toUtf16(characters));
  SelectObject(dc_, previous);
  DeleteObject(font);
  return drawable;
}

layout::Extent GdiAnswers::captionExtent(const layout::Control& label, const layout::FontPlan& font,
                                         int wrapWidth) {
  const std::wstring caption = toUtf16(label.caption);
  const auto length = static_cast<int>(caption.size());
  const HGDIOBJ previous = SelectObject(dc_, fonts_.of(font));
  SIZE size{};
  // A wrap width of 0 stands for a single line.
  if (wrapWidth == 0) {
    // One line takes the text's extent, as DrawText lays it out, without DrawText's work of
    // breaking lines.
    GetTextExtentPoint32W(dc_, caption.c_str(), length, &size);
  } else {
    RECT box{0, 0, wrapWidth, 0};
    // With DT_CALCRECT the width stays at wrapWidth and the height grows to fit the lines the
    // caption breaks into.
    DrawTextW(dc_, caption.c_str(), length, &box, captionLines(true) | DT_CALCRECT);
    size = {box.right - box.left, box.bottom - box.top};
  }
  SelectObject(dc_, previous);
  return {static_cast<double>(size.cx), static_cast<double>(size.cy)};
}

}  // namespace varnok::win32
