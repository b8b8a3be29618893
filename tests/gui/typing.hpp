#pragma once

#include <QLineEdit>
#include <QString>

namespace varnok::testing {

// Types text into the box as a user would, replacing what it held: the text selected and deleted,
// then each ASCII character as its key, and each run of other characters (Chinese) as the text an
// input method commits, since no key of the keyboard gives them.
void typeInto(QLineEdit& box, const QString& text);

}  // namespace varnok::testing
