#include "startup_trace.hpp"

#ifdef VARNOK_STARTUP_TRACE

#include <windows.h>

#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace varnok::win32 {
namespace {

std::vector<std::pair<const char*, LONGLONG>>& marks() {
  static std::vector<std::pair<const char*, LONGLONG>> all;
  return all;
}

}  // namespace

void markStartup(const char* step) {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  marks().emplace_back(step, now.QuadPart);
}

void reportStartup() {
  static bool reported = false;
  if (reported || marks().empty()) {
    return;
  }
  reported = true;
  LARGE_INTEGER frequency{};
  QueryPerformanceFrequency(&frequency);
  const LONGLONG first = marks().front().second;
  LONGLONG previous = first;
  std::string report;
  for (const auto& [step, at] : marks()) {
    // Milliseconds since the first mark, then since the mark before.
    std::array<char, 128> line{};
    const int length = std::snprintf(line.data(), line.size(), "startup %8.2f %8.2f %s\n",
                                     1e3 * (at - first) / frequency.QuadPart,
                                     1e3 * (at - previous) / frequency.QuadPart, step);
    report.append(line.data(), static_cast<std::size_t>(length));
    previous = at;
  }
  // The standard error handle itself: a windowed program's C runtime may have no stderr stream.
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), report.data(), static_cast<DWORD>(report.size()),
            &written, nullptr);
}

}  // namespace varnok::win32

#endif
