// What the page calls in the module: the description to build itself from, the caption-fitting
// policy over the page's own measurement, and the calculation run over the page.
#include <emscripten/emscripten.h>

#include <string>

#include "page_description.hpp"
#include "page_form.hpp"
#include "ui/core/calculation_run.hpp"
#include "ui/layout/fonts.hpp"
#include "ui/layout/form_layout.hpp"

// Whether the caption of the label at this position of the description, in its face at this size
// in half points, stays inside the label's caption frame, as the browser measures it.
// clang-format off
EM_JS(int, varnok_page_caption_fits, (int position, int halfPoints), {
  return Module.page.captionFits(position, halfPoints) ? 1 : 0;
});
// clang-format on

namespace {

// The description as JSON (page_description.hpp), made once; it lives as long as the module.
const std::string& description() {
  static const std::string text = varnok::web::pageDescription();
  return text;
}

}  // namespace

extern "C" {

// The description's UTF-8 text and its length in bytes: the page decodes the text in one call
// instead of first looking for its end a byte at a time.
EMSCRIPTEN_KEEPALIVE const char* varnok_description() {
  return description().c_str();
}

EMSCRIPTEN_KEEPALIVE int varnok_description_size() {
  return static_cast<int>(description().size());
}

// The size in half points at which the caption of the label at this position is set.
EMSCRIPTEN_KEEPALIVE int varnok_caption_half_points(int position) {
  const varnok::layout::Control& label =
      varnok::layout::controls()[static_cast<std::size_t>(position)];
  return varnok::layout::fittingHalfPoints(
      varnok::layout::fontOf(label).value(),
      [position](int halfPoints) { return varnok_page_caption_fits(position, halfPoints) != 0; });
}

// One click of Command1, with the decimal separator of the browser's language.
EMSCRIPTEN_KEEPALIVE void varnok_calculate(const char* decimalSeparator) {
  varnok::web::PageForm form;
  varnok::runCalculation(form, decimalSeparator);
}

}  // extern "C"
