#include "soak_program.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace varnok::soak {
namespace {

constexpr long allowedGrowthKiB = 1024;

// AddressSanitizer holds freed memory in quarantine, so resident memory grows there without a
// leak; under it the leak check at exit judges, not the growth.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool growthMeaningful = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool growthMeaningful = false;
#else
constexpr bool growthMeaningful = true;
#endif
#else
constexpr bool growthMeaningful = true;
#endif

std::string kibText(const std::optional<long>& kib) {
  return kib ? std::to_string(*kib) : std::string("not measured");
}

}  // namespace

MemoryVerdict judgeMemory(const Report& report, bool judgeGrowth) {
  if (!judgeGrowth) {
    return MemoryVerdict::NotJudged;
  }
  if (!report.residentKiBAfterWarmUp || !report.residentKiBAtEnd) {
    return MemoryVerdict::NotMeasured;
  }
  const long growth = *report.residentKiBAtEnd - *report.residentKiBAfterWarmUp;
  return growth < allowedGrowthKiB ? MemoryVerdict::Kept : MemoryVerdict::Grew;
}

int runSoakProgram(Subject& subject, int argc, char** argv) {
  const std::size_t runs = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100000;
  const bool leaksOnly = argc > 2 && std::strcmp(argv[2], "--leaks-only") == 0;
  const std::size_t warmUp = runs < 1000 ? runs : 1000;
  const Report report = runSoak(subject, runs, warmUp);
  std::printf("runs %zu, wrong endings %zu, resident KiB after %zu runs %s, at end %s\n",
              report.runs, report.failures, warmUp, kibText(report.residentKiBAfterWarmUp).c_str(),
              kibText(report.residentKiBAtEnd).c_str());
  const MemoryVerdict verdict = judgeMemory(report, growthMeaningful && !leaksOnly);
  switch (verdict) {
    case MemoryVerdict::Kept:
    case MemoryVerdict::Grew:
      std::printf("growth %ld KiB (allowed: under %ld)\n",
                  *report.residentKiBAtEnd - *report.residentKiBAfterWarmUp, allowedGrowthKiB);
      break;
    case MemoryVerdict::NotMeasured:
      std::printf("FAIL: resident memory cannot be measured here, so its growth is not known\n");
      break;
    case MemoryVerdict::NotJudged:
      std::printf("growth not judged: the leak checker judges at exit\n");
      break;
  }
  const bool memoryKept = verdict == MemoryVerdict::Kept || verdict == MemoryVerdict::NotJudged;
  return report.failures == 0 && memoryKept ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace varnok::soak
