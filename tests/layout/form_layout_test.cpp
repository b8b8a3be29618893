#include "ui/layout/form_layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Form1's description, checked without a window: every window builds from it and trusts it.
namespace varnok::layout {

void PrintTo(const Pixels& p, std::ostream* out) {
  *out << "{" << p.left << ", " << p.top << ", " << p.width << ", " << p.height << "}";
}

namespace {

std::vector<Field> allFields() {
  std::vector<Field> fields(inputFields.begin(), inputFields.end());
  fields.insert(fields.end(), resultFields.begin(), resultFields.end());
  return fields;
}

// How many controls match (std::count_if: libc++ 14 has no std::ranges::count).
template <typename Predicate>
std::ptrdiff_t countControls(Predicate matches) {
  const auto all = controls();
  return std::count_if(all.begin(), all.end(), matches);
}

constexpr Option allOptions[] = {Option::Option1, Option::Option2, Option::Option3,
                                 Option::Option4};

TEST(FormLayoutTest, NamesAreUnique) {
  std::set<std::string_view> names;
  for (const Control& control : controls()) {
    EXPECT_TRUE(names.insert(control.name).second) << control.name;
  }
  EXPECT_EQ(names.size(), 56U);
  EXPECT_THROW(control("Text13"), std::out_of_range);
}

// The run reads and writes fields and options by their typed names: each must be one control
// of the right kind and name, and no text box or option button may go without one.
TEST(FormLayoutTest, EveryFieldAndOptionIsOneControlOfItsKind) {
  for (Field field : allFields()) {
    EXPECT_EQ(countControls([field](const Control& c) { return c.field == field; }), 1);
    EXPECT_EQ(control(field).kind, Kind::TextBox);
    EXPECT_EQ(control(field).name, fieldName(field));
  }
  for (Option option : allOptions) {
    EXPECT_EQ(countControls([option](const Control& c) { return c.option == option; }), 1);
    EXPECT_EQ(control(option).kind, Kind::OptionButton);
    EXPECT_EQ(control(option).name, optionName(option));
  }
  EXPECT_EQ(countControls([](const Control& c) { return c.kind == Kind::TextBox; }), 16);
  EXPECT_EQ(countControls([](const Control& c) { return c.kind == Kind::OptionButton; }), 4);
}

// Every control that takes the focus is one stop, reached by name and by position alike; the
// focus starts on the category selected at start.
TEST(FormLayoutTest, TabOrderVisitsEachFocusableControlOnce) {
  const auto names = tabOrder();
  const auto positions = tabOrderPositions();
  ASSERT_EQ(names.size(), positions.size());
  for (std::size_t stop = 0; stop < names.size(); ++stop) {
    EXPECT_TRUE(takesFocus(control(names[stop]).kind)) << names[stop];
    EXPECT_EQ(controls()[positions[stop]].name, names[stop]);
  }
  const std::set<std::string_view> stops(names.begin(), names.end());
  EXPECT_EQ(stops.size(), names.size());
  EXPECT_EQ(static_cast<std::ptrdiff_t>(stops.size()),
            countControls([](const Control& c) { return takesFocus(c.kind); }));
  EXPECT_EQ(names.front(), "Option1");
  EXPECT_EQ(control(optionAtStart).name, names.front());
}

// Screen readers on Windows name a control after the label created just before it.
TEST(FormLayoutTest, EachCaptionLabelComesDirectlyBeforeTheControlItNames) {
  const auto all = controls();
  int captions = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].names.empty()) {
      continue;
    }
    ++captions;
    EXPECT_EQ(all[i].kind, Kind::Label) << all[i].name;
    ASSERT_LT(i + 1, all.size()) << all[i].name;
    EXPECT_EQ(all[i + 1].name, all[i].names) << all[i].name;
    EXPECT_TRUE(takesFocus(all[i + 1].kind)) << all[i].name;
    EXPECT_EQ(captionOf(all[i].names), &all[i]);
  }
  EXPECT_EQ(captions, 18);  // fourteen text boxes and four option buttons
  EXPECT_EQ(captionOf("Text16"), nullptr);
}

TEST(FormLayoutTest, FieldsStartWithTheirDefaultTexts) {
  const std::map<Field, std::string_view> given{
      {Field::Text3, "1.2"}, {Field::Text7, "5"}, {Field::Text8, "0.08"}};
  for (Field field : allFields()) {
    const auto found = given.find(field);
    EXPECT_EQ(defaultText(field), found == given.end() ? "" : found->second) << fieldName(field);
  }
  for (const Control& c : controls()) {
    EXPECT_TRUE(c.text.empty() || c.kind == Kind::TextBox) << c.name;
  }
}

TEST(FormLayoutTest, TwipsBecomeWholePixelsAtEachResolution) {
  struct Case {
    Twips twips;
    int dpi;
    Pixels pixels;
  };
  const Case cases[] = {
      {clientArea, standardDpi, {0, 0, 525, 513}},
      {control("Text11").place, standardDpi, {168, 360, 41, 27}},   // 400 twips are 26.67 pixels
      {control("Text16").place, standardDpi, {280, 440, 153, 23}},  // 350 twips are 23.33
      {control("Line1").place, standardDpi, {88, 344, 376, 1}},
      {clientArea, 144, {0, 0, 788, 770}},  // 787.5 and 769.5: halves round up
      {control("Option1").place, 144, {660, 108, 26, 26}},
      {control("Line1").place, 144, {132, 516, 564, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toPixels(c.twips, c.dpi), c.pixels) << "at " << c.dpi << " dpi";
  }
}

TEST(FormLayoutTest, EveryControlLiesInsideTheClientArea) {
  for (const Control& c : controls()) {
    const Twips& p = c.place;
    EXPECT_TRUE(p.left >= 0 && p.top >= 0 && p.width > 0 && p.height > 0) << c.name;
    EXPECT_LE(p.left + p.width, clientArea.width) << c.name;
    EXPECT_LE(p.top + p.height, clientArea.height) << c.name;
  }
}

// Labels and the button are drawn in KaiTi, 10.5 pt unless their look gives another size; of the
// text boxes only the verdict and the limit; lines have no font.
TEST(FormLayoutTest, EachControlHasItsFont) {
  const std::pair<std::string_view, std::optional<double>> given[] = {
      {"Label1", 10.5},        {"Label24", 12},          {"Label20", 9},
      {"Command1", 10.5},      {"Text16", 10.5},         {"Text17", 10.5},
      {"Text1", std::nullopt}, {"Text11", std::nullopt}, {"Option1", std::nullopt},
      {"Line1", std::nullopt},
  };
  for (const auto& [name, size] : given) {
    const std::optional<Font> font = fontOf(control(name));
    EXPECT_EQ(font.has_value(), size.has_value()) << name;
    if (font && size) {
      EXPECT_EQ(font->pointSize, *size) << name;
      EXPECT_FALSE(font->bold) << name;
    }
  }
  EXPECT_EQ(fontOf(control("Label9"))->pointSize, 18);
  EXPECT_TRUE(fontOf(control("Label9"))->bold);
  EXPECT_EQ(countControls([](const Control& c) { return fontOf(c).has_value(); }), 33 + 1 + 2);
}

// What each control stands on decides how every window fills it: the picture shows through the
// transparent labels, the option buttons and the lines; bordered labels, the verdict, the limit and
// the button are on the button face; every other text box is on the window colour.
TEST(FormLayoutTest, EachControlStandsOnItsBackground) {
  const std::pair<std::string_view, Background> given[] = {
      {"Label9", Background::Picture},     {"Label32", Background::Picture},
      {"Label20", Background::Picture},    {"Option1", Background::Picture},
      {"Line1", Background::Picture},      {"Label1", Background::ButtonFace},
      {"Label13", Background::ButtonFace}, {"Text16", Background::ButtonFace},
      {"Text17", Background::ButtonFace},  {"Command1", Background::ButtonFace},
      {"Text1", Background::Window},       {"Text11", Background::Window},
  };
  for (const auto& [name, background] : given) {
    EXPECT_EQ(backgroundOf(control(name)), background) << name;
  }
  for (const Control& c : controls()) {
    const Background background = backgroundOf(c);
    EXPECT_EQ(c.look.transparent, c.kind == Kind::Label && background == Background::Picture)
        << c.name;
    EXPECT_TRUE(!c.look.bordered || background == Background::ButtonFace) << c.name;
    EXPECT_TRUE(background != Background::Window || c.kind == Kind::TextBox) << c.name;
  }
  EXPECT_EQ(countControls([](const Control& c) { return backgroundOf(c) == Background::Window; }),
            14);
}

// The caption of a bordered label fits inside its one-pixel border, at every resolution; a
// transparent label's caption has the whole label.
TEST(FormLayoutTest, ACaptionsFrameIsTheLabelLessItsBorder) {
  struct Case {
    std::string_view label;
    int dpi;
    Pixels frame;
  };
  const Case cases[] = {
      {"Label1", standardDpi, {41, 74, 119, 18}},  // the label is 40, 73, 121 x 20
      {"Label1", 144, {61, 111, 180, 28}},         // 60, 110, 182 x 30
      {"Label9", standardDpi, {112, 8, 257, 33}},
      {"Label13", 144, {61, 433, 180, 52}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(captionFrame(control(c.label), c.dpi), c.frame) << c.label << " at " << c.dpi;
  }
}

TEST(FormLayoutTest, ScreenReadersSayCaptionsWithoutTheirClosingColons) {
  const std::pair<std::string_view, std::string_view> captions[] = {
      {"风荷载体型系数：：", "风荷载体型系数"},
      {"A类：", "A类"},
      {"ratio:", "ratio"},
      {"玻璃参数", "玻璃参数"},
      {"：", ""},
  };
  for (const auto& [caption, spoken] : captions) {
    EXPECT_EQ(spokenCaption(caption), spoken) << caption;
  }
  const std::pair<std::string_view, std::string_view> names[] = {
      {"Text3", "风荷载体型系数"},
      {"Text5", "支撑点到玻璃边长度"},
      {"Option4", "D类"},
      {"Text16", "刚度验算结论"},  // no label names the verdict and the limit: their own names
      {"Text17", "挠度限值"},
      {"Text1", "玻璃所在高度"},
      {"Label1", ""},
      {"Label9", ""},  // the first control
  };
  for (const auto& [name, spoken] : names) {
    EXPECT_EQ(spokenName(control(name)), spoken) << name;
  }
}

// Where two controls overlap, the one that lies on top. Every window draws them so, whatever its
// toolkit's own order of creation and drawing.
TEST(FormLayoutTest, OfTwoOverlappingControlsTheStackingOrderPutsOneOnTop) {
  const auto order = stackingOrder();
  ASSERT_EQ(order.size(), controls().size());
  EXPECT_EQ(std::set<std::size_t>(order.begin(), order.end()).size(), order.size());
  const auto rank = [&order](std::string_view name) {
    const auto position = static_cast<std::size_t>(&control(name) - controls().data());
    return std::find(order.begin(), order.end(), position) - order.begin();
  };
  const auto overlap = [](const Twips& a, const Twips& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
  };
  // Text boxes over the unit labels they touch by a pixel, the verdict over the limit, each line
  // over the transparent heading it starts under.
  const std::map<std::string_view, std::string_view> onTop{
      {"Label11", "Text1"},  {"Label12", "Text2"},  {"Label17", "Text6"},  {"Label21", "Text4"},
      {"Label22", "Text9"},  {"Label31", "Text5"},  {"Label23", "Text10"}, {"Label25", "Text11"},
      {"Label27", "Text12"}, {"Label34", "Text15"}, {"Text17", "Text16"},  {"Label20", "Line2"},
      {"Label28", "Line1"}};
  int pairs = 0;
  for (const Control& a : controls()) {
    for (const Control& b : controls()) {
      if (&a < &b && overlap(a.place, b.place)) {
        ++pairs;
        const auto lower = rank(a.name) > rank(b.name) ? a.name : b.name;
        const auto upper = lower == a.name ? b.name : a.name;
        ASSERT_TRUE(onTop.contains(lower)) << a.name << " and " << b.name << " overlap";
        EXPECT_EQ(onTop.at(lower), upper) << lower;
      }
    }
  }
  EXPECT_EQ(pairs, static_cast<int>(onTop.size()));
}

}  // namespace
}  // namespace varnok::layout
