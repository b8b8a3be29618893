#pragma once

#include <string_view>

#include "ui/layout/form_layout.hpp"
#include "ui/layout/keyboard.hpp"

// The names under which the page's markup, style and script, and its tests, know the
// description's kinds, alignments and key actions.
namespace varnok::web {

std::string_view kindName(layout::Kind kind);           // "label", "textBox", ...
std::string_view alignName(layout::Align align);        // "left", "centre", "right"
std::string_view actionName(layout::KeyAction action);  // "NextStop", ...

}  // namespace varnok::web
