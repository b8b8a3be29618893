#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <map>

#include "planned_painting.hpp"
#include "ui/layout/form_plan.hpp"
#include "window_checks.hpp"
#include "window_questions.hpp"
#include "window_test.hpp"

using varnok::testing::drawnDpi;
using varnok::testing::widgetOf;
namespace layout = varnok::layout;

namespace {

// The length of the run of pixels of colour from (x, y) on in steps of (dx, dy).
int runOf(const QImage& image, QPoint from, QPoint step, const QColor& colour) {
  int run = 0;
  for (QPoint at = from; image.rect().contains(at) && image.pixel(at) == colour.rgb(); at += step) {
    ++run;
  }
  return run;
}

// The colour most pixels inside the rectangle have.
QRgb mostOf(const QImage& image, const QRect& inside) {
  std::map<QRgb, int> counts;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      ++counts[image.pixel(x, y)];
    }
  }
  auto most = counts.begin();
  for (auto count = counts.begin(); count != counts.end(); ++count) {
    most = count->second > most->second ? count : most;
  }
  return most->first;
}

QRect rectOf(const layout::Pixels& pixels) {
  return {pixels.left, pixels.top, pixels.width, pixels.height};
}

}  // namespace

// The plan's sizes, found by estimating from each caption's width at its own size, against the
// description's search that tries every half point downwards, both over the window's own
// measurement at the resolution drawn; and the window's labels in those sizes.
void WindowTest::captionSizesEqualTryingEverySize() {
  const qreal ratio = window_->devicePixelRatioF();
  varnok::window::QtQuestions questions(ratio);
  const layout::FormPlan plan(questions, drawnDpi(*window_));
  int everySize = 0;
  int smaller = 0;
  for (const layout::ControlPlan& label : plan.all()) {
    if (label.control->kind != layout::Kind::Label) {
      continue;
    }
    const int wrapWidth = label.wraps ? label.frame.width : 0;
    const int tried = layout::fittingHalfPoints(*layout::fontOf(*label.control), [&](int size) {
      ++everySize;
      layout::FontPlan font = label.font;
      font.halfPoints = size;
      return layout::fitsInside(questions.captionExtent(*label.control, font, wrapWidth),
                                label.frame);
    });
    QCOMPARE(label.font.halfPoints, tried);
    smaller += tried < layout::halfPointsOf(*layout::fontOf(*label.control)) ? 1 : 0;
    QCOMPARE(widgetOf(*window_, *label.control).font().pointSizeF(), tried / 2.0);
  }
  qInfo(
      "at %d dpi, %d captions set smaller than their own size: the plan measured %d extents, "
      "trying every size measures %d",
      plan.dpi(), smaller, plan.measurements(), everySize);
  QVERIFY(smaller > 0);
}

// Each caption drawn in red in the window as shown, at the resolution drawn: its ink inside the
// frame its plan gives it.
void WindowTest::captionsAreDrawnInsideTheirFrames() {
  const QStringList wrong = varnok::testing::captionsOutsideTheirFrames(*window_);
  QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

// From the top edge of each bordered label and text box down, and down through each line, the
// border's colour for as many device pixels as the plan's width and no more: the captions in red,
// so that no black text is taken for a border.
void WindowTest::bordersAndLinesAreDrawnAtTheirWidths() {
  for (const layout::ControlPlan& plan : window_->plan().all()) {
    if (plan.control->kind == layout::Kind::Label) {
      QWidget& label = widgetOf(*window_, *plan.control);
      label.setPalette(varnok::testing::withRedText(label.palette(), plan));
    }
  }
  const QImage drawn = window_->grab().toImage();
  for (const layout::ControlPlan& plan : window_->plan().all()) {
    if (plan.border == layout::Border::None && plan.control->kind != layout::Kind::Line) {
      continue;
    }
    const QWidget& widget = widgetOf(*window_, *plan.control);
    const QColor line = varnok::window::colourOf(widget.parentWidget()->palette(), plan.line);
    const QPoint top(plan.place.left + plan.place.width / 2, plan.place.top);
    QVERIFY2(runOf(drawn, top, {0, 1}, line) == plan.borderPixels, plan.control->name.data());
  }
}

// The most common colour inside each filled control's frame is its fill: the button face's grey
// for the bordered labels, the verdict and the limit, the window colour for the other text boxes.
void WindowTest::controlsAreFilledInTheirColours() {
  const QImage drawn = window_->grab().toImage();
  for (const layout::ControlPlan& plan : window_->plan().all()) {
    if (plan.background == layout::Background::Picture ||
        plan.control->kind == layout::Kind::CommandButton) {
      continue;
    }
    const QColor fill = varnok::window::colourOf(window_->palette(), plan.fill);
    QCOMPARE(QColor(mostOf(drawn, rectOf(plan.frame))), QColor(fill.rgb()));
  }
}

// Moved to a screen of another scale, the window is planned for that scale: its controls cover
// their places there and the captions stay inside their frames. Needs two screens of different
// scales (the test gui_tests.screen_change gives them to the offscreen platform).
void WindowTest::plannedAgainOnAScreenOfAnotherScale() {
  QScreen* other = nullptr;
  for (QScreen* screen : QGuiApplication::screens()) {
    other = screen->devicePixelRatio() != window_->devicePixelRatioF() ? screen : other;
  }
  if (other == nullptr) {
    QSKIP("one scale only: run with two screens of different scales");
  }
  window_->windowHandle()->setScreen(other);
  window_->move(other->geometry().topLeft() + QPoint(20, 20));
  QTRY_COMPARE(window_->plan().dpi(), varnok::window::dpiAt(other->devicePixelRatio()));
  QCOMPARE(drawnDpi(*window_), window_->plan().dpi());
  const QStringList places = varnok::testing::placesNotCovered(*window_);
  QVERIFY2(places.isEmpty(), qPrintable(places.join('\n')));
  const QStringList captions = varnok::testing::captionsOutsideTheirFrames(*window_);
  QVERIFY2(captions.isEmpty(), qPrintable(captions.join('\n')));
}
