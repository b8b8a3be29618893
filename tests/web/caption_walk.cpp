// The description's reference search for a caption's size, for the page's tests under node: the
// size found by trying every half point downwards from the caption's own (the kept exhaustive
// fittingHalfPoints), given which sizes fit as the browser laid the caption out.
#include <emscripten/emscripten.h>

#include "ui/layout/fonts.hpp"

namespace {

int asked = 0;

}  // namespace

extern "C" {

// fits: bit (halfPoints - smallestHalfPoints) set where the caption fits at halfPoints.
EMSCRIPTEN_KEEPALIVE int varnok_walked_half_points(int ownHalfPoints, unsigned fits) {
  asked = 0;
  const varnok::layout::Font font{ownHalfPoints / 2.0};
  return varnok::layout::fittingHalfPoints(font, [fits](int halfPoints) {
    ++asked;
    return ((fits >> (halfPoints - varnok::layout::smallestHalfPoints)) & 1U) != 0;
  });
}

// How many sizes the last walk measured.
EMSCRIPTEN_KEEPALIVE int varnok_walked_sizes() {
  return asked;
}

}  // extern "C"
