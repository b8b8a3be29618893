#include "system_settings.hpp"

#include <array>

#include "looked_up.hpp"
#include "utf16.hpp"

namespace varnok::win32 {
namespace {

// Windows 10's awareness contexts, declared here: the build targets Windows 7, whose headers
// do not have them.
using AwarenessContext = HANDLE;
const auto perMonitorAware = reinterpret_cast<AwarenessContext>(-3);    // NOLINT(*-int-to-ptr)
const auto perMonitorAwareV2 = reinterpret_cast<AwarenessContext>(-4);  // NOLINT(*-int-to-ptr)

// user32's functions newer than Windows 7, each null where this Windows lacks it.
struct NewerFunctions {
  UINT(WINAPI* getDpiForWindow)(HWND) = nullptr;
  UINT(WINAPI* getDpiForSystem)() = nullptr;
  BOOL(WINAPI* adjustWindowRectExForDpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
  BOOL(WINAPI* systemParametersInfoForDpi)(UINT, UINT, void*, UINT, UINT) = nullptr;
  BOOL(WINAPI* setProcessDpiAwarenessContext)(AwarenessContext) = nullptr;
};

NewerFunctions lookUpAll() {
  NewerFunctions found;
  // user32 is loaded already: the program imports it.
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  lookUp(user32, "GetDpiForWindow", found.getDpiForWindow);
  lookUp(user32, "GetDpiForSystem", found.getDpiForSystem);
  lookUp(user32, "AdjustWindowRectExForDpi", found.adjustWindowRectExForDpi);
  lookUp(user32, "SystemParametersInfoForDpi", found.systemParametersInfoForDpi);
  lookUp(user32, "SetProcessDpiAwarenessContext", found.setProcessDpiAwarenessContext);
  return found;
}

NewerFunctions& newer() {
  static NewerFunctions functions = lookUpAll();
  return functions;
}

}  // namespace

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
  const auto setContext = newer().setProcessDpiAwarenessContext;
  if (setContext == nullptr) {
    SetProcessDPIAware();
    return;
  }
  // Windows 10 before version 1703 knows per-monitor awareness only in its first version.
  if (setContext(perMonitorAwareV2) == FALSE) {
    setContext(perMonitorAware);
  }
}

UINT systemDpi() {
  if (newer().getDpiForSystem != nullptr) {
    return newer().getDpiForSystem();
  }
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return static_cast<UINT>(dpi);
}

UINT dpiOf(HWND window) {
  if (newer().getDpiForWindow != nullptr) {
    return newer().getDpiForWindow(window);
  }
  return systemDpi();
}

SIZE frameAround(SIZE client, DWORD style, UINT dpi) {
  RECT frame{0, 0, client.cx, client.cy};
  if (newer().adjustWindowRectExForDpi != nullptr) {
    newer().adjustWindowRectExForDpi(&frame, style, FALSE, 0, dpi);
  } else {
    // The frame's metrics at the system's resolution, which Windows 7 draws every frame at.
    AdjustWindowRectEx(&frame, style, FALSE, 0);
  }
  return {frame.right - frame.left, frame.bottom - frame.top};
}

HFONT createMessageFont(UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  const auto forDpi = newer().systemParametersInfoForDpi;
  const BOOL got =
      forDpi != nullptr
          ? forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)
          : SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  if (got == FALSE) {
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  }
  if (forDpi == nullptr) {
    // The system's metrics are at its own resolution: scaled to the window's, should Windows
    // 8.1 have moved it to a monitor of another scale.
    const UINT system = systemDpi();
    metrics.lfMessageFont.lfHeight =
        MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), static_cast<int>(system));
  }
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

void forceWindows7Fallbacks() {
  newer() = NewerFunctions{};
}

bool hasPerWindowDpi() {
  return newer().getDpiForWindow != nullptr;
}

}  // namespace varnok::win32
