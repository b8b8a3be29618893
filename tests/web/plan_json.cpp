/*
 * Serialises the page's layout plan into one JSON text for the page's tests: the form's name and
 * title, client size, faces, tab order, start-up focus, message and start-failure texts, one
 * object per control and the picture's size. The helpers write into one shared JsonWriter in
 * strict order, and each opens and closes its own array or object. The exception is writeLook,
 * which adds keys to the object that writeControl holds open. Enumerations are written as fixed
 * lowercase names, except stacking, which is written as an integer.
 */
#include "plan_json.hpp"

#include "ui/core/texts.hpp"
#include "ui/layout/hills_picture.hpp"
#include "ui/layout/keyboard.hpp"
#include "ui/layout/message_box.hpp"
#include "ui/web/json_writer.hpp"
#include "ui/web/page_names.hpp"
#include "ui/web/page_style.hpp"

namespace varnok::web {
namespace {

namespace layout = varnok::layout;

const char* borderName(layout::Border border) {
  // Any border other than Single is written as none.
  return border == layout::Border::Single ? "single" : "none";
}

const char* backgroundName(layout::Background background) {
  switch (background) {
    case layout::Background::ButtonFace:
      return "buttonFace";
    case layout::Background::Window:
      return "window";
    case layout::Background::Picture:
      break;
  }
  // Picture, and any value outside the listed cases, falls out of the switch to picture.
  return "picture";
}

void writePixels(JsonWriter& json, const layout::Pixels& pixels) {
  // Always four numbers, in the order left, top, width, height.
  json.beginArray().value(pixels.left).value(pixels.top).value(pixels.width).value(pixels.height);
  json.endArray();
}

void writeColour(JsonWriter& json, const layout::SystemColour& colour) {
  // A colour is written as its CSS name plus its default red, green and blue as a three-number
  // array.
  json.beginObject().key("css").value(colour.css).key("rgb").beginArray();
  json.value(colour.byDefault.red).value(colour.byDefault.green).value(colour.byDefault.blue);
  json.endArray().endObject();
}

void writeFont(JsonWriter& json, const layout::FontPlan& font) {
  const bool chinese = font.typeface == layout::Typeface::Chinese;
  // Any typeface other than Chinese is written as systemMessage.
  json.beginObject().key("typeface").value(chinese ? "chinese" : "systemMessage");
  json.key("halfPoints").value(font.halfPoints).key("bold").value(font.bold).endObject();
}

void writeLook(JsonWriter& json, const layout::ControlPlan& plan) {
  json.key("border").value(borderName(plan.border)).key("borderPixels").value(plan.borderPixels);
  json.key("frame");
  writePixels(json, plan.frame);
  json.key("align").value(alignName(plan.align));
  json.key("verticalAlign")
      .value(plan.verticalAlign == layout::VerticalAlign::Top ? "top" : "centre");
  json.key("wraps").value(plan.wraps).key("background").value(backgroundName(plan.background));
  json.key("fill");
  writeColour(json, plan.fill);
  json.key("textColour");
  writeColour(json, plan.text);
  json.key("line");
  writeColour(json, plan.line);
  json.key("font");
  writeFont(json, plan.font);
  json.key("stacking").value(static_cast<int>(plan.stacking));
}

void writeControl(JsonWriter& json, const layout::ControlPlan& plan) {
  // plan.control must point at a control, since it is dereferenced without a check.
  const layout::Control& control = *plan.control;
  json.beginObject().key("name").value(control.name).key("kind").value(kindName(control.kind));
  json.key("place");
  writePixels(json, plan.place);
  json.key("caption").value(control.caption).key("text").value(control.text);
  json.key("spoken").value(plan.spoken);
  // True only for the option control whose option is optionAtStart; a control without an option
  // gives false through has_value.
  json.key("checked").value(control.option.has_value() && control.option == layout::optionAtStart);
  writeLook(json, plan);
  json.endObject();
}

}  // namespace

std::string planJson() {
  JsonWriter json;
  json.beginObject().key("form").value(layout::formName).key("title").value(texts::appTitle);
  // Only the client area's width and height are written; its left and top are dropped.
  const layout::Pixels client = layout::toPixels(layout::clientArea);
  json.key("client").beginArray().value(client.width).value(client.height).endArray();
  json.key("faces").beginArray();
  for (const layout::Face& face : layout::faces) {
    json.value(face.name);
  }
  json.endArray().key("tabOrder").beginArray();
  for (const std::string_view stop : layout::tabOrder()) {
    json.value(stop);
  }
  json.endArray().key("focusAtStart").value(optionName(layout::focusAtStart));
  json.key("okCaption").value(layout::message_box::okCaption);
  json.key("startFailure").beginObject().key("title").value(texts::pageNotStarted);
  json.key("script").value(texts::pageScriptNotRun);
  json.key("webassembly").value(texts::pageWithoutWebAssembly);
  json.key("error").value(texts::pageStartError).endObject();
  json.key("controls").beginArray();
  for (const layout::ControlPlan& plan : pagePlans()) {
    writeControl(json, plan);
  }
  // The picture's size is taken at the standard DPI, and the ridge count is written alongside it.
  const layout::Pixels picture = layout::hills::sizeAt(layout::standardDpi);
  json.endArray().key("picture").beginObject().key("width").value(picture.width);
  json.key("height").value(picture.height);
  json.key("ridges").value(static_cast<int>(layout::hills::ridges.size())).endObject();
  // Closing the top-level object last completes the text that is returned.
  return json.endObject().text();
}

}  // namespace varnok::web
