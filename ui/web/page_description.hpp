#pragma once

#include <string>

// Form1's description as the page reads it: one JSON text, written from ui/layout when the page
// loads, so that the page keeps no copy of the layout. Places are CSS pixels, which are pixels at
// 96 dpi: the browser's zoom and the screen's scale enlarge them as a whole, and nothing is laid
// out again.
//
//   form, title           the window's name and its caption
//   client                the client area's width and height
//   faces                 the KaiTi faces and their fallbacks, in the order to try them
//   tabOrder              the tab stops by name, the first one focused at start
//   controls              in drawing order: name, kind, place [left, top, width, height], caption,
//                         align, bordered, wraps, background, font ({halfPoints, bold} or null),
//                         frame (a label's caption frame: width, height), text at start, spoken
//                         name, checked (an option button's state at start)
//   picture               width, height, the sky's gradient stops and the ridges, each with its
//                         gradient's top, its two colours and its outline as SVG points
namespace varnok::web {

std::string pageDescription();

}  // namespace varnok::web
