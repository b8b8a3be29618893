// The power base^exponent, correctly rounded, from IEEE additions, multiplications and divisions
// alone (so every platform gives the same bits), in double-double arithmetic of about 104 bits:
// - a whole exponent n from 1 to 64: |base| = m 2^e with m in [0.5, 1), m^n by repeated squaring
//   (exact where it fits in 106 bits), times 2^(e n);
// - any other exponent: e^z with z = exponent ln|base|. ln x = k ln 2 + ln c + 2 atanh(s), with
//   c = i / 64 the table point next to x's mantissa m and s = (m - c) / (m + c) small;
//   e^z = 2^k e^r with z = k ln 2 + r, and e^r = (e^(r / 32))^32, five squarings of a short
//   series;
// - last, the double-double result times its power of two is rounded once, to the grid of the
//   normal doubles or below 2^-1022 to the coarser one of the subnormals. The double-double work
//   itself runs on numbers near 1, where its error-free steps are exact, never on subnormals.

#include "power.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "bit_cast.hpp"
#include "double_double.hpp"

namespace varnok {
namespace {

using dd::DD;

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Whole exponents up to this one take the repeated squaring; larger ones the exponential.
constexpr int largestSquaredExponent = 64;
// e^z is infinite above ln(largest double) = 709.7827 and rounds to 0 below ln(2^-1075) = -745.13.
constexpr double overflowLn = 709.79;
constexpr double underflowLn = -745.2;
// The bits of a double, and the exponent of the smallest subnormal, 2^-1074.
constexpr int mantissaBits = 53;
constexpr int smallestExponent = -1074;
// e^r from the series at r / 2^5, squared five times.
constexpr int expSquarings = 5;
constexpr double expScale = 32;
// The exponential is good to about 2^-94 of its value: z = y ln x, up to 745, carries an error of
// about 2^-104 of itself (2^-94.7 measured against MPFR). A result that close to the midpoint
// between two doubles is taken to be on it, and rounded to even: such results are exact powers,
// as (9 * 2^-430)^2.5 = 243 * 2^-1075.
constexpr double expMidpointBand = 0x1p-90;

// 2 atanh(s) = 2 (s + s^3 / 3 + s^5 / 5 + ...) = ln((1 + s) / (1 - s)); only used at compile
// time, for the constants, with s an exact ratio of whole numbers.
constexpr DD twiceAtanh(double numerator, double denominator) {
  const DD s = dd::div(DD{numerator, 0}, DD{denominator, 0});
  const DD s2 = dd::mul(s, s);
  DD sum{0, 0};
  for (int n = 60; n >= 0; --n) {
    sum = dd::add(dd::mul(sum, s2), dd::div(DD{1, 0}, DD{2.0 * n + 1, 0}));
  }
  return dd::mul(dd::mul(s, sum), 2.0);
}

constexpr DD ln2 = twiceAtanh(1, 3);

// ln 2 split so that k * ln2High is exact for every exponent k of a double.
constexpr double ln2High = static_cast<double>(static_cast<long long>(ln2.hi * 0x1p32)) / 0x1p32;
constexpr DD ln2Rest = dd::sub(ln2, DD{ln2High, 0});

// ln(i / 64) for the 47 reduction points i / 64 from 45 / 64 to 91 / 64, around the mantissas
// from 1 / sqrt(2) to sqrt(2).
constexpr double pointsPerUnit = 64;
constexpr int firstPoint = 45;
constexpr std::array<DD, 47> lnPoints = [] {
  std::array<DD, 47> table{};
  for (int i = 0; i < 47; ++i) {
    const double point = firstPoint + i;  // ln(i / 64) = 2 atanh((i - 64) / (i + 64))
    table[i] = twiceAtanh(point - pointsPerUnit, point + pointsPerUnit);
  }
  return table;
}();

// 1 / (2n + 1), the atanh series' coefficients.
constexpr std::array<DD, 9> atanhCoefficients = [] {
  std::array<DD, 9> c{};
  for (int n = 0; n < 9; ++n) {
    c[n] = dd::div(DD{1, 0}, DD{2.0 * n + 1, 0});
  }
  return c;
}();

// 1 / n!, the exponential series' coefficients.
constexpr std::array<DD, 14> expCoefficients = [] {
  std::array<DD, 14> c{};
  DD factorial{1, 0};
  for (int n = 1; n < 14; ++n) {
    factorial = dd::mul(factorial, static_cast<double>(n));
    c[n] = dd::div(DD{1, 0}, factorial);
  }
  return c;
}();

// c[lowest] + x (c[lowest + 1] + x (... + x c[N - 1])) by Horner's rule: the coefficients from
// c[doubleFrom] up in plain doubles, where the sum of their terms is far below the last bit of the
// result, the rest in double-double.
template <std::size_t N>
DD horner(const std::array<DD, N>& c, DD x, int doubleFrom, int lowest) {
  double tail = c.back().hi;
  for (int n = static_cast<int>(N) - 2; n >= doubleFrom; --n) {
    tail = tail * x.hi + c[n].hi;
  }
  DD sum{tail, 0};
  for (int n = doubleFrom - 1; n >= lowest; --n) {
    sum = dd::add(dd::mul(sum, x), c[n]);
  }
  return sum;
}

// ln x for a finite x > 0: x = 2^k * m with m in [0.70, 1.42], m near a point c = i / 64, and
// ln m = ln c + 2 atanh((m - c) / (m + c)) with |(m - c) / (m + c)| below 0.006.
DD ln(double x) {
  int k = 0;
  double m = std::frexp(x, &k);  // exact; m in [0.5, 1)
  if (m < 0.7071067811865476) {  // 1 / sqrt(2)
    m *= 2;
    --k;
  }
  const auto i = static_cast<int>(std::lround(m * pointsPerUnit));
  const double c = i / pointsPerUnit;
  const DD s = dd::div(DD{m - c, 0}, dd::twoSum(m, c));  // m - c is exact
  const DD s2 = dd::mul(s, s);
  // |s2| < 3.1e-5: the terms from s2^4 on weigh less than 1e-19 against the first, so plain
  // doubles carry them to well below the last bit of the double-double sum.
  const DD sum = horner(atanhCoefficients, s2, 4, 0);
  const DD lnM = dd::add(lnPoints[i - firstPoint], dd::mul(dd::mul(s, sum), 2.0));
  return dd::add(dd::mul(ln2, static_cast<double>(k)), lnM);
}

// Half a unit in the last place of a positive normal x: its power of two, times 2^-53.
double halfUlp(double x) {
  constexpr std::uint64_t exponentBits = 0x7ff0000000000000;
  return bit_cast<double>(bit_cast<std::uint64_t>(x) & exponentBits) * 0x1p-53;
}

// (r.hi + r.lo) 2^scale rounded once to the nearest double, ties to even: on the grid of the normal
// doubles, or below 2^-1022 on the coarser one of the subnormals, where rounding r.hi first and
// then scaling it would round twice. r is positive and normalised (|r.lo| <= ulp(r.hi) / 2). A
// remainder within band * r of half a step counts as a tie.
double roundScaled(DD r, int scale, double band) {
  // The common case: a normal result away from a tie is r.hi, scaled exactly.
  const double scaled = std::ldexp(r.hi, scale);
  if (scaled >= 0x1p-1021 && std::fabs(std::fabs(r.lo) - halfUlp(r.hi)) > band * r.hi) {
    return scaled;
  }
  int top = 0;
  std::frexp(r.hi, &top);  // r.hi < 2^top
  // The step of the grid, a power of two in r's units: 53 bits below the top, or 2^-1074 scaled.
  const int step = std::max(top - mantissaBits, smallestExponent - scale);
  const double units = std::ldexp(r.hi, -step);  // exact, as is every operation to the rounding
  const double whole = std::nearbyint(units);
  const DD rest = dd::twoSum(units - whole, std::ldexp(r.lo, -step));  // r = whole + rest steps
  const double side = rest.hi < 0 ? -1 : 1;
  const double beyondHalf = (side * rest.hi - 0.5) + side * rest.lo;  // its sign is exact
  // Past half a step, or on it with an odd whole (a tie, to even): the neighbour on rest's side.
  const bool tie = std::fabs(beyondHalf) <= band * units;
  const bool away = tie ? std::fmod(whole, 2) != 0 : beyondHalf > 0;
  return std::ldexp(away ? whole + side : whole, step + scale);
}

// e^z rounded to a double, for |z| up to 746: z = k ln 2 + r, e^r from its series at r / 32,
// squared five times.
double exp(DD z) {
  const double k = std::nearbyint(z.hi / ln2.hi);
  const DD r = dd::sub(dd::add(z, DD{-(k * ln2High), 0}), dd::mul(ln2Rest, k));
  const DD u{r.hi / expScale, r.lo / expScale};
  // e^u - 1, kept in this form through the squarings so that no digits cancel:
  // (1 + E)^2 - 1 = 2E + E^2.
  // |u| < 0.011: from u^8 / 8! on the terms weigh less than 1e-18 against the first, so plain
  // doubles carry them.
  DD e = dd::mul(horner(expCoefficients, u, 8, 1), u);
  for (int i = 0; i < expSquarings; ++i) {
    e = dd::add(dd::mul(e, 2.0), dd::mul(e, e));
  }
  const DD result = dd::add(DD{1, 0}, e);
  return roundScaled(result, static_cast<int>(k), expMidpointBand);
}

// x^y = e^(y ln x) for a finite x > 0 and a finite y.
double exponential(double x, double y) {
  const DD lnX = ln(x);
  const double z = lnX.hi * y;  // infinite where y ln x overflows
  if (z > overflowLn) {
    return infinity;
  }
  if (z < underflowLn) {
    return 0;
  }
  return exp(dd::mul(lnX, y));
}

// x^n for a finite x > 0 and a whole n from 1 to 64 by repeated squaring. Between 2^-14 and 2^14,
// x^64 and the error terms of the products, 2^-106 of it, stay far inside the normal range.
// Elsewhere x = m 2^e and the squaring runs on m in [0.5, 1), which keeps m^n above 2^-64; 2^(e n)
// joins at the end. Either way the error terms are exact, and the results agree bit for bit.
double wholePower(double x, int n) {
  const bool plain = x > 0x1p-14 && x < 0x1p14;
  int e = 0;
  DD base{plain ? x : std::frexp(x, &e), 0};
  DD result{0, 0};
  bool first = true;
  for (int rest = n; rest > 0; rest >>= 1) {
    if ((rest & 1) != 0) {
      result = first ? base : dd::mul(result, base);
      first = false;
    }
    if (rest > 1) {
      base = dd::mul(base, base);
    }
  }
  return plain ? result.hi : roundScaled(result, e * n, 0);
}

}  // namespace

double powerOf(double base, double exponent) {
  if (std::isnan(base) || std::isnan(exponent)) {
    return notANumber;
  }
  if (exponent == 0 || base == 1) {
    return 1;
  }
  const bool whole = std::isfinite(exponent) && exponent == std::trunc(exponent);
  const bool odd = whole && std::fabs(exponent) < 0x1p53 && std::fmod(exponent, 2) != 0;
  if (base < 0 && !whole) {
    return notANumber;
  }
  if (base == 0) {
    if (exponent < 0) {
      return odd ? std::copysign(infinity, base) : infinity;
    }
    return odd ? base : 0.0;
  }
  if (std::isinf(base) || std::isinf(exponent)) {
    return std::pow(base, exponent);  // exact by definition, the same everywhere
  }
  const double magnitude = std::fabs(base);
  const double result = whole && exponent >= 1 && exponent <= largestSquaredExponent
                            ? wholePower(magnitude, static_cast<int>(exponent))
                            : exponential(magnitude, exponent);
  return base < 0 && odd ? -result : result;
}

}  // namespace varnok
