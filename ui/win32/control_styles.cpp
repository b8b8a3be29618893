#include "control_styles.hpp"

namespace varnok::win32 {
namespace {

// Every child clips its siblings, so where two controls overlap by a pixel the one created first,
// which lies on top, is drawn whole.
constexpr DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

// The option buttons, created one after the other, form one group: it starts at Option1 and
// ends where the next control starts a group, so the arrows and the automatic clearing of the
// other buttons reach exactly the four.
bool continuesCategoryGroup(const layout::Control& control) {
  return control.kind == layout::Kind::OptionButton && control.option != Option::Option1;
}

DWORD labelStyle(const layout::Control& control) {
  if (isTransparentLabel(control)) {
    return SS_OWNERDRAW;
  }
  // One line centred vertically, as the caption sits in its frame, unless the caption wraps.
  const DWORD lines = control.look.wraps ? 0 : SS_CENTERIMAGE;
  return byAlignment(control.look.align, SS_LEFT, SS_CENTER, SS_RIGHT) | lines | SS_NOPREFIX |
         (control.look.bordered ? WS_BORDER : 0);
}

ControlClass byKind(const layout::Control& control) {
  switch (control.kind) {
    case layout::Kind::Label:
      return {L"STATIC", labelStyle(control), 0};
    case layout::Kind::TextBox: {
      const DWORD align = byAlignment(control.look.align, ES_LEFT, ES_CENTER, ES_RIGHT);
      // Scrolling sideways lets a single line hold more than the box shows.
      return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | align, WS_EX_CLIENTEDGE};
    }
    case layout::Kind::OptionButton: {
      const DWORD first = control.option == Option::Option1 ? WS_TABSTOP : 0;
      return {L"BUTTON", BS_AUTORADIOBUTTON | first, 0};
    }
    case layout::Kind::CommandButton:
      // BS_NOTIFY reports focus, so the button can be the default one while it has the focus.
      return {L"BUTTON", BS_PUSHBUTTON | BS_NOTIFY | WS_TABSTOP, 0};
    case layout::Kind::Line:
      break;
  }
  return {L"STATIC", SS_BLACKRECT, 0};
}

}  // namespace

DWORD byAlignment(layout::Align align, DWORD left, DWORD centre, DWORD right) {
  switch (align) {
    case layout::Align::Centre:
      return centre;
    case layout::Align::Right:
      return right;
    case layout::Align::Left:
      break;
  }
  return left;
}

ControlClass controlClass(const layout::Control& control) {
  ControlClass made = byKind(control);
  made.style |= child | (continuesCategoryGroup(control) ? 0 : WS_GROUP);
  return made;
}

bool isTransparentLabel(const layout::Control& control) {
  return control.kind == layout::Kind::Label && control.look.transparent;
}

bool onButtonFace(const layout::Control& control) {
  return control.look.buttonFace || control.look.bordered;
}

}  // namespace varnok::win32
