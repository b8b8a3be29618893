#pragma once

#include <windows.h>

#include "message_presenter.hpp"
#include "ui/core/form.hpp"
#include "window_controls.hpp"

namespace varnok::win32 {

// The calculation's view of the window: texts of the edit controls, the option buttons' checks
// and the message box. UTF-8 on the calculation's side, UTF-16 on the window's.
class WindowForm : public Form {
 public:
  WindowForm(HWND owner, const WindowControls& controls, MessagePresenter& presenter)
      : owner_(owner), controls_(controls), presenter_(presenter) {}

  std::string text(Field field) const override;
  void setText(Field field, std::string_view text) override;
  bool isSelected(Option option) const override;
  void showMessage(std::string_view message) override;

 private:
  HWND owner_;
  const WindowControls& controls_;
  MessagePresenter& presenter_;
};

// The whole text of a window.
std::wstring windowText(HWND window);

}  // namespace varnok::win32
