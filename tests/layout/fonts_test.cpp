#include "ui/layout/fonts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/worked_example.hpp"
#include "ui/core/calculation_run.hpp"
#include "ui/core/number_text.hpp"
#include "ui/core/texts.hpp"
#include "ui/layout/form_layout.hpp"

// The faces, the characters they must draw and the size of a caption, without a window: the
// windows only measure.
namespace varnok::layout {
namespace {

// The UTF-8 characters of text that are not in the set.
std::string missingFrom(const std::string& set, std::string_view text) {
  std::string missing;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 1;
    while (at + length < text.size() &&
           (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) {
      ++length;
    }
    const std::string_view character = text.substr(at, length);
    if (set.find(character) == std::string::npos) {
      missing += character;
    }
    at += length;
  }
  return missing;
}

// Every text a run shows for these inputs: its messages and its six results.
std::vector<std::string> shownByRun(const testing::Inputs& changes) {
  testing::RecordingForm form = testing::workedExampleForm();
  testing::enter(form, changes);
  runCalculation(form, ",");
  std::vector<std::string> shown;
  for (const auto& event : form.writesAndMessages()) {
    shown.push_back(event.text);
  }
  return shown;
}

TEST(FontsTest, KaiTiIsAskedForFirstAndTheOtherChineseFacesComeLast) {
  EXPECT_EQ(kaiTiFace, "楷体_GB2312");
  std::set<std::string_view> names;
  bool fallingBack = false;
  for (const Face& face : faces) {
    EXPECT_TRUE(names.insert(face.name).second) << face.name;
    EXPECT_FALSE(face.kaiTi && fallingBack) << face.name << " comes after a face that is no KaiTi";
    fallingBack = fallingBack || !face.kaiTi;
  }
  EXPECT_TRUE(names.contains("STKaiti") && names.contains("AR PL UKai CN"));
  EXPECT_TRUE(fallingBack);
}

// A face is chosen only if it draws every character of this set: it must hold every caption and
// everything a run can write, whichever way the run ends.
TEST(FontsTest, ShownCharactersHoldEveryCaptionMessageVerdictAndNumber) {
  const std::string set = shownCharacters();
  EXPECT_EQ(missingFrom("", set).size(), set.size()) << "no character twice";
  for (const Control& control : controls()) {
    EXPECT_EQ(missingFrom(set, control.caption), "") << control.name;
  }
  const std::vector<std::pair<const char*, testing::Inputs>> runs{
      {"complete", {}},
      {"not stiff enough",
       {{Field::Text4, "3"},
        {Field::Text9, "3000"},
        {Field::Text10, "2000"},
        {Field::Text5, "200"}}},
      {"error", {{Field::Text4, ""}}},
      {"support ratio", {{Field::Text5, "40"}}},
      {"aspect ratio", {{Field::Text10, "1200"}}},
  };
  std::set<std::string> verdicts;
  for (const auto& [name, changes] : runs) {
    for (const std::string& text : shownByRun(changes)) {
      EXPECT_EQ(missingFrom(set, text), "") << name << ": " << text;
      verdicts.insert(text);
    }
  }
  EXPECT_TRUE(verdicts.contains(std::string(texts::stiffnessNotAcceptable)));
  for (double x : {-1.0 / 3, 1.5e300, -2.5e-20, 123456789012345.0}) {
    for (std::string_view separator : {".", ","}) {
      EXPECT_EQ(missingFrom(set, numberToText(x, separator)), "") << x;
    }
  }
}

TEST(FontsTest, SizesAreWholeHalfPoints) {
  EXPECT_EQ(halfPointsOf(kaiTi), 21);
  EXPECT_EQ(halfPointsOf(Font{18, true}), 36);
  EXPECT_EQ(halfPointsOf(Font{9}), 18);
}

// The window's measurement, faked: which sizes it was asked about, and whether the caption fits.
struct Measurement {
  std::function<bool(int)> fitsAt;
  std::vector<int> asked;

  int fitting(const Font& font) {
    return fittingHalfPoints(font, [this](int halfPoints) {
      asked.push_back(halfPoints);
      return fitsAt(halfPoints);
    });
  }
};

// A caption of twelve characters, each as wide as its size, in a label 100 wide and 60 high whose
// lines are one and a half sizes high: at 21 and down to 17 half points it breaks into three
// lines, which are too high; at 16 into two, which fit.
bool wrappedCaptionFits(int halfPoints) {
  const int perLine = 100 / halfPoints;
  const int lines = (12 + perLine - 1) / perLine;
  return lines * halfPoints * 3 / 2 <= 60;
}

TEST(FontsTest, ACaptionKeepsItsSizeOrTakesTheLargestHalfPointSizeThatFits) {
  struct Case {
    const char* name;
    Font font;
    std::function<bool(int)> fitsAt;
    int chosen;
    std::vector<int> asked;
  };
  const std::vector<Case> cases{
      {"fits at its own size", kaiTi, [](int) { return true; }, 21, {21}},
      {"shrinks to a middle size", Font{12}, [](int s) { return s <= 21; }, 21, {24, 23, 22, 21}},
      {"never below 6 pt",
       kaiTi,
       [](int) { return false; },
       12,
       {21, 20, 19, 18, 17, 16, 15, 14, 13}},
      {"a wrapping label", kaiTi, wrappedCaptionFits, 16, {21, 20, 19, 18, 17, 16}},
      {"the largest size that fits, not the first of a run",
       kaiTi,
       [](int s) { return s == 19 || s <= 15; },
       19,
       {21, 20, 19}},
      {"a size below the floor is kept", Font{5}, [](int) { return false; }, 10, {}},
  };
  for (const Case& c : cases) {
    Measurement measurement{c.fitsAt, {}};
    EXPECT_EQ(measurement.fitting(c.font), c.chosen) << c.name;
    EXPECT_EQ(measurement.asked, c.asked) << c.name;
  }
}

// A caption of n characters as a window lays it out at s half points: each character s * 2 / 3
// pixels wide at 96 dpi (s / 2 points), rounded to whole pixels where the toolkit hints advances,
// lines 1.2 times as high; broken into lines no wider than wrapWidth where that is given.
struct CaptionModel {
  int characters;
  bool hinted;
  int wrapWidth;

  Extent operator()(int s) const {
    const double advance = hinted ? std::round(s * 2.0 / 3) : s * 2.0 / 3;
    const double lineHeight = 1.2 * s * 2 / 3;
    if (wrapWidth == 0) {
      return {characters * advance, lineHeight};
    }
    const int perLine = std::max(1, static_cast<int>(wrapWidth / advance));
    const int lines = (characters + perLine - 1) / perLine;
    return {std::min(characters, perLine) * advance, lines * lineHeight};
  }
};

// The search from an estimate finds the size that trying every half point finds, for captions of
// every length, hinted or not, on one line or broken into lines, in every font size the form uses;
// a caption on one line takes its own size and two more measurements, where the toolkit does not
// round each advance.
TEST(FontsTest, TheEstimatedSizeIsTheSizeTheWalkFinds) {
  const Pixels oneLine{0, 0, 119, 18};   // Label1's frame at 96 dpi
  const Pixels wrapping{0, 0, 119, 34};  // Label13's
  int tooWide = 0;
  for (const Font font : {Font{9}, kaiTi, Font{12}, Font{18, true}}) {
    for (int characters = 1; characters <= 24; ++characters) {
      for (const bool hinted : {false, true}) {
        for (const bool wraps : {false, true}) {
          const Pixels frame = wraps ? wrapping : oneLine;
          const CaptionModel caption{characters, hinted, wraps ? frame.width : 0};
          const int walked =
              fittingHalfPoints(font, [&](int s) { return fitsInside(caption(s), frame); });
          int measured = 0;
          const int found = fittingHalfPoints(font, frame, wraps, [&](int s) {
            ++measured;
            return caption(s);
          });
          EXPECT_EQ(found, walked) << characters << " characters at " << font.pointSize
                                   << " pt, hinted " << hinted << ", wrapping " << wraps;
          if (!wraps && found > smallestHalfPoints && found < halfPointsOf(font)) {
            ++tooWide;
            // Rounded advances can put the estimate half a point low: one more step.
            EXPECT_LE(measured, hinted ? 4 : 3)
                << characters << " characters at " << font.pointSize << " pt";
          }
        }
      }
    }
  }
  EXPECT_GT(tooWide, 20);
}

// Sizes found by hand: 风荷载体型系数：： (9 characters) is 126 pixels at 10.5 pt, too wide for
// 119; at 10 pt 9 * 13.33 = 120 still is; at 9.5 pt 114 fits.
TEST(FontsTest, ACaptionTooWideForItsFrameShrinksToTheLargestHalfPointThatFits) {
  const CaptionModel nine{9, false, 0};
  std::vector<int> asked;
  const int size = fittingHalfPoints(kaiTi, {0, 0, 119, 18}, false, [&](int s) {
    asked.push_back(s);
    return nine(s);
  });
  EXPECT_EQ(size, 19);
  EXPECT_EQ(asked, (std::vector<int>{21, 19, 20}));
  const CaptionModel four{4, false, 0};
  EXPECT_EQ(fittingHalfPoints(kaiTi, {0, 0, 119, 18}, false, four), 21);
  const CaptionModel endless{200, false, 0};
  EXPECT_EQ(fittingHalfPoints(kaiTi, {0, 0, 119, 18}, false, endless), smallestHalfPoints);
}

// The first face the window draws every shown character in; KaiTi before the fallbacks.
TEST(FontsTest, TheFirstFaceThatDrawsEveryShownCharacterIsChosen) {
  const std::string shown = shownCharacters();
  const auto chosen = [&shown](const std::set<std::string_view>& has) {
    return chooseFace([&](const Face& face, std::string_view characters) {
      EXPECT_EQ(characters, shown);
      return has.contains(face.name);
    });
  };
  EXPECT_EQ(chosen({"AR PL UKai CN", "SimSun"})->name, "AR PL UKai CN");
  EXPECT_EQ(chosen({"SimSun", "楷体_GB2312"})->name, "楷体_GB2312");
  EXPECT_EQ(chosen({"SimSun"})->name, "SimSun");
  EXPECT_FALSE(chosen({}).has_value());
}

}  // namespace
}  // namespace varnok::layout
