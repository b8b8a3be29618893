#include "message_presenter.hpp"

#include "ui/core/texts.hpp"
#include "utf16.hpp"

namespace varnok::win32 {

void MessageBoxPresenter::present(HWND owner, const std::wstring& message) {
  static const std::wstring caption = toUtf16(texts::appTitle);
  MessageBoxW(owner, message.c_str(), caption.c_str(), MB_OK);
}

}  // namespace varnok::win32
