// Form1 in the browser as a user meets it: the texts at start, the focus and the tab order, the
// worked example typed and clicked, every exit of the shared table with its message, the keys
// of the button and of the message, the category, full-width digits, a German browser and an
// older one that decodes the module's bytes in script.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';
import {launch} from './browsers.mjs';
import {browserName, cases, description, pageUrl} from './cases.mjs';
import {FormPage} from './form_page.mjs';

const {resultFields} = cases;
const empty = resultFields.map(() => '');

describe(`Form1 in ${browserName}`, () => {
  let session;
  let form;
  before(async () => {
    session = await launch(browserName);
  });
  after(async () => session.close());

  const fresh = async () => {
    await form?.close();
    form = await FormPage.open(session.browser, pageUrl);
    return form;
  };

  it('opens with the texts at start, Option1 selected and focused', async () => {
    await fresh();
    const atStart = description.controls.filter((c) => c.kind === 'textBox');
    assert.deepEqual(await form.texts(atStart.map((c) => c.name)), atStart.map((c) => c.text));
    assert.deepEqual(atStart.filter((c) => c.text).map((c) => c.text), ['1.2', '0.08', '5']);
    const options = description.controls.filter((c) => c.kind === 'optionButton');
    for (const option of options) {
      const checked = await (await form.control(option.name)).evaluate((e) => e.checked);
      assert.equal(checked, option.name === 'Option1', option.name);
    }
    assert.equal(await form.focused(), 'Option1');
  });

  it('moves the focus in the tab order with Tab, the category group as one stop, the arrows in it', async () => {
    await fresh();
    const stops = description.tabOrder.filter((name) => !/^Option[234]$/.test(name));
    const visited = [];
    for (const _ of stops) {
      visited.push(await form.focused());
      await form.page.keyboard.press('Tab');
    }
    assert.deepEqual(visited, stops);
    await form.choose('Option3');
    assert.equal(await form.focused(), 'Option3');
    await form.page.keyboard.press('Tab');
    assert.equal(await form.focused(), 'Text1');
    await form.page.keyboard.down('Shift');
    await form.page.keyboard.press('Tab');
    await form.page.keyboard.up('Shift');
    assert.equal(await form.focused(), 'Option3');
    // The arrows move the selection within the group.
    await form.page.keyboard.press('ArrowDown');
    assert.equal(await form.focused(), 'Option4');
    assert.equal(await (await form.control('Option4')).evaluate((e) => e.checked), true);
  });

  it('shows the worked example\'s six results and no message', async () => {
    await fresh();
    await form.type(cases.worked.inputs);
    await form.calculate();
    assert.equal(await form.message(), null);
    assert.deepEqual(await form.texts(resultFields), cases.worked.results);
    assert.deepEqual(cases.worked.results.slice(0, 4), ['1', '1.4', '3.5375', '11.4716']);
    // "11.4716" is wider than its box: it is shown from its first digit.
    assert.equal(await (await form.control('Text15')).evaluate((e) => e.scrollLeft), 0);
  });

  it('starts and runs in a browser that cannot decode base64 in one call, as before Chrome 140', async () => {
    const older = await FormPage.open(session.browser, pageUrl, {
      beforeLoad: () => delete Uint8Array.fromBase64,
    });
    try {
      assert.equal(await older.page.evaluate(() => 'fromBase64' in Uint8Array), false);
      await older.type(cases.worked.inputs);
      await older.calculate();
      assert.deepEqual(await older.texts(resultFields), cases.worked.results);
      assert.deepEqual(older.errors, []);
    } finally {
      await older.close();
    }
  });

  it('runs from the keyboard: Space and Enter on the focused button', async () => {
    await fresh();
    await form.type(cases.worked.inputs);
    for (const key of [' ', 'Enter']) {
      await form.type([['Text11', 'typed']]);
      await form.page.keyboard.press('Tab');  // Text11, Text12, then the button
      await form.page.keyboard.press('Tab');
      assert.equal(await form.focused(), 'Command1');
      await form.page.keyboard.press(key);
      assert.deepEqual(await form.texts(resultFields), cases.worked.results, key);
    }
  });

  it('announces a message as an alert dialog named by its caption', async () => {
    await fresh();
    await form.calculate();  // Text1 is empty at start: the error exit
    const dialog = await form.byRole('alertdialog', description.title);
    assert.equal(await dialog.evaluate((e) => e.open), true);
    // The box is outside the client area, yet in the window's KaiTi faces, not the browser's serif.
    const family = await dialog.evaluate((e) => getComputedStyle(e).fontFamily);
    assert.equal(family.replaceAll('"', '').split(', ')[0], description.faces[0]);
    if (browserName === 'chromium') {
      // Chromium's accessibility tree also gives the message as the dialog's description.
      const tree = await form.page.accessibility.snapshot({root: dialog});
      const heightEmpty = cases.exits.find((exit) => exit.name === 'height empty');
      assert.equal(tree.description, heightEmpty.message);
    }
    await form.dismiss('Enter');
  });

  it('ignores what was typed into the result fields', async () => {
    await fresh();
    await form.type(cases.worked.inputs);
    await form.type([['Text11', '999'], ['Text12', 'x'], ['Text14', 'abc'], ['Text16', '?']]);
    await form.calculate();
    assert.equal(await form.message(), null);
    assert.deepEqual(await form.texts(resultFields), cases.worked.results);
  });

  it('computes with category C once Option3 is clicked', async () => {
    await fresh();
    assert.notDeepEqual(cases.categoryC.results, cases.windy.results);
    await form.type(cases.categoryC.inputs);
    await form.choose('Option3');
    const checked = async (name) => (await form.control(name)).evaluate((e) => e.checked);
    assert.equal(await checked('Option3'), true);
    assert.equal(await checked('Option1'), false);
    await form.calculate();
    assert.deepEqual(await form.texts(resultFields), cases.categoryC.results);
  });

  it('reads full-width digits and stops as their ASCII forms', async () => {
    await fresh();
    assert.deepEqual(cases.fullWidth.results, cases.worked.results);
    await form.type(cases.fullWidth.inputs);
    await form.calculate();
    assert.deepEqual(await form.texts(resultFields), cases.worked.results);
  });

  // After a completed run of the windy example, whose results differ from the worked example's:
  // the message is up over the results as they stood when the run left, the page takes no input,
  // and once the message is dismissed (Enter, Escape or OK in turn) the six results are empty.
  describe('every exit shows its message over the results, then clears them', () => {
    before(fresh);
    const dismissals = ['Enter', 'Escape', 'click'];
    cases.exits.forEach((exit, index) => it(exit.name, async () => {
      await form.type(cases.windy.inputs);
      await form.choose(cases.windy.option);
      await form.calculate();
      assert.deepEqual(await form.texts(resultFields), cases.windy.results);

      await form.type(exit.inputs);
      await form.choose(exit.option);
      await form.calculate();
      const message = await form.message();
      assert.deepEqual(message, {
        role: 'alertdialog', modal: true, title: description.title, text: exit.message,
        buttons: ['OK'], pictures: 0, focused: true,
      });
      assert.deepEqual(await form.texts(resultFields), exit.whileUp);

      // Inert: a click on the button or into a box and a typed key reach nothing.
      await form.clickAt('Command1');
      await form.clickAt('Text1');
      await form.page.keyboard.type('7');
      assert.deepEqual(await form.texts(resultFields), exit.whileUp);

      await form.dismiss(dismissals[index % dismissals.length]);
      assert.deepEqual(await form.texts(resultFields), empty);
      assert.deepEqual(await form.texts(exit.inputs.map(([name]) => name)),
        exit.inputs.map(([, text]) => text));
      assert.equal(await form.message(), null);
    }));
  });

  it('reads and writes a decimal comma under a German browser language', async () => {
    const german = await launch(browserName, {language: 'de-DE'});
    try {
      const page = await FormPage.open(german.browser, pageUrl);
      assert.equal(await page.page.evaluate(() => navigator.language), 'de-DE');
      assert.ok(cases.workedComma.inputs.some(([, text]) => text.includes(',')));
      await page.type(cases.workedComma.inputs);
      await page.calculate();
      assert.deepEqual(await page.texts(resultFields), cases.workedComma.results);
      assert.deepEqual(cases.workedComma.results.slice(1, 4), ['1,4', '3,5375', '11,4716']);
    } finally {
      await german.close();
    }
  });
});
