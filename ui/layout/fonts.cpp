#include "fonts.hpp"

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

int halfPointsOf(const Font& font) {
  return static_cast<int>(std::lround(font.pointSize * 2));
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
