#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "tests/support/exits.hpp"
#include "tests/support/worked_example.hpp"
#include "ui/core/texts.hpp"
#include "utf8_text.hpp"
#include "window_test.hpp"

using varnok::testing::ExitCase;
using varnok::testing::exitCases;
using varnok::testing::Inputs;
using varnok::testing::resultTexts;
using varnok::testing::workedExample;
using varnok::window::fromUtf8;

namespace {

// Inputs as the window test types them: texts by control name.
Texts typedTexts(const Inputs& inputs) {
  Texts texts;
  for (const auto& [field, text] : inputs) {
    texts.append({QString::fromStdString(varnok::fieldName(field)), fromUtf8(text)});
  }
  return texts;
}

QStringList shownTexts(const varnok::testing::Results& results) {
  QStringList texts;
  for (const std::string& text : results) {
    texts << fromUtf8(text);
  }
  return texts;
}

varnok::testing::Results resultsOf(const QStringList& texts) {
  varnok::testing::Results results;
  for (std::size_t i = 0; i < results.size(); ++i) {
    results[i] = texts.at(static_cast<qsizetype>(i)).toStdString();
  }
  return results;
}

const Texts validExample = typedTexts(workedExample());
const QStringList validResults = shownTexts(varnok::testing::workedResults());

const QString inputError = fromUtf8(varnok::texts::inputError);

}  // namespace

void WindowTest::validExampleShowsItsSixResults() {
  type(validExample);
  click();
  QCOMPARE(resultTexts(*window_), validResults);
  QVERIFY(presenter_->shown.empty());
  // "11.4716" is wider than its box: it is shown from its first digit.
  QCOMPARE(edit("Text15").cursorPosition(), 0);
}

void WindowTest::eachExitShowsItsMessageOverTheResultsThenClears_data() {
  QTest::addColumn<int>("exit");
  for (std::size_t i = 0; i < exitCases().size(); ++i) {
    QTest::newRow(std::string(exitCases()[i].name).c_str()) << static_cast<int>(i);
  }
}

// Each exit after a completed run of the windy example, whose results differ from the worked
// example's: the message is up over the results as they stand, which are cleared once it is
// dismissed; the inputs keep what was typed.
void WindowTest::eachExitShowsItsMessageOverTheResultsThenClears() {
  QFETCH(int, exit);
  const ExitCase& c = exitCases().at(static_cast<std::size_t>(exit));
  type(typedTexts(varnok::testing::windyExample()));
  choose(varnok::testing::workedExampleOption);
  click();
  QVERIFY(presenter_->shown.empty());
  const QStringList before = resultTexts(*window_);

  const Texts typed = typedTexts(varnok::testing::changed(workedExample(), c.changes));
  type(typed);
  choose(c.category);
  click();
  QCOMPARE(presenter_->shown.size(), 1u);
  QCOMPARE(presenter_->shown[0].message, fromUtf8(c.message));
  QCOMPARE(presenter_->shown[0].results,
           shownTexts(varnok::testing::resultsWhileUp(c.written, resultsOf(before))));
  QCOMPARE(resultTexts(*window_), shownTexts(varnok::testing::resultsAfterAnExit));
  for (const auto& [name, text] : typed) {
    QCOMPARE(edit(name).text(), text);
  }
}

// The run writes Text11 before it reads it back, and Text14 too.
void WindowTest::textTypedIntoResultsHasNoEffect() {
  type(validExample);
  type({{"Text11", "999"}, {"Text12", "x"}, {"Text14", "abc"}, {"Text16", "?"}});
  click();
  QCOMPARE(resultTexts(*window_), validResults);
  QVERIFY(presenter_->shown.empty());
}

void WindowTest::optionThreeComputesWithCategoryC() {
  using varnok::Option;
  using varnok::testing::coreResults;
  const Inputs windy = varnok::testing::windyExample();
  QVERIFY(coreResults(windy, Option::Option3) != coreResults(windy, Option::Option1));
  type(typedTexts(windy));
  choose(Option::Option3);
  QVERIFY(window_->findChild<QRadioButton*>("Option3")->isChecked());
  QVERIFY(!window_->findChild<QRadioButton*>("Option1")->isChecked());
  click();
  QVERIFY(presenter_->shown.empty());
  QCOMPARE(resultTexts(*window_), shownTexts(coreResults(windy, Option::Option3)));
}

// The separator the window is given: typed inputs are read with it, results written with it.
void WindowTest::decimalSeparatorComesFromTheWindow() {
  using varnok::Field;
  openWindow(",");
  type(typedTexts(varnok::testing::changed(workedExample(","),
                                           {{Field::Text3, "1,2"}, {Field::Text8, "0,08"}})));
  click();
  QVERIFY(presenter_->shown.empty());
  QCOMPARE(resultTexts(*window_), shownTexts(varnok::testing::workedResults(",")));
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

// The window as the program opens it, under the locale its parent chose: the start texts "1.2"
// and "0.08" and the other inputs keep their full stops, and the results are written with the
// locale's separator.
void WindowTest::runUnderTheSystemLocale() {
  const QString separator = qEnvironmentVariable("VARNOK_EXPECTED_SEPARATOR");
  if (separator.isEmpty()) {
    QSKIP("run by decimalSeparatorFollowsTheSystemLocale in a child process");
  }
  openWindowWithTheSystemSeparator();
  Texts typed;
  for (const auto& [name, text] : validExample) {
    if (name != "Text3" && name != "Text7" && name != "Text8") {
      typed.push_back({name, text});
    }
  }
  type(typed);
  click();
  QVERIFY(presenter_->shown.empty());
  QCOMPARE(resultTexts(*window_),
           shownTexts(varnok::testing::workedResults(separator.toStdString())));
}

void WindowTest::messageBoxIsModalWithOneOkButtonAndNoIcon() {
  watchdog_.disarm();
  QWidget parent;
  parent.show();
  QString seen;
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      seen = "no modal message box";
      return;
    }
    seen =
        QStringLiteral("%1|%2|%3|%4")
            .arg(box->windowTitle(), box->text())
            .arg(box->icon() == QMessageBox::NoIcon ? 1 : 0)
            .arg(box->buttons().size() == 1 && box->standardButtons() == QMessageBox::Ok ? 1 : 0);
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  varnok::window::MessageBoxPresenter().present(parent, inputError);
  QCOMPARE(seen, "Varnok|" + inputError + "|1|1");
}

// Set VARNOK_SCREENSHOT to a PNG path to keep the picture of the window after a run.
void WindowTest::screenshotAfterACompletedRun() {
  type(validExample);
  click();
  const QPixmap picture = window_->grab();
  QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(525, 513));
  const QString path = qEnvironmentVariable("VARNOK_SCREENSHOT");
  if (!path.isEmpty()) {
    QVERIFY(picture.save(path, "PNG"));
  }
}
