#include "page_markup.hpp"

#include <cstdio>

#include "page_names.hpp"
#include "page_style.hpp"
#include "ui/core/texts.hpp"
#include "ui/layout/hills_picture.hpp"
#include "ui/layout/message_box.hpp"

namespace varnok::web {
namespace {

using layout::ControlPlan;
using layout::Kind;
namespace hills = layout::hills;

static_assert(!layout::textBoxesLimitLength, "the text boxes are written without maxlength");
static_assert(layout::message_box::buttons == 1 && !layout::message_box::icon,
              "the message box is written with one button and no icon");

// Text and attribute values: the characters HTML gives a meaning escaped.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string attribute(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + escaped(value) + "\"";
}

// To a hundredth of a pixel, finer than any screen draws a shape; without trailing zeros, which
// the page would only have to read.
std::string hundredths(double number) {
  char written[32];
  std::snprintf(written, sizeof written, "%.2f", number);
  std::string text = written;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') {
    text.pop_back();
  }
  return text;
}

std::string colour(hills::Rgb rgb) {
  char written[8];
  std::snprintf(written, sizeof written, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return written;
}

std::string gradient(std::string_view id, double top, double bottom, const std::string& stops) {
  return "<linearGradient" + attribute("id", id) +
         " gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + hundredths(top) +
         "\" x2=\"0\" y2=\"" + hundredths(bottom) + "\">" + stops + "</linearGradient>";
}

std::string stop(double at, hills::Rgb rgb) {
  return "<stop offset=\"" + hundredths(at) + "\" stop-color=\"" + colour(rgb) + "\"/>";
}

std::string points(const hills::Ridge& ridge) {
  std::string text;
  for (const hills::Point& point : hills::ridgeShape(ridge)) {
    text += (text.empty() ? "" : " ") + hundredths(point.x) + "," + hundredths(point.y);
  }
  return text;
}

// The hills as SVG in the picture's pixels, from the upper-left corner of the client area: SVG
// stays sharp at every zoom and screen scale.
std::string picture() {
  const layout::Pixels size = hills::sizeAt(layout::standardDpi);
  std::string sky;
  for (const hills::Stop& at : hills::sky) {
    sky += stop(at.at, at.colour);
  }
  std::string definitions = gradient("sky", 0, size.height, sky);
  const std::string width = std::to_string(size.width);
  const std::string height = std::to_string(size.height);
  std::string shapes =
      "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"url(#sky)\"/>";
  for (std::size_t i = 0; i < hills::ridges.size(); ++i) {
    const hills::Ridge& ridge = hills::ridges.at(i);
    const std::string id = "ridge" + std::to_string(i);
    definitions += gradient(id, hills::gradientTop(ridge), size.height,
                            stop(0, ridge.top) + stop(1, ridge.bottom));
    shapes += "<polygon points=\"" + points(ridge) + "\" fill=\"url(#" + id + ")\"/>";
  }
  return "<svg width=\"" + width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " +
         height + "\" aria-hidden=\"true\"><defs>" + definitions + "</defs>" + shapes + "</svg>\n";
}

// Where the control lies and, as its z-index, how high: the first of stackingOrder() over all.
std::string placeStyle(const ControlPlan& plan) {
  const layout::Pixels& at = plan.place;
  const std::size_t above = layout::controls().size() - plan.stacking;
  return "left:" + std::to_string(at.left) + "px;top:" + std::to_string(at.top) +
         "px;width:" + std::to_string(at.width) + "px;height:" + std::to_string(at.height) +
         "px;z-index:" + std::to_string(above);
}

std::string tabIndex(const layout::Control& control) {
  const auto order = layout::tabOrder();
  for (std::size_t stop = 0; stop < order.size(); ++stop) {
    if (order[stop] == control.name) {
      return attribute("tabindex", std::to_string(stop + 1));
    }
  }
  return {};
}

// What every control carries: its name, kind, look, place, tab stop and spoken name.
std::string common(const ControlPlan& plan) {
  const layout::Control& control = *plan.control;
  std::string classes;
  for (const CssClass& look : lookClasses(plan)) {
    classes += (classes.empty() ? "" : " ") + look.name;
  }
  std::string text = attribute("id", control.name) + attribute("data-kind", kindName(control.kind));
  if (!classes.empty()) {
    text += attribute("class", classes);
  }
  text += attribute("style", placeStyle(plan)) + tabIndex(control);
  if (!plan.spoken.empty()) {
    text += attribute("aria-label", plan.spoken);
  }
  return text;
}

// A caption in a box of its own: on one line, the page moves it onto whole device pixels
// (page/snap.js); one that wraps is broken into lines as wide as its frame, at every screen scale:
// the label's border, drawn in whole device pixels, leaves it a little more room than the frame.
std::string caption(const ControlPlan& plan) {
  std::string text = escaped(plan.control->caption);
  if (!plan.wraps) {
    return "<span>" + text + "</span>";
  }
  return "<span class=\"lines\" style=\"width:" + std::to_string(plan.frame.width) + "px\">" +
         text + "</span>";
}

std::string element(const ControlPlan& plan) {
  const layout::Control& control = *plan.control;
  switch (control.kind) {
    case Kind::Label:
      return "<div" + common(plan) + ">" + caption(plan) + "</div>";
    case Kind::TextBox:
      return "<input type=\"text\"" + common(plan) + attribute("value", control.text) +
             " autocomplete=\"off\" spellcheck=\"false\">";
    case Kind::OptionButton:
      return "<input type=\"radio\" name=\"category\"" + common(plan) +
             (control.option == layout::optionAtStart ? " checked" : "") + ">";
    case Kind::CommandButton:
      return "<button type=\"button\"" + common(plan) + ">" + escaped(control.caption) +
             "</button>";
    case Kind::Line:
      break;
  }
  return "<div" + common(plan) + " aria-hidden=\"true\"></div>";
}

// The run's message: modal over Form1, captioned with the application's title, its text and one
// OK button, no icon, in a single-line border.
std::string messageBox() {
  return "<dialog id=\"message\"" + attribute("class", singleBorder().name) +
         " role=\"alertdialog\" aria-labelledby=\"message-title\" "
         "aria-describedby=\"message-text\"><div id=\"message-title\">" +
         escaped(layout::message_box::caption) +
         "</div><p id=\"message-text\"></p><div class=\"buttons\"><button type=\"button\">" +
         escaped(layout::message_box::okCaption) + "</button></div></dialog>\n";
}

// In place of Form1 where the page cannot start: the first line and one reason on a second. As
// written, with the reason that no script ran, it is what a browser that runs none of the page's
// script shows; page/start_guard.js hides it while the page starts and, where the start fails,
// shows it with the failure's reason instead.
std::string startFailure() {
  const auto reason = [](std::string_view name, std::string_view text, bool shown) {
    return "<p" + attribute("data-reason", name) + (shown ? "" : " hidden") + ">" + escaped(text) +
           (name == "error" ? "<span id=\"start-error\"></span>" : "") + "</p>";
  };
  return "<div id=\"start-failure\" role=\"alert\"><p>" + escaped(texts::pageNotStarted) + "</p>" +
         reason("script", texts::pageScriptNotRun, true) +
         reason("webassembly", texts::pageWithoutWebAssembly, false) +
         reason("error", texts::pageStartError, false) + "</div>\n";
}

}  // namespace

std::string formMarkup() {
  const layout::Pixels client = layout::toPixels(layout::clientArea);
  std::string markup = "<main" + attribute("id", layout::formName) + " class=\"client\"" +
                       attribute("aria-label", texts::appTitle) +
                       " hidden style=\"width:" + std::to_string(client.width) +
                       "px;height:" + std::to_string(client.height) + "px\">\n" + picture();
  for (const ControlPlan& plan : pagePlans()) {
    markup += element(plan) + "\n";
  }
  return markup + "</main>\n" + messageBox() + startFailure();
}

std::string viewportContent() {
  return "width=" + std::to_string(layout::toPixels(layout::clientArea).width);
}

}  // namespace varnok::web
