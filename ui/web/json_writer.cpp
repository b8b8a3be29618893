/*
 * Appends JSON text to one string. first_ says whether the next item at the current depth needs a
 * comma before it. Opening an object or array sets first_, and closing one clears it so a
 * following sibling gets its comma. key sets first_ so that its value follows the colon directly.
 * Nesting and key order are not checked.
 */
#include "json_writer.hpp"

#include <cstdio>

namespace varnok::web {

void JsonWriter::separate() {
  if (!first_) {
    // Every item after the first at a depth is preceded by a comma.
    text_ += ',';
  }
  first_ = false;
}

JsonWriter& JsonWriter::beginObject() {
  separate();
  text_ += '{';
  // The new container's first member or element gets no comma.
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::endObject() {
  text_ += '}';
  // The container just closed counts as an item at the outer depth.
  first_ = false;
  return *this;
}

JsonWriter& JsonWriter::beginArray() {
  separate();
  text_ += '[';
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::endArray() {
  text_ += ']';
  first_ = false;
  return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
  value(name);
  text_ += ':';
  first_ = true;  // the member's value follows without a comma
  return *this;
}

// UTF-8 passes through unchanged; quotes, backslashes and control characters are escaped.
JsonWriter& JsonWriter::value(std::string_view text) {
  separate();
  text_ += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      text_ += '\\';
      text_ += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      text_ += escaped;
    } else {
      text_ += c;
    }
  }
  text_ += '"';
  return *this;
}

JsonWriter& JsonWriter::value(int number) {
  separate();
  text_ += std::to_string(number);
  return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
  separate();
  text_ += flag ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::hundredths(double number) {
  separate();
  char written[32];
  // Two decimals after rounding: 3.14159 is written as 3.14.
  std::snprintf(written, sizeof written, "%.2f", number);
  text_ += written;
  return *this;
}

JsonWriter& JsonWriter::null() {
  separate();
  text_ += "null";
  return *this;
}

JsonWriter& JsonWriter::raw(std::string_view json) {
  separate();
  // The text is copied as it is, after a comma where one is needed.
  text_ += json;
  return *this;
}

}  // namespace varnok::web
