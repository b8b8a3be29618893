/*
 * Compares the drawn window with the layout description. Widgets are found by the controls' names,
 * and their geometries are scaled to device pixels and checked against the places planned at the
 * drawn resolution. Captions are located by painting each label's text red, grabbing the window
 * and boxing the red pixels.
 */
#include "window_checks.hpp"

#include <QLabel>
#include <cmath>

#include "planned_painting.hpp"
#include "utf8_text.hpp"

namespace varnok::testing {
namespace {

QRect rectOf(const layout::Pixels& pixels) {
  return {pixels.left, pixels.top, pixels.width, pixels.height};
}

QString named(const layout::Control& control) {
  return window::fromUtf8(control.name);
}

}  // namespace

int drawnDpi(const QWidget& widget) {
  // For example, a device pixel ratio of 1.5 gives 144 at 96 to the inch.
  return static_cast<int>(std::lround(layout::standardDpi * widget.devicePixelRatioF()));
}

QWidget& widgetOf(const QWidget& window, const layout::Control& control) {
  auto* widget = window.findChild<QWidget*>(named(control));
  if (widget == nullptr) {
    qFatal("the window has no control %s", qPrintable(named(control)));
  }
  return *widget;
}

QStringList placesNotCovered(const QWidget& window) {
  QStringList wrong;
  const qreal ratio = window.devicePixelRatioF();
  for (const layout::Control& control : layout::controls()) {
    const QRect place = rectOf(layout::toPixels(control.place, drawnDpi(window)));
    const QRect geometry = widgetOf(window, control).geometry();
    const QRectF drawn(geometry.x() * ratio, geometry.y() * ratio, geometry.width() * ratio,
                       geometry.height() * ratio);
    // Shrunk by one device-independent pixel on each side. At ratio 1.5, geometry x 10 width 21
    // spans 15 to 46.5 and covers a place from 15 to 45. The shrunk span, 16.5 to 45, misses 15,
    // so the control passes.
    const QRectF oneMore = drawn.adjusted(ratio, ratio, -ratio, -ratio);
    if (!drawn.contains(QRectF(place)) || oneMore.contains(QRectF(place))) {
      QDebug(&wrong.emplace_back()) << named(control) << "at" << geometry << "for" << place;
    }
  }
  return wrong;
}

QPalette withRedText(QPalette palette, const layout::ControlPlan& plan) {
  palette.setColor(window::roleOf(plan.text), Qt::red);
  return palette;
}

QRect redInk(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour = image.pixelColor(x, y);
      // A margin of 8 over both other channels leaves grey, black and white out. The union of
      // one-pixel rectangles is the bounding box, and it stays empty when nothing is red.
      if (colour.red() > colour.green() + 8 && colour.red() > colour.blue() + 8) {
        ink |= QRect(x, y, 1, 1);
      }
    }
  }
  return ink;
}

QStringList captionsOutsideTheirFrames(QWidget& window) {
  QStringList wrong;
  const int dpi = drawnDpi(window);
  for (const layout::Control& control : layout::controls()) {
    if (control.kind != layout::Kind::Label) {
      continue;
    }
    auto& label = static_cast<QLabel&>(widgetOf(window, control));
    const layout::ControlPlan plan = layout::plannedAtOwnSize(control, dpi, std::nullopt);
    const QPalette own = label.palette();
    label.setPalette(withRedText(own, plan));
    const QRect ink = redInk(window.grab().toImage());
    // The palette is restored before the next label, so each grab shows only one red caption.
    label.setPalette(own);
    const QRect frame = rectOf(plan.frame);
    if (ink.isEmpty() || !frame.contains(ink)) {
      QDebug(&wrong.emplace_back()) << named(control) << label.text() << label.font().pointSizeF()
                                    << "pt: ink" << ink << "frame" << frame;
    }
  }
  return wrong;
}

}  // namespace varnok::testing
