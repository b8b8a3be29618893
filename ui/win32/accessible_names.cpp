#include "accessible_names.hpp"

#include "looked_up.hpp"
#include "utf16.hpp"

namespace varnok::win32 {

namespace {

// COM's calls, from ole32.dll loaded when the names are first given, after the first paint, not
// imported: a program that imports ole32 waits for it and the libraries it brings as it starts.
// ole32 is one of Windows' known DLLs, always loaded from the system folder. Loaded once and kept
// for the process's life: COM may still hold code of it after the last CoUninitialize.
struct Com {
  decltype(&CoInitializeEx) initialize = nullptr;
  decltype(&CoCreateInstance) createInstance = nullptr;
  decltype(&CoUninitialize) uninitialize = nullptr;
};

// Null members where ole32 or one of its calls is missing: the buttons then stay unnamed.
const Com& com() {
  static const Com loaded = [] {
    Com calls;
    const HMODULE library = LoadLibraryW(L"ole32.dll");
    lookUp(library, "CoInitializeEx", calls.initialize);
    lookUp(library, "CoCreateInstance", calls.createInstance);
    lookUp(library, "CoUninitialize", calls.uninitialize);
    return calls;
  }();
  return loaded;
}

}  // namespace

void AccessibleNames::name(const WindowControls& controls, const layout::FormPlan& plan) {
  clear();
  const Com& calls = com();
  if (calls.initialize == nullptr || calls.createInstance == nullptr ||
      calls.uninitialize == nullptr) {
    return;
  }
  // The window's thread is a single-threaded apartment; where COM is already started on it, the
  // call only counts up, and clear() counts down again.
  comStarted_ = SUCCEEDED(calls.initialize(nullptr, COINIT_APARTMENTTHREADED));
  if (!comStarted_ ||
      FAILED(calls.createInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IAccPropServices, reinterpret_cast<void**>(&services_)))) {
    services_ = nullptr;
    return;
  }
  for (std::size_t i = 0; i < plan.all().size(); ++i) {
    if (!plan.at(i).spoken.empty()) {
      const std::wstring name = toUtf16(plan.at(i).spoken);
      services_->SetHwndPropStr(controls.at(i), OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME,
                                name.c_str());
      named_.push_back(controls.at(i));
    }
  }
}

void AccessibleNames::clear() {
  if (services_ != nullptr) {
    MSAAPROPID name = PROPID_ACC_NAME;
    for (const HWND control : named_) {
      services_->ClearHwndProps(control, OBJID_CLIENT, CHILDID_SELF, &name, 1);
    }
    services_->Release();
    services_ = nullptr;
    named_.clear();
  }
  if (comStarted_) {
    com().uninitialize();
    comStarted_ = false;
  }
}

}  // namespace varnok::win32
