#include "form_texts.hpp"

#include "ui/core/texts.hpp"
#include "utf16.hpp"
#include "window_controls.hpp"

namespace varnok::testing {
namespace {

std::string withSeparator(std::string text, std::string_view separator) {
  const auto stop = text.find('.');
  return stop == std::string::npos ? text : text.replace(stop, 1, separator);
}

}  // namespace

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

Entries workedExample(std::string_view separator) {
  return {{Field::Text1, "10"},   {Field::Text2, withSeparator("0.3", separator)},
          {Field::Text6, "0"},    {Field::Text4, "10"},
          {Field::Text9, "1000"}, {Field::Text5, "100"},
          {Field::Text10, "1000"}};
}

Results workedResults(std::string_view separator) {
  return {"1",
          withSeparator("1.4", separator),
          withSeparator("3.5375", separator),
          withSeparator("11.4716", separator),
          std::string(texts::stiffnessAcceptable),
          "10"};
}

}  // namespace varnok::testing
