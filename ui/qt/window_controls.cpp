#include "window_controls.hpp"

#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <limits>

#include "planned_painting.hpp"
#include "utf8_text.hpp"
#include "window_questions.hpp"

namespace varnok::window {

void PlannedLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  paintFill(painter, *this, plan(), ratio());
  paintBorder(painter, *this, plan(), ratio());
  paintCaption(painter, *this, plan(), ratio(), text());
}

// The fill first, in the plan's place to the device pixel: the line edit's own is transparent, as
// it would fill the whole widget, which covers more than its place at a fractional scale.
void PlannedTextBox::paintEvent(QPaintEvent* event) {
  {
    QPainter painter(this);
    paintFill(painter, *this, plan(), ratio());
  }
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  paintBorder(painter, *this, plan(), ratio());
}

void PlannedLine::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  paintBorder(painter, *this, plan(), ratio());
}

namespace {

QWidget* widgetFor(QWidget& window, const layout::Control& control) {
  switch (control.kind) {
    case layout::Kind::Label:
      return new PlannedLabel(fromUtf8(control.caption), &window);
    case layout::Kind::TextBox: {
      auto* edit = new PlannedTextBox(fromUtf8(control.text), &window);
      edit->setFrame(false);
      if constexpr (!layout::textBoxesLimitLength) {
        edit->setMaxLength(std::numeric_limits<int>::max());
      }
      return edit;
    }
    case layout::Kind::OptionButton:
      return new QRadioButton(&window);
    case layout::Kind::CommandButton:
      return new QPushButton(fromUtf8(control.caption), &window);
    case layout::Kind::Line:
      break;
  }
  return new PlannedLine(&window);
}

// The text box's text kept inside its border, in whole device-independent pixels, in the plan's
// colour; the fill is painted by the text box itself.
void applyToTextBox(PlannedTextBox& edit, const layout::ControlPlan& plan, qreal ratio) {
  const int border = static_cast<int>(std::ceil(plan.borderPixels / ratio));
  edit.setTextMargins(border, border, border, border);
  edit.setAlignment(alignmentOf(plan));
  QPalette palette = edit.parentWidget()->palette();
  palette.setColor(QPalette::Base, Qt::transparent);
  palette.setColor(QPalette::Text, colourOf(palette, plan.text));
  edit.setPalette(palette);
  edit.setPlan(plan, ratio);
}

}  // namespace

QWidget& createControl(QWidget& window, const layout::Control& control) {
  QWidget* widget = widgetFor(window, control);
  widget->setObjectName(fromUtf8(control.name));
  return *widget;
}

void applyPlan(QWidget& widget, const layout::ControlPlan& plan, qreal devicePixelRatio) {
  widget.setGeometry(coveringRect(plan.place, devicePixelRatio));
  if (plan.font.typeface == layout::Typeface::Chinese) {
    widget.setFont(fontOf(plan.font));
  }
  if (!plan.spoken.empty()) {
    widget.setAccessibleName(fromUtf8(plan.spoken));
  }
  switch (plan.control->kind) {
    case layout::Kind::Label:
      static_cast<PlannedLabel&>(widget).setPlan(plan, devicePixelRatio);
      break;
    case layout::Kind::TextBox:
      applyToTextBox(static_cast<PlannedTextBox&>(widget), plan, devicePixelRatio);
      break;
    case layout::Kind::Line:
      static_cast<PlannedLine&>(widget).setPlan(plan, devicePixelRatio);
      break;
    case layout::Kind::OptionButton:
    case layout::Kind::CommandButton:
      break;
  }
  widget.update();
}

}  // namespace varnok::window
