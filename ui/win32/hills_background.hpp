#pragma once

#include <windows.h>

namespace varnok::win32 {

// The background picture at one resolution (800 x 600 pixels at 96 dpi, 1200 x 900 at 144),
// painted once with GDI from the description's shapes into a bitmap kept in a memory device
// context; each paint copies the part it needs from there, so nothing is drawn twice on the screen
// and nothing flickers. Only the part from the upper-left corner that the window shows is painted,
// as much as it needs for its start; a window that grows asks for a larger one.
class HillsPicture {
 public:
  // The picture at dpi, painted as far as shown reaches.
  HillsPicture(UINT dpi, SIZE shown);
  ~HillsPicture();
  HillsPicture(const HillsPicture&) = delete;
  HillsPicture& operator=(const HillsPicture&) = delete;

  UINT dpi() const { return dpi_; }
  // Whether it has painted every pixel of the picture within shown.
  bool covers(SIZE shown) const;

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
  SIZE full_;  // the whole picture at dpi
  SIZE size_;  // the part painted
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
  HBRUSH pattern_;
};

}  // namespace varnok::win32
