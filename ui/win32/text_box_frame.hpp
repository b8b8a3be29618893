#pragma once

#include <windows.h>

#include "ui/layout/form_plan.hpp"

namespace varnok::win32 {

// A text box framed as its plan says, in place of Windows' own client edge, whose width the
// system chooses: its border plan.borderPixels wide in the plan's line colour, and inside it the
// client area of the edit control, where the plan centres the text vertically one line high, the
// room above and below it filled with the plan's fill. The plan must outlive the framing. Called
// again with the plan of a new resolution, the frame follows it once the control is next moved or
// given a font. False when Windows could not subclass the control.
bool frameTextBox(HWND edit, const layout::ControlPlan& plan);

}  // namespace varnok::win32
