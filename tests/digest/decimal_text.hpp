#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "generator.hpp"

namespace varnok::digest {

// A non-negative decimal quantity held exactly, as a whole number of 10^-scale units.
struct Decimal {
  std::uint64_t units;
  int scale;
};

// A quantity drawn uniformly between lo and hi (in units of 10^-scale), then given random
// further digits until it has 17 or more, so that it can be written with up to 17 significant
// digits.
Decimal uniformDecimal(Generator& g, std::uint64_t lo, std::uint64_t hi, int scale);

// d rounded half up to the given number of significant digits and written plainly, with a full
// stop and without trailing zeros: "1500", "0.00213", "12.5".
std::string plainText(Decimal d, int significant);

// The same written with 1 to 17 significant digits, most often few, as engineers type them.
std::string typedText(Generator& g, Decimal d);

// A plain text as a user may also type it: the window's separator, and now and then an exponent,
// a plus sign, blanks, leading zeros, full-width characters of a Chinese input method.
std::string decorated(Generator& g, std::string plain, std::string_view separator);

// Random digits (1 to maxDigits significant ones) with a separator somewhere and a decimal
// exponent between minExponent and maxExponent, possibly signed.
std::string scientificText(Generator& g, int maxDigits, int minExponent, int maxExponent);

}  // namespace varnok::digest
