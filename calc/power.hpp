#pragma once

#include "checked.hpp"

namespace varnok {

// base raised to exponent, correctly rounded to the nearest double, subnormals included. It uses
// only IEEE additions, multiplications and divisions, so its result is the same on every platform,
// where the C library's pow may differ in the last bit from one system to the next. Undefined
// powers give NaN (a negative base with a fractional exponent) or infinity (a zero base with a
// negative exponent), and an overflowing result infinity, as the C library's pow does.
double powerOf(double base, double exponent);

// The general power operation of the calculation: a zero base with a negative exponent, a negative
// base with a fractional exponent and an overflowing result all fail.
inline Checked power(Checked base, double exponent) {
  return powerOf(base.value(), exponent);
}

}  // namespace varnok
