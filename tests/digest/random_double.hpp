#pragma once

#include <cstdint>

#include "generator.hpp"

namespace varnok::digest {

// Doubles made from integers with exact or correctly rounded IEEE operations only (no library
// function), so that every target makes the same ones.

// The largest whole number below which every whole number is a double: 2^53 - 1.
inline constexpr auto largestExactWhole = static_cast<std::int64_t>((std::uint64_t{1} << 53U) - 1);

// Any finite double, each bit pattern alike: mostly huge or tiny magnitudes.
double anyFinite(Generator& g);

// A double with the given unbiased binary exponent (-1074 to 1023, subnormal below -1022) and a
// random significand, positive.
double withBinaryExponent(Generator& g, int exponent);

// units / 10^k for a whole number of units below 2^53 and 0 <= k <= 22: one correctly rounded
// division of two exact doubles.
double decimalQuotient(std::uint64_t units, int k);

// units * 10^k, likewise one correctly rounded multiplication.
double decimalProduct(std::uint64_t units, int k);

// The double next to x away from zero (steps > 0) or towards it, steps bit patterns along.
double stepped(double x, std::int64_t steps);

}  // namespace varnok::digest
