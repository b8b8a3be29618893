// The run's message in the page's own modal box (its markup is written from the description):
// showModal() makes the rest of the page inert. The OK button and the keys the description names
// dismiss it, the keys wherever a click on the inert page has left the focus; the focus then goes
// back where it was, and onDismissed runs at once, before any later input can reach the page.
import {keyOf} from './keyboard.js';

export function messageDialog(settings, onDismissed) {
  const dialog = document.getElementById('message');
  const text = document.getElementById('message-text');
  const ok = dialog.querySelector('button');
  let focusedBefore = null;

  const keys = (event) => {
    if (settings.messageKeys[keyOf(event)] === 'Dismiss') {
      event.preventDefault();
      dismiss();
    }
  };
  function dismiss() {
    if (dialog.open) {
      document.removeEventListener('keydown', keys);
      dialog.close();
      focusedBefore?.focus();
      onDismissed();
    }
  }
  ok.addEventListener('click', dismiss);
  // The browser's own way out of a modal dialog, where a key did not reach the page.
  dialog.addEventListener('cancel', (event) => {
    event.preventDefault();
    dismiss();
  });
  return {
    show(message) {
      focusedBefore = document.activeElement;
      text.textContent = message;
      dialog.showModal();
      ok.focus();
      document.addEventListener('keydown', keys);
    },
  };
}
