#include "window_controls.hpp"

#include "planned_drawing.hpp"
#include "startup_trace.hpp"
#include "text_box_frame.hpp"
#include "utf16.hpp"

namespace varnok::win32 {
namespace {

// Every child clips its siblings, so where two controls overlap the upper one is drawn whole.
constexpr DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

// The window class and styles that make a control of the description.
struct ControlClass {
  const wchar_t* className;
  DWORD style;
};

std::size_t indexOf(const layout::Control& control) {
  return static_cast<std::size_t>(&control - layout::controls().data());
}

// The option buttons, created one after the other, form one group: it starts at the first and
// ends where the next control starts a group, so that selecting one clears exactly the others.
bool continuesCategoryGroup(const layout::Control& control) {
  return control.kind == layout::Kind::OptionButton && control.option != everyOption.front();
}

ControlClass byKind(const layout::ControlPlan& plan) {
  switch (plan.control->kind) {
    case layout::Kind::TextBox:
      // Scrolling sideways lets a single line hold more than the box shows.
      return {L"EDIT",
              WS_TABSTOP | ES_AUTOHSCROLL | byAlignment(plan.align, ES_LEFT, ES_CENTER, ES_RIGHT)};
    case layout::Kind::OptionButton: {
      // The group is one tab stop, as Windows marks one: on its first button.
      const DWORD stop = continuesCategoryGroup(*plan.control) ? 0 : WS_TABSTOP;
      return {L"BUTTON", BS_AUTORADIOBUTTON | stop};
    }
    case layout::Kind::CommandButton: {
      const DWORD vertical = plan.verticalAlign == layout::VerticalAlign::Top ? BS_TOP : BS_VCENTER;
      return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP | vertical |
                             byAlignment(plan.align, BS_LEFT, BS_CENTER, BS_RIGHT)};
    }
    case layout::Kind::Label:
    case layout::Kind::Line:
      break;
  }
  // Labels and lines draw themselves as the plan says (CalculatorWindow::onDrawItem).
  return {L"STATIC", SS_OWNERDRAW};
}

HWND createControl(HWND parent, const layout::ControlPlan& plan, int id) {
  const layout::Control& control = *plan.control;
  ControlClass created = byKind(plan);
  created.style |= child | (continuesCategoryGroup(control) ? 0 : WS_GROUP);
  const std::wstring text =
      toUtf16(control.kind == layout::Kind::TextBox ? control.text : control.caption);
  const layout::Pixels& at = plan.place;
  const HWND window = CreateWindowExW(
      0, created.className, text.c_str(), created.style, at.left, at.top, at.width, at.height,
      parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  if (window == nullptr || control.kind != layout::Kind::TextBox) {
    return window;
  }
  if (!layout::textBoxesLimitLength) {
    // 0 lifts the edit control's default limit of 32,767 characters.
    SendMessageW(window, EM_SETLIMITTEXT, 0, 0);
  }
  if (!frameTextBox(window, plan)) {
    DestroyWindow(window);
    return nullptr;
  }
  return window;
}

}  // namespace

bool WindowControls::create(HWND parent, const layout::FormPlan& plan, FontSet& fonts) {
  windows_.assign(layout::controls().size(), nullptr);
  for (const std::size_t index : layout::stackingOrder()) {
    const layout::ControlPlan& planned = plan.at(index);
    const int id = firstControlId + static_cast<int>(index);
    const HWND window = createControl(parent, planned, id);
    if (window == nullptr) {
      return false;
    }
    windows_[index] = window;
    if (planned.control->field) {
      fields_[*planned.control->field] = window;
    }
    if (planned.control->option) {
      options_[*planned.control->option] = window;
    }
    if (planned.control->kind == layout::Kind::CommandButton) {
      commandId_ = id;
    }
  }
  markStartup("controls created");
  // The window is not shown yet: nothing to redraw.
  setFonts(plan, fonts, FALSE);
  markStartup("fonts given");
  return true;
}

void WindowControls::place(const layout::FormPlan& plan, FontSet& fonts) const {
  HDWP moves = BeginDeferWindowPos(static_cast<int>(windows_.size()));
  for (std::size_t i = 0; i < windows_.size(); ++i) {
    const layout::ControlPlan& planned = plan.at(i);
    if (planned.control->kind == layout::Kind::TextBox) {
      frameTextBox(windows_[i], planned);
    }
    const layout::Pixels& at = planned.place;
    moves = DeferWindowPos(moves, windows_[i], nullptr, at.left, at.top, at.width, at.height,
                           SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  EndDeferWindowPos(moves);
  setFonts(plan, fonts, TRUE);
}

void WindowControls::setFonts(const layout::FormPlan& plan, FontSet& fonts, BOOL redraw) const {
  for (std::size_t i = 0; i < windows_.size(); ++i) {
    if (plan.at(i).control->kind != layout::Kind::Line) {
      const HFONT font = fonts.of(plan.at(i).font);
      SendMessageW(windows_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
    }
  }
}

int WindowControls::idOf(std::string_view name) {
  return firstControlId + static_cast<int>(indexOf(layout::control(name)));
}

HWND WindowControls::of(std::string_view name) const {
  return windows_.at(indexOf(layout::control(name)));
}

const layout::Control* WindowControls::controlOf(HWND window) const {
  const int id = window == nullptr ? 0 : GetDlgCtrlID(window);
  const auto index = static_cast<std::size_t>(id - firstControlId);
  if (id < firstControlId || index >= windows_.size() || windows_[index] != window) {
    return nullptr;
  }
  return &layout::controls()[index];
}

}  // namespace varnok::win32
