/*
 * Drives the real Win32 window for soak runs: fields are filled, and options and Command1 are
 * clicked through simulated input, while a presenter owned by the window collects the messages it
 * shows. The subject keeps a raw pointer to that presenter. Only every realBoxEvery-th message
 * opens a real message box, and only every typeEvery-th run types its texts key by key. Everything
 * else takes the quicker direct path.
 */
#include "win32_window_subject.hpp"

#include "tests/win32/user_input.hpp"
#include "utf16.hpp"

namespace varnok::soak {

void Win32SoakPresenter::present(HWND owner, const std::wstring& message) {
  // The count is pre-incremented, so with realBoxEvery 10 the 10th, 20th, … messages open a real
  // box.
  if (++presented_ % realBoxEvery_ != 0) {
    messages_.push_back(win32::toUtf8(message));
    return;
  }
  ++realBoxes_;
  win32::MessageBoxPresenter().present(owner, message);
  for (const testing::DialogCatcher::Caught& box : catcher_.takeCaught()) {
    messages_.push_back(win32::toUtf8(box.text));
  }
}

std::string Win32SoakPresenter::takeMessages() {
  std::string joined;
  for (const std::string& message : messages_) {
    joined += (joined.empty() ? "" : "\n") + message;
  }
  messages_.clear();
  return joined;
}

Win32WindowSubject::Win32WindowSubject(int realBoxEvery, int typeEvery)
    : presenter_(new Win32SoakPresenter(realBoxEvery)),
      window_(std::unique_ptr<win32::MessagePresenter>(presenter_), "."),
      typeEvery_(typeEvery) {
  window_.create(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
  testing::pump(window_.handle());
}

void Win32WindowSubject::enter(Field field, std::string_view text) {
  const HWND edit = window_.controls().of(field);
  // run_ counts finished calculations, so every entry of runs 0, typeEvery, 2·typeEvery, … is
  // typed.
  if (run_ % typeEvery_ != 0) {
    SetWindowTextW(edit, win32::toUtf16(text).c_str());
    return;
  }
  testing::typeInto(window_.handle(), edit, text);
}

void Win32WindowSubject::choose(Option option) {
  testing::clickOn(window_.handle(), window_.controls().of(option));
}

void Win32WindowSubject::calculate() {
  testing::clickOn(window_.handle(), window_.controls().of("Command1"));
  ++run_;
}

std::string Win32WindowSubject::shown(Field field) const {
  return win32::toUtf8(win32::windowText(window_.controls().of(field)));
}

std::string Win32WindowSubject::takeMessages() {
  return presenter_->takeMessages();
}

}  // namespace varnok::soak
