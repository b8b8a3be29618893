#include "main_window.hpp"

#include <array>
#include <utility>

#include "accessible_names.hpp"
#include "option_focus.hpp"
#include "ui/core/calculation_run.hpp"
#include "ui/core/texts.hpp"
#include "utf16.hpp"

namespace varnok::win32 {
namespace {

constexpr wchar_t className[] = L"VarnokForm1";
// An ordinary resizable frame with minimise and maximise boxes. The picture is painted under the
// controls, never over them.
constexpr DWORD frameStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

void registerClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  if (GetClassInfoExW(instance, className, &windowClass) != FALSE) {
    return;
  }
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  // The program's icon is the first in its resources, if the resources are linked in.
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.lpszClassName = className;
  RegisterClassExW(&windowClass);
}

// The frame whose client area is Form1's at dpi.
SIZE frameSize(UINT dpi) {
  const layout::Pixels client = layout::toPixels(layout::clientArea, static_cast<int>(dpi));
  RECT frame{0, 0, client.width, client.height};
  AdjustWindowRectExForDpi(&frame, frameStyle, FALSE, 0, dpi);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<MessagePresenter> presenter, std::string decimalSeparator)
    : presenter_(std::move(presenter)), decimalSeparator_(std::move(decimalSeparator)) {}

MainWindow::~MainWindow() {
  if (window_ != nullptr) {
    closing_ = true;
    DestroyWindow(window_);
  }
}

void MainWindow::create(HINSTANCE instance, int show) {
  registerClass(instance, &MainWindow::procedure);
  const std::wstring title = toUtf16(texts::appTitle);
  const SIZE size = frameSize(GetDpiForSystem());
  CreateWindowExW(0, className, title.c_str(), frameStyle, CW_USEDEFAULT, CW_USEDEFAULT, size.cx,
                  size.cy, nullptr, nullptr, instance, this);
  build();
  ShowWindow(window_, show);
  UpdateWindow(window_);
}

void MainWindow::build() {
  const UINT dpi = GetDpiForWindow(window_);
  fonts_ = std::make_unique<FontSet>(dpi);
  hills_.emplace();
  controls_.create(window_);
  controls_.place(*fonts_);
  form_.emplace(window_, controls_, *presenter_);
  const SIZE size = frameSize(dpi);
  SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Category A is selected, and the focus starts on it once the window is active.
  SendMessageW(controls_.of(Option::Option1), BM_SETCHECK, BST_CHECKED, 0);
  focus_ = controls_.of(Option::Option1);
  for (Option option : {Option::Option1, Option::Option2, Option::Option3, Option::Option4}) {
    showFocusAroundButton(controls_.of(option));
  }
  nameOptionButtons(controls_);
}

void MainWindow::changeDpi(UINT dpi, const RECT* suggested) {
  auto fonts = std::make_unique<FontSet>(dpi);
  controls_.place(*fonts);
  // The old fonts are deleted only now that no control uses them.
  fonts_ = std::move(fonts);
  if (suggested != nullptr) {
    SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                 suggested->right - suggested->left, suggested->bottom - suggested->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  InvalidateRect(window_, nullptr, FALSE);
}

void MainWindow::command(int code, HWND control) {
  if (control == nullptr || control != controls_.of("Command1")) {
    return;
  }
  if (code == BN_CLICKED) {
    runCalculation(*form_, decimalSeparator_);
  } else if (code == BN_SETFOCUS || code == BN_KILLFOCUS) {
    // While it has the focus the button is the default one, so Enter presses it as Space does.
    const DWORD type = code == BN_SETFOCUS ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    SendMessageW(control, BM_SETSTYLE, type | BS_NOTIFY, TRUE);
  }
}

bool MainWindow::activate(bool active, bool minimised) {
  if (!active) {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window_, focus) != FALSE) {
      focus_ = focus;
    }
    return false;
  }
  if (minimised || focus_ == nullptr) {
    return false;
  }
  SetFocus(focus_);
  return true;
}

LRESULT CALLBACK MainWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return self->handle(message, wParam, lParam);
}

}  // namespace varnok::win32
