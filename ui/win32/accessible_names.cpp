#include "accessible_names.hpp"

#include <oleacc.h>

#include "utf16.hpp"

namespace varnok::win32 {

void nameOptionButtons(const WindowControls& controls) {
  // The window's thread is a single-threaded apartment; a second call only counts up.
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
    return;
  }
  IAccPropServices* services = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
    for (Option option : everyOption) {
      const std::wstring name = toUtf16(layout::spokenName(layout::control(option)));
      services->SetHwndPropStr(controls.of(option), OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME,
                               name.c_str());
    }
    services->Release();
  }
}

}  // namespace varnok::win32
