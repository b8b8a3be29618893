/*
 * Paints the blue hills once per resolution into an off-screen bitmap: the sky in gradient bands,
 * then each ridge as a gradient clipped to its polygon. The bitmap holds only the smaller of the
 * shown and full sizes. paint copies the part of the picture an area needs and fills the client
 * area beyond the full picture with the button face. backgroundOf gives controls a pattern brush
 * aligned to the client area, or the plain face when they reach past the picture. covers tells the
 * window whether the picture is still large enough after a resize.
 */
#include "hills_background.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "planned_drawing.hpp"
#include "startup_trace.hpp"
#include "ui/layout/hills_picture.hpp"

namespace varnok::win32 {
namespace {

namespace hills = layout::hills;

// A channel of 0xFF becomes 0xFF00.
TRIVERTEX vertex(LONG x, LONG y, hills::Rgb colour) {
  // TRIVERTEX takes 16-bit channels.
  return {x,
          y,
          static_cast<COLOR16>(colour.red << 8),
          static_cast<COLOR16>(colour.green << 8),
          static_cast<COLOR16>(colour.blue << 8),
          0};
}

LONG rounded(double pixels) {
  return static_cast<LONG>(std::lround(pixels));
}

// A vertical gradient from top to bottom across the whole width.
void fillGradient(HDC dc, LONG width, LONG top, LONG bottom, hills::Rgb from, hills::Rgb to) {
  TRIVERTEX corners[2] = {vertex(0, top, from), vertex(width, bottom, to)};
  // Indices into corners: vertex 0 is the top-left corner, vertex 1 the bottom-right.
  GRADIENT_RECT rect{0, 1};
  GradientFill(dc, corners, 2, &rect, 1, GRADIENT_FILL_RECT_V);
}

void paintSky(HDC dc, SIZE size) {
  // Each pair of neighbouring stops makes one band. With stops at 0 and 0.5 on a 400-pixel-high
  // picture, the first band fills 0 to 200.
  for (std::size_t i = 1; i < hills::sky.size(); ++i) {
    fillGradient(dc, size.cx, rounded(hills::sky[i - 1].at * size.cy),
                 rounded(hills::sky[i].at * size.cy), hills::sky[i - 1].colour,
                 hills::sky[i].colour);
  }
}

// The ridge's shape at the picture's scale, filled with its gradient.
void paintRidge(HDC dc, const hills::Ridge& ridge, double scale, SIZE size) {
  std::vector<POINT> shape;
  for (const hills::Point& point : hills::ridgeShape(ridge, scale)) {
    shape.push_back({rounded(point.x), rounded(point.y)});
  }
  const HRGN region = CreatePolygonRgn(shape.data(), static_cast<int>(shape.size()), WINDING);
  // The clip limits the gradient to the inside of the ridge, and it is cleared again before the
  // next ridge is drawn.
  SelectClipRgn(dc, region);
  fillGradient(dc, size.cx, rounded(hills::gradientTop(ridge) * scale), size.cy, ridge.top,
               ridge.bottom);
  SelectClipRgn(dc, nullptr);
  DeleteObject(region);
}

}  // namespace

HillsPicture::HillsPicture(UINT dpi, SIZE shown) : dpi_(dpi) {
  const layout::Pixels full = hills::sizeAt(static_cast<int>(dpi));
  full_ = {full.width, full.height};
  // Say shown is 400 x 300 and full_ is 525 x 513: the bitmap is 400 x 300.
  size_ = {std::min(shown.cx, full_.cx), std::min(shown.cy, full_.cy)};
  const HDC screen = GetDC(nullptr);
  dc_ = CreateCompatibleDC(screen);
  bitmap_ = CreateCompatibleBitmap(screen, size_.cx, size_.cy);
  ReleaseDC(nullptr, screen);
  previous_ = SelectObject(dc_, bitmap_);
  // The shapes at the whole picture's scale; the bitmap keeps the part it has room for.
  paintSky(dc_, full_);
  for (const hills::Ridge& ridge : hills::ridges) {
    paintRidge(dc_, ridge, hills::scaleAt(static_cast<int>(dpi)), full_);
  }
  pattern_ = CreatePatternBrush(bitmap_);
  markStartup("picture painted");
}

bool HillsPicture::covers(SIZE shown) const {
  // True only when the bitmap is at least as large as the new shown size, limited to full_, in
  // both directions.
  return size_.cx >= std::min(shown.cx, full_.cx) && size_.cy >= std::min(shown.cy, full_.cy);
}

HillsPicture::~HillsPicture() {
  DeleteObject(pattern_);
  // The bitmap is selected out of dc_ before it is deleted.
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

void HillsPicture::paint(HDC dc, const RECT& area, POINT origin) const {
  const RECT picture{0, 0, size_.cx, size_.cy};
  RECT shown{};
  if (IntersectRect(&shown, &area, &picture) != FALSE) {
    // area is in client coordinates and origin is the target DC's offset: an area starting at x
    // 100 with origin x 100 is drawn at x 0.
    BitBlt(dc, shown.left - origin.x, shown.top - origin.y, shown.right - shown.left,
           shown.bottom - shown.top, dc_, shown.left, shown.top, SRCCOPY);
  }
  // Beyond the picture: the two bands to its right and below it, clipped to the area.
  const HBRUSH face = brushOf(layout::buttonFace);
  const RECT right{full_.cx, area.top, area.right, area.bottom};
  const RECT below{area.left, full_.cy, area.right, area.bottom};
  for (const RECT& band : {right, below}) {
    RECT part{};
    if (IntersectRect(&part, &band, &area) != FALSE) {
      OffsetRect(&part, -origin.x, -origin.y);
      FillRect(dc, &part, face);
    }
  }
}

HBRUSH HillsPicture::backgroundOf(HDC dc, const RECT& area) const {
  // Any area reaching past the full picture gets the plain button face instead of a partial
  // pattern.
  if (area.right > full_.cx || area.bottom > full_.cy) {
    return brushOf(layout::buttonFace);
  }
  // The pattern starts at the client area's corner, not the control's.
  SetBrushOrgEx(dc, -area.left, -area.top, nullptr);
  return pattern_;
}

}  // namespace varnok::win32
