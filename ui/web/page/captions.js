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

// Sizes measured together, in one layout of the box: the spans are absolutely placed and cannot
// move one another. Each answer is kept by label and size.
function captionMeasurer(form, controls) {
  const box = document.createElement('div');
  box.className = 'measuring';
  box.setAttribute('aria-hidden', 'true');
  form.after(box);
  const answers = new Map();
  const key = (position, halfPoints) => `${position} ${halfPoints}`;
  return {
    measure(questions) {
      const spans = questions.map(([position, halfPoints]) =>
        measuringSpan(controls[position], halfPoints));
      box.append(...spans);
      questions.forEach(([position, halfPoints], index) => {
        answers.set(key(position, halfPoints), spanFits(spans[index], controls[position]));
      });
      box.replaceChildren();
    },
    answer: (position, halfPoints) => answers.get(key(position, halfPoints)),
    remove: () => box.remove(),
  };
}

// Every label's size in half points, by the description's policy (fittingHalfPoints), asked
// through page.captionFits. Most captions fit at their own size, so all are measured at it first,
// at once. The policy is then asked for each caption in rounds, answered from what has been
// measured; the first size it asks about that has not been is noted, and that caption's answer set
// aside. The noted sizes are measured together and those captions asked again, until the policy
// has asked only about measured sizes: a layout a round, not one a size.
function fitCaptions(module, page, controls, measurer) {
  let open = controls.flatMap((control, position) => (control.kind === 'label' ? [position] : []));
  measurer.measure(open.map((position) => [position, controls[position].font.halfPoints]));
  const sizes = new Map();
  while (open.length !== 0) {
    const unmeasured = new Map();
    page.captionFits = (position, halfPoints) => {
      const fits = measurer.answer(position, halfPoints);
      if (fits === undefined && !unmeasured.has(position)) {
        unmeasured.set(position, halfPoints);
      }
      return fits === true;
    };
    for (const position of open) {
      const halfPoints = module._varnok_caption_half_points(position);
      if (!unmeasured.has(position)) {
        sizes.set(position, halfPoints);
      }
    }
    measurer.measure([...unmeasured]);
    open = [...unmeasured.keys()];
  }
  return sizes;
}
