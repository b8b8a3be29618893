/*
 * Builds, shows and tears down the calculator window around each test case: init arms the modal
 * watchdog and opens a window with a full-stop separator, and cleanup disarms it, destroys the
 * window and fails the case if the watchdog caught an unexpected dialog.
 */
#include "window_test.hpp"

#include <QTest>

using varnok::window::CalculatorWindow;

void WindowTest::openWindow(const QString& decimalSeparator) {
  showWindow(std::make_unique<CalculatorWindow>(
      std::make_unique<varnok::window::MessageBoxPresenter>(), decimalSeparator));
}

// The window as the program opens it, with the separator of the system locale.
void WindowTest::openWindowWithTheSystemSeparator() {
  showWindow(std::make_unique<CalculatorWindow>());
}

void WindowTest::showWindow(std::unique_ptr<CalculatorWindow> window) {
  window_ = std::move(window);
  window_->show();
  // Waits until the window is active before the test goes on.
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void WindowTest::init() {
  watchdog_.arm();
  openWindow(".");
}

void WindowTest::cleanup() {
  watchdog_.disarm();
  window_.reset();
  QVERIFY2(watchdog_.caught().isEmpty(), qPrintable("unexpected dialog " + watchdog_.caught()));
}

QLineEdit& WindowTest::edit(const QString& name) const {
  auto* found = window_->findChild<QLineEdit*>(name);
  if (found == nullptr) {
    // qFatal ends the process, so callers never get a null reference.
    qFatal("no text box %s", qPrintable(name));
  }
  return *found;
}

QTEST_MAIN(WindowTest)
