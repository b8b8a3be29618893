#pragma once

#include <QObject>
#include <QWidget>
#include <optional>
#include <vector>

#include "ui/layout/keyboard.hpp"

class QKeyEvent;

namespace varnok::window {

// The description's key for a key Qt reports; none for a key it does not name or one held with
// Ctrl, Alt or Meta.
std::optional<layout::Key> keyOf(const QKeyEvent& event);

// Form1's keys as the description gives them (formKeyAction), in place of Qt's own handling of
// them in each widget: Tab through the description's stops, the arrows round the categories,
// Enter and Space on the button. A key the description gives nothing to stays with a text box,
// which uses it for its text, and does nothing elsewhere.
class FormKeys : public QObject {
 public:
  // widgets holds the widget of each control of layout::controls(), by position.
  explicit FormKeys(const std::vector<QWidget*>& widgets) : widgets_(widgets) {}

  // Takes the keys pressed in this tab stop.
  void watch(QWidget& stop) { stop.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool act(layout::KeyAction action, const layout::Control& focused, QWidget& widget);
  void moveFocus(const layout::Control& from, int by, Qt::FocusReason reason);
  void moveOption(const layout::Control& from, int by);
  QWidget& widgetOf(const layout::Control& control) const;
  Option selected() const;

  const std::vector<QWidget*>& widgets_;
};

}  // namespace varnok::window
