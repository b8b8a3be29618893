#pragma once

#include <string>
#include <string_view>

// A small writer of JSON text, enough to hand the page its description: objects, arrays, strings,
// whole numbers, numbers with two decimals and booleans. The caller nests begin and end in pairs;
// commas between members and elements are the writer's.
namespace varnok::web {

class JsonWriter {
 public:
  JsonWriter& beginObject();
  JsonWriter& endObject();
  JsonWriter& beginArray();
  JsonWriter& endArray();
  // The name of the next member of the object being written.
  JsonWriter& key(std::string_view name);

  JsonWriter& value(std::string_view text);
  JsonWriter& value(const char* text) { return value(std::string_view(text)); }
  JsonWriter& value(int number);
  JsonWriter& value(bool flag);
  // Hundredths of a pixel are finer than any screen draws a shape.
  JsonWriter& hundredths(double number);
  JsonWriter& null();
  // A value that is already JSON text, such as another writer's.
  JsonWriter& raw(std::string_view json);

  const std::string& text() const { return text_; }

 private:
  void separate();

  std::string text_;
  bool first_ = true;  // nothing written yet at the current depth
};

}  // namespace varnok::web
