// The browser's side of fitting a caption to its label: whether the caption, in the label's face
// at a size in half points, stays inside the label's caption frame. The description decides the
// size from these answers.
function cssFontSize(halfPoints) {
  return `${halfPoints / 2}pt`;
}

function captionFits(label, control, halfPoints) {
  const measure = document.createElement('span');
  measure.className = control.wraps ? 'measure wraps' : 'measure';
  measure.textContent = control.caption;
  measure.style.fontSize = cssFontSize(halfPoints);
  const [width, height] = control.frame;
  if (control.wraps) {
    measure.style.width = `${width}px`;
  }
  label.append(measure);
  const box = measure.getBoundingClientRect();
  const fits = measure.scrollWidth <= width && box.width <= width && box.height <= height;
  measure.remove();
  return fits;
}
