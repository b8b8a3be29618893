// Form1's captions as the window draws them: each inside its frame, where the plan aligns it, at
// 96, 120, 144 and 192 dpi; and the sizes the plan finds by its estimating search over the
// window's own measurement, which trying every size downwards finds too.
#include <cstdio>

#include "bitmap.hpp"
#include "fonts.hpp"
#include "window_fixture.hpp"
#include "window_form.hpp"

namespace varnok::testing {
namespace {

using WindowCaptions = WindowTest;

constexpr int resolutions[] = {96, 120, 144, 192};

// The box of the pixels a label's caption inks: those that differ between the label drawn with
// its caption and without it, in the label's coordinates. Empty where it inks none.
RECT inkOf(HWND label) {
  const std::wstring caption = win32::windowText(label);
  const Bitmap with = Bitmap::printed(label);
  SetWindowTextW(label, L"");
  const Bitmap without = Bitmap::printed(label);
  SetWindowTextW(label, caption.c_str());
  RECT ink{with.width(), with.height(), 0, 0};
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.at(x, y) != without.at(x, y)) {
        ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y),
               std::max<LONG>(ink.right, x + 1), std::max<LONG>(ink.bottom, y + 1)};
      }
    }
  }
  return ink;
}

// Where DrawText lays the caption out in the label's own font, placed in the frame as the plan
// aligns it, in the label's coordinates.
RECT laidOut(HWND label, const layout::ControlPlan& plan) {
  const std::wstring caption = win32::windowText(label);
  const HDC dc = GetDC(label);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
  RECT box{0, 0, plan.frame.width, 0};
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &box,
            DT_CALCRECT | DT_NOPREFIX | (plan.wraps ? DT_WORDBREAK : DT_SINGLELINE));
  SelectObject(dc, previous);
  ReleaseDC(label, dc);
  const int spareWidth = plan.frame.width - box.right;
  const int spareHeight = plan.frame.height - box.bottom;
  const int left = plan.align == layout::Align::Left    ? 0
                   : plan.align == layout::Align::Right ? spareWidth
                                                        : spareWidth / 2;
  const int top = plan.verticalAlign == layout::VerticalAlign::Top ? 0 : spareHeight / 2;
  OffsetRect(&box, plan.frame.left - plan.place.left + left, plan.frame.top - plan.place.top + top);
  return box;
}

// Every label's caption inks pixels inside its frame only, and inside the box it is laid out in,
// which fits the frame where the plan aligns it (a pixel's leeway for halving the spare room).
void expectCaptionsInside(const win32::CalculatorWindow& window) {
  for (const layout::ControlPlan& plan : window.plan().all()) {
    if (plan.control->kind != layout::Kind::Label) {
      continue;
    }
    const std::string at =
        std::string(plan.control->name) + " at " + std::to_string(window.plan().dpi()) + " dpi";
    const HWND label = window.controls().of(plan.control->name);
    const RECT ink = inkOf(label);
    const RECT box = laidOut(label, plan);
    const RECT frame{plan.frame.left - plan.place.left, plan.frame.top - plan.place.top,
                     plan.frame.left - plan.place.left + plan.frame.width,
                     plan.frame.top - plan.place.top + plan.frame.height};
    ASSERT_LT(ink.left, ink.right) << at << ": nothing drawn";
    EXPECT_TRUE(ink.left >= frame.left && ink.top >= frame.top && ink.right <= frame.right &&
                ink.bottom <= frame.bottom)
        << at << ": ink " << ink.left << ", " << ink.top << " to " << ink.right << ", "
        << ink.bottom << " outside the frame";
    EXPECT_LE(box.right - box.left, frame.right - frame.left) << at;
    EXPECT_LE(box.bottom - box.top, frame.bottom - frame.top) << at;
    EXPECT_TRUE(ink.left >= box.left - 1 && ink.top >= box.top - 1 && ink.right <= box.right + 1 &&
                ink.bottom <= box.bottom + 1)
        << at << ": ink " << ink.left << ", " << ink.top << " to " << ink.right << ", "
        << ink.bottom << " outside the laid-out box " << box.left << ", " << box.top << " to "
        << box.right << ", " << box.bottom;
  }
}

// At the resolution the window opened at, then planned again at each of the others.
TEST_F(WindowCaptions, EveryCaptionIsDrawnInsideItsFrame) {
  const int opened = window_->plan().dpi();
  if (expectedDpi() != 0) {
    EXPECT_EQ(opened, expectedDpi());
  }
  expectCaptionsInside(*window_);
  for (const int dpi : resolutions) {
    if (dpi != opened) {
      changeResolution(dpi);
      expectCaptionsInside(*window_);
    }
  }
}

// The plan's search measures a caption about once; trying every half point downwards from the
// caption's own size, over the same measurement, finds the same sizes.
TEST(WindowCaptionSizes, AreThoseTryingEverySizeFinds) {
  for (const int dpi : resolutions) {
    win32::FontSet fonts(static_cast<UINT>(dpi));
    win32::GdiAnswers answers(fonts);
    const layout::FormPlan plan(answers, dpi);
    int labels = 0;
    int tried = 0;
    for (const layout::ControlPlan& label : plan.all()) {
      if (label.control->kind != layout::Kind::Label) {
        continue;
      }
      ++labels;
      const int wrapWidth = label.wraps ? label.frame.width : 0;
      const int everySize =
          layout::fittingHalfPoints(layout::fontOf(*label.control).value(), [&](int halfPoints) {
            ++tried;
            layout::FontPlan asked = label.font;
            asked.halfPoints = halfPoints;
            return layout::fitsInside(answers.captionExtent(*label.control, asked, wrapWidth),
                                      label.frame);
          });
      EXPECT_EQ(label.font.halfPoints, everySize) << label.control->name << " at " << dpi << " dpi";
    }
    std::printf("%d dpi: %d captions, measured %d times by the plan, %d by trying every size\n",
                dpi, labels, plan.measurements(), tried);
    EXPECT_LE(plan.measurements(), tried) << dpi << " dpi";
  }
}

}  // namespace
}  // namespace varnok::testing
