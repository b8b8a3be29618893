#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "fonts.hpp"
#include "geometry.hpp"
#include "ui/core/form.hpp"

// Form1 described once, free of any toolkit: every control's name, kind, place in twips, caption,
// look, font, background, text at start and the tab order; the faces and a caption's size are in
// fonts.hpp, the background picture in hills_picture.hpp. Every window is built from this
// description and only creates, measures and draws; none keeps a copy of it or decides for itself.
namespace varnok::layout {

inline constexpr Twips clientArea{0, 0, 7875, 7695};

// The window's own name; its caption is the application title.
inline constexpr std::string_view formName = "Form1";

enum class Kind { Label, TextBox, OptionButton, CommandButton, Line };

// Text boxes, option buttons and the button take the focus; labels and lines never do.
constexpr bool takesFocus(Kind kind) {
  return kind == Kind::TextBox || kind == Kind::OptionButton || kind == Kind::CommandButton;
}

// Where the text sits across its control.
enum class Align { Left, Centre, Right };

struct Look {
  bool bordered = false;     // a single-line border round an opaque button-face background
  bool transparent = false;  // a label without background: the picture shows through
  bool buttonFace = false;   // a text box in the button-face grey instead of the window colour
  bool wraps = false;        // the caption breaks onto a second line
  Align align = Align::Left;
  std::optional<Font> font = {};
};

struct Control {
  std::string_view name;
  Kind kind;
  Twips place;
  std::string_view caption = {};  // labels and the button, UTF-8
  Look look = {};
  std::string_view text = {};       // a text box's text at start
  std::optional<Field> field = {};  // the calculation's name for a text box
  std::optional<Option> option = {};
  std::string_view names = {};  // a caption label: the control it names
  // What a screen reader calls a control that no caption label names.
  std::string_view spoken = {};
};

// Every control, each caption label directly before the control it names.
std::span<const Control> controls();

// The order in which the Tab key moves the focus; it starts on Option1.
std::span<const std::string_view> tabOrder();

// The same stops as positions in controls(), so that a window can join them to what it created
// without looking up names.
std::span<const std::size_t> tabOrderPositions();

// The order in which the controls lie over one another, topmost first, as positions in controls():
// where two overlap, the one earlier here is drawn whole. The controls that take the focus come
// in the tab order, each but the option buttons after the label that names it (so that on Windows,
// whose tab order is this order, a screen reader names a text box after the label just before
// it); then the lines, then the other labels, each in the description's order. So a text box lies
// over the unit label it touches, the verdict over the limit, and a line over the transparent
// heading it starts under, as nothing hides what shows through a transparent label.
std::span<const std::size_t> stackingOrder();

// The terrain category selected when the window opens.
inline constexpr Option optionAtStart = Option::Option1;

// The named control; the name must be in the description.
const Control& control(std::string_view name);
const Control& control(Field field);
const Control& control(Option option);

// The caption label that names a control, if it has one.
const Control* captionOf(std::string_view name);

// The text a field shows when the window opens: "1.2", "5" and "0.08", else empty.
std::string_view defaultText(Field field);

// The caption as a screen reader should say it: without the colons that end it.
std::string_view spokenCaption(std::string_view caption);

// What a screen reader calls a control of controls(): its own spoken name, else the spoken caption
// of the label just before it when that label names it; empty for a control without either.
std::string_view spokenName(const Control& control);

// The KaiTi font a control is drawn in: the look's, else 10.5 pt for a label or the button; none
// for a text box without one, which uses the window's default font, and for a line.
std::optional<Font> fontOf(const Control& control);

// What a control stands on: the background picture, which shows through it, the button face's
// grey, or the window colour of an ordinary text box.
enum class Background { Picture, ButtonFace, Window };

Background backgroundOf(const Control& control);

// A label's single-line border, at 96 dpi; scaledPixels gives it at another resolution.
inline constexpr int borderPixels = 1;

// The frame a label's caption must fit inside, at dpi: its place less its border.
Pixels captionFrame(const Control& label, int dpi = standardDpi);

}  // namespace varnok::layout
