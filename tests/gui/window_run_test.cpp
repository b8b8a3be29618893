#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "qt_scenario_window.hpp"
#include "tests/support/scenarios.hpp"
#include "tests/support/worked_example.hpp"
#include "ui/core/texts.hpp"
#include "ui/layout/message_box.hpp"
#include "utf8_text.hpp"
#include "window_test.hpp"

using varnok::testing::joined;
using varnok::testing::QtScenarioWindow;
using varnok::testing::Scenario;
using varnok::testing::scenarios;
using varnok::window::fromUtf8;

void WindowTest::everyScenario_data() {
  QTest::addColumn<int>("index");
  for (std::size_t i = 0; i < scenarios().size(); ++i) {
    QTest::newRow(identifier(scenarios()[i]).c_str()) << static_cast<int>(i);
  }
}

// Every scenario of the shared table through a fresh window given the scenario's separator.
void WindowTest::everyScenario() {
  QFETCH(int, index);
  // The driver reads and dismisses every box itself, however long it takes to come up.
  watchdog_.disarm();
  const Scenario& scenario = scenarios().at(static_cast<std::size_t>(index));
  openWindow(fromUtf8(scenario.separator));
  QtScenarioWindow driver(*window_);
  const std::vector<std::string> differences = runScenario(scenario, driver);
  QVERIFY2(differences.empty(), joined(differences).c_str());
}

// Qt reads the system locale from LC_ALL, LC_NUMERIC and LANG once in a process, so each locale
// runs in a child process of this program, which runs runUnderTheSystemLocale there.
void WindowTest::decimalSeparatorFollowsTheSystemLocale_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("separator");
  QTest::newRow("de_DE") << "de_DE.UTF-8"
                         << ",";
  QTest::newRow("zh_CN") << "zh_CN.UTF-8"
                         << ".";
  QTest::newRow("C") << "C"
                     << ".";
}

void WindowTest::decimalSeparatorFollowsTheSystemLocale() {
  QFETCH(QString, locale);
  QFETCH(QString, separator);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LC_ALL", locale);
  environment.insert("VARNOK_EXPECTED_SEPARATOR", separator);
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(), {"runUnderTheSystemLocale"});
  QVERIFY(child.waitForFinished(60000));
  const QString output = QString::fromUtf8(child.readAll());
  QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
  QVERIFY2(output.contains("PASS   : WindowTest::runUnderTheSystemLocale()"), qPrintable(output));
}

// The window as the program opens it, under the locale its parent chose: the start texts "1.2",
// "5" and "0.08" keep their full stops, the other inputs are typed with the locale's separator,
// and the results are written with it.
void WindowTest::runUnderTheSystemLocale() {
  const std::string separator = qEnvironmentVariable("VARNOK_EXPECTED_SEPARATOR").toStdString();
  if (separator.empty()) {
    QSKIP("run by decimalSeparatorFollowsTheSystemLocale in a child process");
  }
  openWindowWithTheSystemSeparator();
  QtScenarioWindow driver(*window_);
  for (const auto& [field, text] : varnok::testing::workedExample(separator)) {
    if (varnok::layout::defaultText(field).empty()) {
      driver.type(field, text);
    }
  }
  QCOMPARE(driver.click(varnok::testing::Dismissal::OkButton), std::nullopt);
  QVERIFY(driver.results() == varnok::testing::workedResults(separator));
}

// The real box, caught from inside its modal loop: the description's caption, the message, one
// button captioned as described, no icon, and the system's font rather than the captions' face.
void WindowTest::messageBoxIsTheDescribedOne() {
  watchdog_.disarm();
  const QString message = fromUtf8(varnok::texts::inputError);
  QStringList seen;
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    const auto* text = box->findChild<QLabel*>("qt_msgbox_label");
    QVERIFY(text != nullptr);
    seen << box->windowTitle() << box->text() << box->buttons().first()->text();
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->icon(), QMessageBox::NoIcon);
    QVERIFY(box->isModal());
    QCOMPARE(QFontInfo(text->font()).family(), QFontInfo(QApplication::font()).family());
    QCOMPARE(text->font().pointSizeF(), QApplication::font().pointSizeF());
    QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
  });
  varnok::window::MessageBoxPresenter().present(*window_, message);
  QCOMPARE(seen, (QStringList{fromUtf8(varnok::layout::message_box::caption), message,
                              fromUtf8(varnok::layout::message_box::okCaption)}));
}

// Set VARNOK_SCREENSHOT to a PNG path to keep the picture of the window after a run.
void WindowTest::screenshotAfterACompletedRun() {
  QtScenarioWindow driver(*window_);
  for (const auto& [field, text] : varnok::testing::workedExample()) {
    driver.type(field, text);
  }
  QCOMPARE(driver.click(varnok::testing::Dismissal::OkButton), std::nullopt);
  const QPixmap picture = window_->grab();
  QCOMPARE(picture.size(), window_->size() * window_->devicePixelRatioF());
  const QString path = qEnvironmentVariable("VARNOK_SCREENSHOT");
  if (!path.isEmpty()) {
    QVERIFY(picture.save(path, "PNG"));
  }
}
