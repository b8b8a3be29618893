/*
 * Looks up Form1's controls in the span that controls() returns and derives from each entry what a
 * window needs beyond its stored fields: the caption label that names it, the name a screen reader
 * speaks, its font, its background and the frame its caption must fit. Lookups by name, field or
 * option share one linear search that throws std::out_of_range when nothing matches, while
 * captionOf returns null instead. spokenName relies on each caption label sitting directly before
 * the control it names, and on its argument being an element of that same span.
 */
#include "form_layout.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace varnok::layout {
namespace {

// The full-width colon that ends the captions, as UTF-8; an ASCII colon is dropped as well.
constexpr std::string_view fullWidthColon = "：";

// Returns the first control that matches, so a duplicate name, field or option resolves to the
// earlier entry; what is used only in the error message.
template <typename Predicate>
const Control& find(Predicate matches, const std::string& what) {
  const auto all = controls();
  // Not std::ranges::find_if: libc++ 14 (clang on macOS and Linux) does not have it.
  const auto found = std::find_if(all.begin(), all.end(), matches);
  if (found == all.end()) {
    throw std::out_of_range("Form1 has no control " + what);
  }
  return *found;
}

}  // namespace

const Control& control(std::string_view name) {
  return find([name](const Control& c) { return c.name == name; }, std::string(name));
}

const Control& control(Field field) {
  return find([field](const Control& c) { return c.field == field; }, fieldName(field));
}

const Control& control(Option option) {
  return find([option](const Control& c) { return c.option == option; }, optionName(option));
}

const Control* captionOf(std::string_view name) {
  const auto all = controls();
  const auto found =
      std::find_if(all.begin(), all.end(), [name](const Control& c) { return c.names == name; });
  return found == all.end() ? nullptr : &*found;
}

std::string_view defaultText(Field field) {
  return control(field).text;
}

// Strips colons in a loop, so a caption ending in an ASCII colon followed by a full-width one
// loses both; a caption made only of colons becomes empty.
std::string_view spokenCaption(std::string_view caption) {
  while (true) {
    if (caption.ends_with(fullWidthColon)) {
      caption.remove_suffix(fullWidthColon.size());
    } else if (caption.ends_with(':')) {
      caption.remove_suffix(1);
    } else {
      return caption;
    }
  }
}

std::string_view spokenName(const Control& control) {
  if (!control.spoken.empty()) {
    return control.spoken;
  }
  // The first control has no entry before it, so there is no caption label to step back to.
  if (&control == controls().data()) {
    return {};
  }
  const Control& before = *(&control - 1);
  return before.names == control.name ? spokenCaption(before.caption) : std::string_view{};
}

std::optional<Font> fontOf(const Control& control) {
  const bool captioned = control.kind == Kind::Label || control.kind == Kind::CommandButton;
  return captioned ? control.look.font.value_or(kaiTi) : control.look.font;
}

Background backgroundOf(const Control& control) {
  switch (control.kind) {
    case Kind::Label:
      return control.look.transparent ? Background::Picture : Background::ButtonFace;
    case Kind::TextBox:
      return control.look.buttonFace ? Background::ButtonFace : Background::Window;
    case Kind::CommandButton:
      return Background::ButtonFace;
    case Kind::OptionButton:  // only its round marker, no caption
    case Kind::Line:
      break;
  }
  return Background::Picture;
}

Pixels captionFrame(const Control& label, int dpi) {
  const Pixels outer = toPixels(label.place, dpi);
  const int border = label.look.bordered ? scaledPixels(borderPixels, dpi) : 0;
  return {outer.left + border, outer.top + border, outer.width - 2 * border,
          outer.height - 2 * border};
}

}  // namespace varnok::layout
