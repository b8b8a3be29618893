#pragma once

#include <windows.h>

#include <string>

// What the window asks of the system: the user's decimal separator, and every question about
// resolution, so that the functions of newer Windows versions are called in this one place.
namespace varnok::win32 {

// The user's decimal separator (LOCALE_SDECIMAL of the user's default locale) as UTF-8.
std::string userDecimalSeparator();

// Per-monitor (v2) DPI awareness for a program whose manifest does not declare it, such as a test.
void becomeDpiAware();

// The system's resolution, for the first frame before the window knows its monitor.
UINT systemDpi();

// The resolution of the monitor the window is on.
UINT dpiOf(HWND window);

// The size of a frame of this style around a client area of client pixels, at dpi.
SIZE frameAround(SIZE client, DWORD style, UINT dpi);

// Windows' message font at dpi, the window's default font for the ordinary text boxes and the
// option buttons; a stock font where the system does not give it. Delete it with DeleteObject.
HFONT createMessageFont(UINT dpi);

}  // namespace varnok::win32
