/*
 * Declares Form1 as one compile-time table of controls, each with a name, a kind and a place in
 * twips whose fourth value is a height (a Line's is lineTwips). Each control also carries its
 * caption or starting text, its look, and the field or option it holds; a caption label also names
 * the control it labels. The tab order is a separate list of names, turned at build time into
 * indexes of that table, so renaming or removing a control breaks the build instead of the focus
 * order. controls(), tabOrder() and tabOrderPositions() hand out views of these constant arrays.
 * Elsewhere, shownCharacters() scans every caption and text of controls() to choose a font face.
 */
#include <algorithm>
#include <array>
#include <stdexcept>

#include "form_layout.hpp"

namespace varnok::layout {
namespace {

using enum Kind;
using enum Align;
using enum Field;
using enum Option;

// Looks shared by several controls. Each Font is the size a caption starts from before
// fittingHalfPoints shrinks it to fit: kaiTi's 10.5 pt is 21 half points, largeCaption's 12 pt is
// 24 and section's 9 pt is 18, and none goes below smallestHalfPoints (12).
constexpr Look caption{.bordered = true, .align = Right, .font = kaiTi};
constexpr Look largeCaption{.bordered = true, .align = Right, .font = Font{12}};
constexpr Look unit{.transparent = true, .align = Centre, .font = kaiTi};
constexpr Look rightUnit{.transparent = true, .align = Right, .font = kaiTi};
constexpr Look section{.transparent = true, .align = Left, .font = Font{9}};
// Text17's look: the box that holds the verdict's limit, beside Text16, drawn on the button face
// like the verdict.
constexpr Look limit{.buttonFace = true, .font = kaiTi};

// A line is one pixel high at 96 dpi, at the top of its row.
constexpr int lineTwips = twipsPerInch / standardDpi;

// The order here is the order controls() reports, and tabPositions indexes into it, so inserting a
// control shifts those indexes, which are recomputed at build time. Any character added to a
// caption or text joins shownCharacters(), and chooseFace then skips any face that cannot draw it.
constexpr auto form1 = std::to_array<Control>({
    {.name = "Label9",
     .kind = Label,
     .place = {1680, 120, 3855, 495},
     .caption = "Varnok",
     .look = {.transparent = true, .align = Centre, .font = Font{18, true}}},
    // Site data: caption, field and unit.
    {.name = "Label1",
     .kind = Label,
     .place = {600, 1095, 1815, 300},
     .caption = "玻璃所在高度：",
     .look = caption,
     .names = "Text1"},
    {.name = "Text1", .kind = TextBox, .place = {2520, 1080, 615, 300}, .field = Text1},
    {.name = "Label11",
     .kind = Label,
     .place = {3120, 1080, 495, 300},
     .caption = "m",
     .look = unit},
    {.name = "Label2",
     .kind = Label,
     .place = {600, 1560, 1815, 300},
     .caption = "当地基本风压：",
     .look = caption,
     .names = "Text2"},
    {.name = "Text2", .kind = TextBox, .place = {2520, 1560, 615, 300}, .field = Text2},
    {.name = "Label12",
     .kind = Label,
     .place = {3120, 1605, 615, 300},
     .caption = "KN/m2",
     .look = unit},
    {.name = "Label8",
     .kind = Label,
     .place = {600, 2040, 1815, 300},
     .caption = "风荷载体型系数：：",
     .look = caption,
     .names = "Text3"},
    {.name = "Text3",
     .kind = TextBox,
     .place = {2520, 2040, 615, 300},
     .text = "1.2",
     .field = Text3},
    {.name = "Label16",
     .kind = Label,
     .place = {600, 2520, 1815, 300},
     .caption = "每平方幕墙自重：",
     .look = caption,
     .names = "Text6"},
    {.name = "Text6", .kind = TextBox, .place = {2520, 2520, 615, 300}, .field = Text6},
    {.name = "Label17",
     .kind = Label,
     .place = {3120, 2565, 615, 300},
     .caption = "N/m2",
     .look = unit},
    {.name = "Label19",
     .kind = Label,
     .place = {600, 3000, 1815, 300},
     .caption = "水平地震影响系数：",
     .look = caption,
     .names = "Text8"},
    {.name = "Text8",
     .kind = TextBox,
     .place = {2520, 3000, 615, 300},
     .text = "0.08",
     .field = Text8},
    {.name = "Label18",
     .kind = Label,
     .place = {4200, 3000, 1815, 300},
     .caption = "地震动力放大系数：",
     .look = caption,
     .names = "Text7"},
    {.name = "Text7",
     .kind = TextBox,
     .place = {6120, 3000, 615, 300},
     .text = "5",
     .field = Text7},
    // The terrain category group: its heading, then each category's label and button.
    {.name = "Label3",
     .kind = Label,
     .place = {4080, 1080, 1575, 300},
     .caption = "当地地面类型：",
     .look = caption},
    {.name = "Label4",
     .kind = Label,
     .place = {5760, 1080, 615, 300},
     .caption = "A类：",
     .look = caption,
     .names = "Option1"},
    {.name = "Option1", .kind = OptionButton, .place = {6600, 1080, 255, 255}, .option = Option1},
    {.name = "Label5",
     .kind = Label,
     .place = {5760, 1440, 615, 300},
     .caption = "B类：",
     .look = caption,
     .names = "Option2"},
    {.name = "Option2", .kind = OptionButton, .place = {6600, 1440, 255, 255}, .option = Option2},
    {.name = "Label6",
     .kind = Label,
     .place = {5760, 1800, 615, 300},
     .caption = "C类：",
     .look = caption,
     .names = "Option3"},
    {.name = "Option3", .kind = OptionButton, .place = {6600, 1800, 255, 255}, .option = Option3},
    {.name = "Label7",
     .kind = Label,
     .place = {5760, 2160, 615, 300},
     .caption = "D类：",
     .look = caption,
     .names = "Option4"},
    {.name = "Option4", .kind = OptionButton, .place = {6600, 2160, 255, 255}, .option = Option4},
    // Glass parameters.
    {.name = "Label20",
     .kind = Label,
     .place = {480, 3480, 975, 255},
     .caption = "玻璃参数",
     .look = section},
    {.name = "Line2", .kind = Line, .place = {1320, 3540, 5760, lineTwips}},
    {.name = "Label10",
     .kind = Label,
     .place = {600, 3840, 1815, 300},
     .caption = "玻璃计算厚度：",
     .look = caption,
     .names = "Text4"},
    {.name = "Text4", .kind = TextBox, .place = {2520, 3840, 615, 300}, .field = Text4},
    {.name = "Label21",
     .kind = Label,
     .place = {3120, 3840, 495, 300},
     .caption = "mm",
     .look = unit},
    {.name = "Label14",
     .kind = Label,
     .place = {4200, 3840, 1815, 300},
     .caption = "玻璃长边长度：",
     .look = caption,
     .names = "Text9"},
    {.name = "Text9", .kind = TextBox, .place = {6120, 3840, 615, 300}, .field = Text9},
    {.name = "Label22",
     .kind = Label,
     .place = {6720, 3840, 495, 300},
     .caption = "mm",
     .look = unit},
    {.name = "Label13",
     .kind = Label,
     .place = {600, 4320, 1815, 540},
     .caption = "支撑点到玻璃边长度：",
     .look = {.bordered = true, .wraps = true, .align = Left, .font = kaiTi},
     .names = "Text5"},
    {.name = "Text5", .kind = TextBox, .place = {2520, 4440, 615, 300}, .field = Text5},
    {.name = "Label31",
     .kind = Label,
     .place = {3120, 4440, 495, 300},
     .caption = "mm",
     .look = unit},
    {.name = "Label15",
     .kind = Label,
     .place = {4200, 4440, 1815, 300},
     .caption = "玻璃短边长度：",
     .look = caption,
     .names = "Text10"},
    {.name = "Text10", .kind = TextBox, .place = {6120, 4440, 615, 300}, .field = Text10},
    {.name = "Label23",
     .kind = Label,
     .place = {6720, 4440, 495, 300},
     .caption = "mm",
     .look = unit},
    // Results.
    {.name = "Label28",
     .kind = Label,
     .place = {480, 5100, 975, 255},
     .caption = "计算结果",
     .look = section},
    {.name = "Line1", .kind = Line, .place = {1320, 5160, 5640, lineTwips}},
    {.name = "Label24",
     .kind = Label,
     .place = {600, 5400, 1815, 405},
     .caption = "组合荷载标准值：",
     .look = largeCaption,
     .names = "Text11"},
    {.name = "Text11", .kind = TextBox, .place = {2520, 5400, 615, 400}, .field = Text11},
    {.name = "Label25",
     .kind = Label,
     .place = {3120, 5520, 615, 285},
     .caption = "KN/m2",
     .look = rightUnit},
    {.name = "Label26",
     .kind = Label,
     .place = {4200, 5400, 1815, 405},
     .caption = "组合荷载设计值：",
     .look = largeCaption,
     .names = "Text12"},
    {.name = "Text12", .kind = TextBox, .place = {6120, 5400, 615, 400}, .field = Text12},
    {.name = "Label27",
     .kind = Label,
     .place = {6720, 5520, 615, 285},
     .caption = "KN/m2",
     .look = rightUnit},
    {.name = "Label35",
     .kind = Label,
     .place = {600, 6000, 1815, 405},
     .caption = "跨中最大正应力：",
     .look = largeCaption,
     .names = "Text15"},
    {.name = "Text15", .kind = TextBox, .place = {2520, 6000, 615, 400}, .field = Text15},
    {.name = "Label34",
     .kind = Label,
     .place = {3120, 6120, 615, 285},
     .caption = "N/mm2",
     .look = rightUnit},
    {.name = "Label33",
     .kind = Label,
     .place = {4200, 6000, 1815, 405},
     .caption = "跨中最大挠度值：",
     .look = largeCaption,
     .names = "Text14"},
    {.name = "Text14", .kind = TextBox, .place = {6120, 6000, 615, 400}, .field = Text14},
    {.name = "Label32",
     .kind = Label,
     .place = {6840, 6120, 375, 285},
     .caption = "mm",
     .look = {.transparent = true, .align = Left, .font = kaiTi}},
    // The verdict and the limit that completes it, read together on one line.
    {.name = "Text16",
     .kind = TextBox,
     .place = {4200, 6600, 2295, 350},
     .look = {.buttonFace = true, .align = Right, .font = kaiTi},
     .field = Text16},
    {.name = "Text17",
     .kind = TextBox,
     .place = {6480, 6600, 495, 350},
     .look = limit,
     .field = Text17},
    {.name = "Command1",
     .kind = CommandButton,
     .place = {3240, 7200, 1215, 375},
     .caption = "计  算",
     .look = {.align = Centre, .font = kaiTi}},
});

// The focus order, which is independent of form1's order: after Text12 comes Command1, then the
// glass fields Text4, Text5, Text9 and Text10, then the remaining results and the verdict boxes.
constexpr auto tabStops = std::to_array<std::string_view>(
    {"Option1", "Option2", "Option3", "Option4", "Text1",  "Text2",    "Text3",
     "Text6",   "Text7",   "Text8",   "Text11",  "Text12", "Command1", "Text4",
     "Text5",   "Text9",   "Text10",  "Text14",  "Text15", "Text16",   "Text17"});

// Each tab stop's position in form1, found when the program is built: a stop that names no
// control, or one that cannot take the focus, stops the build here.
constexpr auto tabPositions = [] {
  // One slot per stop, filled in tabStops' order, so that tabOrderPositions()[i] belongs to
  // tabOrder()[i].
  std::array<std::size_t, tabStops.size()> positions{};
  for (std::size_t stop = 0; stop < tabStops.size(); ++stop) {
    // Not std::ranges::find: libc++ 14 (clang on macOS and Linux) does not have it.
    const auto* found = std::find_if(form1.begin(), form1.end(),
                                     [stop](const Control& c) { return c.name == tabStops[stop]; });
    // find_if returns the first control with a matching name, so if two controls shared a name,
    // the stop would resolve to the earlier one.
    if (found == form1.end() || !takesFocus(found->kind)) {
      // Thrown only while the constexpr initialiser is evaluated, and only when a name has no
      // match or its control's kind fails takesFocus.
      throw std::logic_error("a tab stop that is no control taking the focus");
    }
    // The distance from form1's start is the control's index. For example, Option1, stop 0, is the
    // nineteenth control and gets 18; Text1, stop 4, gets 2.
    positions.at(stop) = static_cast<std::size_t>(found - form1.begin());
  }
  return positions;
}();

}  // namespace

// A view of the static table; it stays valid for the whole run and is never empty.
std::span<const Control> controls() {
  return form1;
}

// The names in focus order, parallel to tabOrderPositions().
std::span<const std::string_view> tabOrder() {
  return tabStops;
}

// Indexes into controls(), one per tab stop in focus order, so a stop's control is
// controls()[tabOrderPositions()[i]], with no search by name at run time.
std::span<const std::size_t> tabOrderPositions() {
  return tabPositions;
}

}  // namespace varnok::layout
