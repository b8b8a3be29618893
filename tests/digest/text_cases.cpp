/*
 * Draws doubles and texts from two fixed-seed generators and writes one digest line per case. A
 * "W" line holds the index, the double's bits, the separator and numberToText's text; a "T" line
 * holds the index, the separator, the escaped text and textToNumber's bits or "none".
 * numberToWrite mixes arbitrary bit patterns, near-ties, decimal quotients and notation edges.
 * textToRead adds typed, hostile, extreme and scientific texts and the writer's own output. Each
 * line depends on the exact order of the draws that precede it.
 */
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "decimal_text.hpp"
#include "digest_line.hpp"
#include "generator.hpp"
#include "hostile_text.hpp"
#include "number_cases.hpp"
#include "random_double.hpp"
#include "ui/core/number_text.hpp"

namespace varnok::digest {
namespace {

// Each digest has a seed of its own, so one digest's lines do not shift when the other's count
// changes.
constexpr std::uint64_t writtenSeed = 0x5661726E6F6B0003U;
constexpr std::uint64_t readSeed = 0x5661726E6F6B0004U;

double randomSign(Generator& g, double x) {
  return g.percent(30) ? -x : x;
}

// Sixteen-digit numbers ending in 5 scaled by a power of ten: the fifteen-digit rounding falls
// on or next to a tie.
double nearTie(Generator& g) {
  auto units = static_cast<std::uint64_t>(g.between(1'000'000'000'000'000, largestExactWhole));
  // Replaces the last digit with 5: 1234567890123457 becomes 1234567890123455.
  units = units - units % 10 + 5;
  const int k = static_cast<int>(g.between(0, 22));
  const double x = g.percent(50) ? decimalQuotient(units, k) : decimalProduct(units, k);
  return stepped(x, g.between(-2, 2));
}

// Next to where the writer changes notation (1e-4, 1e15), and at the ends of the double range.
double boundary(Generator& g) {
  static constexpr std::array<double, 9> edges{1e15,
                                               1e-4,
                                               1.0,
                                               0.1,
                                               1.0 / 3,
                                               999999999999999.9,
                                               std::numeric_limits<double>::max(),
                                               std::numeric_limits<double>::min(),
                                               std::numeric_limits<double>::denorm_min()};
  const double edge = g.pick(edges);
  const double x = stepped(edge, g.between(-3, 3));
  // Stepping can leave the accepted range: max plus one pattern is infinity, and denorm_min minus
  // one pattern is zero. Either is replaced by an unstepped edge.
  return std::isfinite(x) && x > 0 ? x : g.pick(edges);
}

double numberToWrite(Generator& g) {
  const auto kind = g.below(100);
  // Out of 100: 35 arbitrary finite, 25 near-ties, 25 decimal quotients and 15 edges; anyFinite
  // already carries a random sign.
  if (kind < 35) {
    return anyFinite(g);
  }
  if (kind < 60) {
    return randomSign(g, nearTie(g));
  }
  if (kind < 85) {
    const auto units = static_cast<std::uint64_t>(g.between(1, largestExactWhole));
    return randomSign(g, decimalQuotient(units, static_cast<int>(g.between(0, 22))));
  }
  return randomSign(g, boundary(g));
}

std::string withComma(std::string text) {
  for (char& c : text) {
    c = c == '.' ? ',' : c;
  }
  return text;
}

std::string textToRead(Generator& g, std::string_view separator) {
  const auto kind = g.below(100);
  if (kind < 15) {
    return decorated(g, typedText(g, uniformDecimal(g, 1, 1'000'000, 3)), separator);
  }
  if (kind < 30) {
    return hostileText(g);
  }
  if (kind < 40) {
    return numberToText(numberToWrite(g), separator);
  }
  std::string text;
  if (kind < 50) {
    text = extremeText(g);
  } else if (kind < 65) {
    text = g.percent(50) ? scientificText(g, 20, -345, -300) : scientificText(g, 20, 290, 310);
  } else {
    text = scientificText(g, 25, -30, 30);
  }
  // With the comma separator, 85 of 100 texts have every dot made a comma, and the others keep
  // their dots.
  return separator == "," && g.percent(85) ? withComma(text) : text;
}

}  // namespace

void writeNumbersWritten(std::FILE* out, std::uint64_t count) {
  Generator g(writtenSeed);
  for (std::uint64_t i = 0; i < count; ++i) {
    const double x = numberToWrite(g);
    // The separator is drawn after the number, and swapping these two draws would change every
    // later line.
    const std::string_view separator = g.percent(85) ? "." : ",";
    const std::string line = std::string("W ") + std::to_string(i) + " " + bits(x) + " " +
                             std::string(separator) + " => " + numberToText(x, separator) + "\n";
    std::fputs(line.c_str(), out);
  }
}

void writeTextsRead(std::FILE* out, std::uint64_t count) {
  Generator g(readSeed);
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::string_view separator = g.percent(85) ? "." : ",";
    const std::string text = textToRead(g, separator);
    const std::optional<double> x = textToNumber(text, separator);
    const std::string line = std::string("T ") + std::to_string(i) + " " + std::string(separator) +
                             " " + escaped(text) + " => " + (x ? bits(*x) : "none") + "\n";
    std::fputs(line.c_str(), out);
  }
}

}  // namespace varnok::digest
