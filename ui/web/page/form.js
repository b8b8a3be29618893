// The page's side of the calculation's form: what the module's PageForm calls. A run is
// synchronous and cannot wait for the user, so a message is shown when the run hands it over and
// every write the run makes after it is held, in the run's order, until the message is
// dismissed: while it is up the result fields show what they held when the run left.
import {messageDialog} from './message.js';

export function pageForm(settings) {
  const held = [];
  let messageUp = false;
  const field = (name) => document.getElementById(name);

  function write(name, text) {
    const box = field(name);
    box.value = text;
    if (settings.resultsFromStart) {
      box.scrollLeft = 0;
    }
  }

  function show(message) {
    messageUp = true;
    dialog.show(message);
  }

  // Once dismissed: the held writes in order, up to a further message, if any.
  function dismissed() {
    messageUp = false;
    while (held.length !== 0 && !messageUp) {
      held.shift()();
    }
  }

  const dialog = messageDialog(settings, dismissed);
  return {
    // A run reads nothing after its message, so a held write is never read back.
    text: (name) => field(name).value,
    setText(name, text) {
      if (messageUp) {
        held.push(() => write(name, text));
      } else {
        write(name, text);
      }
    },
    isSelected: (name) => field(name).checked,
    showMessage(message) {
      if (messageUp) {
        held.push(() => show(message));
      } else {
        show(message);
      }
    },
  };
}
