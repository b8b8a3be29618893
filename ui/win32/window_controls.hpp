#pragma once

#include <windows.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "fonts.hpp"
#include "ui/core/form.hpp"
#include "ui/layout/form_plan.hpp"

namespace varnok::win32 {

// The child windows of Form1, one for each control of the description; the control identifier is
// firstControlId plus the control's position in layout::controls().
class WindowControls {
 public:
  static constexpr int firstControlId = 100;

  // Creates every control as a child of parent in the plan's stacking order, topmost first:
  // Windows lays each child it creates under the ones before it, so that where two controls
  // overlap the one the plan puts on top is drawn whole, and a screen reader meets each caption
  // label just before the text box it names. Each at its planned place with its planned font.
  // False as soon as one cannot be made, with the system's error for it; destroying parent
  // destroys those made. plan must outlive the controls or the next place().
  bool create(HWND parent, const layout::FormPlan& plan, FontSet& fonts);

  // Places every control again and gives each its font again, for the plan of a new resolution.
  void place(const layout::FormPlan& plan, FontSet& fonts) const;

  // The identifier of the named control, by which GetDlgItem finds it, also from another process.
  static int idOf(std::string_view name);

  HWND at(std::size_t position) const { return windows_.at(position); }
  HWND of(std::string_view name) const;
  HWND of(Field field) const { return fields_[field]; }
  HWND of(Option option) const { return options_[option]; }
  // The identifier of the button whose click runs the calculation.
  int commandId() const { return commandId_; }
  // The description's control behind a child window, or null for a window that is none of them.
  const layout::Control* controlOf(HWND window) const;

 private:
  void setFonts(const layout::FormPlan& plan, FontSet& fonts, BOOL redraw) const;

  std::vector<HWND> windows_;  // by position in layout::controls()
  PerField<HWND> fields_;
  PerOption<HWND> options_;
  int commandId_ = 0;
};

}  // namespace varnok::win32
