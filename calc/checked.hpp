#pragma once

#include <cmath>

#include "double_precision.hpp"
#include "failure.hpp"

namespace varnok {

// A finite double of the calculation. Each operator is one IEEE double operation whose result is
// checked at once: one that is not finite (an overflow, a division by zero, 0/0) throws
// CalcFailure where it happens, even where a later operation would hide it (a divisor overflowing
// to infinity would otherwise turn a quotient into 0). A plain double that meets a Checked is
// checked too. C++ groups the operators left to right, so a step written as the method writes it
// keeps the method's order of operations: Checked{mu} * wk * eta is (mu * wk) * eta.
class Checked {
 public:
  // Implicit, so that a plain operand joins the checked arithmetic: Checked{a} / 100.
  Checked(double x) : value_(x) {  // NOLINT(google-explicit-constructor)
    if (!std::isfinite(x)) {
      throw CalcFailure{};
    }
  }

  double value() const { return value_; }

  friend Checked operator+(Checked x, Checked y) { return x.value_ + y.value_; }
  friend Checked operator-(Checked x, Checked y) { return x.value_ - y.value_; }
  friend Checked operator*(Checked x, Checked y) { return x.value_ * y.value_; }
  friend Checked operator/(Checked x, Checked y) { return x.value_ / y.value_; }

 private:
  double value_;
};

}  // namespace varnok
