// Form1 and the system: the real message box, the user's decimal separator, the names a screen
// reader hears.
#include <oleacc.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "system_settings.hpp"
#include "ui/core/texts.hpp"
#include "utf16.hpp"
#include "window_fixture.hpp"

namespace varnok::testing {
namespace {

using WindowSystem = WindowTest;

// MessageBoxW itself, caught the moment it opens: its caption, text, one button and no icon,
// owned by the window; the results are cleared only once it has been dismissed.
TEST_F(WindowSystem, AnExitShowsTheRealMessageBoxOwnedByTheWindow) {
  open(".", true);
  type({{Field::Text1, "10"}, {Field::Text2, "0.3"}, {Field::Text6, "0"}});
  click("Command1");
  const std::vector<DialogCatcher::Caught> caught = catcher_->takeCaught();
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_EQ(win32::toUtf8(caught[0].caption), texts::appTitle);
  EXPECT_EQ(win32::toUtf8(caught[0].text), texts::inputError);
  EXPECT_EQ(caught[0].buttons, 1);
  EXPECT_FALSE(caught[0].icon);
  EXPECT_EQ(caught[0].owner, window_->handle());
  EXPECT_EQ(results(), Results{});
}

// The runner starts this program under a German, a Chinese and the C locale and says which
// separator the user's locale has; the window hands it to the run, which reads and writes it.
TEST_F(WindowSystem, TheSeparatorComesFromTheUsersLocale) {
  const char* expected = std::getenv("VARNOK_EXPECTED_SEPARATOR");
  if (expected == nullptr) {
    GTEST_SKIP() << "run with VARNOK_EXPECTED_SEPARATOR under a chosen locale";
  }
  EXPECT_EQ(win32::userDecimalSeparator(), expected);
  open(win32::userDecimalSeparator());
  type(workedExample(expected));
  click("Command1");
  EXPECT_EQ(results(), workedResults(expected));
}

// Windows' own accessibility proxy reads the names given to the option buttons; Wine's does not
// read annotations, so there the test says so and is skipped.
TEST_F(WindowSystem, OptionButtonsAreNamedAfterTheirCategories) {
  const std::vector<std::pair<std::string_view, std::string>> names{
      {"Option1", "A类"}, {"Option2", "B类"}, {"Option3", "C类"}, {"Option4", "D类"}};
  for (const auto& [name, want] : names) {
    IAccessible* accessible = nullptr;
    ASSERT_EQ(
        AccessibleObjectFromWindow(control(name), static_cast<DWORD>(OBJID_CLIENT),
                                   __uuidof(IAccessible), reinterpret_cast<void**>(&accessible)),
        S_OK);
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR spoken = nullptr;
    const HRESULT got = accessible->get_accName(self, &spoken);
    const std::wstring heard = got == S_OK && spoken != nullptr ? spoken : L"";
    SysFreeString(spoken);
    accessible->Release();
    if (heard.empty() &&
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr) {
      GTEST_SKIP() << "Wine's accessibility proxy does not read annotated names";
    }
    EXPECT_EQ(win32::toUtf8(heard), want) << name;
  }
}

}  // namespace
}  // namespace varnok::testing
