#include "calculator_window.hpp"

#include <optional>
#include <utility>

#include "message_loop.hpp"
#include "option_focus.hpp"
#include "startup_trace.hpp"
#include "system_settings.hpp"
#include "ui/core/texts.hpp"
#include "ui/layout/keyboard.hpp"
#include "utf16.hpp"

namespace varnok::win32 {
namespace {

constexpr wchar_t className[] = L"VarnokForm1";
// An ordinary resizable frame with minimise and maximise boxes. The picture is painted under the
// controls, never over them.
constexpr DWORD frameStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// Registered once per process; the tests make the window again and again.
bool registerClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  if (GetClassInfoExW(instance, className, &windowClass) != FALSE) {
    return true;
  }
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  // The program's icon is the first in its resources, if the resources are linked in.
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.lpszClassName = className;
  return RegisterClassExW(&windowClass) != 0;
}

// The frame whose client area is Form1's at dpi.
SIZE frameSize(UINT dpi) {
  const layout::Pixels client = layout::toPixels(layout::clientArea, static_cast<int>(dpi));
  return frameAround({client.width, client.height}, frameStyle, dpi);
}

}  // namespace

CalculatorWindow::CalculatorWindow(std::unique_ptr<MessagePresenter> presenter,
                                   std::string decimalSeparator)
    : presenter_(std::move(presenter)), decimalSeparator_(std::move(decimalSeparator)) {}

CalculatorWindow::~CalculatorWindow() {
  if (window_ != nullptr) {
    closing_ = true;
    DestroyWindow(window_);
  }
}

bool CalculatorWindow::create(HINSTANCE instance, int show) {
  if (!registerClass(instance, &CalculatorWindow::procedure)) {
    return failed();
  }
  markStartup("class registered");
  const std::wstring title = toUtf16(texts::appTitle);
  const UINT dpi = systemDpi();
  const SIZE size = frameSize(dpi);
  if (CreateWindowExW(0, className, title.c_str(), frameStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                      size.cx, size.cy, nullptr, nullptr, instance, this) == nullptr ||
      !build(dpi)) {
    return failed();
  }
  ShowWindow(window_, show);
  markStartup("shown");
  UpdateWindow(window_);
  markStartup("window painted");
  return true;
}

void CalculatorWindow::finishStart() {
  names_.name(controls_, *plan_);
}

// Keeps the system's error, then takes down whatever was made: no window is left half built.
bool CalculatorWindow::failed() {
  creationError_ = GetLastError();
  if (window_ != nullptr) {
    closing_ = true;
    DestroyWindow(window_);
  }
  return false;
}

// Made at the system's resolution, which the monitor the window opens on may not have.
bool CalculatorWindow::build(UINT createdAt) {
  markStartup("window created");
  const UINT dpi = dpiOf(window_);
  fonts_ = std::make_unique<FontSet>(dpi);
  markStartup("message font");
  GdiAnswers answers(*fonts_);
  // The face first, then the captions' sizes: two steps of the start-up trace, the first of which
  // the floor takes as well.
  const std::optional<layout::Face> face = layout::chooseFace(answers);
  markStartup("face chosen");
  plan_ = std::make_unique<layout::FormPlan>(answers, static_cast<int>(dpi), face);
  markStartup("captions fitted");
  if (!controls_.create(window_, *plan_, *fonts_)) {
    return false;
  }
  form_.emplace(window_, controls_, *presenter_);
  if (dpi != createdAt) {
    const SIZE size = frameSize(dpi);
    SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The category selected at start, and where the focus starts once the window is active.
  SendMessageW(controls_.of(layout::optionAtStart), BM_SETCHECK, BST_CHECKED, 0);
  focus_ = controls_.of(layout::focusAtStart);
  for (Option option : everyOption) {
    if (!showFocusAroundButton(controls_.of(option))) {
      return false;
    }
  }
  markStartup("frame sized, option selected");
  return true;
}

LRESULT CALLBACK CalculatorWindow::procedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<CalculatorWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<CalculatorWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return self->handle(message, wParam, lParam);
}

LRESULT CalculatorWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      return onCtlColor(message, wParam, lParam);
    case WM_DRAWITEM:
      onDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel
    case WM_PAINT:
      onPaint();
      return 0;
    case WM_PRINTCLIENT:
      onPrintClient(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ACTIVATE:
      if (onActivate(LOWORD(wParam) != WA_INACTIVE, HIWORD(wParam) != 0)) {
        return 0;
      }
      break;
    case keyForTheForm:
      return onFormKey(*reinterpret_cast<const MSG*>(lParam)) ? 1 : 0;
    case WM_DPICHANGED:
      onDpiChanged(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_DESTROY:
      onDestroy();
      return 0;
    case WM_NCDESTROY:
      onNcDestroy();
      return 0;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace varnok::win32
