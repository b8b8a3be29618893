#include "typing.hpp"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace varnok::testing {
namespace {

void commit(QLineEdit& box, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QCoreApplication::sendEvent(&box, &event);
}

}  // namespace

void typeInto(QLineEdit& box, const QString& text) {
  box.selectAll();
  QTest::keyClick(&box, Qt::Key_Delete);
  QString composed;
  for (const QChar c : text) {
    // Characters from 0x80 up are gathered and committed as one input method string, flushed
    // before the next ASCII key and at the end. For example, "1米2" gives key 1, commit "米", then
    // key 2.
    if (c.unicode() >= 0x80) {
      composed += c;
      continue;
    }
    if (!composed.isEmpty()) {
      commit(box, composed);
      composed.clear();
    }
    QTest::keyClick(&box, c.toLatin1());
  }
  if (!composed.isEmpty()) {
    commit(box, composed);
  }
}

}  // namespace varnok::testing
