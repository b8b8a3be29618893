#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "colours.hpp"
#include "fonts.hpp"
#include "form_layout.hpp"

// Form1 planned for one window at one resolution: for each control everything the window needs to
// draw it, decided here once for every window. A window answers the few questions only it can
// (which faces it has, how large a caption comes out), applies the plan and draws; it decides
// nothing of its own.
namespace varnok::layout {

// Where a caption sits from top to bottom: a caption broken into lines starts at the top of its
// label, as in the original form; a caption on one line is centred.
enum class VerticalAlign { Top, Centre };

enum class Typeface {
  Chinese,        // the chosen face (fonts.hpp), at the plan's size
  SystemMessage,  // the system's message font at the system's size: the plain text boxes
};

struct FontPlan {
  Typeface typeface = Typeface::SystemMessage;
  std::string_view face;  // Chinese: the chosen face, empty where the window has none of them
  int halfPoints = 0;     // Chinese: the size; SystemMessage: 0, the system's own
  bool bold = false;
};

// A bordered label and every text box have a plain border, borderPixels wide, in the line colour:
// window text round a label; the shadow grey round a text box, as Windows' visual styles draw an
// edit box from Windows 7 on.
enum class Border { None, Single };

struct ControlPlan {
  const Control* control;
  Pixels place;
  Border border;
  int borderPixels;  // the border's width; a line's thickness
  Pixels frame;      // inside the border: where a caption or a text box's text goes
  Align align;
  VerticalAlign verticalAlign;
  bool wraps;
  Background background;
  SystemColour fill;  // a ButtonFace or Window background; over the picture nothing is filled
  SystemColour text;
  SystemColour line;  // the border's and a line's colour
  FontPlan font;
  std::size_t stacking;  // 0 lies over everything (stackingOrder)
  std::string_view spoken;
};

// What the description asks of a window before planning Form1 there. The window answers by its
// toolkit's own measurement, at the resolution it draws at, in the pixels it places controls in.
class WindowQuestions {
 public:
  virtual ~WindowQuestions() = default;
  // Whether the window has this face and it draws every one of characters (UTF-8); a KaiTi face
  // counts only where the window gives that very face, not another in its place.
  virtual bool draws(const Face& face, std::string_view characters) = 0;
  // The box the label's caption takes in font: on one line, or where wrapWidth > 0 broken into
  // lines no wider than wrapWidth, as the label lays it out.
  virtual Extent captionExtent(const Control& label, const FontPlan& font, int wrapWidth) = 0;
};

// The description's face that the window has and draws every shown character with (chooseFace,
// asked of the window).
std::optional<Face> chooseFace(WindowQuestions& window);

// The plan of a control before any caption is measured: each at its own size, in face.
ControlPlan plannedAtOwnSize(const Control& control, int dpi, const std::optional<Face>& face);

class FormPlan {
 public:
  // Chooses the face by asking the window, then plans every control at dpi.
  FormPlan(WindowQuestions& window, int dpi);
  // With the face already chosen: at a new resolution the face stays, the sizes are found again.
  FormPlan(WindowQuestions& window, int dpi, std::optional<Face> face);

  int dpi() const { return dpi_; }
  const std::optional<Face>& face() const { return face_; }
  // The client area at this resolution.
  Pixels client() const;
  // By position in controls(), by control, by name.
  const ControlPlan& at(std::size_t position) const { return plans_.at(position); }
  const ControlPlan& of(const Control& control) const;
  const ControlPlan& of(std::string_view name) const;
  const std::vector<ControlPlan>& all() const { return plans_; }
  // How often the window was asked for a caption's extent while planning.
  int measurements() const { return measurements_; }

 private:
  void fitCaption(WindowQuestions& window, ControlPlan& label);

  int dpi_;
  std::optional<Face> face_;
  std::vector<ControlPlan> plans_;
  int measurements_ = 0;
};

// What no window may do to a text box: limit the length of its text, or show a result that is
// wider than the box from anywhere but its first character.
inline constexpr bool textBoxesLimitLength = false;
inline constexpr bool resultsShownFromFirstCharacter = true;

}  // namespace varnok::layout
