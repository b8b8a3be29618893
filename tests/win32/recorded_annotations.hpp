#pragma once

#include <oleacc.h>

#include <map>
#include <string>

namespace varnok::testing {

// Stands in for Active Accessibility's annotation service while it lives: registered in this
// process as the service's class, it is what the window's CoCreateInstance gets, and it records
// the names handed to it. COM must be started on the thread.
class RecordedAnnotations : public IAccPropServices, public IClassFactory {
 public:
  RecordedAnnotations();
  ~RecordedAnnotations();
  RecordedAnnotations(const RecordedAnnotations&) = delete;
  RecordedAnnotations& operator=(const RecordedAnnotations&) = delete;

  bool registered() const { return cookie_ != 0; }
  // The name each control holds: set for its client object itself, and not cleared since.
  const std::map<HWND, std::wstring>& names() const { return names_; }
  // Whatever the service was asked other than that.
  int otherCalls() const { return otherCalls_; }

  // IUnknown; the object lives as long as the test holds it.
  HRESULT WINAPI QueryInterface(REFIID id, void** object) override;
  ULONG WINAPI AddRef() override { return 2; }
  ULONG WINAPI Release() override { return 1; }
  // IClassFactory
  HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID id, void** object) override;
  HRESULT WINAPI LockServer(BOOL /*lock*/) override { return S_OK; }
  // IAccPropServices: the two calls the window makes are recorded.
  HRESULT WINAPI SetHwndPropStr(HWND hwnd, DWORD idObject, DWORD idChild, MSAAPROPID idProp,
                                LPCWSTR str) override;
  HRESULT WINAPI ClearHwndProps(HWND hwnd, DWORD idObject, DWORD idChild, const MSAAPROPID* paProps,
                                int cProps) override;
  HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override;
  HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                               AnnoScope) override;
  HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override;
  HRESULT WINAPI SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) override;
  HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                   AnnoScope) override;
  HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override;
  HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override;
  HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override;
  HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override;
  HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                    AnnoScope) override;
  HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override;
  HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override;
  HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override;

 private:
  HRESULT other() {
    ++otherCalls_;
    return E_NOTIMPL;
  }

  DWORD cookie_ = 0;
  std::map<HWND, std::wstring> names_;
  int otherCalls_ = 0;
};

}  // namespace varnok::testing
