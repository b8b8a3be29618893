#pragma once

#include <string_view>

#include "ui/core/texts.hpp"

// The box in which a run shows its message, as every window shows it: modal over Form1, so that
// the window takes no input until it is dismissed, with the application title as its caption, the
// message, one OK button and no icon, in the system's message font, like a message box of the
// system itself. Enter, Escape and the OK button dismiss it (keyboard.hpp).
namespace varnok::layout::message_box {

inline constexpr std::string_view caption = texts::appTitle;
// The one button, captioned in the window's language. Windows' own message box captions it in
// the system's language instead ("确定" on a Chinese Windows): a window that has the system draw
// the box keeps the system's caption.
inline constexpr std::string_view okCaption = "确定";
inline constexpr int buttons = 1;
inline constexpr bool icon = false;

}  // namespace varnok::layout::message_box
