#pragma once

#include <windows.h>

namespace varnok::win32 {

// The background picture at one resolution, painted once with GDI from the description's shapes
// into a bitmap of its size there (800 x 600 pixels at 96 dpi, 1200 x 900 at 144) kept in a memory
// device context; each paint copies the part it needs from there, so nothing is drawn twice on
// the screen and nothing flickers.
class HillsPicture {
 public:
  explicit HillsPicture(UINT dpi);
  ~HillsPicture();
  HillsPicture(const HillsPicture&) = delete;
  HillsPicture& operator=(const HillsPicture&) = delete;

  UINT dpi() const { return dpi_; }

  // Paints area, given in the client coordinates of the window, into dc, whose origin lies at
  // origin in those coordinates: the picture from the client area's upper-left corner, the
  // button-face colour beyond it, where the window has been made larger than the picture.
  void paint(HDC dc, const RECT& area, POINT origin = {0, 0}) const;

  // A brush that fills a control at area, in the client coordinates of the window, with what lies
  // under it, for a dc whose origin is the control's: the picture where the control lies wholly
  // on it, else the button-face colour.
  HBRUSH backgroundOf(HDC dc, const RECT& area) const;

 private:
  UINT dpi_;
  SIZE size_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
  HBRUSH pattern_;
};

}  // namespace varnok::win32
