#pragma once

#include <QImage>
#include <QPalette>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include "ui/layout/form_plan.hpp"

// What the Qt window tests read from the window at whatever scale it is drawn: its resolution,
// each control's widget and what the window draws, compared with the description.
namespace varnok::testing {

// The resolution the widget is drawn at: Qt's device-independent pixels are 96 to the inch.
int drawnDpi(const QWidget& widget);

QWidget& widgetOf(const QWidget& window, const layout::Control& control);

// Where a control's widget does not cover its place at the resolution drawn, or covers more than
// the device-independent pixel each side that Qt's whole pixels need; one line per control.
QStringList placesNotCovered(const QWidget& window);

// The palette with the plan's text colour pure red, and nothing else changed.
QPalette withRedText(QPalette palette, const layout::ControlPlan& plan);

// The box of the pixels drawn in pure red: the ink of a caption whose text colour a test made red.
// Nothing else in the window is red: the picture is blue, the controls grey, black and white.
QRect redInk(const QImage& image);

// Each label whose caption, drawn in red, left its planned frame or drew nothing; one line per
// label.
QStringList captionsOutsideTheirFrames(QWidget& window);

}  // namespace varnok::testing
