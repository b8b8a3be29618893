// The floor for the Qt window's start-up: what any Qt program with Form1's widgets pays. Every
// control of the description as the same kind of widget at its place, in the face varnok chooses
// (chosen the same way) at its own size; but no picture, no caption fitting, no drawing of its
// own and no accessible names.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <optional>
#include <vector>

#include "ui/layout/form_plan.hpp"
#include "utf8_text.hpp"
#include "window_questions.hpp"

namespace {

using namespace varnok;

QWidget* widgetFor(const layout::Control& control, QWidget& window) {
  const QString caption = window::fromUtf8(control.caption);
  switch (control.kind) {
    case layout::Kind::Label: {
      auto* label = new QLabel(caption, &window);
      if (control.look.bordered) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
      }
      return label;
    }
    case layout::Kind::TextBox:
      return new QLineEdit(window::fromUtf8(control.text), &window);
    case layout::Kind::OptionButton:
      return new QRadioButton(&window);
    case layout::Kind::CommandButton:
      return new QPushButton(caption, &window);
    case layout::Kind::Line:
      break;
  }
  auto* line = new QFrame(&window);
  line->setFrameStyle(QFrame::HLine | QFrame::Plain);
  return line;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Varnok"));
  const layout::Pixels client = layout::toPixels(layout::clientArea);
  window.resize(client.width, client.height);
  window::QtQuestions questions(1);
  const std::optional<layout::Face> face = layout::chooseFace(questions);
  std::vector<QWidget*> made;
  for (const layout::Control& control : layout::controls()) {
    QWidget* widget = widgetFor(control, window);
    made.push_back(widget);
    const layout::Pixels at = layout::toPixels(control.place);
    widget->setGeometry(at.left, at.top, at.width, at.height);
    const layout::FontPlan font = layout::plannedAtOwnSize(control, layout::standardDpi, face).font;
    if (font.typeface == layout::Typeface::Chinese) {
      widget->setFont(window::fontOf(font));
    }
  }
  // The focus where the calculator has it, on an option button: a text box would blink its
  // cursor, which the probe would count as painting.
  made.at(layout::tabOrderPositions().front())->setFocus();
  window.show();
  return QApplication::exec();
}
