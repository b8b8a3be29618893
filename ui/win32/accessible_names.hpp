#pragma once

#include "window_controls.hpp"

namespace varnok::win32 {

// Gives each option button, which shows no caption of its own, the name of the category label
// beside it ("A类" to "D类") for screen readers, through Active Accessibility's annotation
// service. Where the service is missing the buttons stay unnamed; the window works the same.
void nameOptionButtons(const WindowControls& controls);

}  // namespace varnok::win32
