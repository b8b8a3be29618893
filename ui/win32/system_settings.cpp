#include "system_settings.hpp"

#include <array>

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

UINT systemDpi() {
  return GetDpiForSystem();
}

UINT dpiOf(HWND window) {
  return GetDpiForWindow(window);
}

SIZE frameAround(SIZE client, DWORD style, UINT dpi) {
  RECT frame{0, 0, client.cx, client.cy};
  AdjustWindowRectExForDpi(&frame, style, FALSE, 0, dpi);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

HFONT createMessageFont(UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi) ==
      FALSE) {
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  }
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

}  // namespace varnok::win32
