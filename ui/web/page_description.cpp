/*
 * Builds the JSON description the page reads: the form's name and title, the client size, the
 * candidate faces, the tab order, every control and the hills picture, all in pixels at the
 * standard dpi. Small helpers map the layout's enums to the names the page uses. pageDescription
 * writes the members in a fixed order, into one writer.
 */
#include "page_description.hpp"

#include <cstdio>

#include "json_writer.hpp"
#include "ui/core/texts.hpp"
#include "ui/layout/form_layout.hpp"
#include "ui/layout/hills_picture.hpp"

namespace varnok::web {
namespace {

namespace layout = varnok::layout;
namespace hills = varnok::layout::hills;

const char* kindName(layout::Kind kind) {
  switch (kind) {
    case layout::Kind::Label:
      return "label";
    case layout::Kind::TextBox:
      return "textBox";
    case layout::Kind::OptionButton:
      return "optionButton";
    case layout::Kind::CommandButton:
      return "commandButton";
    case layout::Kind::Line:
      // Line breaks out to the return after the switch, which also answers any value not listed.
      break;
  }
  return "line";
}

const char* alignName(layout::Align align) {
  switch (align) {
    case layout::Align::Centre:
      return "centre";
    case layout::Align::Right:
      return "right";
    case layout::Align::Left:
      break;
  }
  return "left";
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
  return "picture";
}

// Each component is printed as two hex digits: red 255, green 128 and blue 0 give #ff8000.
std::string cssColour(hills::Rgb rgb) {
  char written[8];
  std::snprintf(written, sizeof written, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return written;
}

void writePlace(JsonWriter& json, const layout::Pixels& pixels) {
  // The place is written as [left, top, width, height].
  json.beginArray().value(pixels.left).value(pixels.top).value(pixels.width).value(pixels.height);
  json.endArray();
}

void writeFont(JsonWriter& json, const layout::Control& control) {
  const std::optional<layout::Font> font = layout::fontOf(control);
  if (!font) {
    // A control with no font gets null, so the member is still present.
    json.null();
    return;
  }
  // The font is written as its size in half points and its weight as a boolean.
  json.beginObject().key("halfPoints").value(layout::halfPointsOf(*font));
  json.key("bold").value(font->bold).endObject();
}

void writeControl(JsonWriter& json, const layout::Control& control) {
  json.beginObject().key("name").value(control.name).key("kind").value(kindName(control.kind));
  json.key("place");
  writePlace(json, layout::toPixels(control.place));
  json.key("caption").value(control.caption).key("align").value(alignName(control.look.align));
  json.key("bordered").value(control.look.bordered).key("wraps").value(control.look.wraps);
  json.key("background").value(backgroundName(layout::backgroundOf(control)));
  json.key("font");
  writeFont(json, control);
  if (control.kind == layout::Kind::Label) {
    const layout::Pixels frame = layout::captionFrame(control);
    // Only labels carry a frame, as [width, height] of the caption's frame in pixels.
    json.key("frame").beginArray().value(frame.width).value(frame.height).endArray();
  }
  json.key("text").value(control.text).key("spoken").value(layout::spokenName(control));
  // checked is true only for the option button whose option is the one selected at start; a
  // control with no option is false.
  json.key("checked").value(control.option.has_value() && control.option == layout::optionAtStart);
  json.endObject();
}

// The outline as SVG's points: "x,y x,y ...", in the picture's pixels.
std::string svgPoints(const hills::Ridge& ridge) {
  std::string points;
  // Each point is written with two decimals, and a space comes before every point but the first:
  // (0, 10.5) and (20, 3) become "0.00,10.50 20.00,3.00".
  for (const hills::Point& point : hills::ridgeShape(ridge)) {
    char written[40];
    std::snprintf(written, sizeof written, "%s%.2f,%.2f", points.empty() ? "" : " ", point.x,
                  point.y);
    points += written;
  }
  return points;
}

void writePicture(JsonWriter& json) {
  // The picture's size is taken at the standard dpi, the same scale as the control places.
  const layout::Pixels size = hills::sizeAt(layout::standardDpi);
  json.beginObject().key("width").value(size.width).key("height").value(size.height);
  json.key("sky").beginArray();
  for (const hills::Stop& stop : hills::sky) {
    // Each sky stop's position has two decimals, and its colour is a CSS hex colour.
    json.beginObject().key("at").hundredths(stop.at).key("colour").value(cssColour(stop.colour));
    json.endObject();
  }
  json.endArray().key("ridges").beginArray();
  for (const hills::Ridge& ridge : hills::ridges) {
    // Each ridge carries its gradient's top, its top and bottom colours, and its outline as SVG
    // points.
    json.beginObject().key("top").hundredths(hills::gradientTop(ridge));
    json.key("topColour").value(cssColour(ridge.top));
    json.key("bottomColour").value(cssColour(ridge.bottom));
    json.key("points").value(svgPoints(ridge)).endObject();
  }
  json.endArray().endObject();
}

}  // namespace

std::string pageDescription() {
  JsonWriter json;
  json.beginObject().key("form").value(layout::formName).key("title").value(texts::appTitle);
  // Only the client area's width and height are written.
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
  json.endArray().key("controls").beginArray();
  for (const layout::Control& control : layout::controls()) {
    writeControl(json, control);
  }
  json.endArray().key("picture");
  writePicture(json);
  // The outer object is closed before its text is taken.
  return json.endObject().text();
}

}  // namespace varnok::web
