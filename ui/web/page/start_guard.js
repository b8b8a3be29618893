// The page's first script, a classic one of the oldest syntax, inlined apart from the page's
// script so that it runs in a browser too old to read that: while the page starts it hides the
// message of a start that failed (written under Form1, start-failure), and where anything stops
// the start it shows that message in place of Form1, its reason on the second line: no
// WebAssembly; the page's script never ran (a syntax the browser cannot read); an error thrown
// or a promise rejected before the page was ready, with the browser's description of it. Without
// any script the message stands as written, with the reason that no script ran. Its syntax is
// ES5's, which biome.json lets it keep.
(() => {
  var root = document.documentElement;
  var shown = null;

  function state() {
    return root.getAttribute('data-state');
  }

  function show() {
    var box = document.getElementById('start-failure');
    box.querySelector('[data-reason="script"]').hidden = true;
    box.querySelector('[data-reason="' + shown.reason + '"]').hidden = false;
    document.getElementById('start-error').textContent = shown.detail;
  }

  function fail(reason, detail) {
    if (state() === 'ready' || shown) {
      return;
    }
    shown = {reason: reason, detail: detail || ''};
    root.setAttribute('data-state', 'failed');
    if (document.readyState !== 'loading') {
      show();
    }
  }

  function described(error) {
    return error && error.name ? error.name + ': ' + error.message : String(error);
  }

  root.setAttribute('data-state', 'starting');
  if (typeof WebAssembly !== 'object') {
    fail('webassembly');
  }
  window.addEventListener('error', (event) => {
    fail(
      root.hasAttribute('data-script') ? 'error' : 'script',
      event.error ? described(event.error) : event.message,
    );
  });
  window.addEventListener('unhandledrejection', (event) => {
    fail('error', described(event.reason));
  });
  document.addEventListener('DOMContentLoaded', () => {
    if (!root.hasAttribute('data-script')) {
      fail('script');
    }
    if (shown) {
      show();
    }
  });
})();
