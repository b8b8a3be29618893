// Drives varnok.exe from outside for the README's pictures: starts it, types the worked example
// and clicks Command1, then prints where the window lies on the screen, and leaves it open.
// Usage: win32_drive_window PATH_TO_VARNOK_EXE [message]
// With "message" the calculation thickness stays empty, so the run ends with the error message
// over the loads it has written; the message box's place is printed too.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "form_texts.hpp"
#include "user_input.hpp"
#include "utf16.hpp"
#include "window_controls.hpp"

namespace {

using namespace varnok;

void printPlace(const char* what, HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  std::printf("%s %ld %ld %ld %ld\n", what, frame.left, frame.top, frame.right - frame.left,
              frame.bottom - frame.top);
}

BOOL CALLBACK findBox(HWND window, LPARAM into) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (std::wcscmp(name, L"#32770") == 0 && IsWindowVisible(window) != FALSE) {
    *reinterpret_cast<HWND*>(into) = window;
    return FALSE;
  }
  return TRUE;
}

// The message box the window's thread shows, waiting up to ten seconds for it.
HWND findMessageBox(HWND window) {
  HWND box = nullptr;
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  for (int tries = 0; tries < 100 && box == nullptr; ++tries) {
    EnumThreadWindows(thread, &findBox, reinterpret_cast<LPARAM>(&box));
    Sleep(box == nullptr ? 100 : 0);
  }
  return box;
}

void typeInto(HWND window, Field field, const std::string& text) {
  const HWND edit = GetDlgItem(window, win32::WindowControls::idOf(fieldName(field)));
  SendMessageW(edit, EM_SETSEL, 0, -1);  // typed over what the field shows
  for (wchar_t c : win32::toUtf16(text)) {
    SendMessageW(edit, WM_CHAR, c, 1);
  }
}

// Starts the program and returns its window, or null.
HWND start(const char* path) {
  const std::wstring program = win32::toUtf16(path);
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                     nullptr, &startup, &started) == FALSE) {
    return nullptr;
  }
  WaitForInputIdle(started.hProcess, 10000);
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return testing::findTopWindow(started.dwProcessId);
}

// Windows centres a message box on the screen: the window goes there too, under the box.
void centreOnScreen(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  SetWindowPos(window, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: win32_drive_window PATH_TO_VARNOK_EXE [message]\n");
    return 2;
  }
  const bool message = argc > 2 && std::strcmp(argv[2], "message") == 0;
  const HWND window = start(argv[1]);
  if (window == nullptr) {
    std::fprintf(stderr, "no window of %s appeared\n", argv[1]);
    return 1;
  }
  for (const auto& [field, text] : testing::workedExample()) {
    if (!(message && field == Field::Text4)) {
      typeInto(window, field, text);
    }
  }
  if (message) {
    centreOnScreen(window);
  }
  // Posted: the click of a run that ends in a message returns only once the box is dismissed.
  PostMessageW(GetDlgItem(window, win32::WindowControls::idOf("Command1")), BM_CLICK, 0, 0);
  const HWND box = message ? findMessageBox(window) : nullptr;
  Sleep(500);
  printPlace("window", window);
  if (box != nullptr) {
    printPlace("box", box);
  }
  return message && box == nullptr ? 1 : 0;
}
