// The browser's side of fitting a caption to its label: whether the caption, in the label's face
// at a size in half points, stays inside the label's caption frame. The description decides the
// size from these answers. The captions are measured in a box of their own beside Form1, whose
// layout cannot reach the page's, each alone on its line at the box's upper-left corner: Form1
// stays hidden until its captions have their sizes, and is laid out once, with them.
function cssFontSize(halfPoints) {
  return `${halfPoints / 2}pt`;
}

function measuringSpan(control, halfPoints) {
  const measure = document.createElement('span');
  measure.className = control.wraps ? 'measure wraps' : 'measure';
  measure.textContent = control.caption;
  measure.style.fontSize = cssFontSize(halfPoints);
  measure.style.fontWeight = control.font.bold ? '700' : '400';
  if (control.wraps) {
    measure.style.width = `${control.frame[0]}px`;
  }
  return measure;
}

// Read after layout: a read that finds the layout dirty lays the page out again.
function spanFits(measure, control) {
  const [width, height] = control.frame;
  const size = measure.getBoundingClientRect();
  return measure.scrollWidth <= width && size.width <= width && size.height <= height;
}

// Most captions fit at their own size, so every label is measured at it at once, in one layout:
// the spans are absolutely placed and cannot move one another. A smaller size, tried only for a
// caption that does not fit, is measured afresh, one layout of the box for each.
function captionMeasurer(form, controls) {
  const box = document.createElement('div');
  box.className = 'measuring';
  box.setAttribute('aria-hidden', 'true');
  box.style.setProperty('--kaiti', form.style.getPropertyValue('--kaiti'));
  const atOwnSize = new Map();
  controls.forEach((control, position) => {
    if (control.kind === 'label') {
      atOwnSize.set(position, measuringSpan(control, control.font.halfPoints));
    }
  });
  box.append(...atOwnSize.values());
  form.after(box);
  const fitsAtOwnSize = new Map(
    [...atOwnSize].map(([position, measure]) => [position, spanFits(measure, controls[position])]));
  box.replaceChildren();
  return {
    fits(position, halfPoints) {
      const control = controls[position];
      if (halfPoints === control.font.halfPoints && fitsAtOwnSize.has(position)) {
        return fitsAtOwnSize.get(position);
      }
      const measure = measuringSpan(control, halfPoints);
      box.append(measure);
      const fits = spanFits(measure, control);
      measure.remove();
      return fits;
    },
    remove: () => box.remove(),
  };
}
