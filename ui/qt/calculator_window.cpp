#include "calculator_window.hpp"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "hills_background.hpp"
#include "planned_painting.hpp"
#include "ui/core/calculation_run.hpp"
#include "ui/core/texts.hpp"
#include "utf8_text.hpp"
#include "window_controls.hpp"
#include "window_questions.hpp"

namespace varnok::window {

CalculatorWindow::CalculatorWindow(std::unique_ptr<MessagePresenter> presenter,
                                   const QString& decimalSeparator)
    : presenter_(std::move(presenter)),
      decimalSeparator_(decimalSeparator.toStdString()),
      form_(*this, *presenter_),
      widgets_(layout::controls().size()),
      keys_(widgets_) {
  setObjectName(fromUtf8(layout::formName));
  setWindowTitle(fromUtf8(texts::appTitle));
  // Made from the bottom of the stacking order up: Qt draws a later sibling over an earlier one.
  const auto stacking = layout::stackingOrder();
  for (std::size_t rank = stacking.size(); rank > 0; --rank) {
    addControl(layout::controls()[stacking[rank - 1]]);
  }
  const auto stops = layout::tabOrderPositions();
  for (std::size_t i = 1; i < stops.size(); ++i) {
    QWidget::setTabOrder(widgets_.at(stops[i - 1]), widgets_.at(stops[i]));
  }
  planForTheScreen();
  widgets_.at(&layout::control(layout::focusAtStart) - layout::controls().data())->setFocus();
}

void CalculatorWindow::addControl(const layout::Control& control) {
  QWidget& widget = createControl(*this, control);
  widgets_.at(&control - layout::controls().data()) = &widget;
  if (layout::takesFocus(control.kind)) {
    keys_.watch(widget);
  }
  if (control.field) {
    form_.addField(*control.field, static_cast<QLineEdit&>(widget));
  } else if (control.option) {
    auto& button = static_cast<QRadioButton&>(widget);
    form_.addOption(*control.option, button);
    button.setChecked(control.option == layout::optionAtStart);
  } else if (control.kind == layout::Kind::CommandButton) {
    connect(&static_cast<QPushButton&>(widget), &QPushButton::clicked, this,
            &CalculatorWindow::calculate);
  }
}

namespace {

// Qt before 6.6 reports a window's new device pixel ratio with its move to another screen; Qt 6.6
// and later report the new ratio only later, with an event of its own (on Debian 13's Qt 6.8 the
// ratio is still the old screen's when the screen change arrives).
bool changesScale(const QEvent& event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  if (event.type() == QEvent::DevicePixelRatioChange) {
    return true;
  }
#endif
  return event.type() == QEvent::ScreenChangeInternal;
}

}  // namespace

void CalculatorWindow::planForTheScreen() {
  const qreal ratio = devicePixelRatioF();
  if (plan_ && plan_->dpi() == dpiAt(ratio)) {
    return;
  }
  ratio_ = ratio;
  QtQuestions questions(ratio);
  if (plan_) {
    plan_.emplace(questions, dpiAt(ratio), plan_->face());
  } else {
    plan_.emplace(questions, dpiAt(ratio));
  }
  resize(coveringRect(plan_->client(), ratio).size());
  applyPlan();
}

void CalculatorWindow::applyPlan() {
  for (std::size_t position = 0; position < widgets_.size(); ++position) {
    window::applyPlan(*widgets_[position], plan_->at(position), ratio_);
  }
}

void CalculatorWindow::calculate() {
  runCalculation(form_, decimalSeparator_);
}

bool CalculatorWindow::event(QEvent* event) {
  if (changesScale(*event)) {
    planForTheScreen();
  }
  return QWidget::event(event);
}

// A text box's text colour is taken from the window's palette: again when the system's colours
// change.
void CalculatorWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange && plan_) {
    applyPlan();
  }
  QWidget::changeEvent(event);
}

void CalculatorWindow::paintEvent(QPaintEvent* /*event*/) {
  // Painted once at the size shown; again only when the window grows to show more of the
  // picture or moves to a screen of another scale.
  const QSize shown = size().boundedTo(backgroundSize);
  const QSize painted = background_.deviceIndependentSize().toSize();
  if (background_.isNull() || background_.devicePixelRatio() != devicePixelRatioF() ||
      painted.width() < shown.width() || painted.height() < shown.height()) {
    background_ = paintHills(shown, devicePixelRatioF());
  }
  QPainter(this).drawPixmap(0, 0, background_);
}

}  // namespace varnok::window
