#include "ui/layout/hills_picture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "ui/layout/form_layout.hpp"

namespace varnok::layout {
void PrintTo(const Pixels& p, std::ostream* out);  // form_layout_test.cpp
}  // namespace varnok::layout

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
    for (const Point& point : ridgeShape(ridge)) {
      EXPECT_GE(point.y, gradientTop(ridge)) << "x = " << point.x;
      EXPECT_LE(point.y, height) << "x = " << point.x;
      EXPECT_TRUE(point.x >= 0 && point.x <= width) << "x = " << point.x;
    }
  }
  EXPECT_EQ(width % sampleStep, 0) << "the outline reaches the right edge";
}

// The shape of a ridge closes through the picture's bottom corners and follows its outline
// between them; at 144 dpi it is the same shape, one and a half times as large, in a picture of
// 1200 x 900 pixels.
TEST(HillsPictureTest, RidgeShapesScaleWithTheResolution) {
  const Ridge& ridge = ridges[1];
  for (int dpi : {standardDpi, 144}) {
    const double scale = scaleAt(dpi);
    const std::vector<Point> shape = ridgeShape(ridge, scale);
    ASSERT_EQ(shape.size(), static_cast<std::size_t>(width / sampleStep + 3));
    EXPECT_DOUBLE_EQ(shape.front().x, 0);
    EXPECT_DOUBLE_EQ(shape.front().y, height * scale);
    EXPECT_DOUBLE_EQ(shape.back().x, width * scale);
    EXPECT_DOUBLE_EQ(shape.back().y, height * scale);
    for (std::size_t i = 1; i + 1 < shape.size(); ++i) {
      const double x = static_cast<double>((i - 1) * sampleStep);
      EXPECT_DOUBLE_EQ(shape[i].x, x * scale);
      EXPECT_DOUBLE_EQ(shape[i].y, outlineAt(ridge, x) * scale) << "x = " << x;
    }
  }
  EXPECT_EQ(sizeAt(standardDpi), (Pixels{0, 0, 800, 600}));
  EXPECT_EQ(sizeAt(144), (Pixels{0, 0, 1200, 900}));
  EXPECT_EQ(sizeAt(120), (Pixels{0, 0, 1000, 750}));
}

// The client area lies inside the picture at every resolution, so the picture covers it.
TEST(HillsPictureTest, ThePictureCoversTheClientAreaAtEveryResolution) {
  for (int dpi : {96, 120, 144, 168, 192, 240, 288}) {
    const Pixels client = toPixels(clientArea, dpi);
    EXPECT_LE(client.width, sizeAt(dpi).width) << dpi << " dpi";
    EXPECT_LE(client.height, sizeAt(dpi).height) << dpi << " dpi";
  }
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
