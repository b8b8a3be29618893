#pragma once

#include <oleacc.h>

#include <vector>

#include "ui/layout/form_plan.hpp"
#include "window_controls.hpp"

namespace varnok::win32 {

// Gives every control the name the plan says a screen reader calls it (the option buttons, which
// show no caption of their own, "A类" to "D类"; the verdict and the limit, which no label names;
// each text box its caption label's words), through Active Accessibility's annotation service,
// whatever Windows' proxy would make of the labels. Where the service is missing the controls
// keep the proxy's names; the window works the same.
class AccessibleNames {
 public:
  AccessibleNames() = default;
  ~AccessibleNames() { clear(); }
  AccessibleNames(const AccessibleNames&) = delete;
  AccessibleNames& operator=(const AccessibleNames&) = delete;

  // Names the controls as plan says.
  void name(const WindowControls& controls, const layout::FormPlan& plan);
  // Takes the names away again while the buttons still exist, releases the service and ends
  // this thread's use of COM: when the window is destroyed.
  void clear();

 private:
  std::vector<HWND> named_;
  IAccPropServices* services_ = nullptr;
  bool comStarted_ = false;
};

}  // namespace varnok::win32
