#include <array>

#include "main_window.hpp"
#include "utf16.hpp"

namespace varnok::win32 {

std::string userDecimalSeparator() {
  // LOCALE_SDECIMAL holds at most three characters and the terminating null.
  std::array<wchar_t, 8> separator{};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator.data(),
                      static_cast<int>(separator.size())) == 0) {
    return ".";
  }
  return toUtf8(separator.data());
}

void becomeDpiAware() {
  // Fails harmlessly where the manifest has set the awareness already; Windows before 10
  // version 1703 knows per-monitor awareness only in its first version.
  if (SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) == FALSE) {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
  }
}

}  // namespace varnok::win32
