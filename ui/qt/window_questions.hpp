#pragma once

#include <QFont>
#include <QtGlobal>
#include <string_view>

#include "ui/layout/form_plan.hpp"

// What the description asks of the Qt window before it plans Form1: which faces Qt has and draws
// every shown character in, and how large a caption comes out, in the window's device pixels.
namespace varnok::window {

// Qt places widgets in device-independent pixels (96 to the inch) and draws them devicePixelRatio
// times larger: the plan is made for the device pixels, at this resolution.
int dpiAt(qreal devicePixelRatio);

// The font a plan names: the chosen face at its size (Qt's own choice for Chinese text where no
// face was chosen), or the application's font, which is the system's.
QFont fontOf(const layout::FontPlan& plan);

class QtQuestions : public layout::WindowQuestions {
 public:
  explicit QtQuestions(qreal devicePixelRatio) : ratio_(devicePixelRatio) {}

  // Whether Qt's font database lists the face, gives that very face when asked for it, and its
  // glyphs include every one of characters: no fallback to another font counts.
  bool draws(const layout::Face& face, std::string_view characters) override;
  // The caption as Qt lays it out in device-independent pixels, where its glyphs are placed, in
  // the device pixels it is drawn in: Qt draws every glyph at its laid-out place times the ratio.
  layout::Extent captionExtent(const layout::Control& label, const layout::FontPlan& font,
                               int wrapWidth) override;

 private:
  qreal ratio_;
};

}  // namespace varnok::window
