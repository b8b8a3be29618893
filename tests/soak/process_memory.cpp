#include "process_memory.hpp"

#if defined(_WIN32)
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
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
