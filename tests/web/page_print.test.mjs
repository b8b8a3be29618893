// Form1 on paper, printed by Chromium to PDF on A4 (what Ctrl+P gives): one page holding every
// input and every result in full, however narrow its text box is on the screen, and not the
// message, which stands over the screen only. The PDF's text is read by poppler's pdftotext
// (Debian's poppler-utils), its pages counted by pdfinfo.
//   PDF_FOLDER=... keeps the printed pages there, to be turned into pictures (pdftoppm) and looked at.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, it} from 'node:test';
import {browserName, cases, messageOf, scenarioNamed, typedIn, workedExample} from './cases.mjs';
import {launchWithForm} from './form_page.mjs';

const worked = workedExample();
const thicknessEmpty = scenarioNamed('exit: thickness empty');
const thicknessMessage = messageOf(thicknessEmpty);

const folder = process.env.PDF_FOLDER ?? fs.mkdtempSync(path.join(os.tmpdir(), 'varnok-print-'));

// The page printed to name.pdf: its number of pages and its text, in the order it is laid out.
async function printed(page, name) {
  const file = path.join(folder, `${name}.pdf`);
  await page.pdf({path: file, format: 'A4', preferCSSPageSize: true});
  const info = execFileSync('pdfinfo', [file], {encoding: 'utf8'});
  const text = execFileSync('pdftotext', ['-layout', file, '-'], {encoding: 'utf8'});
  return {pages: Number(/^Pages:\s+(\d+)/m.exec(info)[1]), text};
}

describe(`Form1 printed by ${browserName}`, () => {
  let session;
  let form;
  before(async () => {
    ({session, form} = await launchWithForm());
  });
  after(async () => {
    await session.close();
    if (!process.env.PDF_FOLDER) {
      fs.rmSync(folder, {recursive: true, force: true});
    }
  });

  it('prints the worked example on one A4 page, every input and result in full', async () => {
    const inputs = worked.inputs;
    await form.typeAll(inputs);
    await form.calculate();
    assert.deepEqual(await form.texts(cases.resultFields), worked.results);
    // A result wider than its box on the screen, as the stress is.
    const cut = await form.page.evaluate(
      (names) =>
        names.filter(
          (n) => document.getElementById(n).scrollWidth > document.getElementById(n).clientWidth,
        ),
      cases.resultFields,
    );
    assert.ok(cut.length > 0, 'no result is cut on the screen');
    const {pages, text} = await printed(form.page, 'worked');
    assert.equal(pages, 1);
    const words = text.split(/\s+/);
    for (const shown of [...inputs.map(([, typed]) => typed), ...worked.results]) {
      assert.ok(words.includes(shown) || text.includes(` ${shown}`), `"${shown}" in:\n${text}`);
    }
    // Back on the screen, the boxes are as they were.
    const sizes = await form.page.evaluate(() =>
      [...document.querySelectorAll('[data-kind="textBox"]')].map((box) => box.style.fontSize),
    );
    assert.deepEqual(new Set(sizes), new Set(['']));
  });

  it('prints Form1 without the message that is up', async () => {
    await form.typeAll(typedIn(thicknessEmpty).slice(-worked.inputs.length));
    await form.calculate();
    assert.equal((await form.message())?.text, thicknessMessage.text);
    const {pages, text} = await printed(form.page, 'message');
    assert.equal(pages, 1);
    assert.ok(!text.includes(thicknessMessage.text), text);
    assert.ok(text.includes('Varnok'), text);
    await form.dismiss('Escape');
  });
});
