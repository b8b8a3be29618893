// varnok.exe from outside, as another program sees it: started, found by its process, typed
// into, clicked, read and closed; it ends with exit code 0.
// Usage: win32_program_test PATH_TO_VARNOK_EXE [GoogleTest options]
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "ui/core/form.hpp"
#include "user_input.hpp"
#include "utf16.hpp"
#include "window_controls.hpp"
#include "window_fixture.hpp"

namespace varnok::testing {
namespace {

// The path of varnok.exe, set by main from the first argument left after GoogleTest has taken its
// own options.
std::wstring program;

HWND item(HWND window, Field field) {
  return GetDlgItem(window, win32::WindowControls::idOf(fieldName(field)));
}

TEST(Program, StartsIsTypedIntoClickedReadAndClosed) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  // The path is quoted as the command line's first token, so a path with spaces stays one
  // argument. CreateProcessW may write into this buffer, which is why it is not const.
  std::wstring commandLine = L"\"" + program + L"\"";
  ASSERT_NE(CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           nullptr, &startup, &started),
            FALSE)
      << "cannot start " << win32::toUtf8(program);
  // Waits up to ten seconds for the program to reach its message loop before its window is looked
  // for.
  WaitForInputIdle(started.hProcess, 10000);
  const HWND window = findTopWindow(started.dwProcessId);
  ASSERT_NE(window, nullptr);

  for (const auto& [field, text] : workedExample()) {
    SendMessageW(item(window, field), EM_SETSEL, 0, -1);  // typed over what the field shows
    for (wchar_t c : win32::toUtf16(text)) {
      // One WM_CHAR per UTF-16 unit, with a repeat count of 1, as if each character were typed.
      SendMessageW(item(window, field), WM_CHAR, c, 1);
    }
  }
  EXPECT_EQ(textOf(window, Field::Text1), "10");
  // SendMessageW returns only once the click has been handled, so the results can be read on the
  // next line.
  SendMessageW(GetDlgItem(window, win32::WindowControls::idOf("Command1")), BM_CLICK, 0, 0);
  EXPECT_EQ(resultsOf(window), workedResults());

  // Posted, not sent, so that the test does not wait inside the window's close handling. The
  // process must then exit within ten seconds.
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
  // InitGoogleTest has already removed the options it recognises from argv, so argv[1] is the path
  // whatever test flags were given.
  if (argc < 2) {
    std::fprintf(stderr, "usage: win32_program_test PATH_TO_VARNOK_EXE\n");
    return 2;
  }
  varnok::testing::program = varnok::win32::toUtf16(argv[1]);
  return RUN_ALL_TESTS();
}
