// What Form1 shows on the screen as it opens: each control in the colours its plan names, and
// where two controls overlap, the one the plan puts on top drawn whole.
#include <algorithm>
#include <map>
#include <string>

#include "bitmap.hpp"
#include "planned_drawing.hpp"
#include "window_fixture.hpp"

namespace varnok::testing {
namespace {

class WindowScreen : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // No caret blinks in a text box while the screen is read.
    SetFocus(window_->handle());
    pump();
  }

  // What the screen shows of part, given in the client area's pixels.
  Bitmap shown(const layout::Pixels& part) const {
    POINT corner{part.left, part.top};
    ClientToScreen(window_->handle(), &corner);
    return Bitmap::ofScreen({corner.x, corner.y, corner.x + part.width, corner.y + part.height});
  }
};

layout::Pixels overlap(const layout::Pixels& a, const layout::Pixels& b) {
  const int left = std::max(a.left, b.left);
  const int top = std::max(a.top, b.top);
  const int right = std::min(a.left + a.width, b.left + b.width);
  const int bottom = std::min(a.top + a.height, b.top + b.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Where two controls overlap, the screen shows the same with the lower one hidden: the upper one
// is drawn whole, and the lower one nowhere over it.
TEST_F(WindowScreen, WhereControlsOverlapTheUpperOneIsDrawnWhole) {
  const auto& plans = window_->plan().all();
  int pairs = 0;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    for (std::size_t j = i + 1; j < plans.size(); ++j) {
      const layout::Pixels both = overlap(plans[i].place, plans[j].place);
      if (both.width == 0 || both.height == 0) {
        continue;
      }
      ++pairs;
      const bool iOnTop = plans[i].stacking < plans[j].stacking;
      const layout::ControlPlan& upper = iOnTop ? plans[i] : plans[j];
      const layout::ControlPlan& lower = iOnTop ? plans[j] : plans[i];
      const Bitmap withBoth = shown(both);
      const HWND hidden = control(lower.control->name);
      ShowWindow(hidden, SW_HIDE);
      UpdateWindow(window_->handle());
      pump();
      EXPECT_TRUE(shown(both) == withBoth)
          << upper.control->name << " over " << lower.control->name;
      ShowWindow(hidden, SW_SHOWNA);
      pump();
    }
  }
  // Text1 and the unit beside it, the verdict and the limit, each line and its heading, ...
  EXPECT_GE(pairs, 4);
}

// The colour seen most often in part.
COLORREF mostSeen(const Bitmap& part) {
  std::map<COLORREF, int> seen;
  for (int y = 0; y < part.height(); ++y) {
    for (int x = 0; x < part.width(); ++x) {
      ++seen[part.at(x, y)];
    }
  }
  return std::ranges::max_element(seen, {}, [](const auto& c) { return c.second; })->first;
}

// Whether the pixel at x, y of the client area belongs to a control the plan puts over this one.
bool coveredAt(const layout::FormPlan& plan, const layout::ControlPlan& under, int x, int y) {
  return std::ranges::any_of(plan.all(), [&](const layout::ControlPlan& other) {
    const layout::Pixels& at = other.place;
    return other.stacking < under.stacking && x >= at.left && x < at.left + at.width &&
           y >= at.top && y < at.top + at.height;
  });
}

// The colours of each control where no other lies over it, asked of the system by the plan's
// indices: a border all round in the line colour with the fill inside it; a line its planned
// thickness at the top of its place, the picture below; a label over the picture showing the
// picture along its top row, above its caption.
TEST_F(WindowScreen, ControlsShowThePlannedColours) {
  const layout::FormPlan& plan = window_->plan();
  const Bitmap picture = Bitmap::printed(window_->handle());
  for (const layout::ControlPlan& control : plan.all()) {
    const std::string name(control.control->name);
    const layout::Pixels& place = control.place;
    const Bitmap seen = shown(place);
    const int border = control.border == layout::Border::None ? 0 : control.borderPixels;
    const bool line = control.control->kind == layout::Kind::Line;
    const bool label = control.control->kind == layout::Kind::Label;
    const bool onPicture = control.background == layout::Background::Picture;
    for (int y = 0; y < seen.height(); ++y) {
      for (int x = 0; x < seen.width(); ++x) {
        if (coveredAt(plan, control, place.left + x, place.top + y)) {
          continue;
        }
        const bool ring =
            x < border || y < border || x >= seen.width() - border || y >= seen.height() - border;
        if (ring || (line && y < control.borderPixels)) {
          ASSERT_EQ(seen.at(x, y), win32::colourOf(control.line))
              << name << " at " << x << ", " << y;
        } else if (onPicture && (line || (label && y == 0))) {
          ASSERT_EQ(seen.at(x, y), picture.at(place.left + x, place.top + y))
              << name << " at " << x << ", " << y;
        }
      }
    }
    if (border != 0) {
      EXPECT_EQ(mostSeen(shown(control.frame)), win32::colourOf(control.fill)) << name;
    }
  }
}

}  // namespace
}  // namespace varnok::testing
