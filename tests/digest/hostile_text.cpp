/*
 * Produces inputs for the reader that are mostly not numbers, or that lie at the edges of what it
 * accepts. hostileText draws a kind from 0 to 9: four times in ten a fixed text, four a random
 * string of pieces, and two a long run of digits. extremeText takes a fixed edge value 30 percent
 * of the time, and otherwise a random scientific text with up to 20 digits and an exponent from
 * -400 to 400. All choices come from the passed Generator, so a seed fixes the sequence.
 */
#include "hostile_text.hpp"

#include <array>
#include <string>
#include <string_view>

#include "decimal_text.hpp"

namespace varnok::digest {
namespace {

// Pieces of what a user may type, ASCII and full-width; random strings of them are mostly no
// number, now and then one.
constexpr std::array<std::string_view, 22> pieces{"0",
                                                  "1",
                                                  "5",
                                                  "9",
                                                  ".",
                                                  ",",
                                                  "e",
                                                  "E",
                                                  "+",
                                                  "-",
                                                  " ",
                                                  "\t",
                                                  "x",
                                                  "\xEF\xBC\x91",
                                                  "\xEF\xBC\x8E",
                                                  "\xEF\xBC\x8D",
                                                  "\xEF\xBD\x85",
                                                  "\xE3\x80\x80",
                                                  "\xEF\xBC",
                                                  "\xE3\x80",
                                                  "\xC2\xA0",
                                                  std::string_view("\0", 1)};

// Besides refused forms, the table holds valid edge cases such as ".5", "5.", "-0", "0e0" and
// "000000", so the digest also records what the reader accepts.
constexpr std::array<std::string_view, 36> fixedTexts{
    "",
    " ",
    "abc",
    "1..2",
    "1.2.3",
    "1e",
    "e5",
    "--1",
    "+-1",
    "1e+",
    "1e-",
    "nan",
    "NaN",
    "inf",
    "-inf",
    "infinity",
    "0x1p3",
    "0x10",
    "1,000.5",
    "1 000",
    "12a",
    "a12",
    ".5",
    "5.",
    ".",
    "-",
    "+",
    "-0",
    "0e0",
    "000000",
    "1e2.5",
    "1_000",
    "\xD9\xA1\xD9\xA2",
    "\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x8E\xEF\xBC\x95",
    "1d5",
    "1e0x"};

// Picks 1 to 12 pieces, with repetition. One piece is a single NUL byte; it is appended as a sized
// string_view, so the text can hold embedded NULs.
std::string pieceString(Generator& g) {
  std::string text;
  const auto count = g.between(1, 12);
  for (std::int64_t i = 0; i < count; ++i) {
    text += g.pick(pieces);
  }
  return text;
}

// Hundreds of digits: the reader must round them correctly and fast, or refuse them.
std::string longDigits(Generator& g) {
  // Half of the texts get a "0." prefix. The first digit is 1 to 9, so the run never starts with a
  // zero, and count (20 to 800) includes that first digit.
  const std::string lead = g.percent(50) ? "0." : "";
  const auto count = static_cast<std::size_t>(g.between(20, 800));
  std::string text = lead + std::to_string(g.between(1, 9));
  for (std::size_t i = 1; i < count; ++i) {
    text += static_cast<char>('0' + g.below(10));
  }
  if (g.percent(50)) {
    text += 'e';
    // Exponents from -1200 to 400 can push values past either end of the double range: 800 integer
    // digits with e400, for example, far exceed the largest double.
    text += std::to_string(g.between(-1200, 400));
  }
  return text;
}

}  // namespace

std::string hostileText(Generator& g) {
  const auto kind = g.below(10);
  if (kind < 4) {
    return std::string(g.pick(fixedTexts));
  }
  if (kind < 8) {
    return pieceString(g);
  }
  return longDigits(g);
}

std::string extremeText(Generator& g) {
  // These sit next to the largest finite double and the smallest normal and subnormal doubles, and
  // beyond both ends, where a reader must round exactly, give a zero, or refuse.
  static constexpr std::array<std::string_view, 16> edges{"1.7976931348623157e308",
                                                          "1.7976931348623158e308",
                                                          "1.797693134862316e308",
                                                          "1.79769313486232e308",
                                                          "-1e308",
                                                          "2.2250738585072014e-308",
                                                          "2.2250738585072011e-308",
                                                          "4.9406564584124654e-324",
                                                          "2.4703282292062327e-324",
                                                          "2.4703282292062328e-324",
                                                          "1e-320",
                                                          "-1e-400",
                                                          "1e400",
                                                          "9.999999999999999e22",
                                                          "1e23",
                                                          "8.98846567431158e307"};
  if (g.percent(30)) {
    return std::string(g.pick(edges));
  }
  // Exponents reach well past both ends of the double range, so some of these texts fall outside
  // it.
  return scientificText(g, 20, -400, 400);
}

}  // namespace varnok::digest
