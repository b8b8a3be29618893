#pragma once

#include <windows.h>

#include <vector>

namespace varnok::testing {

// The colours of a rectangle of pixels, as a window drew them: taken from the screen, or from a
// window printing itself into a bitmap.
class Bitmap {
 public:
  // What the screen shows in area, given in screen coordinates.
  static Bitmap ofScreen(const RECT& area);
  // The client area of window as it paints itself for WM_PRINTCLIENT, the screen aside.
  static Bitmap printed(HWND window);

  int width() const { return width_; }
  int height() const { return height_; }
  COLORREF at(int x, int y) const;

  bool operator==(const Bitmap& other) const;

 private:
  Bitmap(int width, int height) : width_(width), height_(height) {}
  // Copies what draw paints into a bitmap of this size.
  template <typename Draw>
  void fill(const Draw& draw);

  int width_;
  int height_;
  std::vector<RGBQUAD> pixels_;
};

}  // namespace varnok::testing
