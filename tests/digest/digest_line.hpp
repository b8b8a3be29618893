#pragma once

#include <string>
#include <string_view>

namespace varnok::digest {

// Bytes outside printable ASCII, and the field bar and backslash, as \xNN: a case's texts stay
// on one line whatever they hold, and the line compares byte for byte.
std::string escaped(std::string_view text);

// The same for a text the program wrote, which is UTF-8: only control characters, the field bar
// and backslash are escaped, so Chinese verdicts and messages stay readable.
std::string shown(std::string_view text);

// The 64 bits of x in hexadecimal, which names every double exactly; every NaN as "nan", since
// processors differ in the sign and payload of the NaN an operation makes.
std::string bits(double x);

}  // namespace varnok::digest
