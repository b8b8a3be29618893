// Field text to number: one pass over the text checks its syntax and gathers sign, significant
// digits and decimal exponent; fast_float rounds that decimal correctly to a double.
#include <fast_float/fast_float.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "number_text.hpp"

namespace varnok {
namespace {

// Trimmed at both ends: space, tab and the ideographic space U+3000 of a Chinese input method.
constexpr std::string_view ideographicSpace = "\xE3\x80\x80";

// The length in bytes of the blank that the text starts with, or 0.
std::size_t leadingBlank(std::string_view text) {
  if (text.starts_with(' ') || text.starts_with('\t')) {
    return 1;
  }
  return text.starts_with(ideographicSpace) ? ideographicSpace.size() : 0;
}

// The length in bytes of the blank that the text ends with, or 0.
std::size_t trailingBlank(std::string_view text) {
  if (text.ends_with(' ') || text.ends_with('\t')) {
    return 1;
  }
  return text.ends_with(ideographicSpace) ? ideographicSpace.size() : 0;
}

std::string_view trimmed(std::string_view text) {
  for (std::size_t n = leadingBlank(text); n != 0; n = leadingBlank(text)) {
    text.remove_prefix(n);
  }
  for (std::size_t n = trailingBlank(text); n != 0; n = trailingBlank(text)) {
    text.remove_suffix(n);
  }
  return text;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isNumberChar(char c) {
  return isDigit(c) || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
}

// The ASCII form of a full-width form U+FF01 to U+FF5E, as a Chinese input method types them in
// full-width mode: each is its ASCII character 0x21 to 0x7E moved up by 0xFEE0. 0 for any other
// character.
char fullWidthAscii(std::string_view text) {
  // In UTF-8, U+FF00 to U+FF7F are EF, then BC or BD for the upper six bits, then 80 to BF.
  if (text.size() < 3 || text[0] != '\xEF') {
    return 0;
  }
  const auto high = static_cast<unsigned char>(text[1]);
  const auto low = static_cast<unsigned char>(text[2]);
  if ((high != 0xBC && high != 0xBD) || low < 0x80 || low > 0xBF) {
    return 0;
  }
  const unsigned codePoint = 0xFF00U + ((high - 0xBCU) << 6U) + (low - 0x80U);
  const unsigned ascii = codePoint - 0xFEE0U;
  return ascii >= 0x21 && ascii <= 0x7E ? static_cast<char>(ascii) : '\0';
}

// One character of the text in its ASCII form, with the locale's separator as '.', and its
// length in bytes; '\0' for a character that belongs to no number.
struct Symbol {
  char ascii;
  std::size_t length;
};

Symbol symbolAt(std::string_view rest, std::string_view separator) {
  const char first = rest.front();
  if (isDigit(first)) {
    return {first, 1};  // the most frequent; no locale's separator begins with a digit
  }
  if (!separator.empty() && first == separator.front() && rest.starts_with(separator)) {
    return {'.', separator.size()};
  }
  if (isNumberChar(first)) {
    return {first, 1};
  }
  if (const char c = fullWidthAscii(rest); isNumberChar(c)) {
    return {c, 3};
  }
  return {'\0', 0};
}

// The characters of a trimmed text, read one at a time.
class Symbols {
 public:
  Symbols(std::string_view text, std::string_view separator) : rest_(text), separator_(separator) {
    read();
  }

  // The current character; '\0' at the end and at a character that belongs to no number.
  char peek() const { return current_.ascii; }
  bool atEnd() const { return rest_.empty(); }
  void next() {
    rest_.remove_prefix(current_.length);
    read();
  }
  // Takes an optional sign; true for a minus.
  bool minusSign() {
    const bool minus = peek() == '-';
    if (minus || peek() == '+') {
      next();
    }
    return minus;
  }

 private:
  void read() { current_ = rest_.empty() ? Symbol{'\0', 0} : symbolAt(rest_, separator_); }

  std::string_view rest_;
  std::string_view separator_;
  Symbol current_{};
};

// A double and a point halfway between two doubles have at most 768 significant decimal digits,
// so the first 768 digits followed by a 1 for any nonzero digits after them round as all the
// digits would.
constexpr std::size_t keptDigits = 768;

// The exponent written in the text saturates here: far beyond a double's range, and far from
// overflowing when the places of the digits are added to it.
constexpr std::int64_t exponentCap = 1'000'000'000'000'000;

// Sign, significant digits and decimal exponent: (-1)^negative * digits * 10^exponent. The
// digits stand in a text with room for a minus sign before them and the exponent after them, where
// fast_float reads them.
struct Decimal {
  bool negative = false;
  std::size_t count = 0;  // digits: no leading zero; the last may stand for a rest
  std::int64_t exponent = 0;
  bool restDropped = false;                           // nonzero digits beyond keptDigits
  std::array<char, 1 + keptDigits + 1 + 1 + 5> text;  // -, digits, e, at most -2000
  static constexpr std::size_t firstDigit = 1;

  void addDigit(char digit, bool afterSeparator) {
    if (count == 0 && digit == '0') {
      exponent -= afterSeparator ? 1 : 0;  // a leading zero only places the point
    } else if (count < keptDigits) {
      text[firstDigit + count++] = digit;
      exponent -= afterSeparator ? 1 : 0;
    } else {
      exponent += afterSeparator ? 0 : 1;
      restDropped = restDropped || digit != '0';
    }
  }
  void endDigits() {
    if (restDropped) {
      text[firstDigit + count++] = '1';
      --exponent;
    }
  }
};

// Digits with at most one separator, at least one digit.
bool scanMantissa(Symbols& symbols, Decimal& decimal) {
  bool afterSeparator = false;
  bool anyDigit = false;
  for (;; symbols.next()) {
    if (isDigit(symbols.peek())) {
      decimal.addDigit(symbols.peek(), afterSeparator);
      anyDigit = true;
    } else if (symbols.peek() == '.' && !afterSeparator) {
      afterSeparator = true;
    } else {
      return anyDigit;
    }
  }
}

// After the marker: an optional sign and at least one digit.
bool scanExponent(Symbols& symbols, Decimal& decimal) {
  const bool negative = symbols.minusSign();
  if (!isDigit(symbols.peek())) {
    return false;
  }
  std::int64_t exponent = 0;
  for (; isDigit(symbols.peek()); symbols.next()) {
    exponent = std::min(exponent * 10 + (symbols.peek() - '0'), exponentCap);
  }
  decimal.exponent += negative ? -exponent : exponent;
  return true;
}

// [+-] digits [. digits] with at least one digit, then [(e|E) [+-] digits], then the end; false
// for any other text.
bool scan(std::string_view text, std::string_view separator, Decimal& decimal) {
  Symbols symbols(text, separator);
  decimal.negative = symbols.minusSign();
  if (!scanMantissa(symbols, decimal)) {
    return false;
  }
  if (symbols.peek() == 'e' || symbols.peek() == 'E') {
    symbols.next();
    if (!scanExponent(symbols, decimal)) {
      return false;
    }
  }
  decimal.endDigits();
  return symbols.atEnd();
}

// keptDigits + 1 digits times 10^2000 are beyond every double, and times 10^-2000 round to zero:
// clamping the exponent there changes no result.
constexpr std::int64_t exponentLimit = 2000;

// The decimal as the ASCII text [-]digits[e exponent], which fast_float rounds correctly.
std::optional<double> rounded(Decimal& decimal) {
  if (decimal.count == 0) {
    return decimal.negative ? -0.0 : 0.0;
  }
  char* first = decimal.text.data() + Decimal::firstDigit;
  char* end = first + decimal.count;
  if (decimal.negative) {
    *--first = '-';
  }
  if (decimal.exponent != 0) {
    *end++ = 'e';
    end = std::to_chars(end, decimal.text.data() + decimal.text.size(),
                        std::clamp(decimal.exponent, -exponentLimit, exponentLimit))
              .ptr;
  }
  double value = 0;
  const auto [parsed, error] = fast_float::from_chars(first, end, value);
  // Beyond a double's range fast_float gives infinity or a zero of the number's sign; later
  // versions also report result_out_of_range with that value.
  if ((error != std::errc{} && error != std::errc::result_out_of_range) || parsed != end ||
      std::isinf(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<double> textToNumber(std::string_view text, std::string_view decimalSeparator) {
  Decimal decimal;
  if (!scan(trimmed(text), decimalSeparator, decimal)) {
    return std::nullopt;
  }
  return rounded(decimal);
}

}  // namespace varnok
