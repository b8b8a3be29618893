#pragma once

#include <string>

#include "generator.hpp"

namespace varnok::digest {

// Text that is no number, or that tests the edge of what the reader accepts: words, doubled
// separators and signs, names of special values, lone exponents, cut UTF-8, very long digits.
std::string hostileText(Generator& g);

// A number at the edges of the double range, or far beyond them, in exponent form.
std::string extremeText(Generator& g);

}  // namespace varnok::digest
