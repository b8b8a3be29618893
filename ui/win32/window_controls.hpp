#pragma once

#include <windows.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "fonts.hpp"
#include "ui/core/form.hpp"
#include "ui/layout/form_layout.hpp"

namespace varnok::win32 {

// The child windows of Form1, one for each control of the description; the control identifier is
// firstControlId plus the control's position in layout::controls().
class WindowControls {
 public:
  static constexpr int firstControlId = 100;

  // Creates every control as a child of parent, in the order in which the Tab key visits them,
  // each text box's caption label directly before it: Windows' tab order is the z-order, and a
  // screen reader names a text box after the static text just before it.
  // Each is made at its twips rectangle with its font, both at fonts.dpi().
  void create(HWND parent, FontSet& fonts);

  // Places every control again and gives each its font again, for a new fonts.dpi().
  void place(FontSet& fonts) const;

  // The identifier of the named control, by which GetDlgItem finds it, also from another process.
  static int idOf(std::string_view name);

  HWND of(std::string_view name) const;
  HWND of(Field field) const { return fields_[field]; }
  HWND of(Option option) const { return options_[option]; }
  // The identifier of the button whose click runs the calculation.
  int commandId() const { return commandId_; }
  // The description's control behind a child window, or null for a window that is none of them.
  const layout::Control* controlOf(HWND window) const;

 private:
  void setFonts(FontSet& fonts, BOOL redraw) const;

  std::vector<HWND> windows_;  // by position in layout::controls()
  PerField<HWND> fields_;
  PerOption<HWND> options_;
  int commandId_ = 0;
};

// The description's positions of the controls in the order the window creates them.
std::vector<std::size_t> creationOrder();

// The one of left, centre and right that align names: DT_, SS_ and ES_ flags alike.
DWORD byAlignment(layout::Align align, DWORD left, DWORD centre, DWORD right);

}  // namespace varnok::win32
