#pragma once

#include <windows.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "font_set.hpp"
#include "ui/core/form.hpp"
#include "ui/layout/form_layout.hpp"

namespace varnok::win32 {

// The child windows of Form1, one for each control of the layout, indexed like
// layout::controls(); the control identifier is firstControlId plus that index.
class ControlWindows {
 public:
  static constexpr int firstControlId = 100;

  // Creates every control as a child of parent, in the order in which the Tab key visits them,
  // each text box's caption label directly before it: Windows' tab order is the z-order, and a
  // screen reader names a text box after the static text just before it.
  void create(HWND parent);

  // Places every control at its twips rectangle and gives each its font, both at fonts.dpi().
  void place(FontSet& fonts) const;

  // The identifier of the named control, by which GetDlgItem finds it, also from another process.
  static int idOf(std::string_view name);

  HWND of(std::string_view name) const;
  HWND of(Field field) const;
  HWND of(Option option) const;
  // The layout's control behind a child window, or null for a window that is none of them.
  const layout::Control* controlOf(HWND window) const;
  const layout::Control* controlOf(int id) const;

 private:
  std::vector<HWND> windows_;
};

// The layout's indices of the controls in the order the window creates them.
std::vector<std::size_t> creationOrder();

}  // namespace varnok::win32
