/*
 * Paints the window's background from the hills description: a vertical sky gradient, then each
 * ridge as a closed polygon filled top to bottom with its own gradient. Ridges are painted in the
 * order hills::ridges lists them, so a later ridge covers an earlier one.
 */
#include "hills_background.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace varnok::window {
namespace {

namespace hills = layout::hills;

QColor colour(hills::Rgb rgb) {
  return {rgb.red, rgb.green, rgb.blue};
}

// In device-independent pixels, which are the picture's: the pixmap's device pixel ratio scales
// the shapes, not a bitmap, so that they stay sharp.
QPainterPath ridgePath(const hills::Ridge& ridge) {
  QPainterPath path;
  for (const hills::Point& point : hills::ridgeShape(ridge)) {
    // The first point starts the outline; each later one extends it with a straight edge.
    if (path.elementCount() == 0) {
      path.moveTo(point.x, point.y);
    } else {
      path.lineTo(point.x, point.y);
    }
  }
  // Joins the last point back to the first, so the fill covers the ridge's whole area.
  path.closeSubpath();
  return path;
}

void paintSky(QPainter& painter) {
  QLinearGradient sky(0, 0, 0, hills::height);
  for (const hills::Stop& stop : hills::sky) {
    sky.setColorAt(stop.at, colour(stop.colour));
  }
  // The whole picture is filled; the painter is limited to the pixmap, so a smaller visible part
  // keeps only what fits.
  painter.fillRect(QRect(QPoint(0, 0), backgroundSize), sky);
}

}  // namespace

QPixmap paintHills(QSize visible, qreal devicePixelRatio) {
  // Sized in device pixels: 800 x 600 at ratio 1.5 gives 1200 x 900, and setting the ratio lets
  // the painter keep working in device-independent pixels.
  QPixmap pixmap(visible.boundedTo(backgroundSize) * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  paintSky(painter);
  painter.setPen(Qt::NoPen);
  for (const hills::Ridge& ridge : hills::ridges) {
    QLinearGradient fill(0, hills::gradientTop(ridge), 0, hills::height);
    fill.setColorAt(0, colour(ridge.top));
    fill.setColorAt(1, colour(ridge.bottom));
    painter.setBrush(fill);
    painter.drawPath(ridgePath(ridge));
  }
  return pixmap;
}

}  // namespace varnok::window
