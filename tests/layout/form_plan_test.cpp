#include "ui/layout/form_plan.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui/layout/form_layout.hpp"

// Form1 planned for a window: what each control is drawn with, and how the window's answers
// decide the face and the caption sizes.
namespace varnok::layout {

void PrintTo(const Pixels& p, std::ostream* out);  // form_layout_test.cpp

namespace {

const Face ukai{"AR PL UKai CN", true};

struct Expected {
  std::string_view name;
  int dpi;
  Border border;
  int borderPixels;
  Pixels frame;
  VerticalAlign vertical;
  SystemColour fill;
  SystemColour text;
  Typeface typeface;
  int halfPoints;
};

// Bordered labels on the button face, in ButtonText; a wrapping caption from the top; text boxes
// in a one-pixel grey border, on the window colour or the grey of system colour 15, in WindowText;
// the plain text boxes and the option buttons in the system's message font.
TEST(FormPlanTest, EachControlIsPlannedWithItsBorderFrameColoursAndFont) {
  using enum VerticalAlign;
  // clang-format off
  const Expected cases[] = {
      {"Label1", 96, Border::Single, 1, {41, 74, 119, 18}, Centre, buttonFace, buttonText, Typeface::Chinese, 21},
      {"Label1", 144, Border::Single, 1, {61, 111, 180, 28}, Centre, buttonFace, buttonText, Typeface::Chinese, 21},
      {"Label1", 192, Border::Single, 2, {82, 148, 238, 36}, Centre, buttonFace, buttonText, Typeface::Chinese, 21},
      {"Label13", 96, Border::Single, 1, {41, 289, 119, 34}, Top, buttonFace, buttonText, Typeface::Chinese, 21},
      {"Label9", 96, Border::None, 0, {112, 8, 257, 33}, Centre, window, windowText, Typeface::Chinese, 36},
      {"Text1", 96, Border::Single, 1, {169, 73, 39, 18}, Centre, window, windowText, Typeface::SystemMessage, 0},
      {"Text1", 144, Border::Single, 1, {253, 109, 60, 28}, Centre, window, windowText, Typeface::SystemMessage, 0},
      {"Text16", 96, Border::Single, 1, {281, 441, 151, 21}, Centre, buttonFace, windowText, Typeface::Chinese, 21},
      {"Command1", 96, Border::None, 0, {216, 480, 81, 25}, Centre, buttonFace, buttonText, Typeface::Chinese, 21},
      {"Option1", 96, Border::None, 0, {440, 72, 17, 17}, Centre, window, windowText, Typeface::SystemMessage, 0},
  };
  // clang-format on

  for (const Expected& c : cases) {
    const ControlPlan plan = plannedAtOwnSize(control(c.name), c.dpi, ukai);
    const std::string at = std::string(c.name) + " at " + std::to_string(c.dpi) + " dpi";
    EXPECT_EQ(plan.border, c.border) << at;
    EXPECT_EQ(plan.borderPixels, c.borderPixels) << at;
    EXPECT_EQ(plan.frame, c.frame) << at;
    EXPECT_EQ(plan.verticalAlign, c.vertical) << at;
    EXPECT_EQ(plan.text, c.text) << at;
    EXPECT_EQ(plan.font.typeface, c.typeface) << at;
    EXPECT_EQ(plan.font.halfPoints, c.halfPoints) << at;
    if (plan.background != Background::Picture) {
      EXPECT_EQ(plan.fill, c.fill) << at;
    }
    EXPECT_EQ(plan.font.face, c.typeface == Typeface::Chinese ? ukai.name : "") << at;
  }
  EXPECT_EQ(plannedAtOwnSize(control("Text1"), 96, ukai).line, buttonShadow);
  EXPECT_EQ(plannedAtOwnSize(control("Label1"), 96, ukai).line, windowText);
  EXPECT_EQ(buttonFace.index, 15);
  EXPECT_EQ(buttonFace.byDefault, (Rgb{240, 240, 240}));
}

// A line is as thick as a label's border: one pixel up to 144 dpi, two at 192.
TEST(FormPlanTest, LinesAndBordersThickenOnlyByWholePixels) {
  for (const auto& [dpi, pixels] : {std::pair{96, 1}, {120, 1}, {144, 1}, {192, 2}}) {
    EXPECT_EQ(plannedAtOwnSize(control("Line1"), dpi, ukai).borderPixels, pixels) << dpi;
    EXPECT_EQ(plannedAtOwnSize(control("Label3"), dpi, ukai).borderPixels, pixels) << dpi;
  }
}

// A window that has the faces it is given and lays every character out 2/3 of its size in half
// points wide, lines 1.2 times as high, breaking lines at the wrap width.
class FakeWindow : public WindowQuestions {
 public:
  explicit FakeWindow(std::set<std::string_view> faces) : faces_(std::move(faces)) {}

  bool draws(const Face& face, std::string_view /*characters*/) override {
    ++asked;
    return faces_.contains(face.name);
  }

  Extent captionExtent(const Control& label, const FontPlan& font, int wrapWidth) override {
    EXPECT_EQ(font.typeface, Typeface::Chinese);
    const double advance = font.halfPoints * dpi / 144.0;
    int characters = 0;
    for (const char c : label.caption) {
      characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    const double line = 1.2 * advance;
    if (wrapWidth == 0) {
      return {characters * advance, line};
    }
    const int perLine = std::max(1, static_cast<int>(wrapWidth / advance));
    const int lines = (characters + perLine - 1) / perLine;
    return {std::min(characters, perLine) * advance, lines * line};
  }

  int dpi = 96;
  int asked = 0;

 private:
  std::set<std::string_view> faces_;
};

// The face the window draws; a caption too wide for its frame shrinks, the others keep their size;
// at another resolution the face stays and the sizes are found there.
TEST(FormPlanTest, TheWindowsAnswersDecideTheFaceAndTheCaptionSizes) {
  FakeWindow window({"SimSun", "AR PL UKai CN"});
  const FormPlan plan(window, 96);
  ASSERT_TRUE(plan.face().has_value());
  EXPECT_EQ(plan.face()->name, "AR PL UKai CN");
  EXPECT_EQ(plan.of("Label1").font.face, "AR PL UKai CN");
  // 玻璃所在高度： is 7 characters of 14 pixels: 98 of 119. 风荷载体型系数：： is 9: 126, too
  // wide; at 19 half points 9 * 12.67 = 114 fits.
  EXPECT_EQ(plan.of("Label1").font.halfPoints, 21);
  EXPECT_EQ(plan.of("Label8").font.halfPoints, 19);
  EXPECT_EQ(plan.of("Text1").font.typeface, Typeface::SystemMessage);
  EXPECT_GE(plan.measurements(), 33);  // every label at least once

  window.asked = 0;
  window.dpi = 144;
  const FormPlan larger(window, 144, plan.face());
  EXPECT_EQ(window.asked, 0);
  EXPECT_EQ(larger.of("Label1").place, toPixels(control("Label1").place, 144));
  // The border stays one pixel: the frame is 180 wide, not 1.5 * 119, and 9 * 20 = 180 fits.
  EXPECT_EQ(larger.of("Label8").font.halfPoints, 20);

  FakeWindow bare({});
  EXPECT_FALSE(FormPlan(bare, 96).face().has_value());
  EXPECT_EQ(FormPlan(bare, 96).of("Label1").font.face, "");
}

TEST(FormPlanTest, EveryControlHasItsPlaceInTheStackingOrder) {
  FakeWindow window({"SimSun"});
  const FormPlan plan(window, 96);
  std::set<std::size_t> ranks;
  for (const ControlPlan& control : plan.all()) {
    ranks.insert(control.stacking);
  }
  EXPECT_EQ(ranks.size(), controls().size());
  EXPECT_LT(plan.of("Text1").stacking, plan.of("Label11").stacking);
  EXPECT_LT(plan.of("Text16").stacking, plan.of("Text17").stacking);
  EXPECT_EQ(plan.of("Text17").spoken, "挠度限值");
}

}  // namespace
}  // namespace varnok::layout
