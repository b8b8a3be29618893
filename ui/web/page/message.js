// The run's message: a modal box drawn by the page with the window's caption, the message and one
// OK button, no icon. showModal() makes the rest of the page inert. OK, Enter and Escape dismiss
// it, Enter and Escape wherever a click on the inert page has left the focus; onDismissed runs at
// once, before any later input can reach the page.
function messageDialog(title, onDismissed) {
  const dialog = document.createElement('dialog');
  dialog.id = 'message';
  dialog.setAttribute('role', 'alertdialog');
  dialog.setAttribute('aria-labelledby', 'message-title');
  dialog.setAttribute('aria-describedby', 'message-text');
  dialog.style.fontFamily = 'var(--kaiti)';
  const caption = document.createElement('div');
  caption.id = 'message-title';
  caption.textContent = title;
  const text = document.createElement('p');
  text.id = 'message-text';
  const buttons = document.createElement('div');
  buttons.className = 'buttons';
  const ok = document.createElement('button');
  ok.type = 'button';
  ok.textContent = 'OK';
  buttons.append(ok);
  dialog.append(caption, text, buttons);

  const keys = (event) => {
    if (event.key === 'Enter' || event.key === 'Escape') {
      event.preventDefault();
      dismiss();
    }
  };
  function dismiss() {
    if (dialog.open) {
      document.removeEventListener('keydown', keys);
      dialog.close();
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
    element: dialog,
    show(message) {
      text.textContent = message;
      dialog.showModal();
      ok.focus();
      document.addEventListener('keydown', keys);
    },
  };
}
