// The keys of Form1 and of its message as the description gives them (the page's settings, written
// from ui/layout when the page is built): a KeyboardEvent becomes one of its keys by name, and the
// action it names for the focused kind of control is done here. A key that does nothing is left to
// the browser, so that a text box keeps its own keys; one typed with Ctrl, Alt or Meta, or while
// an input method composes, is always the browser's.
const keyNames = {
  Tab: 'Tab',
  ArrowUp: 'Up',
  ArrowDown: 'Down',
  ArrowLeft: 'Left',
  ArrowRight: 'Right',
  Enter: 'Enter',
  ' ': 'Space',
  Escape: 'Escape',
};

export function keyOf(event) {
  if (event.ctrlKey || event.altKey || event.metaKey || event.isComposing) {
    return undefined;
  }
  const name = keyNames[event.key];
  if (event.shiftKey) {
    return name === 'Tab' ? 'Shift+Tab' : undefined;
  }
  return name;
}

// What each action does; moves: where the description's keyboard moves the focus (page_api.cpp).
function formActions(form, moves) {
  const named = (name) => document.getElementById(name);
  const selected = () => form.querySelector('[data-kind="optionButton"]:checked').id;
  const stop = (by) => (element) => named(moves.stopAfter(element.id, by, selected())).focus();
  const option = (by) => (element) => {
    const next = named(moves.optionAfter(element.id, by));
    next.checked = true;
    next.focus();
  };
  return {
    NextStop: stop(1),
    PreviousStop: stop(-1),
    NextOption: option(1),
    PreviousOption: option(-1),
    Press: (element) => element.click(),
  };
}

// The keys on Form1's controls; the event goes no further once a key has done its action.
export function followFormKeys(form, settings, moves) {
  const actions = formActions(form, moves);
  form.addEventListener('keydown', (event) => {
    const key = keyOf(event);
    const action = key && settings.keys[event.target.dataset.kind]?.[key];
    if (action) {
      event.preventDefault();
      event.stopPropagation();
      actions[action](event.target);
    }
  });
}
