/*
 * Adapts the calculation's Form interface to Qt widgets that the window registers one at a time.
 * The form keeps non-owning pointers to the text boxes and option buttons, so each must be added
 * before the calculation touches it and must outlive the form. Texts pass as UTF-8 in both
 * directions, and messages go through the presenter with the window as their parent.
 */
#include "widget_form.hpp"

#include <QLineEdit>
#include <QRadioButton>

#include "ui/layout/form_plan.hpp"
#include "utf8_text.hpp"

namespace varnok::window {

WidgetForm::WidgetForm(QWidget& window, MessagePresenter& presenter)
    : window_(window), presenter_(presenter) {}

void WidgetForm::addField(Field field, QLineEdit& edit) {
  fields_[field] = &edit;
}

void WidgetForm::addOption(Option option, QRadioButton& button) {
  options_[option] = &button;
}

QLineEdit& WidgetForm::edit(Field field) const {
  return *fields_[field];
}

// QString::toStdString encodes the text as UTF-8, which matches what setText expects.
std::string WidgetForm::text(Field field) const {
  return edit(field).text().toStdString();
}

void WidgetForm::setText(Field field, std::string_view text) {
  QLineEdit& box = edit(field);
  box.setText(fromUtf8(text));
  // QLineEdit scrolls a text it is given to its end, where its cursor is left.
  if constexpr (layout::resultsShownFromFirstCharacter) {
    // Putting the cursor back at position 0 scrolls the box to its start, so a long result shows
    // its first characters.
    box.setCursorPosition(0);
  }
}

bool WidgetForm::isSelected(Option option) const {
  return options_[option]->isChecked();
}

void WidgetForm::showMessage(std::string_view message) {
  presenter_.present(window_, fromUtf8(message));
}

}  // namespace varnok::window
