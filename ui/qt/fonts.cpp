#include "fonts.hpp"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

#include "utf8_text.hpp"

namespace varnok::window {
namespace {

// The faces after the first, as substitutes for it, in the description's order. Qt keeps one
// list for the whole application and adds no name twice.
void substituteKaiTi() {
  QStringList others;
  for (const layout::Face& face : layout::faces) {
    if (face.name != layout::kaiTiFace) {
      others << fromUtf8(face.name);
    }
  }
  QFont::insertSubstitutions(fromUtf8(layout::kaiTiFace), others);
}

// Whether the label's caption, in font, stays inside a frame of the given size.
bool captionFits(const QLabel& label, const QFont& font, QSize frame) {
  const QRect inner(QPoint(0, 0), frame);
  int flags = static_cast<int>(label.alignment());
  if (label.wordWrap()) {
    flags |= Qt::TextWordWrap;
  }
  return inner.contains(QFontMetrics(font).boundingRect(inner, flags, label.text()));
}

}  // namespace

QFont kaiTiFont(const layout::Font& font, int halfPoints) {
  static const bool substituted = (substituteKaiTi(), true);
  static_cast<void>(substituted);
  QFont face(fromUtf8(layout::kaiTiFace));
  face.setPointSizeF(halfPoints / 2.0);
  face.setWeight(font.bold ? QFont::Bold : QFont::Normal);
  return face;
}

QFont kaiTiFont(const layout::Font& font) {
  return kaiTiFont(font, layout::halfPointsOf(font));
}

void fitCaption(QLabel& label, const layout::Control& control) {
  const layout::Font font = layout::fontOf(control).value();
  // Device-independent pixels: the frame at 96 dpi.
  const layout::Pixels frame = layout::captionFrame(control);
  const int halfPoints = layout::fittingHalfPoints(font, [&](int size) {
    return captionFits(label, kaiTiFont(font, size), QSize(frame.width, frame.height));
  });
  label.setFont(kaiTiFont(font, halfPoints));
}

}  // namespace varnok::window
