/*
 * Draws a control's plan with GDI in the control's own coordinates, which within derives from the
 * plan's place. drawPlanned fills the control unless it stands on the picture, frames it with
 * drawFrame, then hands the caption to drawCaption. drawCaption builds DrawText flags from the
 * plan's wrapping and alignment, and for a wrapped caption centred vertically it measures the
 * lines first with captionBox to place them.
 */
#include "planned_drawing.hpp"

#include <algorithm>

namespace varnok::win32 {
namespace {

// Where the caption goes: the frame, and for a caption broken into lines and centred, the part of
// it that centres the lines' box.
RECT captionBox(HDC dc, const layout::ControlPlan& plan, const std::wstring& caption, UINT flags) {
  RECT frame = within(plan, plan.frame);
  if (plan.wraps && plan.verticalAlign == layout::VerticalAlign::Centre) {
    RECT lines = frame;
    // DT_CALCRECT only measures: lines keeps the frame's width and gets the wrapped text's height.
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &lines, flags | DT_CALCRECT);
    // Where the lines are taller than the frame, the caption stays at the frame's top.
    frame.top += std::max(0L, (frame.bottom - frame.top - (lines.bottom - lines.top)) / 2);
  }
  return frame;
}

void drawCaption(HDC dc, const layout::ControlPlan& plan, const std::wstring& caption) {
  UINT flags = captionLines(plan.wraps) | byAlignment(plan.align, DT_LEFT, DT_CENTER, DT_RIGHT);
  if (!plan.wraps && plan.verticalAlign == layout::VerticalAlign::Centre) {
    flags |= DT_VCENTER;
  }
  RECT box = captionBox(dc, plan, caption, flags);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colourOf(plan.text));
  // Not clipped to the frame: a caption too large for it would show, not be cut off unseen.
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &box, flags | DT_NOCLIP);
}

}  // namespace

COLORREF colourOf(const layout::SystemColour& colour) {
  return GetSysColor(colour.index);
}

HBRUSH brushOf(const layout::SystemColour& colour) {
  return GetSysColorBrush(colour.index);
}

RECT within(const layout::ControlPlan& plan, const layout::Pixels& part) {
  // A part at left 104 in a control placed at left 100 starts at 4.
  const LONG left = part.left - plan.place.left;
  const LONG top = part.top - plan.place.top;
  return {left, top, left + part.width, top + part.height};
}

DWORD byAlignment(layout::Align align, DWORD left, DWORD centre, DWORD right) {
  switch (align) {
    case layout::Align::Centre:
      return centre;
    case layout::Align::Right:
      return right;
    case layout::Align::Left:
      // Left, and any value not named above, gives left.
      break;
  }
  return left;
}

UINT captionLines(bool wraps) {
  // DT_NOPREFIX draws an ampersand as itself instead of underlining the next character.
  return DT_NOPREFIX | (wraps ? DT_WORDBREAK : DT_SINGLELINE);
}

void drawFrame(HDC dc, const RECT& outer, int width, HBRUSH brush) {
  // The top and bottom strips span the whole width, and the side strips overlap them at the
  // corners; a width of 0 draws nothing.
  const RECT sides[] = {{outer.left, outer.top, outer.right, outer.top + width},
                        {outer.left, outer.bottom - width, outer.right, outer.bottom},
                        {outer.left, outer.top, outer.left + width, outer.bottom},
                        {outer.right - width, outer.top, outer.right, outer.bottom}};
  for (const RECT& side : sides) {
    FillRect(dc, &side, brush);
  }
}

void drawPlanned(HDC dc, const layout::ControlPlan& plan, const std::wstring& caption) {
  const RECT whole = within(plan, plan.place);
  if (plan.control->kind == layout::Kind::Line) {
    // A line lies at the top of its place.
    const RECT line{whole.left, whole.top, whole.right, whole.top + plan.borderPixels};
    FillRect(dc, &line, brushOf(plan.line));
    return;
  }
  // A control on the picture keeps what was painted under it.
  if (plan.background != layout::Background::Picture) {
    FillRect(dc, &whole, brushOf(plan.fill));
  }
  if (plan.border != layout::Border::None) {
    drawFrame(dc, whole, plan.borderPixels, brushOf(plan.line));
  }
  drawCaption(dc, plan, caption);
}

}  // namespace varnok::win32
