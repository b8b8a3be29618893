#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <cmath>

#include "ui/core/texts.hpp"
#include "ui/layout/form_layout.hpp"
#include "utf8_text.hpp"
#include "window_checks.hpp"
#include "window_test.hpp"

using varnok::testing::drawnDpi;
using varnok::testing::widgetOf;
using varnok::window::fromUtf8;
namespace layout = varnok::layout;

// The client area at the resolution drawn, in whole device-independent pixels that cover it.
void WindowTest::windowIsForm1AtItsPlannedSize() {
  QCOMPARE(window_->objectName(), fromUtf8(layout::formName));
  QCOMPARE(window_->windowTitle(), fromUtf8(varnok::texts::appTitle));
  const QString expectedDpi = qEnvironmentVariable("VARNOK_EXPECTED_DPI", "96");
  QCOMPARE(drawnDpi(*window_), expectedDpi.toInt());
  QCOMPARE(window_->plan().dpi(), drawnDpi(*window_));
  const layout::Pixels client = layout::toPixels(layout::clientArea, drawnDpi(*window_));
  const qreal ratio = window_->devicePixelRatioF();
  QCOMPARE(window_->width(), static_cast<int>(std::ceil(client.width / ratio)));
  QCOMPARE(window_->height(), static_cast<int>(std::ceil(client.height / ratio)));
}

// At 96 dpi each widget is exactly its place; at another scale the least whole
// device-independent pixels that cover it.
void WindowTest::everyControlCoversItsPlace() {
  const QStringList wrong = varnok::testing::placesNotCovered(*window_);
  QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
  if (drawnDpi(*window_) == layout::standardDpi) {
    for (const layout::Control& control : layout::controls()) {
      const layout::Pixels place = layout::toPixels(control.place);
      QCOMPARE(widgetOf(*window_, control).geometry(),
               QRect(place.left, place.top, place.width, place.height));
    }
  }
}

// Qt draws a later sibling over an earlier one: the window's children from the bottom up.
void WindowTest::controlsLieInTheStackingOrder() {
  QStringList expected;
  for (const std::size_t position : layout::stackingOrder()) {
    expected.prepend(fromUtf8(layout::controls()[position].name));
  }
  QStringList children;
  for (const QObject* child : window_->children()) {
    if (child->isWidgetType() && !child->objectName().isEmpty()) {
      children << child->objectName();
    }
  }
  QCOMPARE(children, expected);
}

void WindowTest::resizingMovesNothing() {
  QList<QRect> before;
  const auto children = window_->findChildren<QWidget*>();
  for (const QWidget* child : children) {
    before << child->geometry();
  }
  for (QSize size : {QSize(900, 700), QSize(200, 150)}) {
    window_->resize(size);
    QTest::qWait(20);
    for (qsizetype i = 0; i < children.size(); ++i) {
      QCOMPARE(children[i]->geometry(), before[i]);
    }
  }
}

// The 800 x 600 picture is drawn unscaled; a larger window shows its own background beyond it.
void WindowTest::backgroundIsBlueHillsFromTheTopLeftCorner() {
  window_->resize(900, 700);
  QTest::qWait(20);
  const QImage picture = window_->grab().toImage();
  const auto at = [&picture](int x, int y) {  // in device-independent pixels
    return picture.pixelColor((QPointF(x, y) * picture.devicePixelRatio()).toPoint());
  };
  const QColor sky = at(2, 2);
  const QColor nearHill = at(799, 599);
  QVERIFY(sky.blue() > sky.red() && nearHill.blue() > nearHill.red());
  QVERIFY(nearHill.lightness() < sky.lightness());
  QCOMPARE(at(850, 650), window_->palette().color(QPalette::Window));
  QVERIFY(at(799, 300) != at(801, 300));
}

// The name Qt's accessibility gives a screen reader for each control that takes the focus: the
// description's spoken name, else the button's own caption.
void WindowTest::controlsAreNamedAsTheDescriptionSays() {
  for (const layout::Control& control : layout::controls()) {
    if (!layout::takesFocus(control.kind)) {
      continue;
    }
    const std::string_view spoken = layout::spokenName(control);
    const QString expected = fromUtf8(spoken.empty() ? control.caption : spoken);
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(&widgetOf(*window_, control));
    QVERIFY(accessible != nullptr);
    QVERIFY2(!expected.isEmpty(), control.name.data());
    QCOMPARE(accessible->text(QAccessible::Name), expected);
  }
}

// On this Debian machine the one KaiTi face is AR PL UKai CN (fonts-arphic-ukai): every caption,
// the button and the verdict and limit are drawn in it; the plain text boxes in the system's font.
void WindowTest::captionsAreInTheChosenFace() {
  QVERIFY(window_->plan().face().has_value());
  QCOMPARE(fromUtf8(window_->plan().face()->name), "AR PL UKai CN");
  for (const layout::Control& control : layout::controls()) {
    const QFont font = widgetOf(*window_, control).font();
    if (layout::fontOf(control)) {
      QCOMPARE(QFontInfo(font).family(), "AR PL UKai CN");
    } else if (control.kind == layout::Kind::TextBox) {
      QCOMPARE(font, QApplication::font());
    }
  }
}

// No text box limits its text: 40,000 digits pasted by Ctrl+V, more than a line edit takes by
// default (32,767), stay whole.
void WindowTest::textBoxesTakeTextOfAnyLength() {
  const QString digits(40000, '7');
  QApplication::clipboard()->setText(digits);
  for (const layout::Control& control : layout::controls()) {
    if (control.kind == layout::Kind::TextBox) {
      auto& box = static_cast<QLineEdit&>(widgetOf(*window_, control));
      box.selectAll();
      QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(box.text().size(), digits.size());
    }
  }
}
