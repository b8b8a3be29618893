#pragma once

#include <windows.h>

#include <string>

#include "ui/layout/form_plan.hpp"

// Form1's controls drawn as their plan says. Every colour is asked of the system by the plan's
// index each time it is drawn, so that a high-contrast theme applies; borders, lines and captions
// take the plan's pixels. This maps the plan to GDI and decides nothing of its own.
namespace varnok::win32 {

COLORREF colourOf(const layout::SystemColour& colour);
// The system's own brush of the colour, which is never deleted.
HBRUSH brushOf(const layout::SystemColour& colour);

// A rectangle of the plan's, in the coordinates of the control at plan.place.
RECT within(const layout::ControlPlan& plan, const layout::Pixels& part);

// The one of left, centre and right that align names: DT_, ES_ and BS_ flags alike.
DWORD byAlignment(layout::Align align, DWORD left, DWORD centre, DWORD right);

// DrawText's flags for a caption on one line, or broken into lines where it wraps.
UINT captionLines(bool wraps);

// A frame width pixels wide just inside outer.
void drawFrame(HDC dc, const RECT& outer, int width, HBRUSH brush);

// A label or a line on dc, whose origin is the control's corner, over whatever was painted under
// it: its fill unless it stands on the picture, its border or its line, and its caption inside
// the plan's frame in the font selected into dc.
void drawPlanned(HDC dc, const layout::ControlPlan& plan, const std::wstring& caption);

}  // namespace varnok::win32
