/*
 * Makes doubles from a Generator's 64-bit draws, either by writing the bit pattern directly or by
 * one division or multiplication by an exact power of ten from the table. stepped then moves any
 * of these by whole bit patterns.
 */
#include "random_double.hpp"

#include <array>

#include "calc/bit_cast.hpp"

namespace varnok::digest {
namespace {

// The low 52 bits hold the stored significand, and bits 52 to 62 hold the biased exponent.
constexpr std::uint64_t significandMask = (std::uint64_t{1} << 52U) - 1;
constexpr std::uint64_t exponentMask = std::uint64_t{0x7FF} << 52U;

// 10^0 to 10^22, each exactly a double.
constexpr std::array<double, 23> powersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

double anyFinite(Generator& g) {
  std::uint64_t pattern = g.next();
  // An all-ones exponent is infinity or NaN, so such a pattern is drawn again; the sign bit stays
  // as drawn.
  while ((pattern & exponentMask) == exponentMask) {
    pattern = g.next();
  }
  return bit_cast<double>(pattern);
}

double withBinaryExponent(Generator& g, int exponent) {
  const std::uint64_t significand = g.next() & significandMask;
  if (exponent < -1022) {
    // Subnormal: the significand's leading one sits 1074 + exponent places up.
    const auto shift = static_cast<unsigned>(exponent + 1074);
    // With exponent -1074 the shift is 0, so lead is 1 and the mask keeps nothing: the smallest
    // subnormal.
    const std::uint64_t lead = std::uint64_t{1} << shift;
    return bit_cast<double>(lead | (significand & (lead - 1)));
  }
  const int biased = exponent + 1023;
  return bit_cast<double>((static_cast<std::uint64_t>(biased) << 52U) | significand);
}

double decimalQuotient(std::uint64_t units, int k) {
  return static_cast<double>(units) / powersOfTen[static_cast<std::size_t>(k)];
}

double decimalProduct(std::uint64_t units, int k) {
  return static_cast<double>(units) * powersOfTen[static_cast<std::size_t>(k)];
}

double stepped(double x, std::int64_t steps) {
  const auto pattern = bit_cast<std::uint64_t>(x);
  return bit_cast<double>(pattern + static_cast<std::uint64_t>(steps));
}

}  // namespace varnok::digest
