#include "window_controls.hpp"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <limits>
#include <optional>

#include "fonts.hpp"
#include "utf8_text.hpp"

namespace varnok::window {
namespace {

// Across as the description says; always centred from top to bottom.
Qt::Alignment alignment(layout::Align align) {
  switch (align) {
    case layout::Align::Centre:
      return Qt::AlignCenter;
    case layout::Align::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case layout::Align::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// Places in device-independent pixels: Qt's high-DPI scaling keeps the window in proportion.
template <typename Widget>
Widget& place(Widget* widget, const layout::Control& control) {
  widget->setObjectName(fromUtf8(control.name));
  const layout::Pixels pixels = layout::toPixels(control.place);
  widget->setGeometry(pixels.left, pixels.top, pixels.width, pixels.height);
  if (const std::optional<layout::Font> font = layout::fontOf(control)) {
    widget->setFont(kaiTiFont(*font));
  }
  const std::string_view spoken = layout::spokenName(control);
  if (!spoken.empty()) {
    widget->setAccessibleName(fromUtf8(spoken));
  }
  return *widget;
}

}  // namespace

QLabel& addLabel(QWidget& window, const layout::Control& control) {
  const layout::Look& look = control.look;
  QLabel& label = place(new QLabel(fromUtf8(control.caption), &window), control);
  label.setAlignment(alignment(look.align));
  label.setWordWrap(look.wraps);
  // No indent or margin: the whole frame is the caption's.
  label.setIndent(0);
  label.setMargin(0);
  if (look.bordered) {
    label.setFrameStyle(QFrame::Box | QFrame::Plain);
    label.setLineWidth(1);
  }
  // A transparent label fills nothing: the window's picture shows through.
  if (layout::backgroundOf(control) == layout::Background::ButtonFace) {
    label.setBackgroundRole(QPalette::Button);
    label.setAutoFillBackground(true);
  }
  fitCaption(label, control);
  return label;
}

QLineEdit& addTextBox(QWidget& window, const layout::Control& control) {
  QLineEdit& edit = place(new QLineEdit(fromUtf8(control.text), &window), control);
  edit.setMaxLength(std::numeric_limits<int>::max());
  edit.setAlignment(alignment(control.look.align));
  if (layout::backgroundOf(control) == layout::Background::ButtonFace) {
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    edit.setPalette(palette);
  }
  return edit;
}

QRadioButton& addOptionButton(QWidget& window, const layout::Control& control) {
  return place(new QRadioButton(&window), control);
}

QPushButton& addButton(QWidget& window, const layout::Control& control) {
  return place(new QPushButton(fromUtf8(control.caption), &window), control);
}

QFrame& addLine(QWidget& window, const layout::Control& control) {
  QFrame& line = place(new QFrame(&window), control);
  line.setFrameStyle(QFrame::HLine | QFrame::Plain);
  line.setLineWidth(1);
  return line;
}

}  // namespace varnok::window
