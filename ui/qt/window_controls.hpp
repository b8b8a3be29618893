#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "ui/layout/form_plan.hpp"

// The widget for each kind of Form1's control. Each is made once, with its name, caption or text
// at start; then given its plan at each resolution (applyPlan): its place, font, look and the name
// a screen reader says. Labels, text boxes and lines draw what the plan says themselves.
namespace varnok::window {

// What a planned control keeps of its plan to draw.
class Planned {
 public:
  void setPlan(const layout::ControlPlan& plan, qreal devicePixelRatio) {
    plan_ = plan;
    ratio_ = devicePixelRatio;
  }

 protected:
  const layout::ControlPlan& plan() const { return plan_; }
  qreal ratio() const { return ratio_; }

 private:
  layout::ControlPlan plan_{};
  qreal ratio_ = 1;
};

// A label: its fill, border and caption where the plan puts them. A QLabel still, so that a
// screen reader reads it as one.
class PlannedLabel : public QLabel, public Planned {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A text box in the plan's fill and font, inside the plan's border.
class PlannedTextBox : public QLineEdit, public Planned {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A line, plan.borderPixels thick at the top of its place.
class PlannedLine : public QWidget, public Planned {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The control's widget, a child of the window, with its name and its caption or text at start.
QWidget& createControl(QWidget& window, const layout::Control& control);

// Gives the widget the control's plan at devicePixelRatio.
void applyPlan(QWidget& widget, const layout::ControlPlan& plan, qreal devicePixelRatio);

}  // namespace varnok::window
