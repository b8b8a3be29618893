#include "dialog_catcher.hpp"

#include <algorithm>
#include <utility>

#include "user_input.hpp"

namespace varnok::testing {
namespace {

struct Dismissed {
  HWND dialog;
  int polls;  // the timer's rounds since, while it is still up
};

std::vector<DialogCatcher::Caught> caught;
std::vector<Dismissed> dismissed;
bool catching = false;
std::optional<Dismissal> how;
std::function<void()> note;
HWND dismissing = nullptr;  // the dialog a one-shot timer dismisses as a user does

constexpr UINT pollMilliseconds = 200;
constexpr int pollsUntilLingering = 10;
// Long enough for the box to be shown and active when the key or the click arrives.
constexpr UINT userMilliseconds = 50;

std::wstring textOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

bool isButton(HWND child) {
  const std::wstring kind = classOf(child);
  return CompareStringOrdinal(kind.c_str(), -1, L"Button", -1, TRUE) == CSTR_EQUAL;
}

// The dialog's visible parts: its buttons, an icon if one is shown, and its text.
BOOL CALLBACK inspectChild(HWND child, LPARAM into) {
  auto& dialog = *reinterpret_cast<DialogCatcher::Caught*>(into);
  // The style, not IsWindowVisible: the box is caught as it is activated, before it shows.
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
  if ((style & WS_VISIBLE) == 0) {
    return TRUE;
  }
  if (isButton(child)) {
    ++dialog.buttons;
  } else if ((style & SS_TYPEMASK) == SS_ICON) {
    dialog.icon = dialog.icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
  } else if (!textOf(child).empty()) {
    dialog.text = textOf(child);
  }
  return TRUE;
}

BOOL CALLBACK findButton(HWND child, LPARAM into) {
  if (isButton(child) && IsWindowVisible(child) != FALSE) {
    *reinterpret_cast<HWND*>(into) = child;
    return FALSE;
  }
  return TRUE;
}

void CALLBACK dismissAsAUser(HWND /*window*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/) {
  KillTimer(nullptr, id);
  switch (how.value_or(Dismissal::OkButton)) {
    case Dismissal::Enter:
      sendKey(VK_RETURN);
      break;
    case Dismissal::Escape:
      sendKey(VK_ESCAPE);
      break;
    case Dismissal::OkButton: {
      HWND ok = nullptr;
      EnumChildWindows(dismissing, &findButton, reinterpret_cast<LPARAM>(&ok));
      sendClick(ok);
      break;
    }
  }
}

void catchDialog(HWND dialog) {
  if (std::ranges::any_of(dismissed, [dialog](const Dismissed& d) { return d.dialog == dialog; })) {
    return;
  }
  dismissed.push_back({dialog, 0});
  DialogCatcher::Caught seen{textOf(dialog), {}, 0, false, GetWindow(dialog, GW_OWNER)};
  EnumChildWindows(dialog, &inspectChild, reinterpret_cast<LPARAM>(&seen));
  caught.push_back(seen);
  if (note) {
    note();
  }
  if (how) {
    dismissing = dialog;
    SetTimer(nullptr, 0, userMilliseconds, &dismissAsAUser);
    return;
  }
  // Posted: the box's own loop dismisses it once it runs, as if its first button were pressed.
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

BOOL CALLBACK findDialog(HWND window, LPARAM /*unused*/) {
  if (IsWindowVisible(window) == FALSE || classOf(window) != L"#32770") {
    return TRUE;
  }
  for (Dismissed& earlier : dismissed) {
    if (earlier.dialog == window && ++earlier.polls == pollsUntilLingering) {
      caught.push_back({textOf(window), {}, 0, false, GetWindow(window, GW_OWNER), true});
      PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
  }
  catchDialog(window);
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
  catching = true;
  caught.clear();
  dismissed.clear();
  how.reset();
  note = nullptr;
}

DialogCatcher::~DialogCatcher() {
  KillTimer(nullptr, timer_);
  UnhookWindowsHookEx(hook_);
  catching = false;
  note = nullptr;
}

void DialogCatcher::dismissWith(std::optional<Dismissal> dismissal) {
  how = dismissal;
}

void DialogCatcher::whenCaught(std::function<void()> noted) {
  note = std::move(noted);
}

std::vector<DialogCatcher::Caught> DialogCatcher::takeCaught() {
  return std::exchange(caught, {});
}

LRESULT CALLBACK DialogCatcher::onCbt(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && catching) {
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
