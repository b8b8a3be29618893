#include "calculator_window.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <utility>
#include <vector>

#include "hills_background.hpp"
#include "ui/core/calculation_run.hpp"
#include "ui/core/texts.hpp"
#include "ui/layout/form_layout.hpp"
#include "utf8_text.hpp"
#include "window_controls.hpp"

namespace varnok::window {

CalculatorWindow::CalculatorWindow(std::unique_ptr<MessagePresenter> presenter,
                                   const QString& decimalSeparator)
    : presenter_(std::move(presenter)),
      decimalSeparator_(decimalSeparator.toStdString()),
      form_(*this, *presenter_) {
  setObjectName(fromUtf8(layout::formName));
  setWindowTitle(fromUtf8(texts::appTitle));
  const layout::Pixels client = layout::toPixels(layout::clientArea);
  resize(client.width, client.height);

  // Created in the description's order, which is also the order in which they are drawn.
  std::vector<QWidget*> created;  // by position in layout::controls()
  for (const layout::Control& control : layout::controls()) {
    created.push_back(&addControl(control));
  }
  const auto stops = layout::tabOrderPositions();
  for (std::size_t i = 1; i < stops.size(); ++i) {
    QWidget::setTabOrder(created.at(stops[i - 1]), created.at(stops[i]));
  }
  created.at(stops.front())->setFocus();
}

QWidget& CalculatorWindow::addControl(const layout::Control& control) {
  switch (control.kind) {
    case layout::Kind::Label:
      return addLabel(*this, control);
    case layout::Kind::TextBox: {
      QLineEdit& edit = addTextBox(*this, control);
      form_.addField(control.field.value(), edit);
      return edit;
    }
    case layout::Kind::OptionButton: {
      QRadioButton& button = addOptionButton(*this, control);
      form_.addOption(control.option.value(), button);
      button.setChecked(control.option == layout::optionAtStart);
      return button;
    }
    case layout::Kind::CommandButton: {
      QPushButton& button = addButton(*this, control);
      connect(&button, &QPushButton::clicked, this, &CalculatorWindow::calculate);
      return button;
    }
    case layout::Kind::Line:
      break;
  }
  return addLine(*this, control);
}

void CalculatorWindow::calculate() {
  runCalculation(form_, decimalSeparator_);
}

void CalculatorWindow::paintEvent(QPaintEvent*) {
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
