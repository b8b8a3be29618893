#include "calc/checked.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace varnok {
namespace {

// Operators group left to right, one IEEE operation each: the order decides the last bits.
TEST(Checked, KeepsTheWrittenOrderOfOperations) {
  EXPECT_EQ((Checked{0.1} * 0.2 * 0.3).value(), (0.1 * 0.2) * 0.3);
  EXPECT_NE((0.1 * 0.2) * 0.3, 0.1 * (0.2 * 0.3));
  EXPECT_EQ((Checked{0.1} + 0.2 - 0.3).value(), (0.1 + 0.2) - 0.3);
  EXPECT_EQ((0.7 / Checked{0.1} / 3).value(), (0.7 / 0.1) / 3);
}

// Every result is checked where it arises, also where the next operation would hide it.
TEST(Checked, FailsAtTheFirstResultThatIsNotFinite) {
  const double max = std::numeric_limits<double>::max();
  EXPECT_THROW(Checked{1} / (Checked{max} * 2), CalcFailure);  // 1 / inf would be 0
  EXPECT_THROW(Checked{max} + max - max, CalcFailure);         // inf - max would stay inf
  EXPECT_THROW(Checked{1} / 0, CalcFailure);
  EXPECT_THROW(Checked{0} / 0, CalcFailure);
  EXPECT_THROW(Checked{1} - std::numeric_limits<double>::infinity(), CalcFailure);
  EXPECT_THROW(Checked{std::numeric_limits<double>::quiet_NaN()}, CalcFailure);
  EXPECT_EQ((Checked{max} * 0.5 * 2).value(), max);
}

}  // namespace
}  // namespace varnok
