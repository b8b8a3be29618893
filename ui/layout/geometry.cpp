/*
 * Converts twips and 96-dpi pixel widths to whole pixels at a given resolution.
 */
#include "geometry.hpp"

#include <algorithm>
#include <cmath>

namespace varnok::layout {
namespace {

int scaled(int twips, int dpi) {
  return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / twipsPerInch));
}

}  // namespace

Pixels toPixels(Twips twips, int dpi) {
  return {scaled(twips.left, dpi), scaled(twips.top, dpi), scaled(twips.width, dpi),
          scaled(twips.height, dpi)};
}

int scaledPixels(int pixelsAt96, int dpi) {
  // Integer division rounds down: 1 pixel at 144 dpi stays 1, and at 192 dpi becomes 2.
  return std::max(1, pixelsAt96 * dpi / standardDpi);
}

}  // namespace varnok::layout
