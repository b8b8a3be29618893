#pragma once

#include <cstdint>
#include <cstdio>

namespace varnok::digest {

// `count` powers, one line each: base, exponent and result as bits.
void writePowers(std::FILE* out, std::uint64_t count);

// `count` numbers written into a field: the number's bits, the separator and the text.
void writeNumbersWritten(std::FILE* out, std::uint64_t count);

// `count` texts read from a field: the separator, the text and the number's bits, or "none".
void writeTextsRead(std::FILE* out, std::uint64_t count);

}  // namespace varnok::digest
