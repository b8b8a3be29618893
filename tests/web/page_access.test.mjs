// Form1 for those who do not see it as drawn: the names a screen reader says, from the browser's
// accessibility tree (every field by its caption, the options by their categories, the button),
// and the system's own colours where the browser forces them, as a high-contrast theme does.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';
import {launch} from './browsers.mjs';
import {browserName, description, pageUrl} from './cases.mjs';
import {FormPage, launchWithForm} from './form_page.mjs';

const {controls} = description;

// The spoken names as the browser's accessibility tree gives them: Chromium's whole tree through
// its DevTools protocol; Firefox's, which puppeteer cannot read whole over WebDriver BiDi, one
// name at a time by the role and name a screen reader's user asks for.
async function spokenNames(form, named) {
  if (browserName === 'chromium') {
    const flat = [];
    const walk = (node) => {
      flat.push(`${node.role} ${node.name}`);
      (node.children ?? []).forEach(walk);
    };
    walk(await form.page.accessibility.snapshot());
    return flat;
  }
  const found = [];
  for (const [role, name] of named) {
    if (await form.page.$(`::-p-aria([name="${name}"][role="${role}"])`)) {
      found.push(`${role} ${name}`);
    }
  }
  return found;
}

describe(`Form1 in ${browserName} for a screen reader and in forced colours`, () => {
  let session;
  let form;
  before(async () => {
    ({session, form} = await launchWithForm());
  });
  after(async () => session.close());

  it('names each field by its caption, each option by its category, and the button', async () => {
    const named = controls
      .filter((c) => c.spoken)
      .map((c) => [c.kind === 'optionButton' ? 'radio' : 'textbox', c.spoken]);
    named.push([
      'button',
      controls.find((c) => c.kind === 'commandButton').caption.replace(/\s+/g, ' '),
    ]);
    const spoken = await spokenNames(form, named);
    for (const [role, name] of named) {
      assert.ok(spoken.includes(`${role} ${name}`), `${role} ${name}`);
    }
    assert.equal(named.filter(([role]) => role === 'textbox').length, 16);
    assert.deepEqual(
      named.filter(([role]) => role === 'radio').map(([, name]) => name),
      ['A类', 'B类', 'C类', 'D类'],
    );
    for (const [field, name] of [
      ['Text16', '刚度验算结论'],
      ['Text17', '挠度限值'],
    ]) {
      assert.equal(controls.find((c) => c.name === field).spoken, name);
    }
  });

  it("draws in the system's colours where the browser forces its own", async () => {
    // Firefox forces them for the whole browser, Chromium for one page.
    const forced =
      browserName === 'firefox' ? await launch(browserName, {forcedColours: true}) : null;
    const page = await FormPage.open((forced ?? session).browser, pageUrl);
    try {
      if (!forced) {
        const cdp = await page.page.createCDPSession();
        const features = [{name: 'forced-colors', value: 'active'}];
        await cdp.send('Emulation.setEmulatedMedia', {features});
      }
      const drawn = await page.page.evaluate(
        (labels) => {
          const system = document.createElement('div');
          document.body.append(system);
          return labels.map((c) => {
            system.style.background = c.fill.css;
            system.style.color = c.textColour.css;
            const expected = getComputedStyle(system);
            const style = getComputedStyle(document.getElementById(c.name));
            return [
              c.name,
              style.backgroundColor === expected.backgroundColor && style.color === expected.color,
            ];
          });
        },
        controls.filter((c) => c.kind === 'label' && c.background !== 'picture'),
      );
      assert.deepEqual(
        drawn.filter(([, system]) => !system),
        [],
      );
    } finally {
      await page.close();
      await forced?.close();
    }
  });
});
