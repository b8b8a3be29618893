/*
 * Turns every entry of controls() into a ControlPlan for one window at one dpi, covering pixel
 * place, border, frame, colours, font, stacking rank and spoken name, each derived from the layout
 * helpers. The constructor plans the controls in table order, so each index in plans_ equals the
 * control's position in controls(), which of() relies on. Each label is then shrunk to fit, with
 * every candidate size asked of the window through captionExtent and counted in measurements_. The
 * two-argument constructor first picks the face by asking the window which faces it draws.
 */
#include "form_plan.hpp"

namespace varnok::layout {
namespace {

// Holds only for a reference into the controls() span, where the pointer difference is the
// control's index.
std::size_t positionOf(const Control& control) {
  return static_cast<std::size_t>(&control - controls().data());
}

std::size_t stackingOf(std::size_t position) {
  const auto order = stackingOrder();
  for (std::size_t rank = 0; rank < order.size(); ++rank) {
    if (order[rank] == position) {
      return rank;
    }
  }
  return order.size();
}

Border borderOf(const Control& control) {
  return control.kind == Kind::TextBox || control.look.bordered ? Border::Single : Border::None;
}

// A line always gets the scaled border width as its thickness, bordered or not; for example 2
// pixels at 192 dpi, while an unbordered label gets 0.
int borderPixelsOf(Border border, Kind kind, int dpi) {
  return kind == Kind::Line || border == Border::Single ? scaledPixels(borderPixels, dpi) : 0;
}

Pixels inside(const Pixels& place, int border) {
  return {place.left + border, place.top + border, place.width - 2 * border,
          place.height - 2 * border};
}

FontPlan fontPlanOf(const Control& control, const std::optional<Face>& face) {
  const std::optional<Font> font = fontOf(control);
  if (!font) {
    return {};
  }
  return {Typeface::Chinese, face ? face->name : std::string_view{}, halfPointsOf(*font),
          font->bold};
}

}  // namespace

ControlPlan plannedAtOwnSize(const Control& control, int dpi, const std::optional<Face>& face) {
  const Background background = backgroundOf(control);
  const Border border = borderOf(control);
  const int width = borderPixelsOf(border, control.kind, dpi);
  const Pixels place = toPixels(control.place, dpi);
  // On button face, labels and the button take button text, but a text box keeps window text.
  const bool onButtonFace = background == Background::ButtonFace;
  return {
      .control = &control,
      .place = place,
      .border = border,
      .borderPixels = width,
      .frame = border == Border::None ? place : inside(place, width),
      .align = control.look.align,
      .verticalAlign = control.look.wraps ? VerticalAlign::Top : VerticalAlign::Centre,
      .wraps = control.look.wraps,
      .background = background,
      .fill = onButtonFace ? buttonFace : window,
      .text = onButtonFace && control.kind != Kind::TextBox ? buttonText : windowText,
      .line = control.kind == Kind::TextBox ? buttonShadow : windowText,
      .font = fontPlanOf(control, face),
      .stacking = stackingOf(positionOf(control)),
      .spoken = spokenName(control),
  };
}

std::optional<Face> chooseFace(WindowQuestions& window) {
  return chooseFace([&window](const Face& face, std::string_view characters) {
    return window.draws(face, characters);
  });
}

FormPlan::FormPlan(WindowQuestions& window, int dpi) : FormPlan(window, dpi, chooseFace(window)) {}

FormPlan::FormPlan(WindowQuestions& window, int dpi, std::optional<Face> face)
    : dpi_(dpi), face_(face) {
  for (const Control& control : controls()) {
    plans_.push_back(plannedAtOwnSize(control, dpi_, face_));
    if (control.kind == Kind::Label) {
      fitCaption(window, plans_.back());
    }
  }
}

void FormPlan::fitCaption(WindowQuestions& window, ControlPlan& label) {
  // fontOf always yields a font for a label, so value() finds one for every control fitCaption is
  // called with.
  const Font font = fontOf(*label.control).value();
  const int wrapWidth = label.wraps ? label.frame.width : 0;
  label.font.halfPoints = fittingHalfPoints(font, label.frame, label.wraps, [&](int halfPoints) {
    ++measurements_;
    FontPlan asked = label.font;
    asked.halfPoints = halfPoints;
    return window.captionExtent(*label.control, asked, wrapWidth);
  });
}

Pixels FormPlan::client() const {
  return toPixels(clientArea, dpi_);
}

const ControlPlan& FormPlan::of(const Control& control) const {
  return plans_.at(positionOf(control));
}

const ControlPlan& FormPlan::of(std::string_view name) const {
  return of(control(name));
}

}  // namespace varnok::layout
