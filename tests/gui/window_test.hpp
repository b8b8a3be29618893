#pragma once

#include <QLineEdit>
#include <QObject>
#include <QString>
#include <memory>

#include "calculator_window.hpp"
#include "modal_watchdog.hpp"

// The window as a user sees it, on the offscreen platform, at the scale Qt is given
// (QT_SCALE_FACTOR): its plan applied and drawn (window_layout_test.cpp, window_drawing_test.cpp),
// the shared scenarios through it and its message box (window_run_test.cpp).
class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void windowIsForm1AtItsPlannedSize();
  void everyControlCoversItsPlace();
  void controlsLieInTheStackingOrder();
  void resizingMovesNothing();
  void backgroundIsBlueHillsFromTheTopLeftCorner();
  void controlsAreNamedAsTheDescriptionSays();
  void captionsAreInTheChosenFace();
  void textBoxesTakeTextOfAnyLength();

  void captionSizesEqualTryingEverySize();
  void captionsAreDrawnInsideTheirFrames();
  void bordersAndLinesAreDrawnAtTheirWidths();
  void controlsAreFilledInTheirColours();
  void plannedAgainOnAScreenOfAnotherScale();

  void everyScenario_data();
  void everyScenario();
  void decimalSeparatorFollowsTheSystemLocale_data();
  void decimalSeparatorFollowsTheSystemLocale();
  void runUnderTheSystemLocale();
  void messageBoxIsTheDescribedOne();
  void screenshotAfterACompletedRun();

 private:
  void openWindow(const QString& decimalSeparator);
  void openWindowWithTheSystemSeparator();
  void showWindow(std::unique_ptr<varnok::window::CalculatorWindow> window);
  QLineEdit& edit(const QString& name) const;

  std::unique_ptr<varnok::window::CalculatorWindow> window_;
  varnok::testing::ModalWatchdog watchdog_;
};
