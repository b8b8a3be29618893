// Form1 when Windows refuses to make it or one of its controls, as it does when the desktop heap
// or the session's handles run out: the program says so in a message box, with the system's
// own words for the error, and ends with a non-zero exit code; nothing of the window is left.
#include <windows.h>

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "dialog_catcher.hpp"
#include "program.hpp"
#include "ui/core/texts.hpp"
#include "utf16.hpp"
#include "window_controls.hpp"

namespace varnok::testing {
namespace {

constexpr wchar_t formClass[] = L"VarnokForm1";

// The control whose creation a WH_CBT hook refuses: "Form1" for the window itself.
std::string_view refused;

bool isRefused(const CREATESTRUCTW& created) {
  if (refused == "Form1") {
    return !IS_INTRESOURCE(created.lpszClass) &&
           CompareStringOrdinal(created.lpszClass, -1, formClass, -1, FALSE) == CSTR_EQUAL;
  }
  return created.hwndParent != nullptr && classOf(created.hwndParent) == formClass &&
         created.hMenu ==
             reinterpret_cast<HMENU>(static_cast<INT_PTR>(win32::WindowControls::idOf(refused)));
}

LRESULT CALLBACK refuse(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && isRefused(*reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs)) {
    return 1;  // the creation fails
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

class WindowFailure : public ::testing::TestWithParam<std::string_view> {};

TEST_P(WindowFailure, SaysSoAndEndsWithANonZeroCode) {
  refused = GetParam();
  DialogCatcher catcher;
  const HHOOK hook = SetWindowsHookExW(WH_CBT, &refuse, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  const int exitCode = win32::runProgram(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
  UnhookWindowsHookEx(hook);

  EXPECT_EQ(exitCode, win32::creationFailedExitCode);
  EXPECT_NE(exitCode, 0);
  const auto caught = catcher.takeCaught();
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_EQ(win32::toUtf8(caught[0].caption), texts::appTitle);
  const std::string text = win32::toUtf8(caught[0].text);
  // Whether Windows gives a reason for a refused creation differs between controls; the text
  // itself is checked below.
  EXPECT_TRUE(text.starts_with(texts::windowNotCreated)) << text;
  EXPECT_EQ(caught[0].buttons, 1);
  EXPECT_FALSE(caught[0].icon);
  EXPECT_EQ(FindWindowW(formClass, nullptr), nullptr) << "a half-built window was left";
}

INSTANTIATE_TEST_SUITE_P(Refused, WindowFailure,
                         ::testing::Values("Form1", "Option1", "Text1", "Command1", "Line1"),
                         [](const auto& info) { return std::string(info.param); });

// The system's description of the error follows the sentence on a line of its own, without its
// line break; an error it cannot describe is given by its number, no error by nothing.
TEST(CreationFailureText, TheSystemsWordsFollowTheSentence) {
  const std::wstring sentence = win32::toUtf16(texts::windowNotCreated);
  const std::wstring outOfMemory = win32::creationFailureText(ERROR_NOT_ENOUGH_MEMORY);
  ASSERT_GT(outOfMemory.size(), sentence.size() + 1);
  EXPECT_EQ(outOfMemory.substr(0, sentence.size() + 1), sentence + L"\n");
  EXPECT_NE(outOfMemory.back(), L'\n');
  EXPECT_EQ(win32::creationFailureText(0xDEADBEEF), sentence + L"\n3735928559");
  EXPECT_EQ(win32::creationFailureText(ERROR_SUCCESS), sentence);
}

}  // namespace
}  // namespace varnok::testing
