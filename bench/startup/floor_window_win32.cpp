// The floor for varnok.exe's start-up: what any Windows API program with Form1's controls pays.
// Every control of the description at its place, in its KaiTi font at its own size (the text
// boxes in Windows' message font, the captions in the face varnok.exe chooses), with varnok.exe's
// manifest and resources, built and linked as it is; but no picture, no caption fitting and no
// accessibility names. Built with VARNOK_STARTUP_TRACE, it times the same steps as varnok.exe.
#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>
#include <utility>

#include "fonts.hpp"
#include "message_loop.hpp"
#include "planned_drawing.hpp"
#include "startup_trace.hpp"
#include "system_settings.hpp"
#include "ui/layout/form_plan.hpp"
#include "utf16.hpp"

namespace {

using namespace varnok;

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

std::pair<const wchar_t*, DWORD> classAndStyle(const layout::Control& control) {
  const DWORD align = win32::byAlignment(control.look.align, SS_LEFT, SS_CENTER, SS_RIGHT);
  switch (control.kind) {
    case layout::Kind::Label:
      return {L"STATIC", align | (control.look.bordered ? WS_BORDER : 0)};
    case layout::Kind::TextBox:
      // The sunken frame of varnok.exe's text boxes is WS_EX_CLIENTEDGE, given below.
      return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | align};
    case layout::Kind::OptionButton:
      return {L"BUTTON", BS_AUTORADIOBUTTON};
    case layout::Kind::CommandButton:
      return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP};
    case layout::Kind::Line:
      break;
  }
  return {L"STATIC", SS_BLACKRECT};
}

HWND createForm(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = L"FloorForm1";
  RegisterClassExW(&windowClass);
  const UINT dpi = win32::systemDpi();
  const layout::Pixels client = layout::toPixels(layout::clientArea, static_cast<int>(dpi));
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  const SIZE frame = win32::frameAround({client.width, client.height}, style, dpi);
  return CreateWindowExW(0, L"FloorForm1", L"Varnok", style, CW_USEDEFAULT, CW_USEDEFAULT, frame.cx,
                         frame.cy, nullptr, nullptr, instance, nullptr);
}

// Every control at its place in its font at its own size.
void createControls(HWND form, HINSTANCE instance, win32::FontSet& fonts) {
  const int dpi = static_cast<int>(fonts.dpi());
  // varnok.exe's own face, so that both load and draw the same font: asked for by a name the
  // system lacks, a face would be whatever the font mapper substitutes.
  win32::GdiAnswers answers(fonts);
  const std::optional<layout::Face> face = layout::chooseFace(answers);
  win32::markStartup("face chosen");
  for (const layout::Control& control : layout::controls()) {
    const layout::ControlPlan plan = layout::plannedAtOwnSize(control, dpi, face);
    const auto [className, style] = classAndStyle(control);
    const std::wstring text =
        win32::toUtf16(control.kind == layout::Kind::TextBox ? control.text : control.caption);
    const layout::Pixels& at = plan.place;
    const DWORD exStyle = control.kind == layout::Kind::TextBox ? WS_EX_CLIENTEDGE : 0;
    const HWND made =
        CreateWindowExW(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, at.left,
                        at.top, at.width, at.height, form, nullptr, instance, nullptr);
    SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.of(plan.font)), FALSE);
  }
}

}  // namespace

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): Windows' Hungarian names
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int show) {
  win32::markStartup("program started");
  // The controls of Common Controls 6, which the manifest asks for, as varnok.exe has them: it
  // links comctl32 (for its subclassing), which registers them as the program starts.
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  const HWND form = createForm(instance);
  win32::markStartup("window created");
  win32::FontSet fonts(win32::systemDpi());
  createControls(form, instance, fonts);
  win32::markStartup("controls created, fonts given");
  ShowWindow(form, show);
  win32::markStartup("shown");
  UpdateWindow(form);
  win32::markStartup("window painted");
  return win32::runMessageLoop(form, [] {});
}
