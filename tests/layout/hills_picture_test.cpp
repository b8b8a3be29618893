#include "ui/layout/hills_picture.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace varnok::layout::hills {
namespace {

// Each ridge shows whole inside the picture, below its gradient's top, and each nearer ridge
// stands lower than the one behind it, so that every ridge stays partly visible.
TEST(HillsPictureTest, RidgesLieInsideThePictureFromFarToNear) {
  double previousBase = 0;
  for (const Ridge& ridge : ridges) {
    EXPECT_GT(ridge.base, previousBase);
    previousBase = ridge.base;
    EXPECT_GT(gradientTop(ridge), 0);
    for (int x = 0; x <= width; x += sampleStep) {
      const double y = outlineAt(ridge, x);
      EXPECT_GE(y, gradientTop(ridge)) << "x = " << x;
      EXPECT_LT(y, height) << "x = " << x;
    }
  }
  EXPECT_EQ(width % sampleStep, 0) << "the outline reaches the right edge";
}

// The outline is the base less both waves: a wave of phase pi/2 at x = 0 lifts it by its
// whole amplitude.
TEST(HillsPictureTest, OutlineIsTheBaseLessBothWaves) {
  constexpr double halfPi = 1.5707963267948966;
  const Ridge ridge{100, {10, 400, halfPi}, {5, 200, 0}, {}, {}};
  EXPECT_DOUBLE_EQ(outlineAt(ridge, 0), 90);
  EXPECT_DOUBLE_EQ(outlineAt(ridge, 50), 100 - 10 * std::sin(0.75 * 3.141592653589793) - 5);
}

}  // namespace
}  // namespace varnok::layout::hills
