#pragma once

#include <windows.h>

#include "ui/layout/form_layout.hpp"

namespace varnok::win32 {

// The window class and styles that make a control of the layout.
struct ControlClass {
  const wchar_t* className;
  DWORD style;
  DWORD exStyle;
};

ControlClass controlClass(const layout::Control& control);

// The one of left, centre and right that align names: DT_, SS_ and ES_ flags alike.
DWORD byAlignment(layout::Align align, DWORD left, DWORD centre, DWORD right);

// Whether the picture shows through the label: such labels draw themselves.
bool isTransparentLabel(const layout::Control& control);

// Whether a text box or label sits on the button-face colour instead of the window colour.
bool onButtonFace(const layout::Control& control);

}  // namespace varnok::win32
