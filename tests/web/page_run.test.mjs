// What the page does beyond the scenario table (page_scenarios.test.mjs): it starts and runs where
// the browser cannot decode base64 in one call; Form1 is not on the screen while the module is
// still being made ready, so that no click can go unanswered; Form1's picture, larger than its
// client area, never lets the browser scroll the form inside its frame; Space, which a browser
// turns into a click only when the key is released, brings up the message and dismisses it without
// pressing the button again; and the message as a screen reader gets it.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';
import {launch} from './browsers.mjs';
import {browserName, cases, description, pageUrl, scenarioNamed, typedIn} from './cases.mjs';
import {FormPage} from './form_page.mjs';

const {resultFields} = cases;
const worked = scenarioNamed('the worked example');
const workedResults = worked.steps.find((step) => step.act === 'expectResults').results;
const thicknessEmpty = scenarioNamed('exit: thickness empty');
// Its message, and its inputs: the last ones typed, over the worked example's.
const [thicknessMessage] = thicknessEmpty.steps
  .filter((step) => step.message)
  .map((s) => s.message);
const thicknessInputs = typedIn(thicknessEmpty).slice(-typedIn(worked).length);

describe(`Form1 in ${browserName}`, () => {
  let session;
  before(async () => {
    session = await launch(browserName);
  });
  after(async () => session.close());

  it('starts and runs in a browser that cannot decode base64 in one call, as before Chrome 140', async () => {
    const older = await FormPage.open(session.browser, pageUrl, {
      beforeLoad: () => delete Uint8Array.fromBase64,
    });
    try {
      assert.equal(await older.page.evaluate(() => 'fromBase64' in Uint8Array), false);
      await older.typeAll(typedIn(worked));
      await older.calculate();
      assert.deepEqual(await older.texts(resultFields), workedResults);
      assert.deepEqual(older.errors, []);
    } finally {
      await older.close();
    }
  });

  it('shows Form1 only once a click would run a calculation, not while the module is inflated', async () => {
    const early = await FormPage.open(session.browser, pageUrl, {
      // The module's bytes held, as they are inflated, until the test lets them go.
      beforeLoad: () => {
        const inflated = Response.prototype.arrayBuffer;
        Response.prototype.arrayBuffer = function () {
          return new Promise((release) => {
            window.releaseModule = () => release(inflated.call(this));
          });
        };
      },
      until: () => window.releaseModule,
    });
    try {
      const shown = () => ({
        state: document.documentElement.dataset.state,
        hidden: document.querySelector('main').hidden,
        button: document.querySelector('[data-kind="commandButton"]').getClientRects().length,
      });
      assert.deepEqual(await early.page.evaluate(shown), {
        state: 'starting',
        hidden: true,
        button: 0,
      });
      await early.page.evaluate(() => window.releaseModule());
      await early.page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
      assert.deepEqual(await early.page.evaluate(shown), {
        state: 'ready',
        hidden: false,
        button: 1,
      });
      await early.typeAll(typedIn(worked));
      await early.calculate();
      assert.deepEqual(await early.texts(resultFields), workedResults);
      assert.deepEqual(early.errors, []);
    } finally {
      await early.close();
    }
  });

  it('keeps Form1 still in its frame when the browser centres a control in a smaller window', async () => {
    // As the browser's find in page centres what it found: every box that can scroll, scrolled.
    const form = await FormPage.open(session.browser, pageUrl, {
      viewport: {width: 450, height: 300},
    });
    try {
      for (const name of ['Command1', ...resultFields]) {
        const moved = await form.page.evaluate((id) => {
          const client = document.querySelector('main');
          const control = document.getElementById(id);
          const before = control.offsetTop;
          control.scrollIntoView({block: 'center', inline: 'center'});
          return [client.scrollLeft, client.scrollTop, control.offsetTop - before];
        }, name);
        assert.deepEqual(moved, [0, 0, 0], name);
      }
    } finally {
      await form.close();
    }
  });

  it('brings the message up and dismisses it with Space, without pressing the button again', async () => {
    const form = await FormPage.open(session.browser, pageUrl);
    try {
      await form.typeAll(thicknessInputs);
      await (await form.control('Command1')).focus();
      await form.press('Space');
      const up = await form.message();
      assert.equal(up?.text, thicknessMessage.text);
      assert.equal(up.focused, true);
      await form.dismiss('Space');
      assert.equal(await form.focused(), 'Command1');
      assert.equal(await form.message(), null);
      assert.deepEqual(
        await form.texts(resultFields),
        resultFields.map(() => ''),
      );
      assert.deepEqual(form.errors, []);
    } finally {
      await form.close();
    }
  });

  it('announces the message as an alert dialog named by its caption, with its text and button', async () => {
    const form = await FormPage.open(session.browser, pageUrl);
    try {
      await form.typeAll(thicknessInputs);
      await form.calculate();
      const dialog = await form.byRole('alertdialog', description.title);
      assert.ok(await form.byRole('button', description.okCaption));
      if (browserName === 'chromium') {
        // Chromium's accessibility tree gives the message as the dialog's description; Firefox's
        // cannot be read whole over WebDriver BiDi.
        const tree = await form.page.accessibility.snapshot({root: dialog});
        assert.equal(tree.description, thicknessMessage.text);
      }
      await form.dismiss('Escape');
    } finally {
      await form.close();
    }
  });
});
