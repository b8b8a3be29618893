#pragma once

#include <windows.h>

namespace varnok::win32 {

// An option button without a caption has nowhere to draw its focus rectangle, so the focus on it
// would not show. This draws the rectangle around the whole button while it has the focus, until
// the button is destroyed; false when Windows could not subclass the button.
bool showFocusAroundButton(HWND button);

}  // namespace varnok::win32
