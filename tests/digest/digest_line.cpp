/*
 * Formats the fields of digest lines so that each case stays on one line and compares byte for
 * byte. escaped and shown share one escaper and differ only in whether bytes above 0x7F are
 * escaped. bits writes a double's 64-bit pattern, and folds every NaN into one word.
 */
#include "digest_line.hpp"

#include <cmath>
#include <cstdint>

#include "calc/bit_cast.hpp"

namespace varnok::digest {
namespace {

constexpr std::string_view hexDigits = "0123456789abcdef";

std::string withEscapes(std::string_view text, bool escapeHighBytes) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The field bar and backslash are escaped too, so '|' separates fields unambiguously and a
    // literal backslash cannot be mistaken for the start of an escape.
    if (byte < 0x20 || byte == 0x7F || (escapeHighBytes && byte > 0x7F) || c == '|' || c == '\\') {
      out += "\\x";
      out += hexDigits[byte >> 4U];
      out += hexDigits[byte & 0xFU];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string escaped(std::string_view text) {
  return withEscapes(text, true);
}

std::string shown(std::string_view text) {
  return withEscapes(text, false);
}

std::string bits(double x) {
  if (std::isnan(x)) {
    return "nan";
  }
  const auto value = bit_cast<std::uint64_t>(x);
  std::string out;
  // shift is lowered before each use, so 16 nibbles are written from the most significant down,
  // leading zeros included.
  for (unsigned shift = 64; shift > 0;) {
    shift -= 4;
    out += hexDigits[(value >> shift) & 0xFU];
  }
  return out;
}

}  // namespace varnok::digest
