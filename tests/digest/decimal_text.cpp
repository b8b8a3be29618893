/*
 * Builds decimal texts for the digest from quantities held exactly as whole numbers of units.
 * uniformDecimal draws the digits, plainText rounds them half up and places the point, typedText
 * chooses how many digits a user would type, and decorated dresses the result with an exponent,
 * full-width forms, the separator, a sign, leading zeros or blanks. withPoint is the common final
 * step that turns a digit string and a point position into minimal decimal text. Every choice is
 * drawn from the passed Generator, with at most one draw per expression, so a seed fixes the
 * texts.
 */
#include "decimal_text.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace varnok::digest {
namespace {

// Upper bound on typed significant digits, matching the at least 17 digits that uniformDecimal
// guarantees.
constexpr std::int64_t maxSignificant = 17;
// 10^16 is the smallest 17-digit number, so units below it still lack digits.
constexpr std::uint64_t tenTo16 = 10'000'000'000'000'000U;

std::string randomDigits(Generator& g, std::size_t count) {
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) {
    digits += static_cast<char>('0' + g.below(10));
  }
  return digits;
}

// Digit string s rounded half up to its first `significant` digits, the rest zeros.
std::string roundedDigits(const std::string& s, std::size_t significant) {
  if (significant >= s.size()) {
    return s;
  }
  std::string kept = s.substr(0, significant);
  // Rounding half up carries through trailing nines. For example, "1996" to 3 digits keeps "199",
  // the 6 carries it to "200", and the result is "2000". When every kept digit is 9, a 1 is
  // prepended and the result grows by one digit: "996" to 2 digits gives "1000".
  if (s[significant] >= '5') {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') {
      kept[--i] = '0';
    }
    if (i == 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[i - 1];
    }
  }
  return kept + std::string(s.size() - significant, '0');
}

// Digits with the decimal point after `point` of them (which may lie outside them), without
// needless zeros.
std::string withPoint(std::string digits, long point) {
  // The point lies at or before the first digit, so 1 - point zeros are prepended to leave exactly
  // one zero before it. For example, digits "5" with point -2 become "0005" with point 1, giving
  // "0.005".
  if (point <= 0) {
    digits.insert(0, static_cast<std::size_t>(1 - point), '0');
    point = 1;
  }
  if (static_cast<std::size_t>(point) > digits.size()) {
    digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
  }
  std::string whole = digits.substr(0, static_cast<std::size_t>(point));
  std::string fraction = digits.substr(static_cast<std::size_t>(point));
  // Leading zeros are stripped but at least one digit is kept. For an all-zero part,
  // find_first_not_of gives npos, and the min keeps the last zero: "000" becomes "0".
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  // For an all-zero or empty fraction, find_last_not_of gives npos, and npos + 1 wraps to 0, so
  // the whole fraction is erased.
  fraction.erase(fraction.find_last_not_of('0') + 1);
  return fraction.empty() ? whole : whole + "." + fraction;
}

// The value of plain times 10^-shift, followed by the exponent shift: 1500 as 1.5e3 or 15000E-1.
std::string exponentForm(Generator& g, const std::string& plain, long shift) {
  // Moving the point left by shift keeps the value. For example, "1500" with shift 3 has point 4 -
  // 3 = 1, so "1.500" trims to "1.5", followed by "e3".
  const std::size_t dot = plain.find('.');
  std::string digits = plain;
  long point = static_cast<long>(plain.size());
  if (dot != std::string::npos) {
    digits.erase(dot, 1);
    point = static_cast<long>(dot);
  }
  std::string exponent = g.percent(50) ? "e" : "E";
  // A plus sign is added only to non-negative shifts, because to_string already writes the minus
  // of a negative one.
  if (shift >= 0 && g.percent(30)) {
    exponent += '+';
  }
  return withPoint(digits, point - shift) + exponent + std::to_string(shift);
}

// Full-width digits and stop, as a Chinese input method types them in full-width mode.
std::string fullWidth(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      out += "\xEF\xBC";
      out += static_cast<char>(0x90 + (c - '0'));
    } else if (c == '.') {
      out += "\xEF\xBC\x8E";
    } else {
      out += c;
    }
  }
  return out;
}

std::string withSeparator(std::string text, std::string_view separator) {
  const std::size_t dot = text.find('.');
  if (dot != std::string::npos) {
    text.replace(dot, 1, separator);
  }
  return text;
}

}  // namespace

Decimal uniformDecimal(Generator& g, std::uint64_t lo, std::uint64_t hi, int scale) {
  // hi - lo + 1 must not be zero, since below takes a remainder by it. Each appended digit raises
  // scale by one, so the value only gains lower-order digits: 25 at scale 0 becomes a 17-digit
  // number at scale 15. Units stay below 10^17, far inside uint64.
  Decimal d{lo + g.below(hi - lo + 1), scale};
  while (d.units < tenTo16) {
    d.units = d.units * 10 + g.below(10);
    ++d.scale;
  }
  return d;
}

std::string plainText(Decimal d, int significant) {
  const std::string digits =
      roundedDigits(std::to_string(d.units), static_cast<std::size_t>(significant));
  // The point is placed by digit count minus scale after rounding, so a carry that adds a digit
  // still lands right. For example, 996 at scale 1 to 2 digits gives "1000" with point 3, which is
  // "100".
  return withPoint(digits, static_cast<long>(digits.size()) - d.scale);
}

std::string typedText(Generator& g, Decimal d) {
  // 60 percent of texts get 1 to 5 significant digits, and the rest get 1 to 17.
  const auto significant = g.percent(60) ? g.between(1, 5) : g.between(1, maxSignificant);
  return plainText(d, static_cast<int>(significant));
}

std::string decorated(Generator& g, std::string plain, std::string_view separator) {
  if (g.percent(8)) {
    plain = exponentForm(g, plain, static_cast<long>(g.between(-6, 6)));
  }
  if (g.percent(2)) {
    plain = fullWidth(plain);
  }
  // After fullWidth no ASCII full stop is left, so a full-width text keeps its full-width stop
  // whatever the separator.
  if (g.percent(85)) {
    plain = withSeparator(plain, separator);
  }
  if (g.percent(3)) {
    plain = "+" + plain;
  } else if (g.percent(2)) {
    plain = "00" + plain;
  }
  if (g.percent(3)) {
    static constexpr std::array<std::string_view, 3> blanks{" ", "\t", "\xE3\x80\x80"};
    const std::string_view before = g.pick(blanks);
    const std::string_view after = g.pick(blanks);
    plain = std::string(before) + plain + std::string(after);
  }
  return plain;
}

// The lead digit is 1 to 9, so the digits never start with a zero. The point falls anywhere from
// before the first digit to after the last: digits "123" with point 0 give "0.123". The exponent
// is always written with a lowercase "e" and no plus sign.
std::string scientificText(Generator& g, int maxDigits, int minExponent, int maxExponent) {
  const auto count = static_cast<std::size_t>(g.between(1, maxDigits));
  const auto lead = g.between(1, 9);
  const std::string digits = std::to_string(lead) + randomDigits(g, count - 1);
  const auto point = g.between(0, static_cast<long>(count));
  const std::string sign = g.percent(30) ? "-" : "";
  const auto exponent = g.between(minExponent, maxExponent);
  return sign + withPoint(digits, static_cast<long>(point)) + "e" + std::to_string(exponent);
}

}  // namespace varnok::digest
