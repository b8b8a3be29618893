// Form1 on a phone (390 x 844 CSS pixels at 3x) and a tablet (820 x 1180 at 2x), in Chromium's
// touch emulation: the page's viewport is as wide as the client area, so the browser shows Form1
// scaled as a whole to the screen's width, its layout unchanged, with nothing beyond the width; it
// may still be zoomed by the user. Every control is used by touch: a tap into a field and typing,
// a tap on an option, on the button, and on the message's OK.
//   SCREENSHOT_FOLDER=... keeps a picture of each, after the worked example.
import assert from 'node:assert/strict';
import path from 'node:path';
import {after, before, describe, it} from 'node:test';
import {launch} from './browsers.mjs';
import {
  browserName,
  cases,
  centreOf,
  description,
  messageOf,
  pageUrl,
  scenarioNamed,
  typedIn,
  workedExample,
} from './cases.mjs';
import {FormPage} from './form_page.mjs';

const worked = workedExample();
const thicknessEmpty = scenarioNamed('exit: thickness empty');
const thicknessMessage = messageOf(thicknessEmpty);
const [clientWidth] = description.client;

const devices = {
  phone: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  tablet: {width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true},
};

describe(`Form1 by touch in ${browserName}`, () => {
  let session;
  before(async () => {
    session = await launch(browserName);
  });
  after(async () => session.close());

  for (const [device, viewport] of Object.entries(devices)) {
    it(`fits a ${device}'s width and is used by touch`, async () => {
      const form = await FormPage.open(session.browser, pageUrl, {viewport});
      try {
        const scale = viewport.width / clientWidth;
        const shown = await form.page.evaluate(() => ({
          scale: visualViewport.scale,
          layoutWidth: innerWidth,
          contentWidth: document.documentElement.scrollWidth,
        }));
        assert.ok(Math.abs(shown.scale - scale) < 0.01, `scale ${shown.scale}, not ${scale}`);
        assert.equal(shown.layoutWidth, clientWidth);
        assert.ok(shown.contentWidth <= clientWidth, `${shown.contentWidth} wide`);
        // A tap at a point of Form1: Chromium's touch points are in the page's CSS pixels, at
        // any scale it is shown at.
        const tap = ({x, y}) => form.page.touchscreen.tap(x, y);
        await tap(centreOf('Option3'));
        assert.deepEqual(await form.properties(['Option3', 'Option1'], 'checked'), [true, false]);
        await tap(centreOf('Option1'));
        for (const [name, text] of worked.inputs) {
          await tap(centreOf(name));
          assert.equal(await form.focused(), name);
          await form.page.evaluate((id) => document.getElementById(id).select(), name);
          await form.page.keyboard.type(text);
        }
        await tap(centreOf('Command1'));
        assert.deepEqual(await form.texts(cases.resultFields), worked.results);
        if (process.env.SCREENSHOT_FOLDER) {
          const file = path.join(process.env.SCREENSHOT_FOLDER, `web-${browserName}-${device}.png`);
          await form.page.screenshot({path: file});
        }
        const [field] = typedIn(thicknessEmpty).find(([, text]) => text === '');
        await tap(centreOf(field));
        await form.page.evaluate((id) => document.getElementById(id).select(), field);
        await form.page.keyboard.press('Backspace');
        await tap(centreOf('Command1'));
        assert.equal((await form.message())?.text, thicknessMessage.text);
        const ok = await form.page.$eval('#message button', (button) => {
          const box = button.getBoundingClientRect();
          return {x: box.left + box.width / 2, y: box.top + box.height / 2};
        });
        await tap(ok);
        await form.page.waitForFunction(() => !document.querySelector('dialog[open]'));
        assert.deepEqual(form.errors, []);
      } finally {
        await form.close();
      }
    });
  }
});
