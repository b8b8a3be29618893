/*
 * Takes the place of the accessibility annotation service inside this process by registering this
 * object as the class factory for CLSID_AccPropServices; CreateInstance returns the same object,
 * so the window's calls arrive here. SetHwndPropStr and ClearHwndProps keep names_ up to date for
 * the name of a window's own client object. Every other request, including other properties or
 * children, is counted in otherCalls_ and answered with E_NOTIMPL. The registration lasts from the
 * constructor to the destructor.
 */
#include "recorded_annotations.hpp"

#include <algorithm>

namespace varnok::testing {

RecordedAnnotations::RecordedAnnotations() {
  // REGCLS_MULTIPLEUSE hands this one factory to every creation request in the process, not only
  // the first. On failure cookie_ stays 0, which registered() reports and which the destructor
  // uses to skip revoking.
  if (FAILED(CoRegisterClassObject(CLSID_AccPropServices, static_cast<IClassFactory*>(this),
                                   CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_))) {
    cookie_ = 0;
  }
}

RecordedAnnotations::~RecordedAnnotations() {
  if (cookie_ != 0) {
    CoRevokeClassObject(cookie_);
  }
}

// One object answers for IUnknown, IClassFactory and IAccPropServices. The static_casts pick the
// pointer of the matching base, so the caller gets the right interface table.
HRESULT RecordedAnnotations::QueryInterface(REFIID id, void** object) {
  if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IClassFactory)) {
    *object = static_cast<IClassFactory*>(this);
  } else if (IsEqualIID(id, IID_IAccPropServices)) {
    *object = static_cast<IAccPropServices*>(this);
  } else {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  return S_OK;
}

HRESULT RecordedAnnotations::CreateInstance(IUnknown* outer, REFIID id, void** object) {
  // Aggregation is refused; otherwise the factory returns itself through QueryInterface.
  return outer != nullptr ? CLASS_E_NOAGGREGATION : QueryInterface(id, object);
}

HRESULT RecordedAnnotations::SetHwndPropStr(HWND hwnd, DWORD idObject, DWORD idChild,
                                            MSAAPROPID idProp, LPCWSTR str) {
  // Only a name for the window's client object itself is recorded. For example, a name set for a
  // child element, where idChild is not CHILDID_SELF, counts as another call.
  if (idObject != static_cast<DWORD>(OBJID_CLIENT) || idChild != CHILDID_SELF ||
      !IsEqualGUID(idProp, PROPID_ACC_NAME)) {
    return other();
  }
  // Setting the name again replaces the earlier one for that window.
  names_[hwnd] = str;
  return S_OK;
}

HRESULT RecordedAnnotations::ClearHwndProps(HWND hwnd, DWORD idObject, DWORD idChild,
                                            const MSAAPROPID* paProps, int cProps) {
  // A clear is recorded only if PROPID_ACC_NAME is among the listed properties. With cProps 0 the
  // result is false, so the call counts as another call.
  const bool name = std::any_of(paProps, paProps + cProps, [](const MSAAPROPID& prop) {
    return IsEqualGUID(prop, PROPID_ACC_NAME);
  });
  if (idObject != static_cast<DWORD>(OBJID_CLIENT) || idChild != CHILDID_SELF || !name) {
    return other();
  }
  // Erasing a window that has no recorded name changes nothing.
  names_.erase(hwnd);
  return S_OK;
}

// This and each method below only count the call and report that it is not implemented.
HRESULT RecordedAnnotations::SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) {
  return other();
}
HRESULT RecordedAnnotations::SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int,
                                           IAccPropServer*, AnnoScope) {
  return other();
}
HRESULT RecordedAnnotations::ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) {
  return other();
}
HRESULT RecordedAnnotations::SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) {
  return other();
}
HRESULT RecordedAnnotations::SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int,
                                               IAccPropServer*, AnnoScope) {
  return other();
}
HRESULT RecordedAnnotations::ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) {
  return other();
}
HRESULT RecordedAnnotations::DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*,
                                                         DWORD*) {
  return other();
}
HRESULT RecordedAnnotations::SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) {
  return other();
}
HRESULT RecordedAnnotations::SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) {
  return other();
}
HRESULT RecordedAnnotations::SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int,
                                                IAccPropServer*, AnnoScope) {
  return other();
}
HRESULT RecordedAnnotations::ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) {
  return other();
}
HRESULT RecordedAnnotations::ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) {
  return other();
}
HRESULT RecordedAnnotations::DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) {
  return other();
}

}  // namespace varnok::testing
