// Each label's caption on one line moved onto whole device pixels across, by at most half a CSS
// pixel and never out of the frame's inside (one set against the frame's edge cannot move). A
// caption centred in its frame, or set against its right edge, starts wherever the text's width
// leaves it, often half a pixel in; WebKit draws glyphs where they fall (Chromium rounds each to a
// pixel), and a narrow brush-drawn letter at that size (the KaiTi faces' "m" at 10.5 pt, three
// strokes in seven pixels) then grows a half-grey pixel on both sides of every stroke, which fills
// the gaps: the letters become grey blocks. Down, the gaps between lines are wide enough. The frame
// and its fill stay where the plan has them: only the text moves, after layout, by a relative
// offset.
const noise = 1 / 128;

// The shift in CSS pixels to the nearer whole device pixel that keeps the text inside the frame,
// or 0 where neither does within half a CSS pixel.
function wholePixelShift(caption, range) {
  range.selectNodeContents(caption);
  const first = range.getClientRects()[0];
  if (!first) {
    return 0;
  }
  const text = range.getBoundingClientRect();
  const frame = caption.parentElement.getBoundingClientRect();
  const style = getComputedStyle(caption.parentElement);
  const inside = [
    frame.left + Number.parseFloat(style.borderLeftWidth),
    frame.right - Number.parseFloat(style.borderRightWidth),
  ];
  const across = first.left * devicePixelRatio;
  const pixels = [Math.floor(across), Math.ceil(across)].sort(
    (a, b) => Math.abs(a - across) - Math.abs(b - across),
  );
  const shifts = pixels.map((pixel) => (pixel - across) / devicePixelRatio);
  const fits = (shift) =>
    Math.abs(shift) <= 0.5 &&
    text.left + shift >= inside[0] - noise &&
    text.right + shift <= inside[1] + noise;
  return shifts.find(fits) ?? 0;
}

export function snapCaptions(form) {
  const captions = [...form.querySelectorAll('[data-kind="label"] > span:not(.lines)')];
  // WebKit, asked for a caption's box at once, lays out its text with the widths it had while
  // Form1 was hidden, before the page set its face and size: a new text node of the same text it
  // lays out afresh.
  for (const caption of captions) {
    caption.style.left = '';
    caption.replaceChildren(caption.textContent);
  }
  const range = document.createRange();
  const shifts = captions.map((caption) => wholePixelShift(caption, range));
  for (const [i, caption] of captions.entries()) {
    if (Math.abs(shifts[i]) > noise) {
      caption.style.left = `${shifts[i]}px`;
    }
  }
}
