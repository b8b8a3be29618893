#include "dialog_catcher.hpp"

#include <algorithm>
#include <utility>

namespace varnok::testing {
namespace {

DialogCatcher* active = nullptr;
std::vector<DialogCatcher::Caught> caught;
std::vector<HWND> dismissed;

constexpr UINT pollMilliseconds = 200;

std::wstring textOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The dialog's visible parts: its buttons, an icon if one is shown, and its text.
BOOL CALLBACK inspectChild(HWND child, LPARAM into) {
  auto& dialog = *reinterpret_cast<DialogCatcher::Caught*>(into);
  // The style, not IsWindowVisible: the box is caught as it is activated, before it shows.
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
  if ((style & WS_VISIBLE) == 0) {
    return TRUE;
  }
  const std::wstring kind = classOf(child);
  if (CompareStringOrdinal(kind.c_str(), -1, L"Button", -1, TRUE) == CSTR_EQUAL) {
    ++dialog.buttons;
  } else if ((style & SS_TYPEMASK) == SS_ICON) {
    dialog.icon = dialog.icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
  } else if (!textOf(child).empty()) {
    dialog.text = textOf(child);
  }
  return TRUE;
}

void catchDialog(HWND dialog) {
  if (std::ranges::find(dismissed, dialog) != dismissed.end()) {
    return;
  }
  dismissed.push_back(dialog);
  DialogCatcher::Caught seen{textOf(dialog), {}, 0, false, GetWindow(dialog, GW_OWNER)};
  EnumChildWindows(dialog, &inspectChild, reinterpret_cast<LPARAM>(&seen));
  caught.push_back(seen);
  // Posted: the box's own loop dismisses it once it runs, as if its first button were pressed.
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

BOOL CALLBACK findDialog(HWND window, LPARAM /*unused*/) {
  if (IsWindowVisible(window) != FALSE && classOf(window) == L"#32770") {
    catchDialog(window);
  }
  return TRUE;
}

}  // namespace

std::wstring classOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

DialogCatcher::DialogCatcher()
    : hook_(SetWindowsHookExW(WH_CBT, &DialogCatcher::onCbt, nullptr, GetCurrentThreadId())),
      timer_(SetTimer(nullptr, 0, pollMilliseconds, &DialogCatcher::onTimer)) {
  active = this;
  caught.clear();
  dismissed.clear();
}

DialogCatcher::~DialogCatcher() {
  KillTimer(nullptr, timer_);
  UnhookWindowsHookEx(hook_);
  active = nullptr;
}

std::vector<DialogCatcher::Caught> DialogCatcher::takeCaught() {
  return std::exchange(caught, {});
}

LRESULT CALLBACK DialogCatcher::onCbt(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && active != nullptr) {
    const auto dialog = reinterpret_cast<HWND>(wParam);
    if (classOf(dialog) == L"#32770") {
      catchDialog(dialog);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CALLBACK DialogCatcher::onTimer(HWND /*window*/, UINT /*message*/, UINT_PTR /*id*/,
                                     DWORD /*time*/) {
  EnumThreadWindows(GetCurrentThreadId(), &findDialog, 0);
}

}  // namespace varnok::testing
