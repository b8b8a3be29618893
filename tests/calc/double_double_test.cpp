#include "calc/double_double.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace varnok::dd {
namespace {

// Dekker's split gives two halves of at most 26 significant bits that add up to the value, also
// for values above 2^996, which are split scaled down.
TEST(DoubleDouble, SplitGivesTwoExactHalves) {
  for (const double a : {1.0, -1.0 / 3, 0.1, 0x1.fffffffffffffp996, 0x1p997 * 1.1, 0x1.fffffp1023,
                         -0x1.fffffp1023, std::numeric_limits<double>::min(), 3e-300}) {
    const DD s = split(a);
    EXPECT_EQ(s.hi + s.lo, a) << std::hexfloat << a;
    // 26 bits: hi is a whole number once scaled to have its leading bit at 2^25.
    int exponent = 0;
    std::frexp(s.hi, &exponent);
    EXPECT_EQ(std::ldexp(s.hi, 26 - exponent), std::trunc(std::ldexp(s.hi, 26 - exponent)));
  }
}

// An infinity or a NaN, as an overflowed product hands on, gives NaN halves at once: no endless
// scaling down of a value that stays infinite.
TEST(DoubleDouble, SplitEndsOnInfinityAndNaN) {
  const double inf = std::numeric_limits<double>::infinity();
  for (const double a : {inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
    const DD s = split(a);
    EXPECT_TRUE(std::isnan(s.hi) && std::isnan(s.lo)) << a;
  }
}

}  // namespace
}  // namespace varnok::dd
