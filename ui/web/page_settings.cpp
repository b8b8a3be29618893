#include "json_writer.hpp"
#include "page_markup.hpp"
#include "page_names.hpp"
#include "ui/layout/fonts.hpp"
#include "ui/layout/form_plan.hpp"
#include "ui/layout/keyboard.hpp"

namespace varnok::web {
namespace {

using layout::Key;
using layout::KeyAction;

// The keys that do something, each with what it does: the others are left to the browser, so that
// a text box keeps its own keys.
template <typename Action>
void writeKeys(JsonWriter& json, Action action) {
  json.beginObject();
  for (const Key key : layout::everyKey) {
    if (action(key) != KeyAction::Nothing) {
      json.key(layout::keyName(key)).value(actionName(action(key)));
    }
  }
  json.endObject();
}

void writeFormKeys(JsonWriter& json) {
  json.beginObject();
  for (const layout::Kind kind :
       {layout::Kind::TextBox, layout::Kind::OptionButton, layout::Kind::CommandButton}) {
    json.key(kindName(kind));
    writeKeys(json, [kind](Key key) { return layout::formKeyAction(kind, key); });
  }
  json.endObject();
}

}  // namespace

std::string pageSettings() {
  JsonWriter json;
  json.beginObject().key("focusAtStart").value(optionName(layout::focusAtStart));
  json.key("shownCharacters").value(layout::shownCharacters());
  json.key("resultsFromStart").value(layout::resultsShownFromFirstCharacter);
  json.key("keys");
  writeFormKeys(json);
  json.key("messageKeys");
  writeKeys(json, layout::messageKeyAction);
  return json.endObject().text();
}

}  // namespace varnok::web
