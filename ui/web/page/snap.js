// Each label's caption moved onto whole device pixels across, by at most half of one. A caption
// centred in its frame, or set against its right edge, starts wherever the text's width leaves it,
// often half a pixel in; WebKit draws glyphs where they fall (Chromium rounds each to a pixel),
// and a narrow brush-drawn letter at that size (the KaiTi faces' "m" at 10.5 pt, three strokes in
// seven pixels) then grows a half-grey pixel on both sides of every stroke, which fills the gaps:
// the letters become grey blocks. Down, the gaps between lines are wide enough. The frame and its
// fill stay where the plan has them: only the text moves, after layout, by a relative offset.
export function snapCaptions(form) {
  const captions = [...form.querySelectorAll('[data-kind="label"] > span')];
  for (const caption of captions) {
    caption.style.left = '';
  }
  const range = document.createRange();
  const shifts = captions.map((caption) => {
    range.selectNodeContents(caption);
    const across = range.getClientRects()[0]?.left * devicePixelRatio;
    return Number.isFinite(across) ? (Math.round(across) - across) / devicePixelRatio : 0;
  });
  for (const [i, caption] of captions.entries()) {
    if (Math.abs(shifts[i]) > 1 / 128) {
      caption.style.left = `${shifts[i]}px`;
    }
  }
}
