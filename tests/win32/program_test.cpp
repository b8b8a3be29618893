// varnok.exe from outside, as another program sees it: started, found by its process, typed
// into, clicked, read and closed; it ends with exit code 0.
// Usage: win32_program_test PATH_TO_VARNOK_EXE [GoogleTest options]
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "control_windows.hpp"
#include "ui/core/form.hpp"
#include "utf16.hpp"
#include "window_fixture.hpp"

namespace varnok::testing {
namespace {

std::wstring program;

struct Search {
  DWORD process;
  HWND found;
};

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

// The program's visible top-level window, waiting up to ten seconds for it to appear.
HWND findWindow(DWORD process) {
  Search search{process, nullptr};
  for (int tries = 0; tries < 100 && search.found == nullptr; ++tries) {
    EnumWindows(&windowOfProcess, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) {
      Sleep(100);
    }
  }
  return search.found;
}

HWND item(HWND window, Field field) {
  return GetDlgItem(window, win32::ControlWindows::idOf(fieldName(field)));
}

TEST(Program, StartsIsTypedIntoClickedReadAndClosed) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  std::wstring commandLine = L"\"" + program + L"\"";
  ASSERT_NE(CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           nullptr, &startup, &started),
            FALSE)
      << "cannot start " << win32::toUtf8(program);
  WaitForInputIdle(started.hProcess, 10000);
  const HWND window = findWindow(started.dwProcessId);
  ASSERT_NE(window, nullptr);

  for (const auto& [field, text] : workedExample()) {
    for (wchar_t c : win32::toUtf16(text)) {
      SendMessageW(item(window, field), WM_CHAR, c, 1);
    }
  }
  EXPECT_EQ(textOf(window, Field::Text1), "10");
  SendMessageW(GetDlgItem(window, win32::ControlWindows::idOf("Command1")), BM_CLICK, 0, 0);
  EXPECT_EQ(resultsOf(window), workedResults());

  PostMessageW(window, WM_CLOSE, 0, 0);
  ASSERT_EQ(WaitForSingleObject(started.hProcess, 10000), WAIT_OBJECT_0);
  DWORD exitCode = STILL_ACTIVE;
  GetExitCodeProcess(started.hProcess, &exitCode);
  EXPECT_EQ(exitCode, 0u);
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
}

}  // namespace
}  // namespace varnok::testing

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: win32_program_test PATH_TO_VARNOK_EXE\n");
    return 2;
  }
  varnok::testing::program = varnok::win32::toUtf16(argv[1]);
  return RUN_ALL_TESTS();
}
