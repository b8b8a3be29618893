// The browser's side of fitting a caption to its label: whether the caption, in the label's face
// at a size in half points, stays inside the label's caption frame. The description decides the
// size from these answers. Each caption is measured alone in a box of its own whose layout cannot
// reach the page's, so that a measurement lays out one line of text, not Form1.
function cssFontSize(halfPoints) {
  return `${halfPoints / 2}pt`;
}

function captionMeasurer(form) {
  const box = document.createElement('div');
  box.className = 'measuring';
  box.setAttribute('aria-hidden', 'true');
  form.append(box);
  return {
    fits(control, halfPoints) {
      const measure = document.createElement('span');
      measure.className = control.wraps ? 'measure wraps' : 'measure';
      measure.textContent = control.caption;
      measure.style.fontSize = cssFontSize(halfPoints);
      measure.style.fontWeight = control.font.bold ? '700' : '400';
      const [width, height] = control.frame;
      if (control.wraps) {
        measure.style.width = `${width}px`;
      }
      box.append(measure);
      const size = measure.getBoundingClientRect();
      const fits = measure.scrollWidth <= width && size.width <= width && size.height <= height;
      measure.remove();
      return fits;
    },
    remove: () => box.remove(),
  };
}
