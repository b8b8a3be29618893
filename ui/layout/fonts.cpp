#include "fonts.hpp"

#include <algorithm>
#include <cmath>

#include "form_layout.hpp"
#include "ui/core/number_text.hpp"
#include "ui/core/texts.hpp"

namespace varnok::layout {
namespace {

// The length of the UTF-8 character that starts with this byte.
std::size_t characterLength(unsigned char first) {
  if (first < 0x80) {
    return 1;
  }
  if (first < 0xE0) {
    return 2;
  }
  return first < 0xF0 ? 3 : 4;
}

void addCharacters(std::string& set, std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view character =
        text.substr(at, characterLength(static_cast<unsigned char>(text[at])));
    if (set.find(character) == std::string::npos) {
      set += character;
    }
    at += character.size();
  }
}

}  // namespace

std::string shownCharacters() {
  std::string set;
  for (const Control& control : controls()) {
    addCharacters(set, control.caption);
    addCharacters(set, control.text);
  }
  for (std::string_view text : texts::shownByRuns) {
    addCharacters(set, text);
  }
  // Numbers, with either decimal separator: the verdict's limit is drawn in KaiTi.
  addCharacters(set, numberCharacters);
  addCharacters(set, ".,");
  return set;
}

std::optional<Face> chooseFace(
    const std::function<bool(const Face& face, std::string_view characters)>& draws) {
  const std::string shown = shownCharacters();
  for (const Face& face : faces) {
    if (draws(face, shown)) {
      return face;
    }
  }
  return std::nullopt;
}

int halfPointsOf(const Font& font) {
  return static_cast<int>(std::lround(font.pointSize * 2));
}

bool fitsInside(Extent extent, const Pixels& frame) {
  return extent.width <= frame.width && extent.height <= frame.height;
}

namespace {

// The largest size below own at which a caption that takes extent at own would fit frame, if its
// box shrank in proportion to its size. A caption broken into lines loses lines as it shrinks, so
// the box's area, not one side, is what shrinks with the square of the size.
int estimatedHalfPoints(int own, Extent extent, const Pixels& frame, bool wraps) {
  double scale = std::min(frame.width / extent.width, frame.height / extent.height);
  if (wraps) {
    scale =
        std::sqrt(frame.width * static_cast<double>(frame.height) / (extent.width * extent.height));
  }
  const double estimate = std::floor(own * scale);
  return static_cast<int>(std::clamp(estimate, double{smallestHalfPoints}, own - 1.0));
}

}  // namespace

int fittingHalfPoints(const Font& font, const Pixels& frame, bool wraps,
                      const std::function<Extent(int halfPoints)>& measure) {
  const int own = halfPointsOf(font);
  if (own <= smallestHalfPoints) {
    return own;
  }
  const Extent atOwn = measure(own);
  if (fitsInside(atOwn, frame)) {
    return own;
  }
  const auto fits = [&](int halfPoints) { return fitsInside(measure(halfPoints), frame); };
  int size = estimatedHalfPoints(own, atOwn, frame, wraps);
  if (size == smallestHalfPoints || fits(size)) {
    while (size + 1 < own && fits(size + 1)) {
      ++size;
    }
    return size;
  }
  --size;
  while (size > smallestHalfPoints && !fits(size)) {
    --size;
  }
  return size;
}

int fittingHalfPoints(const Font& font, const std::function<bool(int halfPoints)>& fits) {
  const int own = halfPointsOf(font);
  if (own <= smallestHalfPoints || fits(own)) {
    return own;
  }
  int size = own - 1;
  while (size > smallestHalfPoints && !fits(size)) {
    --size;
  }
  return size;
}

}  // namespace varnok::layout
