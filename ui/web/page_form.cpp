#include "page_form.hpp"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

// The page's side of each operation; Module.page is the object the page hands the module when it
// loads it. Texts cross as UTF-8 in the module's memory: a text coming back is a copy made with
// the module's malloc, which the caller frees.
// clang-format off
EM_JS(char*, varnok_page_text, (const char* name), {
  const text = Module.page.text(UTF8ToString(name));
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

EM_JS(void, varnok_page_set_text, (const char* name, const char* text), {
  Module.page.setText(UTF8ToString(name), UTF8ToString(text));
});

EM_JS(int, varnok_page_is_selected, (const char* name), {
  return Module.page.isSelected(UTF8ToString(name)) ? 1 : 0;
});

EM_JS(void, varnok_page_show_message, (const char* message), {
  Module.page.showMessage(UTF8ToString(message));
});
// clang-format on

namespace varnok::web {

std::string PageForm::text(Field field) const {
  const std::unique_ptr<char, decltype(&std::free)> text(varnok_page_text(fieldName(field).c_str()),
                                                         &std::free);
  return text.get();
}

void PageForm::setText(Field field, std::string_view text) {
  varnok_page_set_text(fieldName(field).c_str(), std::string(text).c_str());
}

bool PageForm::isSelected(Option option) const {
  return varnok_page_is_selected(optionName(option).c_str()) != 0;
}

void PageForm::showMessage(std::string_view message) {
  varnok_page_show_message(std::string(message).c_str());
}

}  // namespace varnok::web
