/*
 * Computes the background picture's size at a resolution and each ridge's outline as a base line
 * minus two sine waves, sampled into a closed polygon.
 */
#include "hills_picture.hpp"

#include <cmath>

namespace varnok::layout::hills {
namespace {

constexpr double twoPi = 6.283185307179586;

double waveAt(const Wave& wave, double x) {
  return wave.amplitude * std::sin(twoPi * x / wave.wavelength + wave.phase);
}

}  // namespace

Pixels sizeAt(int dpi) {
  constexpr int twipsPerPixel = twipsPerInch / standardDpi;
  return toPixels({0, 0, width * twipsPerPixel, height * twipsPerPixel}, dpi);
}

double outlineAt(const Ridge& ridge, double x) {
  // Subtracting the waves raises the peaks, since y grows downward from the top.
  return ridge.base - waveAt(ridge.first, x) - waveAt(ridge.second, x);
}

std::vector<Point> ridgeShape(const Ridge& ridge, double scale) {
  std::vector<Point> shape{{0, height * scale}};
  for (int x = 0; x <= width; x += sampleStep) {
    shape.push_back({x * scale, outlineAt(ridge, x) * scale});
  }
  shape.push_back({width * scale, height * scale});
  return shape;
}

}  // namespace varnok::layout::hills
