#include "hills_picture.hpp"

#include <cmath>

namespace varnok::layout::hills {
namespace {

constexpr double twoPi = 6.283185307179586;

double waveAt(const Wave& wave, double x) {
  return wave.amplitude * std::sin(twoPi * x / wave.wavelength + wave.phase);
}

}  // namespace

double outlineAt(const Ridge& ridge, double x) {
  return ridge.base - waveAt(ridge.first, x) - waveAt(ridge.second, x);
}

}  // namespace varnok::layout::hills
