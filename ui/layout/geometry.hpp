#pragma once

// Places on Form1: twips as the description gives them, whole pixels as a window draws them.
namespace varnok::layout {

// A place in the client area in twips: 1/1440 inch, so 15 twips make a pixel at 96 dpi.
struct Twips {
  int left;
  int top;
  int width;
  int height;

  bool operator==(const Twips&) const = default;
};

// The same place in whole pixels at some resolution.
struct Pixels {
  int left;
  int top;
  int width;
  int height;

  bool operator==(const Pixels&) const = default;
};

inline constexpr int twipsPerInch = 1440;
inline constexpr int standardDpi = 96;

// Twips to whole pixels at dpi dots per inch, each edge and size rounded to nearest, halves away
// from zero.
Pixels toPixels(Twips twips, int dpi = standardDpi);

// A width of whole pixels at 96 dpi (a border, a line) at dpi: scaled, then rounded down to whole
// pixels but never below one, as browsers draw a CSS border under zoom and as Windows draws its
// own one-pixel borders: one pixel at 120 and 144 dpi, two at 192.
int scaledPixels(int pixelsAt96, int dpi);

}  // namespace varnok::layout
