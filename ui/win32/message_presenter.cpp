#include "message_presenter.hpp"

#include "ui/layout/message_box.hpp"
#include "utf16.hpp"

namespace varnok::win32 {
namespace {

namespace box = layout::message_box;

// MB_OK is the box of one button, and without an MB_ICON flag it shows no icon: the only box
// MessageBoxW can draw as the description states it.
static_assert(box::buttons == 1 && !box::icon, "MessageBoxW's style below draws another box");
constexpr UINT style = MB_OK;

}  // namespace

void showMessageBox(HWND owner, const std::wstring& message) {
  static const std::wstring caption = toUtf16(box::caption);
  MessageBoxW(owner, message.c_str(), caption.c_str(), style);
}

}  // namespace varnok::win32
