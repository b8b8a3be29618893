#include "window_controls.hpp"

#include <algorithm>
#include <stdexcept>

#include "utf16.hpp"

namespace varnok::win32 {
namespace {

// Every child clips its siblings, so where two controls overlap by a pixel the one created first,
// which lies on top, is drawn whole.
constexpr DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

// The window class and styles that make a control of the description.
struct ControlClass {
  const wchar_t* className;
  DWORD style;
  DWORD exStyle;
};

std::size_t indexOf(const layout::Control& control) {
  return static_cast<std::size_t>(&control - layout::controls().data());
}

std::size_t indexOf(std::string_view name) {
  return indexOf(layout::control(name));
}

// The option buttons, created one after the other, form one group: it starts at Option1 and
// ends where the next control starts a group, so the arrows and the automatic clearing of the
// other buttons reach exactly the four.
bool continuesCategoryGroup(const layout::Control& control) {
  return control.kind == layout::Kind::OptionButton && control.option != Option::Option1;
}

DWORD labelStyle(const layout::Control& control) {
  // A label over the picture draws itself: the picture under it, then its caption.
  if (layout::backgroundOf(control) == layout::Background::Picture) {
    return SS_OWNERDRAW;
  }
  // One line centred vertically, as the caption sits in its frame, unless the caption wraps.
  const DWORD lines = control.look.wraps ? 0 : SS_CENTERIMAGE;
  return byAlignment(control.look.align, SS_LEFT, SS_CENTER, SS_RIGHT) | lines | SS_NOPREFIX |
         (control.look.bordered ? WS_BORDER : 0);
}

ControlClass byKind(const layout::Control& control) {
  switch (control.kind) {
    case layout::Kind::Label:
      return {L"STATIC", labelStyle(control), 0};
    case layout::Kind::TextBox: {
      const DWORD align = byAlignment(control.look.align, ES_LEFT, ES_CENTER, ES_RIGHT);
      // Scrolling sideways lets a single line hold more than the box shows.
      return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | align, WS_EX_CLIENTEDGE};
    }
    case layout::Kind::OptionButton: {
      const DWORD first = control.option == Option::Option1 ? WS_TABSTOP : 0;
      return {L"BUTTON", BS_AUTORADIOBUTTON | first, 0};
    }
    case layout::Kind::CommandButton:
      // BS_NOTIFY reports focus, so the button can be the default one while it has the focus.
      return {L"BUTTON", BS_PUSHBUTTON | BS_NOTIFY | WS_TABSTOP, 0};
    case layout::Kind::Line:
      break;
  }
  return {L"STATIC", SS_BLACKRECT, 0};
}

HWND createControl(HWND parent, const layout::Control& control, int id, UINT dpi) {
  ControlClass created = byKind(control);
  created.style |= child | (continuesCategoryGroup(control) ? 0 : WS_GROUP);
  const std::wstring text =
      toUtf16(control.kind == layout::Kind::TextBox ? control.text : control.caption);
  const layout::Pixels at = layout::toPixels(control.place, static_cast<int>(dpi));
  const HWND window = CreateWindowExW(
      created.exStyle, created.className, text.c_str(), created.style, at.left, at.top, at.width,
      at.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  if (window == nullptr) {
    throw std::runtime_error("CreateWindowExW failed for a control of Form1");
  }
  if (control.kind == layout::Kind::TextBox) {
    // No length limit: 0 lifts the edit control's default of 32,767 characters.
    SendMessageW(window, EM_SETLIMITTEXT, 0, 0);
  }
  return window;
}

}  // namespace

DWORD byAlignment(layout::Align align, DWORD left, DWORD centre, DWORD right) {
  switch (align) {
    case layout::Align::Centre:
      return centre;
    case layout::Align::Right:
      return right;
    case layout::Align::Left:
      break;
  }
  return left;
}

std::vector<std::size_t> creationOrder() {
  const auto all = layout::controls();
  std::vector<std::size_t> order;
  const auto add = [&order](std::size_t index) {
    if (std::ranges::find(order, index) == order.end()) {
      order.push_back(index);
    }
  };
  for (std::string_view name : layout::tabOrder()) {
    // The option buttons stay next to each other, one group for the arrow keys; their names
    // come from their labels through annotations instead.
    const layout::Control* caption = layout::captionOf(name);
    if (caption != nullptr && layout::control(name).kind != layout::Kind::OptionButton) {
      add(indexOf(*caption));
    }
    add(indexOf(name));
  }
  for (std::size_t i = 0; i < all.size(); ++i) {
    add(i);
  }
  return order;
}

void WindowControls::create(HWND parent, FontSet& fonts) {
  const auto all = layout::controls();
  windows_.assign(all.size(), nullptr);
  for (std::size_t index : creationOrder()) {
    const layout::Control& control = all[index];
    const int id = firstControlId + static_cast<int>(index);
    const HWND window = createControl(parent, control, id, fonts.dpi());
    windows_[index] = window;
    if (control.field) {
      fields_[*control.field] = window;
    }
    if (control.option) {
      options_[*control.option] = window;
    }
    if (control.kind == layout::Kind::CommandButton) {
      commandId_ = id;
    }
  }
  // The window is not shown yet: nothing to redraw.
  setFonts(fonts, FALSE);
}

void WindowControls::place(FontSet& fonts) const {
  const auto all = layout::controls();
  HDWP moves = BeginDeferWindowPos(static_cast<int>(all.size()));
  for (std::size_t i = 0; i < all.size(); ++i) {
    const layout::Pixels at = layout::toPixels(all[i].place, static_cast<int>(fonts.dpi()));
    moves = DeferWindowPos(moves, windows_[i], nullptr, at.left, at.top, at.width, at.height,
                           SWP_NOZORDER | SWP_NOACTIVATE);
  }
  EndDeferWindowPos(moves);
  setFonts(fonts, TRUE);
}

void WindowControls::setFonts(FontSet& fonts, BOOL redraw) const {
  const auto all = layout::controls();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].kind != layout::Kind::Line) {
      const HFONT font = fonts.of(all[i]);
      SendMessageW(windows_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
    }
  }
}

int WindowControls::idOf(std::string_view name) {
  return firstControlId + static_cast<int>(indexOf(name));
}

HWND WindowControls::of(std::string_view name) const {
  return windows_.at(indexOf(name));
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
