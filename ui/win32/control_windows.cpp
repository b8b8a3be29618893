/*
 * Creates Form1's child windows, one for each layout control, in an order that puts each caption
 * label just before its text box. It then places them all in one deferred move and gives each its
 * font. windows_ is indexed like layout::controls(), not by creation order, so every lookup by
 * name, field, option, handle or identifier goes through the same index. create must run before
 * place or any lookup; until then windows_ is empty and of() throws std::out_of_range from at().
 */
#include "control_windows.hpp"

#include <algorithm>
#include <stdexcept>

#include "caption_fit.hpp"
#include "control_styles.hpp"
#include "utf16.hpp"

namespace varnok::win32 {
namespace {

std::size_t indexOf(const layout::Control& control) {
  // The index comes from the control's address, so the reference must point into the very array
  // layout::controls() returns.
  return static_cast<std::size_t>(&control - layout::controls().data());
}

std::size_t indexOf(std::string_view name) {
  return indexOf(layout::control(name));
}

HWND createControl(HWND parent, const layout::Control& control, int id) {
  const ControlClass created = controlClass(control);
  const std::wstring text =
      toUtf16(control.kind == layout::Kind::TextBox ? control.text : control.caption);
  const HWND window = CreateWindowExW(
      created.exStyle, created.className, text.c_str(), created.style, 0, 0, 0, 0, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr) {
    // A failed control ends create with this exception; the controls made before it stay children
    // of parent.
    throw std::runtime_error("CreateWindowExW failed for a control of Form1");
  }
  if (control.kind == layout::Kind::TextBox) {
    // No length limit: 0 lifts the edit control's default of 32,767 characters.
    SendMessageW(window, EM_SETLIMITTEXT, 0, 0);
  }
  return window;
}

HFONT fontFor(FontSet& fonts, const layout::Control& control, HWND window) {
  // A label is measured against its client rectangle, so this must run after the window has been
  // moved; place therefore sets the fonts in a second pass after EndDeferWindowPos.
  if (control.kind == layout::Kind::Label) {
    RECT inner{};
    GetClientRect(window, &inner);
    const layout::Font font = control.look.font.value_or(layout::kaiTi);
    const int size = fittingHalfPoints(fonts, control.look, toUtf16(control.caption),
                                       SIZE{inner.right, inner.bottom});
    return fonts.chinese(size, font.bold);
  }
  // Command buttons and any control with a font of its own get the Chinese face at a fixed size;
  // everything else gets the message font.
  if (control.kind == layout::Kind::CommandButton || control.look.font) {
    const layout::Font font = control.look.font.value_or(layout::kaiTi);
    return fonts.chinese(halfPointsOf(font.pointSize), font.bold);
  }
  return fonts.standard();
}

}  // namespace

// With tab order A, B where B has caption label L, the order is A, L, B, followed by every index
// not yet added. add skips duplicates, so no control is created twice.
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

void ControlWindows::create(HWND parent) {
  const auto all = layout::controls();
  windows_.assign(all.size(), nullptr);
  for (std::size_t index : creationOrder()) {
    // The identifier follows the layout index, not the creation position: layout index 3 gets 103
    // wherever it is created.
    windows_[index] = createControl(parent, all[index], firstControlId + static_cast<int>(index));
  }
}

void ControlWindows::place(FontSet& fonts) const {
  const auto all = layout::controls();
  // All moves are applied together at EndDeferWindowPos, so the children are repositioned in one
  // step.
  HDWP moves = BeginDeferWindowPos(static_cast<int>(all.size()));
  for (std::size_t i = 0; i < all.size(); ++i) {
    const layout::Pixels at = layout::toPixels(all[i].place, static_cast<int>(fonts.dpi()));
    moves = DeferWindowPos(moves, windows_[i], nullptr, at.left, at.top, at.width, at.height,
                           SWP_NOZORDER | SWP_NOACTIVATE);
  }
  EndDeferWindowPos(moves);
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].kind != layout::Kind::Line) {
      const HFONT font = fontFor(fonts, all[i], windows_[i]);
      SendMessageW(windows_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
  }
}

// Static: it needs no windows, only the layout.
int ControlWindows::idOf(std::string_view name) {
  return firstControlId + static_cast<int>(indexOf(name));
}

HWND ControlWindows::of(std::string_view name) const {
  return windows_.at(indexOf(name));
}

HWND ControlWindows::of(Field field) const {
  return windows_.at(indexOf(layout::control(field)));
}

HWND ControlWindows::of(Option option) const {
  return windows_.at(indexOf(layout::control(option)));
}

const layout::Control* ControlWindows::controlOf(HWND window) const {
  const auto found = std::ranges::find(windows_, window);
  return found == windows_.end() ? nullptr : &layout::controls()[found - windows_.begin()];
}

const layout::Control* ControlWindows::controlOf(int id) const {
  const auto index = static_cast<std::size_t>(id - firstControlId);
  // The explicit check keeps an id below 100 out, since its difference would wrap to a huge
  // size_t. 99 and 100 plus the count both give null.
  return id < firstControlId || index >= windows_.size() ? nullptr : &layout::controls()[index];
}

}  // namespace varnok::win32
