/*
 * Captures pixels into a 32-bit, top-down DIB section through a memory DC, either by copying from
 * the screen or by letting a window print its client area. The pixels are kept as a vector of
 * RGBQUAD in row order. Both factories size a Bitmap and hand fill a drawing callback. at reads
 * one pixel back as a COLORREF, and == compares the sizes first, then each pixel.
 */
#include "bitmap.hpp"

namespace varnok::testing {

template <typename Draw>
void Bitmap::fill(const Draw& draw) {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = width_;
  format.bmiHeader.biHeight = -height_;  // top row first
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = SelectObject(dc, bitmap);
  draw(dc);
  // Makes sure GDI has finished drawing into the DIB before its bits are read.
  GdiFlush();
  const auto* first = static_cast<const RGBQUAD*>(bits);
  // The bits belong to the DIB section, so they must be copied out before DeleteObject frees them
  // below.
  pixels_.assign(first, first + static_cast<std::ptrdiff_t>(width_) * height_);
  // The old object is selected back first, because a bitmap still selected into a DC should not be
  // deleted.
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

Bitmap Bitmap::ofScreen(const RECT& area) {
  Bitmap taken(area.right - area.left, area.bottom - area.top);
  taken.fill([&](HDC dc) {
    const HDC screen = GetDC(nullptr);
    BitBlt(dc, 0, 0, taken.width_, taken.height_, screen, area.left, area.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
  });
  return taken;
}

Bitmap Bitmap::printed(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  // A client rectangle always starts at 0,0, so right and bottom are the width and the height.
  Bitmap taken(client.right, client.bottom);
  taken.fill([&](HDC dc) {
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  });
  return taken;
}

bool Bitmap::operator==(const Bitmap& other) const {
  if (width_ != other.width_ || height_ != other.height_) {
    return false;
  }
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y) != other.at(x, y)) {
        return false;
      }
    }
  }
  return true;
}

COLORREF Bitmap::at(int x, int y) const {
  // The index is the row times the width plus the column. For example, at width 10 the pixel (3,
  // 2) is element 23. vector::at throws std::out_of_range past the end.
  const RGBQUAD& pixel = pixels_.at(static_cast<std::size_t>(y) * width_ + x);
  // RGBQUAD holds blue, green and red in that order. RGB repacks them into a COLORREF and drops
  // rgbReserved, so == ignores that byte.
  return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue);
}

}  // namespace varnok::testing
