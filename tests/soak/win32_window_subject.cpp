/*
 * Drives the Windows calculator window for the soak. The subject creates the window and then sets
 * or types the inputs, clicks the controls and reads the results back as UTF-8. Its presenter
 * records most messages directly. Every realBoxEvery-th message goes through the real message box,
 * and the dialog catcher dismisses it.
 */
#include "win32_window_subject.hpp"

#include "tests/win32/form_texts.hpp"
#include "tests/win32/user_input.hpp"
#include "utf16.hpp"

namespace varnok::soak {

// The recorder reads the results from owner_, which present sets before it records anything.
Win32SoakPresenter::Win32SoakPresenter(int realBoxEvery)
    : realBoxEvery_(realBoxEvery), recorder_([this] { return testing::resultsOf(owner_); }) {}

void Win32SoakPresenter::present(HWND owner, const std::wstring& message) {
  owner_ = owner;
  if (++presented_ % realBoxEvery_ != 0) {
    recorder_.record(win32::toUtf8(message));
    return;
  }
  ++realBoxes_;
  // Returns once the catcher has dismissed the box; the texts the catcher caught are then recorded
  // in turn.
  win32::showMessageBox(owner, message);
  for (const testing::DialogCatcher::Caught& box : catcher_.takeCaught()) {
    recorder_.record(win32::toUtf8(box.text));
  }
}

std::string Win32SoakPresenter::takeMessages() {
  std::string joined;
  for (const testing::SeenMessage& seen : recorder_.take()) {
    joined += (joined.empty() ? "" : "\n") + seen.message;
  }
  return joined;
}

// presenter_ is declared before window_, so it exists when the window takes ownership of it and
// stays valid for as long as the window does.
Win32WindowSubject::Win32WindowSubject(int realBoxEvery, int typeEvery)
    : presenter_(new Win32SoakPresenter(realBoxEvery)),
      window_(std::unique_ptr<win32::MessagePresenter>(presenter_), "."),
      typeEvery_(typeEvery) {
  window_.create(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
  // Handles the window's pending messages so its controls are ready before the first run.
  testing::pump(window_.handle());
}

void Win32WindowSubject::enter(Field field, std::string_view text) {
  const HWND edit = window_.controls().of(field);
  // Typed key by key in runs 0, 50, 100 and so on when typeEvery is 50; run_ advances only in
  // calculate.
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
