// The page starts wherever it is opened: under a language tag that Intl refuses or that names no
// decimal separator (a C library's locale names, as WebKit reports under LANG=C.UTF-8, or an empty
// tag), it runs the worked example with the full stop; a browser without DecompressionStream, or
// one that compiles no large module on its main thread, runs it too. Where the start fails (no WebAssembly, the
// module or the page's script throwing, a script the browser cannot read, no scripts at all), the
// page says so in place of Form1, with the reason, and leaves no form whose button does nothing.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, it} from 'node:test';
import {pathToFileURL} from 'node:url';
import {launch} from './browsers.mjs';
import {browserName, cases, description, pagePath, pageUrl, workedExample} from './cases.mjs';
import {FormPage} from './form_page.mjs';

const worked = workedExample();

// A stand-in for the browser's language, in place before the page's script runs.
const languageStandIn = (tag) =>
  `Object.defineProperty(Navigator.prototype, 'language', {get: () => ${JSON.stringify(tag)}});`;

describe(`the page's start in ${browserName}`, () => {
  let session;
  before(async () => {
    session = await launch(browserName);
  });
  after(async () => session.close());

  // Each stand-in with what the page must then see. Without DecompressionStream (Safari before
  // 16.4, Firefox before 113) the page inflates the module itself.
  const standIns = [
    ...['C', 'POSIX', '', 'en_US.UTF-8'].map((tag) => ({
      what: `with the full stop under the language tag "${tag}"`,
      beforeLoad: languageStandIn(tag),
      seen: () => navigator.language,
      expected: tag,
    })),
    {
      what: 'in a browser without DecompressionStream',
      beforeLoad: 'delete globalThis.DecompressionStream;',
      seen: () => typeof DecompressionStream,
      expected: 'undefined',
    },
    {
      what: 'in a browser that compiles no module over 4 KB on its main thread',
      beforeLoad: `{
        const Module = WebAssembly.Module;
        WebAssembly.Module = function (bytes) {
          if (bytes.byteLength > 4096) throw new RangeError('WebAssembly.Compile is disallowed');
          return new Module(bytes);
        };
        WebAssembly.Module.prototype = Module.prototype;
      }`,
      seen: () => {
        try {
          new WebAssembly.Module(new Uint8Array(5000));
          return 'compiled';
        } catch (error) {
          return error.name;
        }
      },
      expected: 'RangeError',
    },
  ];
  for (const {what, beforeLoad, seen, expected} of standIns) {
    it(`runs the worked example ${what}`, async () => {
      const form = await FormPage.open(session.browser, pageUrl, {beforeLoad});
      try {
        assert.equal(await form.page.evaluate(seen), expected);
        await form.typeAll(worked.inputs);
        await form.calculate();
        assert.deepEqual(await form.texts(cases.resultFields), worked.results);
        assert.equal(await form.message(), null);
        assert.deepEqual(form.errors, []);
      } finally {
        await form.close();
      }
    });
  }
});

// A copy of the page whose script no browser can read, as an older engine reads a syntax newer
// than it knows: the page's script (its last) begins with an unterminated call.
function pageWithUnreadableScript() {
  const html = fs.readFileSync(pagePath, 'utf8');
  const at = html.lastIndexOf('<script>') + '<script>'.length;
  const copy = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'varnok-page-')), 'varnok.html');
  fs.writeFileSync(copy, `${html.slice(0, at)}\n(${html.slice(at)}`);
  return copy;
}

// What the page shows where its start failed: the state, whether Form1 is on the screen, and the
// lines of its message as the browser lays them out.
async function failedStart(browser, url, {beforeLoad, scripts = true} = {}) {
  const page = await browser.newPage();
  try {
    if (!scripts) {
      await page.setJavaScriptEnabled(false);
    }
    if (beforeLoad) {
      await page.evaluateOnNewDocument(beforeLoad);
    }
    await page.goto(url);
    if (scripts) {
      await page.waitForFunction(() => document.documentElement.dataset.state === 'failed');
    }
    return await page.evaluate(() => ({
      state: document.documentElement.dataset.state,
      formShown: document.querySelector('main').checkVisibility(),
      // biome-ignore lint/performance/useDomNodeTextContent: the lines as laid out, without the hidden reasons
      lines: document.getElementById('start-failure').innerText.split(/\n+/),
    }));
  } finally {
    await page.close();
  }
}

describe(`a start that fails in ${browserName}`, () => {
  let session;
  before(async () => {
    session = await launch(browserName);
  });
  after(async () => session.close());

  const {title, ...reasons} = description.startFailure;
  const failures = [
    {
      what: 'without WebAssembly',
      beforeLoad: 'delete globalThis.WebAssembly;',
      lines: [title, reasons.webassembly],
    },
    {
      what: 'where the module cannot be instantiated',
      beforeLoad: `WebAssembly.Instance = function () { throw new Error('no instance'); };`,
      lines: [title, `${reasons.error}Error: no instance`],
    },
    {
      what: "where the page's script throws (the canvas it measures the face on)",
      beforeLoad: `CanvasRenderingContext2D.prototype.measureText = () => { throw new TypeError('no canvas'); };`,
      lines: [title, `${reasons.error}TypeError: no canvas`],
    },
    {
      what: "where the browser cannot read the page's script",
      url: () => pathToFileURL(pageWithUnreadableScript()).href,
      lines: [title, reasons.script],
    },
  ];
  for (const {what, beforeLoad, url, lines} of failures) {
    it(`says why in place of Form1 ${what}`, async () => {
      const seen = await failedStart(session.browser, url?.() ?? pageUrl, {beforeLoad});
      assert.deepEqual(seen, {state: 'failed', formShown: false, lines});
    });
  }

  it('says so where scripts are turned off', {skip: browserName !== 'chromium'}, async () => {
    const seen = await failedStart(session.browser, pageUrl, {scripts: false});
    assert.deepEqual(seen.lines, [title, reasons.script]);
  });
});
