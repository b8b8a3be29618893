#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "geometry.hpp"

// The fonts of Form1's captions, free of any toolkit: which face each window asks for and in which
// order it falls back, which characters that face must draw, and at which size a caption that is
// too wide for its label is set. Each window only measures: a caption in a face at a size.
namespace varnok::layout {

// KaiTi (GB2312 character set 134) at this size in points; a control without one uses the
// window's default font, as the ordinary text boxes do.
struct Font {
  double pointSize;
  bool bold = false;  // bold is weight 700, regular 400
};

inline constexpr Font kaiTi{10.5};

// A face name to ask for, and whether it is a KaiTi face or only a face that draws Chinese.
struct Face {
  std::string_view name;
  bool kaiTi;
};

// The faces to try, in order: the KaiTi of old Chinese Windows, under whose name every Font is
// asked for, KaiTi's English and Chinese names on newer Windows, macOS's and Debian's
// (fonts-arphic-ukai, which Wine uses too); then the Chinese UI fonts of Windows, so that no
// caption is drawn as boxes where KaiTi is missing.
inline constexpr std::array<Face, 7> faces{{
    {"楷体_GB2312", true},
    {"KaiTi", true},
    {"楷体", true},
    {"STKaiti", true},
    {"AR PL UKai CN", true},
    {"Microsoft YaHei UI", false},
    {"SimSun", false},
}};

// The face that every Font names.
inline constexpr std::string_view kaiTiFace = faces.front().name;

// The first face of faces that the window has and that draws every character of shownCharacters();
// none where no face does, and the window then takes its toolkit's own choice for Chinese text.
// draws(face, characters) is the window's answer; a KaiTi face counts only where the window gives
// that very face, not another in its place.
std::optional<Face> chooseFace(
    const std::function<bool(const Face& face, std::string_view characters)>& draws);

// Every character the captions, the verdicts, the messages and the numbers can show, each once,
// in the order they first appear; UTF-8. A face is usable only if it draws all of them.
std::string shownCharacters();

// Sizes are whole half points, so that 10.5 pt is exact: 21 half points.
int halfPointsOf(const Font& font);

// Below 6 pt a caption could no longer be read.
inline constexpr int smallestHalfPoints = 12;

// The box a caption takes when laid out, in the pixels the window draws in.
struct Extent {
  double width;
  double height;
};

// Whether a caption laid out in extent stays inside frame.
bool fitsInside(Extent extent, const Pixels& frame);

// The size a label's caption is set in: the font's own, if the caption fits its frame at that size,
// else the largest half-point size below it at which it fits, and never below 6 pt (the caption is
// then cut off). measure(halfPoints) is the window's measurement: the box the caption takes in its
// face at that size, laid out as the label lays it out: on one line, or, where wraps, broken into
// lines no wider than the frame.
//
// A caption's width grows in proportion to its size, give or take the rounding of each
// character's advance: from its width at its own size the largest size that fits is estimated and
// measured, with the size one half point above it. Only where the estimate was wrong does the
// search walk on, half a point at a time; it finds what trying every size downwards would find.
int fittingHalfPoints(const Font& font, const Pixels& frame, bool wraps,
                      const std::function<Extent(int halfPoints)>& measure);

// The size found by trying every half point downwards from the font's own: fits(halfPoints) says
// whether the caption stays inside its frame at that size.
int fittingHalfPoints(const Font& font, const std::function<bool(int halfPoints)>& fits);

}  // namespace varnok::layout
