#pragma once

#include <cstdint>
#include <cstdio>

namespace varnok::digest {

// Writes `count` calculation runs over the recording form, one line each: the separator, the
// category and the ten input texts, then the six result texts, the message shown and the result
// texts while it was shown.
void writeRuns(std::FILE* out, std::uint64_t count);

}  // namespace varnok::digest
