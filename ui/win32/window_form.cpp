#include "window_form.hpp"

#include "ui/layout/form_plan.hpp"
#include "utf16.hpp"

namespace varnok::win32 {

std::wstring windowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::string WindowForm::text(Field field) const {
  return toUtf8(windowText(controls_.of(field)));
}

// An edit control given a text shows it from its first character, however wide it is, as every
// window must show a result.
static_assert(layout::resultsShownFromFirstCharacter);

void WindowForm::setText(Field field, std::string_view text) {
  SetWindowTextW(controls_.of(field), toUtf16(text).c_str());
}

bool WindowForm::isSelected(Option option) const {
  return SendMessageW(controls_.of(option), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void WindowForm::showMessage(std::string_view message) {
  presenter_.present(owner_, toUtf16(message));
}

}  // namespace varnok::win32
