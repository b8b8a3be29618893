#include "calc/power.hpp"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <limits>
#include <random>

namespace varnok {
namespace {

// base^exponent correctly rounded to a double by MPFR, an independent reference. MPFR's exponent
// range is narrowed to the double's (2^-1074 to below 2^1024) for the call, and the result rounded
// to the subnormal grid below 2^-1022 in one step, as the double's own rounding does.
double referencePower(double base, double exponent) {
  const mpfr_exp_t emin = mpfr_get_emin();
  const mpfr_exp_t emax = mpfr_get_emax();
  mpfr_set_emin(-1073);  // MPFR's mantissas lie in [0.5, 1): 2^-1074 = 0.5 * 2^-1073
  mpfr_set_emax(1024);
  mpfr_t x, y, r;
  mpfr_inits2(53, x, y, r, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(x, base, MPFR_RNDN);
  mpfr_set_d(y, exponent, MPFR_RNDN);
  const int inexact = mpfr_pow(r, x, y, MPFR_RNDN);
  mpfr_subnormalize(r, inexact, MPFR_RNDN);
  const double result = mpfr_get_d(r, MPFR_RNDN);
  mpfr_clears(x, y, r, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
  return result;
}

// The exponents of the height variation and the gust coefficient, the plate's whole powers and a
// few others.
constexpr double exponents[] = {0.24, 0.32, 0.44, 0.6, -0.12, -0.16, -0.22, -0.3,
                                2,    3,    4,    0.5, 1.5,   -1,    -2,    7};

TEST(Power, IsCorrectlyRoundedOverWideRanges) {
  std::mt19937_64 random(7);
  int compared = 0;
  for (const double y : exponents) {
    // Bases spread over the magnitudes whose powers stay normal doubles, and engineering values.
    const double limit = 700 / std::fabs(y);
    std::uniform_real_distribution<double> logBase(-limit, limit);
    std::uniform_real_distribution<double> plain(0.001, 3000);
    for (int i = 0; i < 40000; ++i) {
      const double x = i % 2 == 0 ? plain(random) : std::exp(logBase(random));
      const double expected = referencePower(x, y);
      if (!std::isfinite(expected) || std::fabs(expected) < std::numeric_limits<double>::min()) {
        continue;
      }
      ASSERT_EQ(powerOf(x, y), expected) << std::hexfloat << x << " ^ " << y;
      ++compared;
    }
  }
  EXPECT_GT(compared, 500000);
}

TEST(Power, RandomExponentsAreCorrectlyRounded) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> exponent(-8, 8);
  std::uniform_real_distribution<double> base(1e-3, 1e3);
  for (int i = 0; i < 100000; ++i) {
    const double x = base(random);
    const double y = exponent(random);
    ASSERT_EQ(powerOf(x, y), referencePower(x, y)) << std::hexfloat << x << " ^ " << y;
  }
}

// Results from 2^-1011 down to below half the smallest subnormal 2^-1074: where double-double
// steps on the power itself would no longer be exact, and where rounding to 53 bits first and to
// the subnormal grid after would round twice. Half the cases take whole exponents from 1 to 64
// (repeated squaring), half exponents from -64 to 64 (the exponential).
TEST(Power, IsCorrectlyRoundedDownToTheSmallestSubnormal) {
  std::mt19937_64 random(13);
  std::uniform_real_distribution<double> log2Result(-1076, -1011);
  std::uniform_real_distribution<double> anyExponent(-64, 64);
  int subnormal = 0;
  for (int i = 0; i < 200000; ++i) {
    const double y = i % 2 == 0 ? 1 + (i / 2) % 64 : anyExponent(random);
    const double x = std::exp2(log2Result(random) / y);
    const double expected = referencePower(x, y);
    ASSERT_EQ(powerOf(x, y), expected) << std::hexfloat << x << " ^ " << y;
    subnormal += expected < std::numeric_limits<double>::min() ? 1 : 0;
  }
  EXPECT_GT(subnormal, 150000);
}

// Exact powers on a midpoint between two doubles, the normal and the subnormal ones, round to the
// even neighbour; a double-double estimate a hair off the midpoint would go either way.
TEST(Power, ExactMidpointsRoundToEven) {
  struct Case {
    double base, exponent, result;
  };
  const double odd54 = 1553.0 * 1553 * 1553 * 1553 * 1553;  // 1553^5, rounded to even
  const Case cases[] = {
      {3 * 0x1p-215, 5, 122 * 0x1p-1074},    // 243 * 2^-1075 by repeated squaring
      {9 * 0x1p-430, 2.5, 122 * 0x1p-1074},  // the same by the exponential
      {81 * 0x1p-860, 1.25, 122 * 0x1p-1074},
      {3 * 0x1p-43, 25, 423644304722 * 0x1p-1074},  // 3^25 * 2^-1075
      {0x1p215, -5, 0},                             // 2^-1075, half the smallest subnormal
      {0.5, 1075, 0},
      {0x1p-1024, 1075.0 / 1024, 0},
      {1553.0 * 1553, 2.5, odd54},  // a 54-bit odd whole number
  };
  for (const Case& c : cases) {
    EXPECT_EQ(powerOf(c.base, c.exponent), c.result)
        << std::hexfloat << c.base << " ^ " << c.exponent;
    EXPECT_EQ(referencePower(c.base, c.exponent), c.result) << std::hexfloat << c.base;
  }
}

TEST(Power, ExactCasesAndUndefinedPowers) {
  struct Case {
    double base, exponent, result;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {1000, 4, 1e12},
      {10, 3, 1000},
      {-10, 3, -1000},
      {-10, 4, 10000},
      {4, 0.5, 2},
      {1, 0.24, 1},
      {7, 0, 1},
      {0, 0.24, 0},
      {0, -0.12, inf},
      {1e100, 4, inf},
      {1e200, 2, inf},
      {1e-200, -2, inf},
      {1e-100, 4, 0},
      {2, 1024.5, inf},
      {2, -1074, std::numeric_limits<double>::denorm_min()},
      {0x1p-537, 2, 0x1p-1074},
      // exponent * ln(base) overflows a double, yet the power is plainly 0 or infinite.
      {1e-300, 1e308, 0},
      {1e300, -1e308, 0},
      {1e300, 1e308, inf},
      {1e-300, -1e308, inf},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(powerOf(c.base, c.exponent), c.result) << c.base << " ^ " << c.exponent;
  }
  // Within 0.0004 ulp of a midpoint: the C library's pow on Debian 12 rounds it the wrong way.
  const double hard = 2243.7893597099542;
  EXPECT_EQ(powerOf(hard, 2), hard * hard);
  EXPECT_TRUE(std::isnan(powerOf(-5, 0.24)));
  EXPECT_TRUE(std::isnan(powerOf(-0.3, -0.12)));
  EXPECT_TRUE(std::signbit(powerOf(-0.0, 3)));
}

}  // namespace
}  // namespace varnok
