#pragma once

#include <string>
#include <vector>

#include "ui/layout/form_plan.hpp"

// The looks of Form1's controls as CSS, written from their plans when the page is built: each
// control carries the classes of its border, fill, text colour, alignment and font, and the page's
// style sheet defines each class once. The colours are custom properties: the description's
// default values of the system colours, the same grey in every browser engine, and the system
// colours themselves by their CSS names where the browser forces its own colours.
namespace varnok::web {

struct CssClass {
  std::string name;
  std::string declarations;
};

// The classes that give the control the look its plan says.
std::vector<CssClass> lookClasses(const layout::ControlPlan& plan);

// The class of the single-line border the description draws round a label, which frames the page's
// message box too.
CssClass singleBorder();

// Every control's plan at 96 dpi, in CSS pixels, before any caption is measured: the face and the
// fitted sizes are the page's to find when it loads (the custom property --face, each label's own
// font size).
std::vector<layout::ControlPlan> pagePlans();

// The colours and every class that a control of pagePlans() carries, once each.
std::string formStyle();

// A caption's size in CSS points: "10.5pt" for 21 half points.
std::string cssPoints(int halfPoints);

}  // namespace varnok::web
