#pragma once

#include "ui/layout/form_layout.hpp"

class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;
class QWidget;

namespace varnok::window {

// The widget for each kind of control, created as a child of the window with the control's name,
// place, look, text at start and the name a screen reader says for it.
QLabel& addLabel(QWidget& window, const layout::Control& control);
QLineEdit& addTextBox(QWidget& window, const layout::Control& control);
QRadioButton& addOptionButton(QWidget& window, const layout::Control& control);
QPushButton& addButton(QWidget& window, const layout::Control& control);
QFrame& addLine(QWidget& window, const layout::Control& control);

}  // namespace varnok::window
