#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "ui/layout/form_plan.hpp"

// The window's fonts, and its answers to what the description asks before planning Form1: which
// faces the system has and draws every character in, and how large a caption comes out, measured
// with the very fonts the labels are then drawn in.
namespace varnok::win32 {

// Whether the font selected into dc has a glyph for every character of text.
bool hasGlyphs(HDC dc, const std::wstring& text);

// A font of face at halfPoints / 2 points for a window at dpi dots per inch, in the character set
// of Chinese text; an empty face leaves the face to the font mapper. Delete it with DeleteObject.
HFONT createFont(std::string_view face, int halfPoints, bool bold, UINT dpi);

// The fonts of the window at one resolution, made on first use and deleted together; on a change
// of resolution the window makes a new set, hands its fonts to the controls, then drops the old.
class FontSet {
 public:
  explicit FontSet(UINT dpi);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  UINT dpi() const { return dpi_; }

  // The font a plan names: Windows' message font at this resolution, or the chosen face at the
  // plan's size.
  HFONT of(const layout::FontPlan& font);

 private:
  UINT dpi_;
  HFONT message_;
  std::map<std::tuple<std::string_view, int, bool>, HFONT> chinese_;
};

// What GDI answers, at the resolution of fonts, in the fonts of that set.
class GdiAnswers : public layout::WindowQuestions {
 public:
  explicit GdiAnswers(FontSet& fonts);
  ~GdiAnswers() override;
  GdiAnswers(const GdiAnswers&) = delete;
  GdiAnswers& operator=(const GdiAnswers&) = delete;

  // The font mapper gives another face for one the system lacks: a KaiTi face counts only where
  // GetTextFace reports the very name asked for.
  bool draws(const layout::Face& face, std::string_view characters) override;
  // One line as GetTextExtentPoint32 lays it out, lines broken as DrawText breaks them.
  layout::Extent captionExtent(const layout::Control& label, const layout::FontPlan& font,
                               int wrapWidth) override;

 private:
  FontSet& fonts_;
  HDC dc_;
};

}  // namespace varnok::win32
