#pragma once

#include <windows.h>

namespace varnok::win32 {

// The background picture, painted once with GDI into an 800 x 600 bitmap kept in a memory device
// context; each paint copies the part it needs from there, so nothing is drawn twice on the
// screen and nothing flickers.
class HillsPicture {
 public:
  HillsPicture();
  ~HillsPicture();
  HillsPicture(const HillsPicture&) = delete;
  HillsPicture& operator=(const HillsPicture&) = delete;

  // Paints area, given in the client coordinates of the window, into dc, whose origin lies at
  // origin in those coordinates: the picture one pixel to one screen pixel from the client area's
  // upper-left corner, the button-face colour beyond it.
  void paint(HDC dc, const RECT& area, POINT origin = {0, 0}) const;

  // A brush that fills a control at area, in the client coordinates of the window, with what lies
  // under it, for a dc whose origin is the control's: the picture where the control lies wholly
  // on it, else the button-face colour.
  HBRUSH backgroundOf(HDC dc, const RECT& area) const;

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
  HBRUSH pattern_;
};

}  // namespace varnok::win32
