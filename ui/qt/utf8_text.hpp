#pragma once

#include <QString>
#include <string_view>

namespace varnok::window {

// The description of the window and the calculation hold their texts as UTF-8.
inline QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace varnok::window
