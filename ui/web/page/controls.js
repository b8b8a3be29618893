// Form1's controls as page elements, each at its place in CSS pixels with its look, font and
// spoken name from the description. Created in the description's order, which is also the order
// in which they are drawn.
function kaiTiFamily(faces) {
  return [...faces.map((face) => `"${face}"`), 'serif'].join(', ');
}

function place(element, control) {
  const [left, top, width, height] = control.place;
  Object.assign(element.style, {
    left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px`,
  });
  element.id = control.name;
  if (control.spoken) {
    element.setAttribute('aria-label', control.spoken);
  }
  return element;
}

function looks(element, control) {
  element.classList.add(control.align, control.background);
  if (control.bordered) {
    element.classList.add('bordered');
  }
  if (control.wraps) {
    element.classList.add('wraps');
  }
  if (control.font) {
    element.style.fontSize = cssFontSize(control.font.halfPoints);
    element.style.fontWeight = control.font.bold ? '700' : '400';
    element.style.fontFamily = 'var(--kaiti)';
  }
  return element;
}

function label(control) {
  const element = looks(place(document.createElement('div'), control), control);
  element.classList.add('label');
  element.textContent = control.caption;
  return element;
}

function textBox(control) {
  const element = looks(place(document.createElement('input'), control), control);
  Object.assign(element, {type: 'text', value: control.text, autocomplete: 'off'});
  element.spellcheck = false;
  return element;
}

// The four option buttons share one name: one group, one tab stop, the arrow keys move in it.
function optionButton(control) {
  const element = place(document.createElement('input'), control);
  Object.assign(element, {type: 'radio', name: 'terrain', checked: control.checked});
  return element;
}

function commandButton(control) {
  const element = looks(place(document.createElement('button'), control), control);
  element.type = 'button';
  element.textContent = control.caption;
  return element;
}

function line(control) {
  const element = place(document.createElement('div'), control);
  element.className = 'line';
  element.setAttribute('aria-hidden', 'true');
  return element;
}

const createControl = {label, textBox, optionButton, commandButton, line};

// Every control of the description in the client area; the tab stops numbered in their order.
// The KaiTi faces are the page's, not the client area's: the message box and the measuring box
// sit outside it and take the same faces.
function buildForm(form, description) {
  document.documentElement.style.setProperty('--kaiti', kaiTiFamily(description.faces));
  const [width, height] = description.client;
  Object.assign(form.style, {width: `${width}px`, height: `${height}px`});
  form.id = description.form;
  form.setAttribute('aria-label', description.title);
  form.append(hillsPicture(description.picture));
  const elements = description.controls.map((control) => createControl[control.kind](control));
  form.append(...elements);
  description.tabOrder.forEach((name, stop) => {
    form.querySelector(`#${name}`).tabIndex = stop + 1;
  });
  return elements;
}
