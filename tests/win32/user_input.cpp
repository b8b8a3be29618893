/*
 * Turns test actions into real keyboard and mouse input through SendInput, then handles what that
 * input causes with pump, which empties this thread's message queue through the program's own
 * dispatch. pressKey, typeInto and clickOn each send first and pump after, while sendKey and
 * sendClick leave the messages waiting. findTopWindow polls EnumWindows with a Search record that
 * the callback fills in.
 */
#include "user_input.hpp"

#include <vector>

#include "message_loop.hpp"
#include "utf16.hpp"

namespace varnok::testing {
namespace {

struct Search {
  DWORD process;
  HWND found;
};

INPUT keyInput(WORD virtualKey, wchar_t character, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = character;
  // With a character, KEYEVENTF_UNICODE makes the scan field carry the UTF-16 unit and the virtual
  // key is 0; with none, only the virtual key is sent.
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (character != 0 ? KEYEVENTF_UNICODE : 0);
  return input;
}

void send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Escape, and any value outside the listed cases, ends at the final return; BackTab shares VK_TAB,
// and pressKey adds Shift.
WORD virtualKeyOf(layout::Key key) {
  switch (key) {
    case layout::Key::Tab:
    case layout::Key::BackTab:
      return VK_TAB;
    case layout::Key::Up:
      return VK_UP;
    case layout::Key::Down:
      return VK_DOWN;
    case layout::Key::Left:
      return VK_LEFT;
    case layout::Key::Right:
      return VK_RIGHT;
    case layout::Key::Enter:
      return VK_RETURN;
    case layout::Key::Space:
      return VK_SPACE;
    case layout::Key::Escape:
      break;
  }
  return VK_ESCAPE;
}

// Returning FALSE stops the enumeration, so found holds the first visible, unowned top-level
// window of the process in enumeration order.
BOOL CALLBACK windowOfProcess(HWND window, LPARAM into) {
  auto& search = *reinterpret_cast<Search*>(into);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search.process && IsWindowVisible(window) != FALSE &&
      GetWindow(window, GW_OWNER) == nullptr) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

void pump(HWND window) {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
    // A window destroyed before may have asked the loop to end; the caller goes on.
    if (message.message != WM_QUIT) {
      win32::dispatchMessage(window, message);
    }
  }
}

void sendKey(WORD virtualKey, bool shift) {
  std::vector<INPUT> inputs{keyInput(virtualKey, 0, false), keyInput(virtualKey, 0, true)};
  if (shift) {
    // The whole batch goes in one SendInput call: Shift down, key down, key up, Shift up.
    inputs.insert(inputs.begin(), keyInput(VK_SHIFT, 0, false));
    inputs.push_back(keyInput(VK_SHIFT, 0, true));
  }
  send(inputs);
}

void pressKey(HWND window, layout::Key key) {
  sendKey(virtualKeyOf(key), key == layout::Key::BackTab);
  pump(window);
}

void typeInto(HWND window, HWND edit, std::string_view text) {
  SetFocus(edit);
  // Selecting from 0 to -1 selects all of the text, so the first typed character replaces it.
  SendMessageW(edit, EM_SETSEL, 0, -1);
  std::vector<INPUT> keys;
  for (const wchar_t c : win32::toUtf16(text)) {
    keys.push_back(keyInput(0, c, false));
    keys.push_back(keyInput(0, c, true));
  }
  if (keys.empty()) {
    // For empty text, Delete removes the selection.
    sendKey(VK_DELETE);
  } else {
    send(keys);
  }
  pump(window);
}

void sendClick(HWND control) {
  RECT frame{};
  GetWindowRect(control, &frame);
  // Screen coordinates of the midpoint: a frame from left 100 to right 180 gives x 140.
  SetCursorPos((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
  INPUT down{};
  down.type = INPUT_MOUSE;
  down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  INPUT up = down;
  up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
  send({down, up});
}

void clickOn(HWND window, HWND control) {
  sendClick(control);
  pump(window);
}

HWND findTopWindow(DWORD process) {
  Search search{process, nullptr};
  // Up to 100 tries, 100 ms apart.
  for (int tries = 0; tries < 100 && search.found == nullptr; ++tries) {
    EnumWindows(&windowOfProcess, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) {
      Sleep(100);
    }
  }
  return search.found;
}

}  // namespace varnok::testing
