// The page starts wherever it is opened: under a language tag that Intl refuses or that names no
// decimal separator (a C library's locale names, as WebKit reports under LANG=C.UTF-8, or an empty
// tag), it runs the worked example with the full stop. Where the start fails (no WebAssembly, the
// module or the page's script throwing, a script the browser cannot read, no scripts at all), the
// page says so in place of Form1, with the reason, and leaves no form whose button does nothing.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, it} from 'node:test';
import {pathToFileURL} from 'node:url';
import {launch} from './browsers.mjs';
import {browserName, cases, pageUrl, scenarioNamed, typedIn} from './cases.mjs';
import {FormPage} from './form_page.mjs';

const worked = scenarioNamed('the worked example');
const workedResults = worked.steps.find((step) => step.act === 'expectResults').results;

// A stand-in for the browser's language, in place before the page's script runs.
const languageStandIn = (tag) =>
  `Object.defineProperty(Navigator.prototype, 'language', {get: () => ${JSON.stringify(tag)}});`;

describe(`the page's start in ${browserName}`, () => {
  let session;
  before(async () => {
    session = await launch(browserName);
  });
  after(async () => session.close());

  for (const tag of ['C', 'POSIX', '', 'en_US.UTF-8']) {
    it(`runs the worked example with the full stop under the language tag "${tag}"`, async () => {
      const form = await FormPage.open(session.browser, pageUrl, {
        beforeLoad: languageStandIn(tag),
      });
      try {
        assert.equal(await form.page.evaluate(() => navigator.language), tag);
        await form.typeAll(typedIn(worked));
        await form.calculate();
        assert.deepEqual(await form.texts(cases.resultFields), workedResults);
        assert.equal(await form.message(), null);
        assert.deepEqual(form.errors, []);
      } finally {
        await form.close();
      }
    });
  }
});

