/*
 * Answers the layout's questions with Qt's own font database and text layout. Fonts are built from
 * a plan by fontOf, and every size the plan asks for is turned from device pixels into
 * device-independent pixels and back, using the ratio given at construction.
 */
#include "window_questions.hpp"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "planned_painting.hpp"
#include "utf8_text.hpp"

namespace varnok::window {

// The standard dpi is scaled by the ratio and rounded to a whole dpi.
int dpiAt(qreal devicePixelRatio) {
  return static_cast<int>(std::lround(layout::standardDpi * devicePixelRatio));
}

QFont fontOf(const layout::FontPlan& plan) {
  QFont font;
  // The system-message typeface keeps the default QFont, the application's font, at its own size
  // and weight.
  if (plan.typeface == layout::Typeface::SystemMessage) {
    return font;
  }
  if (!plan.face.empty()) {
    font.setFamily(fromUtf8(plan.face));
  }
  // Half points are halved into a fractional point size: 17 half points give 8.5 pt.
  font.setPointSizeF(plan.halfPoints / 2.0);
  font.setWeight(plan.bold ? QFont::Bold : QFont::Normal);
  return font;
}

bool QtQuestions::draws(const layout::Face& face, std::string_view characters) {
  const QString family = fromUtf8(face.name);
  if (!QFontDatabase::families().contains(family)) {
    return false;
  }
  const QFont font(family);
  // QFontInfo reports the family Qt actually matched, which differs from the requested one when Qt
  // substituted another face.
  if (QFontInfo(font).family() != family) {
    return false;
  }
  // inFontUcs4 asks the face itself, not the fonts Qt would merge in for a missing glyph.
  const QFontMetrics metrics(font);
  const QList<uint> shown = fromUtf8(characters).toUcs4();
  return std::all_of(shown.begin(), shown.end(),
                     [&metrics](uint character) { return metrics.inFontUcs4(character); });
}

layout::Extent QtQuestions::captionExtent(const layout::Control& label,
                                          const layout::FontPlan& font, int wrapWidth) {
  // Unbounded where the caption stays on one line.
  constexpr qreal unbounded = 1e6;
  // wrapWidth arrives in device pixels. Dividing by the ratio gives the layout width, so 150 at a
  // ratio of 1.5 lays the caption out 100 pixels wide. The result is then multiplied back.
  const qreal width = wrapWidth > 0 ? wrapWidth / ratio_ : unbounded;
  const QRectF box = QFontMetricsF(fontOf(font))
                         .boundingRect(QRectF(0, 0, width, unbounded), captionFlags(wrapWidth > 0),
                                       fromUtf8(label.caption));
  return {box.width() * ratio_, box.height() * ratio_};
}

}  // namespace varnok::window
