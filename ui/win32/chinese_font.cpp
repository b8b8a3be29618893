#include "chinese_font.hpp"

#include <array>
#include <cwchar>
#include <string_view>

#include "ui/core/texts.hpp"
#include "ui/layout/form_layout.hpp"
#include "utf16.hpp"

namespace varnok::win32 {
namespace {

// Half points per inch: the font heights below are in half points so that 10.5 pt is exact.
constexpr int halfPointsPerInch = 144;

// KaiTi under its names: the face of old Chinese Windows, its English and Chinese names on newer
// ones, and the Arphic face that Wine maps it to on Debian.
constexpr std::array<std::wstring_view, 4> kaiTiNames{L"楷体_GB2312", L"KaiTi", L"楷体",
                                                      L"AR PL UKai CN"};

// Tried in turn after KaiTi: the Chinese UI fonts of Windows, then whatever face the font mapper
// picks for the GB2312 character set.
constexpr std::array<std::wstring_view, 3> otherFaces{L"Microsoft YaHei UI", L"SimSun", L""};

// Every Chinese character the window can show.
std::wstring everyText() {
  std::string all;
  for (const layout::Control& control : layout::controls()) {
    all += control.caption;
  }
  for (std::string_view text :
       {texts::stiffnessAcceptable, texts::stiffnessNotAcceptable, texts::inputError,
        texts::supportRatioOutOfRange, texts::aspectRatioOutOfRange}) {
    all += text;
  }
  return toUtf16(all);
}

std::wstring faceOf(HDC dc, HFONT font) {
  const HGDIOBJ previous = SelectObject(dc, font);
  std::array<wchar_t, LF_FACESIZE> got{};
  GetTextFaceW(dc, static_cast<int>(got.size()), got.data());
  SelectObject(dc, previous);
  return got.data();
}

bool isKaiTi(std::wstring_view face) {
  for (std::wstring_view name : kaiTiNames) {
    if (CompareStringOrdinal(face.data(), static_cast<int>(face.size()), name.data(),
                             static_cast<int>(name.size()), TRUE) == CSTR_EQUAL) {
      return true;
    }
  }
  return false;
}

// Whether the face asked for is the face the system gives and can draw every text.
bool usable(HDC dc, const FontFace& face, bool mustBeKaiTi) {
  const HFONT font = createFont(face, 21, false, layout::standardDpi);
  const bool named = !mustBeKaiTi || isKaiTi(faceOf(dc, font));
  const HGDIOBJ previous = SelectObject(dc, font);
  const bool drawable = named && hasGlyphs(dc, everyText());
  SelectObject(dc, previous);
  DeleteObject(font);
  return drawable;
}

FontFace choose() {
  const HDC dc = GetDC(nullptr);
  FontFace chosen{L"", GB2312_CHARSET};
  bool found = false;
  for (std::wstring_view name : kaiTiNames) {
    chosen.name = name;
    if ((found = usable(dc, chosen, true))) {
      break;
    }
  }
  for (std::size_t i = 0; !found && i < otherFaces.size(); ++i) {
    chosen.name = otherFaces[i];
    found = usable(dc, chosen, false);
  }
  ReleaseDC(nullptr, dc);
  return chosen;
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

}  // namespace varnok::win32
