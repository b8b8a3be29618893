#include "process_memory.hpp"

#if defined(_WIN32)
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#elif defined(__EMSCRIPTEN__)
#include <malloc.h>
#else
#include <fstream>
#include <string>
#endif

namespace varnok::soak {

#if defined(_WIN32)

std::optional<long> residentKiB() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) == FALSE) {
    return std::nullopt;
  }
  return static_cast<long>(counters.WorkingSetSize / 1024);
}

#elif defined(__EMSCRIPTEN__)

// WebAssembly: the program's memory is its linear memory, which never shrinks, inside node, whose
// own resident memory rises and falls by megabytes as it compiles and collects. What a leak grows
// is the heap that malloc has handed out and not taken back.
std::optional<long> residentKiB() {
  return static_cast<long>(mallinfo().uordblks / 1024);
}

#else

std::optional<long> residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kib = 0;
      if (status >> kib) {
        return kib;
      }
      return std::nullopt;
    }
    status.ignore(1 << 20, '\n');
  }
  return std::nullopt;  // no such file (macOS, the BSDs) or no VmRSS line in it
}

#endif

}  // namespace varnok::soak
