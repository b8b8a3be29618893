/*
 * Paints the background picture once into an off-screen bitmap and serves it from there. The sky
 * goes first, as stacked vertical gradients between its stops; then each ridge, in the order
 * given, as a gradient clipped to the polygon under its sampled outline, so later ridges cover
 * earlier ones. The constructor does all the drawing and keeps the bitmap selected into a memory
 * device context, with a pattern brush made from it. paint copies the part an area needs and fills
 * the rest with the button face; backgroundOf hands out the pattern brush, aligned to the client
 * corner.
 */
#include "hills_painter.hpp"

#include <cmath>
#include <vector>

#include "ui/layout/hills_picture.hpp"

namespace varnok::win32 {
namespace {

namespace hills = layout::hills;

// The shift puts each channel in the high byte of its 16 bits: 128 becomes 32768.
TRIVERTEX vertex(int x, int y, hills::Rgb colour) {
  // TRIVERTEX takes 16-bit channels.
  return {x,
          y,
          static_cast<COLOR16>(colour.red << 8),
          static_cast<COLOR16>(colour.green << 8),
          static_cast<COLOR16>(colour.blue << 8),
          0};
}

int pixelsAt(double fraction) {
  return static_cast<int>(std::lround(fraction * hills::height));
}

// A vertical gradient from top to bottom across the whole width.
void fillGradient(HDC dc, int top, int bottom, hills::Rgb from, hills::Rgb to) {
  TRIVERTEX corners[2] = {vertex(0, top, from), vertex(hills::width, bottom, to)};
  // Vertex 0 is the upper-left corner and vertex 1 the lower-right; the V mode blends from the top
  // colour to the bottom one.
  GRADIENT_RECT rect{0, 1};
  GradientFill(dc, corners, 2, &rect, 1, GRADIENT_FILL_RECT_V);
}

void paintSky(HDC dc) {
  // Each pair of neighbouring stops makes one band, so fewer than two stops paint no sky.
  for (std::size_t i = 1; i < hills::sky.size(); ++i) {
    fillGradient(dc, pixelsAt(hills::sky[i - 1].at), pixelsAt(hills::sky[i].at),
                 hills::sky[i - 1].colour, hills::sky[i].colour);
  }
}

// The ridge's outline sampled every few pixels, closed along the bottom edge.
std::vector<POINT> ridgeOutline(const hills::Ridge& ridge) {
  std::vector<POINT> points{{0, hills::height}};
  // Where width is not a multiple of sampleStep, the last sample falls short of it (800 with a
  // step of 3 ends at 798), and the outline runs straight on to the bottom corner.
  for (int x = 0; x <= hills::width; x += hills::sampleStep) {
    points.push_back({x, static_cast<LONG>(std::lround(hills::outlineAt(ridge, x)))});
  }
  points.push_back({hills::width, hills::height});
  return points;
}

void paintRidge(HDC dc, const hills::Ridge& ridge) {
  const std::vector<POINT> outline = ridgeOutline(ridge);
  // The memory device context's origin is the bitmap's corner, so the outline's coordinates clip
  // the gradient to the ridge's shape.
  const HRGN region = CreatePolygonRgn(outline.data(), static_cast<int>(outline.size()), WINDING);
  SelectClipRgn(dc, region);
  // The gradient spans only the ridge's own height, from gradientTop down, not the whole picture.
  const auto top = static_cast<int>(std::lround(hills::gradientTop(ridge)));
  fillGradient(dc, top, hills::height, ridge.top, ridge.bottom);
  // Clearing the clip lets the next ridge set its own region; SelectClipRgn keeps a copy, so the
  // region can be deleted.
  SelectClipRgn(dc, nullptr);
  DeleteObject(region);
}

}  // namespace

HillsPicture::HillsPicture() {
  const HDC screen = GetDC(nullptr);
  dc_ = CreateCompatibleDC(screen);
  // The bitmap is made compatible with the screen, not with the new memory device context, whose
  // default bitmap is monochrome.
  bitmap_ = CreateCompatibleBitmap(screen, hills::width, hills::height);
  ReleaseDC(nullptr, screen);
  // previous_ is kept so that the destructor can select it back before deleting the bitmap.
  previous_ = SelectObject(dc_, bitmap_);
  paintSky(dc_);
  for (const hills::Ridge& ridge : hills::ridges) {
    paintRidge(dc_, ridge);
  }
  // The brush is made only after the painting, from the finished bitmap.
  pattern_ = CreatePatternBrush(bitmap_);
}

HillsPicture::~HillsPicture() {
  DeleteObject(pattern_);
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

// With origin (100, 50) and area (100, 50, 200, 80), the copy goes to (0, 0) in dc, 100 x 30
// pixels taken from (100, 50) in the bitmap.
void HillsPicture::paint(HDC dc, const RECT& area, POINT origin) const {
  const RECT picture{0, 0, hills::width, hills::height};
  RECT shown{};
  if (IntersectRect(&shown, &area, &picture) != FALSE) {
    BitBlt(dc, shown.left - origin.x, shown.top - origin.y, shown.right - shown.left,
           shown.bottom - shown.top, dc_, shown.left, shown.top, SRCCOPY);
  }
  // Beyond the picture: the two bands to its right and below it, clipped to the area.
  const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  // Where the area ends left of the picture's right edge, this band is empty and IntersectRect
  // skips it; the two bands overlap at the lower right, which is filled twice in the same colour.
  const RECT right{hills::width, area.top, area.right, area.bottom};
  const RECT below{area.left, hills::height, area.right, area.bottom};
  for (const RECT& band : {right, below}) {
    RECT part{};
    if (IntersectRect(&part, &band, &area) != FALSE) {
      OffsetRect(&part, -origin.x, -origin.y);
      FillRect(dc, &part, face);
    }
  }
}

HBRUSH HillsPicture::backgroundOf(HDC dc, const RECT& area) const {
  // One pixel beyond the picture gives the whole control the button face.
  if (area.right > hills::width || area.bottom > hills::height) {
    return GetSysColorBrush(COLOR_BTNFACE);
  }
  // The pattern starts at the client area's corner, not the control's.
  SetBrushOrgEx(dc, -area.left, -area.top, nullptr);
  return pattern_;
}

}  // namespace varnok::win32
