#include "form_texts.hpp"

#include "utf16.hpp"
#include "window_controls.hpp"

namespace varnok::testing {

// WM_GETTEXT, not GetWindowText, which does not ask a control of another process for its text.
std::string textOf(HWND window, Field field) {
  const HWND edit = GetDlgItem(window, win32::WindowControls::idOf(fieldName(field)));
  std::wstring text(static_cast<std::size_t>(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0)) + 1,
                    L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(edit, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return win32::toUtf8(text);
}

Results resultsOf(HWND window) {
  Results results;
  for (std::size_t i = 0; i < resultFields.size(); ++i) {
    results[i] = textOf(window, resultFields[i]);
  }
  return results;
}

}  // namespace varnok::testing
