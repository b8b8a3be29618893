/*
 * Turns each control's plan into CSS classes and writes the page's style sheet from them.
 * pagePlans gives every control's plan at standard dpi with no face chosen. lookClasses picks the
 * classes for one plan, built by edge, alignment, verticalAlignment and font. formStyle gathers
 * the classes of all plans, keeps one class per name and writes it once. It also writes one custom
 * property per system colour: the default RGB value normally, and the colour's own CSS name where
 * the browser forces its colours. singleBorder reuses a label's edge class for the message box.
 */
#include "page_style.hpp"

#include <cstdio>
#include <map>

#include "page_names.hpp"

namespace varnok::web {
namespace {

using layout::ControlPlan;
using layout::SystemColour;

// Refers to the custom property that formStyle defines under the colour's CSS name.
std::string variable(const SystemColour& colour) {
  return "var(--" + std::string(colour.css) + ")";
}

// The class name holds the width and the colour's name, so a 1-pixel border in colour c is named
// "border-1-c". Controls with equal borders share one class.
CssClass edge(const ControlPlan& plan) {
  const std::string width = std::to_string(plan.borderPixels) + "px";
  const std::string name =
      "-" + std::to_string(plan.borderPixels) + "-" + std::string(plan.line.css);
  // A line is a rule along the top of its place, as thick as its plan says.
  if (plan.control->kind == layout::Kind::Line) {
    return {"rule" + name, "border-top:" + width + " solid " + variable(plan.line)};
  }
  return {"border" + name, "border:" + width + " solid " + variable(plan.line)};
}

CssClass alignment(const ControlPlan& plan) {
  // Each value starts with justify-content's value and then adds text-align, so one string sets
  // both. Centre gives "justify-content:center;text-align:center".
  static const std::map<layout::Align, std::string> across{
      {layout::Align::Left, "flex-start;text-align:left"},
      {layout::Align::Centre, "center;text-align:center"},
      {layout::Align::Right, "flex-end;text-align:right"}};
  return {"align-" + std::string(alignName(plan.align)),
          "justify-content:" + across.at(plan.align)};
}

// A label lays its caption out as a flex box: the plan's vertical alignment is its cross axis. The
// browser centres the text of a text box and of a button itself, as the plan has it.
CssClass verticalAlignment(const ControlPlan& plan) {
  const bool top = plan.verticalAlign == layout::VerticalAlign::Top;
  return {top ? "valign-top" : "valign-centre",
          top ? "align-items:flex-start" : "align-items:center"};
}

// The system message face uses the browser's message-box font. Every other face uses --face, so
// bold at 21 half points becomes "font-21-700".
CssClass font(const layout::FontPlan& plan) {
  if (plan.typeface == layout::Typeface::SystemMessage) {
    return {"font-system", "font:message-box"};
  }
  const std::string weight = plan.bold ? "700" : "400";
  return {
      "font-" + std::to_string(plan.halfPoints) + "-" + weight,
      "font-family:var(--face);font-size:" + cssPoints(plan.halfPoints) + ";font-weight:" + weight};
}

}  // namespace

std::string cssPoints(int halfPoints) {
  // An even count has no fraction: 20 half points give "10pt".
  return std::to_string(halfPoints / 2) + (halfPoints % 2 == 0 ? "" : ".5") + "pt";
}

std::vector<CssClass> lookClasses(const ControlPlan& plan) {
  const layout::Kind kind = plan.control->kind;
  std::vector<CssClass> classes;
  // A line always gets its edge, even with no border, because the rule is all it draws. It then
  // returns before any fill, text colour or font is added.
  if (plan.border != layout::Border::None || kind == layout::Kind::Line) {
    classes.push_back(edge(plan));
  }
  if (kind == layout::Kind::Line) {
    return classes;
  }
  // A picture background adds no fill, so the hills drawn beneath show through.
  if (plan.background != layout::Background::Picture) {
    classes.push_back({"fill-" + std::string(plan.fill.css), "background:" + variable(plan.fill)});
  }
  classes.push_back({"text-" + std::string(plan.text.css), "color:" + variable(plan.text)});
  classes.push_back(alignment(plan));
  if (kind == layout::Kind::Label) {
    classes.push_back(verticalAlignment(plan));
  }
  classes.push_back(font(plan.font));
  return classes;
}

CssClass singleBorder() {
  // The first single-bordered label in control order supplies the class. With no such label, the
  // class has an empty name and empty declarations.
  for (const ControlPlan& plan : pagePlans()) {
    if (plan.border == layout::Border::Single && plan.control->kind == layout::Kind::Label) {
      return edge(plan);
    }
  }
  return {};
}

std::vector<ControlPlan> pagePlans() {
  std::vector<ControlPlan> plans;
  for (const layout::Control& control : layout::controls()) {
    plans.push_back(layout::plannedAtOwnSize(control, layout::standardDpi, std::nullopt));
  }
  return plans;
}

std::string formStyle() {
  // The classes are keyed by name, so emplace keeps the first declarations for a name, and the
  // sheet comes out sorted by name.
  std::map<std::string, std::string> classes;
  std::map<std::string_view, SystemColour> colours;
  for (const ControlPlan& plan : pagePlans()) {
    for (const CssClass& look : lookClasses(plan)) {
      classes.emplace(look.name, look.declarations);
    }
    for (const SystemColour& colour : {plan.fill, plan.text, plan.line}) {
      colours.emplace(colour.css, colour);
    }
  }
  std::string byDefault;
  std::string forced;
  for (const auto& [css, colour] : colours) {
    char value[32];
    std::snprintf(value, sizeof value, "rgb(%d,%d,%d)", colour.byDefault.red,
                  colour.byDefault.green, colour.byDefault.blue);
    byDefault += "--" + std::string(css) + ":" + value + ";";
    forced += "--" + std::string(css) + ":" + std::string(css) + ";";
  }
  std::string style =
      ":root{" + byDefault + "}\n@media (forced-colors:active){:root{" + forced + "}}\n";
  for (const auto& [name, declarations] : classes) {
    style.append(".").append(name).append("{").append(declarations).append("}\n");
  }
  return style;
}

}  // namespace varnok::web
