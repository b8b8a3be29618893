#pragma once

#include <optional>

namespace varnok::soak {

// This process's resident memory in KiB: the working set on Windows (GetProcessMemoryInfo), VmRSS
// from /proc/self/status on Linux, the heap in use under WebAssembly (mallinfo). Empty where it
// cannot be measured, so that no check takes "not measured" for "did not grow".
std::optional<long> residentKiB();

}  // namespace varnok::soak
