// What the page calls in the module: the face the browser draws Form1's captions in, the plan of
// Form1 at the resolution the page is drawn at (the browser answering the description's questions),
// where Tab and the arrows move, and the calculation run over the page.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>

#include "page_form.hpp"
#include "ui/core/calculation_run.hpp"
#include "ui/layout/form_plan.hpp"
#include "ui/layout/keyboard.hpp"

// The page's side of the questions (page/main.js); texts cross as UTF-8 in the module's memory.
// clang-format off
EM_JS(int, varnok_page_draws, (const char* face, const char* characters), {
  return Module.page.draws(UTF8ToString(face), UTF8ToString(characters)) ? 1 : 0;
});

// The extent, width and height in CSS pixels, into extent[0] and extent[1].
EM_JS(void, varnok_page_caption_extent,
      (const char* name, int halfPoints, int bold, int wrapWidth, double* extent), {
  const [width, height] =
      Module.page.captionExtent(UTF8ToString(name), halfPoints, bold !== 0, wrapWidth);
  HEAPF64[extent >> 3] = width;
  HEAPF64[(extent >> 3) + 1] = height;
});

// Measures what the page could not answer from what it has measured; how many questions that were.
EM_JS(int, varnok_page_measure_asked, (), {
  return Module.page.measureAsked();
});

EM_JS(void, varnok_page_use_face, (const char* face), {
  Module.page.useFace(UTF8ToString(face));
});

EM_JS(void, varnok_page_set_caption_size, (const char* name, int halfPoints), {
  Module.page.setCaptionSize(UTF8ToString(name), halfPoints);
});
// clang-format on

namespace {

namespace layout = varnok::layout;

varnok::Option optionNamed(std::string_view name) {
  for (const varnok::Option option : varnok::everyOption) {
    if (varnok::optionName(option) == name) {
      return option;
    }
  }
  return varnok::layout::optionAtStart;
}

class BrowserQuestions final : public layout::WindowQuestions {
 public:
  bool draws(const layout::Face& face, std::string_view characters) override {
    return varnok_page_draws(std::string(face.name).c_str(), std::string(characters).c_str()) != 0;
  }

  layout::Extent captionExtent(const layout::Control& label, const layout::FontPlan& font,
                               int wrapWidth) override {
    double extent[2] = {};
    varnok_page_caption_extent(std::string(label.name).c_str(), font.halfPoints, font.bold ? 1 : 0,
                               wrapWidth, extent);
    return {extent[0], extent[1]};
  }
};

}  // namespace

extern "C" {

// The face of the description that the browser has and draws every shown character with: its
// position in layout::faces, or -1 where it has none and keeps its own choice for Chinese text.
EMSCRIPTEN_KEEPALIVE int varnok_choose_face() {
  BrowserQuestions browser;
  const std::optional<layout::Face> face = layout::chooseFace(browser);
  for (std::size_t at = 0; at < layout::faces.size(); ++at) {
    if (face && face->name == layout::faces.at(at).name) {
      return static_cast<int>(at);
    }
  }
  return -1;
}

// Form1 planned in the face of varnok_choose_face at the resolution the page is drawn at: the
// page places its controls in CSS pixels, pixels at 96 dpi, and the browser measures at the
// resolution it draws at. The page answers the questions it can from what it has measured and
// notes the others; they are measured together and the plan made again, until it asked nothing
// new. Then the page is given the face and each caption's size. Returns how many measurements the
// last plan asked for.
EMSCRIPTEN_KEEPALIVE int varnok_plan_form(int face) {
  BrowserQuestions browser;
  const std::optional<layout::Face> chosen =
      face < 0 ? std::nullopt : std::optional(layout::faces.at(static_cast<std::size_t>(face)));
  varnok_page_use_face(chosen ? std::string(chosen->name).c_str() : "");
  while (true) {
    const layout::FormPlan plan(browser, layout::standardDpi, chosen);
    if (varnok_page_measure_asked() == 0) {
      for (const layout::ControlPlan& control : plan.all()) {
        if (control.control->kind == layout::Kind::Label) {
          varnok_page_set_caption_size(std::string(control.control->name).c_str(),
                                       control.font.halfPoints);
        }
      }
      return plan.measurements();
    }
  }
}

// Where NextStop (by 1) or PreviousStop (by -1) moves the focus from the control named from while
// the category named selected is selected, round from the last stop to the first and back.
EMSCRIPTEN_KEEPALIVE const char* varnok_stop_after(const char* from, int by, const char* selected) {
  static std::string stop;
  stop = layout::stopAfter(from, by, optionNamed(selected));
  return stop.c_str();
}

// Where NextOption (by 1) or PreviousOption (by -1) moves from the category named from.
EMSCRIPTEN_KEEPALIVE const char* varnok_option_after(const char* from, int by) {
  static std::string option;
  option = varnok::optionName(layout::optionAfter(optionNamed(from), by));
  return option.c_str();
}

// One click of Command1, with the decimal separator of the browser's language.
EMSCRIPTEN_KEEPALIVE void varnok_calculate(const char* decimalSeparator) {
  varnok::web::PageForm form;
  varnok::runCalculation(form, decimalSeparator);
}

}  // extern "C"
