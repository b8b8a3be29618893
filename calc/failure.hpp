#pragma once

#include <exception>

namespace varnok {

// Raised when an intermediate value of the calculation is not a finite double: a division by
// zero (0/0 included), an overflow, or a power that is undefined for real numbers.
class CalcFailure : public std::exception {
 public:
  const char* what() const noexcept override { return "calculation failure"; }
};

}  // namespace varnok
