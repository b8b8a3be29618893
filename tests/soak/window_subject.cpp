#include "window_subject.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "typing.hpp"
#include "utf8_text.hpp"

namespace varnok::soak {
namespace {

template <typename Control, typename Name>
Control* find(const QWidget& window, const Name& name) {
  auto* control = window.findChild<Control*>(QString::fromStdString(std::string(name)));
  if (control == nullptr) {
    qFatal("the window has no control %s", std::string(name).c_str());
  }
  return control;
}

void handlePendingEvents() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

WindowSubject::WindowSubject(int realBoxEvery, int typeEvery)
    : presenter_(new SoakPresenter(realBoxEvery)),
      window_(std::unique_ptr<window::MessagePresenter>(presenter_), QStringLiteral(".")),
      typeEvery_(typeEvery) {
  for (const Field field : everyField) {
    fields_[field] = find<QLineEdit>(window_, fieldName(field));
  }
  for (const Option option : everyOption) {
    options_[option] = find<QRadioButton>(window_, optionName(option));
  }
  command_ = find<QPushButton>(window_, "Command1");
  window_.show();
  handlePendingEvents();
}

QLineEdit& WindowSubject::edit(Field field) const {
  return *fields_[field];
}

void WindowSubject::enter(Field field, std::string_view text) {
  QLineEdit& box = edit(field);
  const QString typed = window::fromUtf8(text);
  if (run_ % typeEvery_ != 0) {
    box.setText(typed);
    return;
  }
  box.setFocus();
  testing::typeInto(box, typed);
}

void WindowSubject::choose(Option option) {
  QRadioButton& button = *options_[option];
  QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
}

void WindowSubject::calculate() {
  QTest::mouseClick(command_, Qt::LeftButton);
  handlePendingEvents();
  ++run_;
}

std::string WindowSubject::shown(Field field) const {
  return edit(field).text().toStdString();
}

std::string WindowSubject::takeMessages() {
  return presenter_->takeMessages().toStdString();
}

}  // namespace varnok::soak
