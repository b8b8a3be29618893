#pragma once

#include <string>

// Form1 as the page's HTML, written from the description when the page is built, so that the page
// builds nothing by script: the client area with the picture and every control at its place, in
// its stacking order, with its look's classes (page_style.hpp), its tab stop and its spoken name;
// then the message box. The page's script only finds the face and the caption sizes the browser
// draws, applies them, and handles the keys and the run.
namespace varnok::web {

std::string formMarkup();

// The page's viewport, as wide as Form1's client area: a phone's browser shows Form1 scaled as a
// whole to its screen's width (smaller on a phone, larger on a tablet), its layout unchanged;
// the user may still zoom. Desktop browsers ignore it.
std::string viewportContent();

// What the page's script needs of the description as it runs, as JSON: where the focus starts, the
// characters a face must draw, what each key does on each kind of control and on the message, and
// whether a result is shown from its first character. Where the focus goes the module says.
std::string pageSettings();

}  // namespace varnok::web
