#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include "ui/layout/form_plan.hpp"

class QPainter;
class QWidget;

// Drawing a control as its plan says, in the window's device pixels, where the plan's places,
// borders and lines are whole pixels; the caption in device-independent pixels, where Qt lays
// text out and scales it by the device pixel ratio.
namespace varnok::window {

// The palette's role for a system colour: on Windows Qt fills each of these roles from the system
// colour of that index, so a high-contrast theme reaches the window.
QPalette::ColorRole roleOf(const layout::SystemColour& colour);
QColor colourOf(const QPalette& palette, const layout::SystemColour& colour);

// The least rectangle of whole device-independent pixels that covers pixels drawn devicePixelRatio
// times larger: a widget's geometry that leaves none of its planned place out.
QRect coveringRect(const layout::Pixels& pixels, qreal devicePixelRatio);

// How a caption is broken into lines and where it sits in its frame.
int captionFlags(bool wraps);
Qt::Alignment alignmentOf(const layout::ControlPlan& plan);

// The fill of a control on the button face or the window colour, in the window's palette (a text
// box's own fill is transparent); nothing over the picture.
void paintFill(QPainter& painter, const QWidget& widget, const layout::ControlPlan& plan,
               qreal devicePixelRatio);
// The border round a control, or a line's stroke, plan.borderPixels device pixels wide.
void paintBorder(QPainter& painter, const QWidget& widget, const layout::ControlPlan& plan,
                 qreal devicePixelRatio);
// The caption in the plan's frame, laid out as QtQuestions measured it.
void paintCaption(QPainter& painter, const QWidget& widget, const layout::ControlPlan& plan,
                  qreal devicePixelRatio, const QString& caption);

}  // namespace varnok::window
