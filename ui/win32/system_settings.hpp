#pragma once

#include <windows.h>

#include <string>

// What the window asks of the system: the user's decimal separator, and every question about
// resolution, so that the functions of newer Windows versions are called in this one place.
//
// The program runs on Windows 7 SP1 and later. The per-window resolution functions of Windows 10
// (1607: GetDpiForWindow, GetDpiForSystem, AdjustWindowRectExForDpi, SystemParametersInfoForDpi;
// 1703: SetProcessDpiAwarenessContext) are looked up when first needed, never imported: the
// loader refuses a program that imports a function the system lacks. Where one is missing, the
// answer comes from what Windows 7 has, at the system's resolution, which is then the only one.
namespace varnok::win32 {

// The user's decimal separator (LOCALE_SDECIMAL of the user's default locale) as UTF-8.
std::string userDecimalSeparator();

// DPI awareness for a program whose manifest does not declare it, such as a test: per monitor
// (v2, else v1) where Windows 10 has it, else system-wide awareness, as on Windows 7.
void becomeDpiAware();

// The system's resolution, for the first frame before the window knows its monitor.
UINT systemDpi();

// The resolution of the monitor the window is on; the system's where Windows cannot tell.
UINT dpiOf(HWND window);

// The size of a frame of this style around a client area of client pixels, at dpi.
SIZE frameAround(SIZE client, DWORD style, UINT dpi);

// Windows' message font at dpi, the window's default font for the ordinary text boxes and the
// option buttons; a stock font where the system does not give it. Delete it with DeleteObject.
HFONT createMessageFont(UINT dpi);

// For the tests: every question above answered as on Windows 7, as if none of the newer
// functions existed. Called before the first question; the shipped program never calls it.
void forceWindows7Fallbacks();

// Whether the answers come from Windows 10's per-window resolution functions.
bool hasPerWindowDpi();

}  // namespace varnok::win32
