#include "fonts.hpp"

#include <array>
#include <optional>
#include <string_view>

#include "system_settings.hpp"
#include "utf16.hpp"
#include "window_controls.hpp"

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

// Whether the system gave a face under one of KaiTi's names: asked for a face it has not got,
// the font mapper gives another.
bool isKaiTi(const std::wstring& face) {
  for (const layout::Face& kaiTi : layout::faces) {
    const std::wstring name = toUtf16(kaiTi.name);
    if (kaiTi.kaiTi &&
        CompareStringOrdinal(face.c_str(), static_cast<int>(face.size()), name.c_str(),
                             static_cast<int>(name.size()), TRUE) == CSTR_EQUAL) {
      return true;
    }
  }
  return false;
}

// Whether the face asked for is a face the system has and can draw every shown character in.
bool usable(HDC dc, const layout::Face& face, const std::wstring& shown) {
  const HFONT font = createFont({toUtf16(face.name), GB2312_CHARSET},
                                layout::halfPointsOf(layout::kaiTi), false, layout::standardDpi);
  const bool named = !face.kaiTi || isKaiTi(faceOf(dc, font));
  const HGDIOBJ previous = SelectObject(dc, font);
  const bool drawable = named && hasGlyphs(dc, shown);
  SelectObject(dc, previous);
  DeleteObject(font);
  return drawable;
}

FontFace choose() {
  const std::wstring shown = toUtf16(layout::shownCharacters());
  const HDC dc = GetDC(nullptr);
  std::optional<FontFace> chosen;
  for (const layout::Face& face : layout::faces) {
    if (!chosen && usable(dc, face, shown)) {
      chosen = FontFace{toUtf16(face.name), GB2312_CHARSET};
    }
  }
  ReleaseDC(nullptr, dc);
  // The font mapper's choice for the character set, drawable or not.
  return chosen.value_or(FontFace{L"", GB2312_CHARSET});
}

SIZE needed(HDC dc, HFONT font, const std::wstring& caption, UINT format, SIZE inner) {
  const HGDIOBJ previous = SelectObject(dc, font);
  RECT frame{0, 0, inner.cx, inner.cy};
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &frame, format | DT_CALCRECT);
  SelectObject(dc, previous);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace

const FontFace& chineseFace() {
  static const FontFace face = choose();
  return face;
}

bool hasGlyphs(HDC dc, const std::wstring& text) {
  std::wstring glyphs(text.size(), L'\0');
  const auto length = static_cast<int>(text.size());
  if (GetGlyphIndicesW(dc, text.c_str(), length, reinterpret_cast<WORD*>(glyphs.data()),
                       GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
    return false;
  }
  return glyphs.find(static_cast<wchar_t>(0xFFFF)) == std::wstring::npos;
}

HFONT createFont(const FontFace& face, int halfPoints, bool bold, UINT dpi) {
  LOGFONTW font{};
  font.lfHeight = -MulDiv(halfPoints, static_cast<int>(dpi), halfPointsPerInch);
  font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = face.charset;
  font.lfOutPrecision = OUT_TT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  face.name.copy(font.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}

UINT captionFormat(const layout::Look& look) {
  const UINT lines = look.wraps ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER;
  return byAlignment(look.align, DT_LEFT, DT_CENTER, DT_RIGHT) | lines | DT_NOPREFIX;
}

bool captionFits(HDC dc, HFONT font, const std::wstring& caption, UINT format, SIZE inner) {
  const SIZE size = needed(dc, font, caption, format, inner);
  return size.cx <= inner.cx && size.cy <= inner.cy;
}

FontSet::FontSet(UINT dpi)
    : dpi_(dpi), standard_(createMessageFont(dpi)), measuring_(CreateCompatibleDC(nullptr)) {}

FontSet::~FontSet() {
  DeleteDC(measuring_);
  // Stock objects ignore DeleteObject, so the fallback needs no special case.
  DeleteObject(standard_);
  for (const auto& [size, font] : chinese_) {
    DeleteObject(font);
  }
}

HFONT FontSet::of(const layout::Control& control) {
  const std::optional<layout::Font> font = layout::fontOf(control);
  if (!font) {
    return standard_;
  }
  const int halfPoints = control.kind == layout::Kind::Label ? fittingHalfPoints(control, *font)
                                                             : layout::halfPointsOf(*font);
  return chinese(halfPoints, font->bold);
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

int FontSet::fittingHalfPoints(const layout::Control& label, const layout::Font& font) {
  const std::wstring caption = toUtf16(label.caption);
  const UINT format = captionFormat(label.look);
  const layout::Pixels frame = layout::captionFrame(label, static_cast<int>(dpi_));
  return layout::fittingHalfPoints(font, [&](int halfPoints) {
    return captionFits(measuring_, chinese(halfPoints, font.bold), caption, format,
                       {frame.width, frame.height});
  });
}

}  // namespace varnok::win32
