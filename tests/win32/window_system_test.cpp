// Form1 and the system: the user's decimal separator, the names a screen reader hears.
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "recorded_annotations.hpp"
#include "system_settings.hpp"
#include "ui/core/texts.hpp"
#include "utf16.hpp"
#include "window_fixture.hpp"

namespace varnok::testing {
namespace {

using WindowSystem = WindowTest;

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

// What a screen reader calls each control of the window: its planned name, where it has one.
std::map<HWND, std::wstring> plannedNames(const win32::CalculatorWindow& window) {
  std::map<HWND, std::wstring> names;
  for (const layout::ControlPlan& plan : window.plan().all()) {
    if (!plan.spoken.empty()) {
      names[window.controls().of(plan.control->name)] = win32::toUtf16(plan.spoken);
    }
  }
  return names;
}

// Every control with a name is named through Active Accessibility's annotation service, whatever
// the system's accessibility proxy makes of the labels: the option buttons "A类" to "D类", the
// verdict and the limit, each text box by its caption. The names are taken away again before the
// controls are destroyed.
TEST_F(WindowSystem, EveryNameIsHandedToTheAnnotationService) {
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  {
    const RecordedAnnotations service;
    ASSERT_TRUE(service.registered());
    open(".");
    const std::map<HWND, std::wstring> planned = plannedNames(*window_);
    EXPECT_EQ(service.names(), planned);
    EXPECT_EQ(planned.at(control("Option3")), L"C类");
    EXPECT_EQ(planned.at(control("Text16")), win32::toUtf16(layout::control("Text16").spoken));
    EXPECT_EQ(service.otherCalls(), 0);
    window_.reset();
    pump();
    EXPECT_TRUE(service.names().empty());
  }
  CoUninitialize();
}

// What the system's accessibility proxy (oleacc) answers a screen reader for a control's name.
std::string heardName(HWND control) {
  IAccessible* accessible = nullptr;
  if (AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                 reinterpret_cast<void**>(&accessible)) != S_OK) {
    return "(no accessible object)";
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR spoken = nullptr;
  const HRESULT got = accessible->get_accName(self, &spoken);
  const std::wstring heard = got == S_OK && spoken != nullptr ? spoken : L"";
  SysFreeString(spoken);
  accessible->Release();
  return win32::toUtf8(heard);
}

// Windows' proxy reads the annotations and answers every planned name. Wine's does not read them:
// it names a text box after the static text just before it in the z-order, which the window's
// stacking order makes the box's caption label (its words as the label shows them, colon and
// all), and the option buttons, the verdict and the limit by no name of the plan; what the window
// hands the annotation service for them is the test above.
TEST_F(WindowSystem, ScreenReadersHearThePlannedNames) {
  int captioned = 0;
  for (const layout::ControlPlan& plan : window_->plan().all()) {
    if (plan.spoken.empty()) {
      continue;
    }
    const std::string heard = heardName(control(plan.control->name));
    if (!underWine()) {
      EXPECT_EQ(heard, plan.spoken) << plan.control->name;
    } else if (layout::captionOf(plan.control->name) != nullptr &&
               plan.control->kind == layout::Kind::TextBox) {
      ++captioned;
      EXPECT_EQ(layout::spokenCaption(heard), plan.spoken) << plan.control->name;
    }
  }
  std::printf("under Wine, %d text boxes heard by their caption labels\n", captioned);
}

}  // namespace
}  // namespace varnok::testing
