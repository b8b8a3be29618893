#pragma once

#include <string>

// Form1's plan at 96 dpi as the page's tests read it, JSON written from ui/layout, so that they
// keep no copy of it. Places are CSS pixels, pixels at 96 dpi.
//
//   form, title, client        the window's name, its caption, the client area's width and height
//   faces, tabOrder            the faces in the order to try them; the tab stops by name
//   focusAtStart, okCaption    the control focused at start; the message box's one button
//   controls                   in the description's order, each control's plan: name, kind,
//                              place [left, top, width, height], caption, text at start, spoken
//                              name, checked at start, border ("none", "single"),
//                              borderPixels, frame [left, top, width, height], align,
//                              verticalAlign ("top", "centre"), wraps, background ("picture",
//                              "buttonFace", "window"), fill, text and line colours ({css, rgb}),
//                              font ({typeface: "chinese" or "systemMessage", halfPoints, bold}),
//                              stacking (0 lies over every other control)
//   picture                    width, height and the number of ridges
namespace varnok::web {

std::string planJson();

}  // namespace varnok::web
