#include "accessible_names.hpp"

#include "utf16.hpp"

namespace varnok::win32 {

void AccessibleNames::name(const WindowControls& controls) {
  clear();
  // The window's thread is a single-threaded apartment; where COM is already started on it, the
  // call only counts up, and clear() counts down again.
  comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  if (!comStarted_ ||
      FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, reinterpret_cast<void**>(&services_)))) {
    services_ = nullptr;
    return;
  }
  named_ = &controls;
  for (Option option : everyOption) {
    const std::wstring name = toUtf16(layout::spokenName(layout::control(option)));
    services_->SetHwndPropStr(controls.of(option), OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME,
                              name.c_str());
  }
}

void AccessibleNames::clear() {
  if (services_ != nullptr) {
    MSAAPROPID name = PROPID_ACC_NAME;
    for (Option option : everyOption) {
      services_->ClearHwndProps(named_->of(option), OBJID_CLIENT, CHILDID_SELF, &name, 1);
    }
    services_->Release();
    services_ = nullptr;
    named_ = nullptr;
  }
  if (comStarted_) {
    CoUninitialize();
    comStarted_ = false;
  }
}

}  // namespace varnok::win32
