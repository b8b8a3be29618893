// The soak's memory check measures for real on this system, and a check that cannot measure
// fails instead of passing.
#include <cstddef>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "process_memory.hpp"
#include "soak_program.hpp"

namespace varnok::soak {
namespace {

// Fails rather than passes when resident memory cannot be read, and checks that memory actually
// written shows up in the figure.
TEST(ResidentMemory, IsMeasuredAndSeesMemoryTouched) {
  const std::optional<long> before = residentKiB();
  ASSERT_TRUE(before.has_value()) << "resident memory cannot be measured on this system";
  EXPECT_GT(*before, 0);

  // 64 MiB written page by page becomes resident; at least half of it must show.
  constexpr std::size_t size = std::size_t{64} << 20;
  std::vector<unsigned char> block(size);
  for (std::size_t i = 0; i < size; i += 4096) {
    // One write per 4096-byte page is enough to make each page resident.
    block[i] = static_cast<unsigned char>(i >> 12);
  }
  const std::optional<long> after = residentKiB();
  ASSERT_TRUE(after.has_value());
  // 32 * 1024 KiB is 32 MiB, half of the 64 MiB block.
  EXPECT_GE(*after - *before, 32 * 1024) << "before " << *before << " KiB, after " << *after;
  // The last page holds (size - 4096) >> 12 = 16383, which truncates to 255 as an unsigned char.
  EXPECT_EQ(block[size - 4096], static_cast<unsigned char>((size - 4096) >> 12));
}

// One verdict case: the two measurements of a Report, whether growth is judged, and the verdict
// judgeMemory must reach.
struct MemoryCase {
  const char* name;
  std::optional<long> afterWarmUp;
  std::optional<long> atEnd;
  bool judgeGrowth;
  MemoryVerdict expected;
};

class MemoryCheck : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(MemoryCheck, Concludes) {
  const MemoryCase& c = GetParam();
  // Only the two memory figures are set; runs and failures stay zero.
  Report report;
  report.residentKiBAfterWarmUp = c.afterWarmUp;
  report.residentKiBAtEnd = c.atEnd;
  EXPECT_EQ(judgeMemory(report, c.judgeGrowth), c.expected);
}

// 9023 - 8000 = 1023 KiB stays under the limit while 1024 counts as growth; with judgeGrowth false
// the verdict is NotJudged, even when nothing was measured.
INSTANTIATE_TEST_SUITE_P(
    Soak, MemoryCheck,
    ::testing::Values(
        MemoryCase{"grew_by_less_than_1_MiB", 8000, 9023, true, MemoryVerdict::Kept},
        MemoryCase{"shrank", 9000, 8000, true, MemoryVerdict::Kept},
        MemoryCase{"grew_by_1_MiB", 8000, 9024, true, MemoryVerdict::Grew},
        MemoryCase{"not_measured_at_the_end", 8000, std::nullopt, true, MemoryVerdict::NotMeasured},
        MemoryCase{"never_measured", std::nullopt, std::nullopt, true, MemoryVerdict::NotMeasured},
        MemoryCase{"left_to_the_leak_checker", std::nullopt, std::nullopt, false,
                   MemoryVerdict::NotJudged}),
    [](const ::testing::TestParamInfo<MemoryCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnok::soak
