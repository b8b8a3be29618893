#pragma once

#include <cstdint>
#include <string_view>

// The colours Form1's controls are drawn in, each one of the system's colours. The desktop windows
// ask the system for each by its index every time they draw, so that a high-contrast theme
// applies to them; the page draws the value the system gives by default, the same grey in every
// browser engine, and the system colour by its CSS name only where the browser forces its own
// colours (a high-contrast mode).
namespace varnok::layout {

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;

  bool operator==(const Rgb&) const = default;
};

struct SystemColour {
  int index;             // GetSysColor's index (COLOR_BTNFACE is 15)
  std::string_view css;  // the CSS system colour keyword for the same part of a window
  Rgb byDefault;         // its value in Windows' standard theme, from Windows 7 on

  bool operator==(const SystemColour&) const = default;
};

// The face of buttons and of the bordered labels, the verdict and the limit.
inline constexpr SystemColour buttonFace{15, "ButtonFace", {240, 240, 240}};
// Text on the button face.
inline constexpr SystemColour buttonText{18, "ButtonText", {0, 0, 0}};
// The background of an ordinary text box.
inline constexpr SystemColour window{5, "Field", {255, 255, 255}};
// Text in a text box and over the picture; borders and lines.
inline constexpr SystemColour windowText{8, "CanvasText", {0, 0, 0}};
// The grey border of a text box.
inline constexpr SystemColour buttonShadow{16, "ButtonBorder", {160, 160, 160}};

}  // namespace varnok::layout
