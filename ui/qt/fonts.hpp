#pragma once

#include <QFont>

#include "ui/layout/form_layout.hpp"

class QLabel;

namespace varnok::window {

// The KaiTi face of the description at halfPoints / 2 points, asked for under its name
// "楷体_GB2312", which Qt resolves through the description's other faces in turn (KaiTi on
// Windows, STKaiti on macOS, AR PL UKai CN on Debian, else a Chinese UI font), so that captions
// never render as empty boxes.
QFont kaiTiFont(const layout::Font& font, int halfPoints);
QFont kaiTiFont(const layout::Font& font);

// Gives the label its caption's font at the size the description chooses by measuring the caption
// in this face inside the label's caption frame.
void fitCaption(QLabel& label, const layout::Control& control);

}  // namespace varnok::window
