/*
 * Drives the real Qt calculator window for the soak. The constructor finds every line edit, option
 * button and Command1 by object name and shows the window. Each run then sets or types the inputs,
 * clicks the option, and presses Command1 by a click or by Enter. After a press, pending events
 * are handled before the run counter advances; that counter decides which runs are typed and which
 * are pressed by Enter.
 */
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
  // A missing control aborts through qFatal, so every pointer stored by the constructor is
  // non-null.
  auto* control = window.findChild<Control*>(QString::fromStdString(std::string(name)));
  if (control == nullptr) {
    qFatal("the window has no control %s", std::string(name).c_str());
  }
  return control;
}

void handlePendingEvents() {
  QCoreApplication::processEvents();
  // Objects given to deleteLater are also freed after each run instead of accumulating, which the
  // memory check would otherwise count as growth.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// The results lambda is called only when a message is presented, which happens after the
// constructor has filled fields_.
WindowSubject::WindowSubject(int realBoxEvery, int typeEvery)
    : presenter_(new SoakPresenter(realBoxEvery, [this] { return shownResults(); })),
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
  // With typeEvery 50, runs 0, 50, 100 and so on type their inputs key by key.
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

// One run in typeEvery by Enter on the focused button, the others by a click.
void WindowSubject::calculate() {
  // Runs 1, 51, 101 and so on press Enter, so these never coincide with the typed runs.
  if (run_ % typeEvery_ == 1) {
    command_->setFocus();
    QTest::keyClick(command_, Qt::Key_Return);
  } else {
    QTest::mouseClick(command_, Qt::LeftButton);
  }
  handlePendingEvents();
  ++run_;
}

std::string WindowSubject::shown(Field field) const {
  return edit(field).text().toStdString();
}

testing::Results WindowSubject::shownResults() const {
  testing::Results results;
  // at() checks both indices against their arrays' bounds.
  for (std::size_t i = 0; i < resultFields.size(); ++i) {
    results.at(i) = shown(resultFields.at(i));
  }
  return results;
}

std::string WindowSubject::takeMessages() {
  return presenter_->takeMessages();
}

}  // namespace varnok::soak
