#pragma once

#include <oleacc.h>

#include "window_controls.hpp"

namespace varnok::win32 {

// Gives each option button, which shows no caption of its own, the name of the category label
// beside it ("A类" to "D类") for screen readers, through Active Accessibility's annotation
// service. Where the service is missing the buttons stay unnamed; the window works the same.
class AccessibleNames {
 public:
  AccessibleNames() = default;
  ~AccessibleNames() { clear(); }
  AccessibleNames(const AccessibleNames&) = delete;
  AccessibleNames& operator=(const AccessibleNames&) = delete;

  // Names the option buttons of controls.
  void name(const WindowControls& controls);
  // Takes the names away again while the buttons still exist, releases the service and ends
  // this thread's use of COM: when the window is destroyed.
  void clear();

 private:
  const WindowControls* named_ = nullptr;
  IAccPropServices* services_ = nullptr;
  bool comStarted_ = false;
};

}  // namespace varnok::win32
