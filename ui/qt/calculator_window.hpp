#pragma once

#include <QLocale>
#include <QPixmap>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "form_keys.hpp"
#include "message_presenter.hpp"
#include "ui/layout/form_plan.hpp"
#include "widget_form.hpp"

namespace varnok::window {

// Form1 as its description plans it: the inputs, the terrain category, the Calculate button and
// the results, each control at its fixed place over a picture of blue hills, planned for the
// resolution the window is drawn at and planned again on a screen of another scale. Resizing
// moves nothing.
class CalculatorWindow : public QWidget {
 public:
  explicit CalculatorWindow(
      std::unique_ptr<MessagePresenter> presenter = std::make_unique<MessageBoxPresenter>(),
      const QString& decimalSeparator = QLocale::system().decimalPoint());

  // One calculation run, as a click on Command1 starts it.
  void calculate();

  // The plan the window is drawn by.
  const layout::FormPlan& plan() const { return *plan_; }

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void addControl(const layout::Control& control);
  // Plans Form1 for the resolution the window is drawn at, unless it already is, and applies it.
  void planForTheScreen();
  void applyPlan();

  std::unique_ptr<MessagePresenter> presenter_;
  std::string decimalSeparator_;
  WidgetForm form_;
  std::vector<QWidget*> widgets_;  // by position in layout::controls()
  FormKeys keys_;
  std::optional<layout::FormPlan> plan_;
  qreal ratio_ = 1;  // the device pixel ratio plan_ is made for
  QPixmap background_;
};

}  // namespace varnok::window
