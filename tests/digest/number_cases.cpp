#include "number_cases.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "calc/power.hpp"
#include "digest_line.hpp"
#include "generator.hpp"
#include "random_double.hpp"

namespace varnok::digest {
namespace {

constexpr std::uint64_t powerSeed = 0x5661726E6F6B0002U;

constexpr double infinity = std::numeric_limits<double>::infinity();

struct PowerCase {
  double base;
  double exponent;
};

// The powers of the wind load: heights of 5 to 1000 m to the height exponents, and z / 10 to the
// gust exponents.
PowerCase engineeringPower(Generator& g) {
  static constexpr std::array<double, 4> heightExponents{0.24, 0.32, 0.44, 0.6};
  static constexpr std::array<double, 4> gustExponents{-0.12, -0.16, -0.22, -0.3};
  if (g.percent(50)) {
    const auto units =
        static_cast<std::uint64_t>(g.between(5'000'000'000'000, 1'000'000'000'000'000));
    return {decimalQuotient(units, 12), g.pick(heightExponents)};
  }
  const auto units = static_cast<std::uint64_t>(g.between(1'000'000'000, 3'000'000'000'000'000));
  return {decimalQuotient(units, 13) / 10, g.pick(gustExponents)};
}

// Any binary magnitude of the base, with an exponent that aims at a result of any magnitude
// from the smallest subnormal to overflow: y = (T + f) / E for a base near 2^E.
PowerCase widePower(Generator& g) {
  std::int64_t e = 0;
  while (e == 0) {
    e = g.between(-1074, 1023);
  }
  const double base = withBinaryExponent(g, static_cast<int>(e));
  constexpr std::int64_t scale = std::int64_t{1} << 20U;
  const std::int64_t whole = g.between(-1100, 1050);
  const std::int64_t target = whole * scale + g.between(-scale, scale);
  return {base, static_cast<double>(target) / (static_cast<double>(e) * scale)};
}

// Whole exponents, where the result is a long product: bases near 1 to large exponents, others
// to exponents that reach the subnormal range.
PowerCase wholePower(Generator& g) {
  if (g.percent(40)) {
    // 1 + s 2^-52 to the power y is about e^(s y 2^-52): |y| up to 700 2^52 / |s| keeps it
    // inside the double range.
    const std::int64_t steps = g.between(1, std::int64_t{1} << 40U);
    const std::int64_t limit = std::min((std::int64_t{700} << 52U) / steps, largestExactWhole);
    return {stepped(1.0, g.percent(50) ? steps : -steps),
            static_cast<double>(g.between(-limit, limit))};
  }
  std::int64_t e = 0;
  while (e == 0) {
    e = g.between(-40, 40);
  }
  const double base = withBinaryExponent(g, static_cast<int>(e));
  const double sign = g.percent(20) ? -1 : 1;
  const std::int64_t whole = g.between(-1100, 1050) / e;  // a result near 2^(-1100 to 1050)
  return {sign * base, static_cast<double>(whole)};
}

// Zeros, infinities, NaN, one and negative bases with the exponents that decide their powers.
PowerCase specialPower(Generator& g) {
  static constexpr std::array<double, 16> bases{0.0,
                                                -0.0,
                                                1.0,
                                                -1.0,
                                                infinity,
                                                -infinity,
                                                std::numeric_limits<double>::quiet_NaN(),
                                                2.0,
                                                -2.0,
                                                0.5,
                                                -0.5,
                                                std::numeric_limits<double>::min(),
                                                std::numeric_limits<double>::denorm_min(),
                                                std::numeric_limits<double>::max(),
                                                -8.0,
                                                -1000.0};
  static constexpr std::array<double, 18> exponents{0.0,
                                                    -0.0,
                                                    1.0,
                                                    -1.0,
                                                    2.0,
                                                    3.0,
                                                    -3.0,
                                                    0.5,
                                                    -0.5,
                                                    1.0 / 3,
                                                    1e300,
                                                    -1e300,
                                                    infinity,
                                                    -infinity,
                                                    std::numeric_limits<double>::quiet_NaN(),
                                                    9007199254740992.0,
                                                    4503599627370497.0,
                                                    -1075.0};
  return {g.pick(bases), g.pick(exponents)};
}

PowerCase makePower(Generator& g) {
  const auto kind = g.below(100);
  if (kind < 30) {
    return engineeringPower(g);
  }
  if (kind < 65) {
    return widePower(g);
  }
  return kind < 85 ? wholePower(g) : specialPower(g);
}

}  // namespace

void writePowers(std::FILE* out, std::uint64_t count) {
  Generator g(powerSeed);
  for (std::uint64_t i = 0; i < count; ++i) {
    const PowerCase c = makePower(g);
    const std::string line = std::string("P ") + std::to_string(i) + " " + bits(c.base) + " " +
                             bits(c.exponent) + " => " + bits(powerOf(c.base, c.exponent)) + "\n";
    std::fputs(line.c_str(), out);
  }
}

}  // namespace varnok::digest
