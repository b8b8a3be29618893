/*
 * Paints a control's fill, border and caption from its plan, with a painter already set up for
 * that widget. Places and frames in a plan are in the window's device pixels. Fill and border are
 * drawn there by way of InDevicePixels, while the caption's frame is divided by the ratio and
 * moved by the widget's position. coveringRect turns a place in device pixels into a widget
 * rectangle in device-independent pixels that covers all of it. Every colour is a role of the
 * palette chosen for a system colour.
 */
#include "planned_painting.hpp"

#include <QPainter>
#include <QRectF>
#include <QWidget>
#include <cmath>

namespace varnok::window {
namespace {

QRect rectOf(const layout::Pixels& pixels) {
  return {pixels.left, pixels.top, pixels.width, pixels.height};
}

// The painter, for as long as it lives, in the window's device pixels: a widget is painted at its
// position in device-independent pixels times the ratio, which need not be a whole pixel.
class InDevicePixels {
 public:
  // A device pixel p of the window lands at p / ratio - pos in the widget: at ratio 1.5, device
  // pixel 300 of a widget at x 180 gives 300 / 1.5 - 180 = 20.
  InDevicePixels(QPainter& painter, const QWidget& widget, qreal devicePixelRatio)
      : painter_(painter) {
    // The painter's state is saved here and restored when the guard goes out of scope, so a
    // caption painted afterwards is back in widget coordinates.
    painter_.save();
    painter_.translate(-widget.pos());
    painter_.scale(1 / devicePixelRatio, 1 / devicePixelRatio);
  }
  ~InDevicePixels() { painter_.restore(); }
  InDevicePixels(const InDevicePixels&) = delete;
  InDevicePixels& operator=(const InDevicePixels&) = delete;

 private:
  QPainter& painter_;
};

}  // namespace

// A system colour other than the four below is drawn in the window's text colour.
QPalette::ColorRole roleOf(const layout::SystemColour& colour) {
  switch (colour.index) {
    case layout::buttonFace.index:
      return QPalette::Button;
    case layout::buttonText.index:
      return QPalette::ButtonText;
    case layout::window.index:
      // The system colour window maps to Base, the background role of text entry.
      return QPalette::Base;
    case layout::buttonShadow.index:
      return QPalette::Dark;
    default:
      break;
  }
  return QPalette::WindowText;
}

QColor colourOf(const QPalette& palette, const layout::SystemColour& colour) {
  return palette.color(roleOf(colour));
}

// Left and top are rounded down and right and bottom up, so every device pixel is covered: at
// ratio 1.5, left 100 and width 50 give left 66 and a right edge of ceil(150 / 1.5) = 100, so
// width 34.
QRect coveringRect(const layout::Pixels& pixels, qreal devicePixelRatio) {
  const auto down = [devicePixelRatio](int at) {
    return static_cast<int>(std::floor(at / devicePixelRatio));
  };
  const auto up = [devicePixelRatio](int at) {
    return static_cast<int>(std::ceil(at / devicePixelRatio));
  };
  const int left = down(pixels.left);
  const int top = down(pixels.top);
  return {left, top, up(pixels.left + pixels.width) - left, up(pixels.top + pixels.height) - top};
}

// With TextSingleLine a line break in the caption is drawn as a space.
int captionFlags(bool wraps) {
  return wraps ? Qt::TextWordWrap : Qt::TextSingleLine;
}

Qt::Alignment alignmentOf(const layout::ControlPlan& plan) {
  Qt::Alignment across = Qt::AlignLeft;
  if (plan.align == layout::Align::Centre) {
    across = Qt::AlignHCenter;
  } else if (plan.align == layout::Align::Right) {
    across = Qt::AlignRight;
  }
  // Any vertical alignment other than Top centres the caption vertically.
  return across |
         (plan.verticalAlign == layout::VerticalAlign::Top ? Qt::AlignTop : Qt::AlignVCenter);
}

void paintFill(QPainter& painter, const QWidget& widget, const layout::ControlPlan& plan,
               qreal devicePixelRatio) {
  // A control on the picture gets no fill, so the hills show through it.
  if (plan.background == layout::Background::Picture) {
    return;
  }
  const InDevicePixels inDevicePixels(painter, widget, devicePixelRatio);
  // The fill takes its colour from the parent's palette, while the border and the caption use the
  // widget's own.
  painter.fillRect(rectOf(plan.place), colourOf(widget.parentWidget()->palette(), plan.fill));
}

void paintBorder(QPainter& painter, const QWidget& widget, const layout::ControlPlan& plan,
                 qreal devicePixelRatio) {
  const InDevicePixels inDevicePixels(painter, widget, devicePixelRatio);
  const QColor line = colourOf(widget.palette(), plan.line);
  const QRect place = rectOf(plan.place);
  const int width = plan.borderPixels;
  // A Line control draws only its top edge, borderPixels thick, whatever its border setting.
  if (plan.control->kind == layout::Kind::Line) {
    painter.fillRect(place.left(), place.top(), place.width(), width, line);
    return;
  }
  if (plan.border == layout::Border::None) {
    return;
  }
  // The four edges are strips borderPixels thick inside the place; QRect's right() is left + width
  // - 1, so at left 10 and width 100 the right strip starts at 110 - width.
  painter.fillRect(place.left(), place.top(), place.width(), width, line);
  painter.fillRect(place.left(), place.bottom() + 1 - width, place.width(), width, line);
  painter.fillRect(place.left(), place.top(), width, place.height(), line);
  painter.fillRect(place.right() + 1 - width, place.top(), width, place.height(), line);
}

void paintCaption(QPainter& painter, const QWidget& widget, const layout::ControlPlan& plan,
                  qreal devicePixelRatio, const QString& caption) {
  const layout::Pixels& frame = plan.frame;
  // Device pixels divided by the ratio give device-independent window coordinates, which need not
  // be whole numbers; translating by the widget's position then puts them in the widget.
  const QRectF inWindow(frame.left / devicePixelRatio, frame.top / devicePixelRatio,
                        frame.width / devicePixelRatio, frame.height / devicePixelRatio);
  painter.setFont(widget.font());
  painter.setPen(colourOf(widget.palette(), plan.text));
  // Not clipped to the frame, where a caption too wide for it would lose its first or last
  // characters unseen; the plan's size keeps it inside, and the label's own edges cut off what no
  // size down to the smallest could fit.
  painter.drawText(
      inWindow.translated(-widget.pos()),
      static_cast<int>(alignmentOf(plan)) | captionFlags(plan.wraps) | Qt::TextDontClip, caption);
}

}  // namespace varnok::window
