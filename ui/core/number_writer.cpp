// Number to field text: fifteen significant digits, correctly rounded by std::to_chars, laid out
// in plain or exponent notation with the window's separator.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string>

#include "number_text.hpp"

namespace varnok {
namespace {

constexpr int significantDigits = 15;

// x rounded to fifteen significant digits: the digits without trailing zeros and the decimal
// exponent of the first.
struct Rounded {
  std::array<char, significantDigits> digits;
  std::size_t count;
  int exponent;
  bool negative;

  std::string_view significant() const { return {digits.data(), count}; }
};

// The parts of to_chars' scientific form with fourteen decimals, [-]d.ddddddddddddddde(+|-)xx[x].
struct Scientific {
  bool negative;
  std::string_view leadingDigit;
  std::string_view decimals;
  std::string_view exponent;  // (+|-)xx[x]
};

// The next n characters of the text, taken off it.
std::string_view take(std::string_view& text, std::size_t n) {
  const std::string_view taken = text.substr(0, n);
  text.remove_prefix(taken.size());
  return taken;
}

Scientific split(std::string_view text) {
  Scientific parts{};
  parts.negative = text.starts_with('-');
  take(text, parts.negative ? 1 : 0);  // the sign
  parts.leadingDigit = take(text, 1);
  take(text, 1);  // the point
  parts.decimals = take(text, significantDigits - 1);
  take(text, 1);  // the marker e
  parts.exponent = text;
  return parts;
}

// The exponent from its sign and its two or three digits.
int exponentOf(std::string_view exponent) {
  int value = 0;
  for (const char c : exponent) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
    }
  }
  return exponent.starts_with('-') ? -value : value;
}

// x in scientific form with fourteen decimals, correctly rounded, into buffer; returns the end of
// the text, which is all that is read (to_chars writes no terminating zero).
char* scientific14(std::array<char, 32>& buffer, double x) {
#if !defined(VARNOK_LACKS_TO_CHARS_DOUBLE)
  return std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                       std::chars_format::scientific, significantDigits - 1)
      .ptr;
#else
  // This standard library lacks std::to_chars for double (libc++ before 14), or its tables would
  // cost the web page more than printf (WebAssembly: ui/core/CMakeLists.txt). The standard defines
  // that overload as printf's %.*e, which gives the same digits; the decimal point is the C
  // locale's, one character that split() skips whatever it is (musl, emscripten's C library, always
  // writes a full stop).
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.*e", significantDigits - 1, x);
  return buffer.data() + std::clamp(length, 0, static_cast<int>(buffer.size()) - 1);
#endif
}

Rounded roundedTo15(double x) {
  std::array<char, 32> buffer;
  const char* const end = scientific14(buffer, x);
  const Scientific parts = split({buffer.data(), static_cast<std::size_t>(end - buffer.data())});
  Rounded r{};
  r.negative = parts.negative;
  std::copy(parts.decimals.begin(), parts.decimals.end(),
            std::copy(parts.leadingDigit.begin(), parts.leadingDigit.end(), r.digits.begin()));
  r.exponent = exponentOf(parts.exponent);
  r.count = r.digits.size();
  // Only the largest doubles round up to 1.79769313486232e308, which is beyond every double and
  // so would not read back; write them rounded down instead.
  constexpr std::string_view beyondLargest = "179769313486232";
  if (r.exponent == 308 && r.significant() == beyondLargest) {
    r.digits.back() = '1';
  }
  while (r.count > 1 && r.digits[r.count - 1] == '0') {
    --r.count;
  }
  return r;
}

// 1e-4 <= |x| < 1e15: digits with the separator where the exponent puts it.
void writePlain(std::string_view digits, int exponent, std::string_view separator,
                std::string& out) {
  if (exponent < 0) {
    out += '0';
    out += separator;
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
    return;
  }
  const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerDigits) {
    out += digits;
    out.append(integerDigits - digits.size(), '0');
    return;
  }
  out += digits.substr(0, integerDigits);
  out += separator;
  out += digits.substr(integerDigits);
}

// Mantissa and exponent: 1.5e+20, 9e-5.
void writeScientific(std::string_view digits, int exponent, std::string_view separator,
                     std::string& out) {
  out += digits.front();
  if (digits.size() > 1) {
    out += separator;
    out += digits.substr(1);
  }
  out += exponent < 0 ? "e-" : "e+";
  out += std::to_string(exponent < 0 ? -exponent : exponent);
}

}  // namespace

std::string numberToText(double x, std::string_view decimalSeparator) {
  if (x == 0) {
    return "0";  // also for -0, which is no negative value to show
  }
  const Rounded r = roundedTo15(x);
  std::string out;
  out.reserve(24 + decimalSeparator.size());
  if (r.negative) {
    out += '-';
  }
  if (r.exponent >= -4 && r.exponent < significantDigits) {
    writePlain(r.significant(), r.exponent, decimalSeparator, out);
  } else {
    writeScientific(r.significant(), r.exponent, decimalSeparator, out);
  }
  return out;
}

}  // namespace varnok
