/*
 * kaiTiFont asks for the face by its description name, and the substitutions that
 * installKaiTiSubstitutions registers let Qt fall back through the listed faces in order.
 */
#include "kaiti_font.hpp"

#include <QStringList>

#include "utf8_text.hpp"

namespace varnok::window {

void installKaiTiSubstitutions() {
  // Debian's fonts-arphic-ukai, then Windows, then macOS.
  QFont::insertSubstitutions(fromUtf8(layout::kaiTiFace),
                             {QStringLiteral("AR PL UKai CN"), QStringLiteral("KaiTi"),
                              QStringLiteral("楷体"), QStringLiteral("STKaiti")});
}

QFont kaiTiFont(const layout::Font& font) {
  QFont face(fromUtf8(layout::kaiTiFace));
  // The description's size is used as it stands, with no fitting to a frame.
  face.setPointSizeF(font.pointSize);
  face.setWeight(font.bold ? QFont::Bold : QFont::Normal);
  return face;
}

}  // namespace varnok::window
