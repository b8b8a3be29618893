#pragma once

#include <array>
#include <vector>

#include "colours.hpp"
#include "geometry.hpp"

// The window's background: blue hills under a pale sky, 800 x 600 pixels, drawn from the
// upper-left corner of the client area and cut off where the window ends. Described here as shapes
// and colours so that every window paints the same picture with its own toolkit.
//
// Its pixels are pixels at 96 dpi, like the twips of every control: at another resolution the
// picture is painted larger with the window (1200 x 900 pixels at 144 dpi), from its shapes so
// that it stays sharp, and covers the client area at every scale as it does at 96 dpi.
namespace varnok::layout::hills {

using layout::Rgb;

// A colour at a fraction of a vertical gradient, 0 at its top and 1 at its bottom.
struct Stop {
  double at;
  Rgb colour;
};

struct Wave {
  double amplitude;   // pixels
  double wavelength;  // pixels
  double phase;       // radians
};

// One ridge: the sum of two waves above a base line, filled down to the bottom edge with a
// vertical gradient from its highest possible point to the bottom.
struct Ridge {
  double base;  // pixels from the top
  Wave first;
  Wave second;
  Rgb top;
  Rgb bottom;
};

inline constexpr int width = 800;
inline constexpr int height = 600;

// How much larger than at 96 dpi the picture is painted at dpi: 1.5 at 144 dpi.
constexpr double scaleAt(int dpi) {
  return static_cast<double>(dpi) / standardDpi;
}

// The picture's size in whole pixels at dpi.
Pixels sizeAt(int dpi);

struct Point {
  double x;
  double y;
};

// A ridge's outline is sampled at x = 0, sampleStep, 2 sampleStep, ... width and joined by
// straight lines; the shape closes through the bottom corners of the picture.
inline constexpr int sampleStep = 4;

// The sky's gradient over the whole height of the picture.
inline constexpr std::array<Stop, 3> sky{{
    {0, {94, 150, 214}},
    {0.45, {200, 222, 244}},
    {1, {236, 244, 252}},
}};

// From the farthest, palest ridge to the nearest, darkest one.
inline constexpr std::array<Ridge, 4> ridges{{
    {250, {40, 520, 0.6}, {14, 170, 1.9}, {170, 196, 226}, {150, 180, 216}},
    {320, {48, 430, 2.2}, {18, 150, 0.3}, {120, 158, 206}, {98, 140, 196}},
    {410, {52, 600, 4.1}, {16, 210, 2.8}, {72, 116, 178}, {52, 96, 160}},
    {500, {44, 380, 1.3}, {12, 130, 5.0}, {34, 72, 136}, {22, 52, 110}},
}};

// The ridge's outline at x, in pixels from the top.
double outlineAt(const Ridge& ridge, double x);

// The ridge as a closed shape, scale times the picture's pixels: from the bottom left corner up
// to its outline sampled every sampleStep pixels, along it to the right edge and down to the
// bottom right corner.
std::vector<Point> ridgeShape(const Ridge& ridge, double scale = 1);

// The top of the ridge's gradient: the highest its outline can reach.
inline constexpr double gradientTop(const Ridge& ridge) {
  return ridge.base - ridge.first.amplitude - ridge.second.amplitude;
}

}  // namespace varnok::layout::hills
