// Form1 on a phone (390 x 844 CSS pixels at 3x) and a tablet (820 x 1180 at 2x). In Chromium's
// touch emulation: the page's viewport is as wide as the client area, so the browser shows Form1
// scaled as a whole to the screen's width, its layout unchanged, with nothing beyond the width; it
// may still be zoomed by the user. Every control is used by touch: a tap into a field and typing,
// a tap on an option, on the button, and on the message's OK.
// WebKitGTK is a desktop engine: it applies no page's viewport (a narrow window shows Form1 at its
// own size, to be scrolled across) and its automation has no touch, only the pointer. In it, Form1
// at each device's size and scale keeps its layout, its captions fitted at that scale, and every
// control is used by a tap of the pointer, scrolled into view first. What Safari on an iPhone or
// an iPad does with the viewport and with touch is not tried here.
//   SCREENSHOT_FOLDER=... keeps a picture of each, after the worked example.
import assert from 'node:assert/strict';
import path from 'node:path';
import {describe, it} from 'node:test';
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

const webkit = browserName === 'webkit';

// The viewport as the browser shows it: Chromium scales Form1 to the width; WebKitGTK shows it at
// its own size in a narrower window, at the device's scale.
async function checkViewport(page, viewport) {
  const shown = await page.evaluate(() => ({
    scale: visualViewport.scale,
    pixelRatio: devicePixelRatio,
    layoutWidth: innerWidth,
    contentWidth: document.documentElement.scrollWidth,
    formWidth: document.querySelector('main').getBoundingClientRect().width,
  }));
  if (webkit) {
    // MiniBrowser's window is no narrower than its toolbar, 447 CSS pixels: the phone's is that.
    assert.equal(shown.pixelRatio, viewport.deviceScaleFactor);
    assert.equal(shown.layoutWidth, Math.max(viewport.width, 447));
    assert.equal(shown.formWidth, clientWidth);
    assert.equal(shown.contentWidth, Math.max(shown.layoutWidth, clientWidth));
    return;
  }
  const scale = viewport.width / clientWidth;
  assert.ok(Math.abs(shown.scale - scale) < 0.01, `scale ${shown.scale}, not ${scale}`);
  assert.equal(shown.layoutWidth, clientWidth);
  assert.ok(shown.contentWidth <= clientWidth, `${shown.contentWidth} wide`);
}

// A tap on a control of Form1, or on an element by selector: Chromium's touch points are in the
// page's CSS pixels at any scale; WebKitGTK's pointer is at a point of the window, the element
// scrolled into view first.
async function tap(page, {name, selector}) {
  if (!webkit) {
    const {x, y} = name
      ? centreOf(name)
      : await page.$eval(selector, (element) => {
          const box = element.getBoundingClientRect();
          return {x: box.left + box.width / 2, y: box.top + box.height / 2};
        });
    return page.touchscreen.tap(x, y);
  }
  const {x, y} = await page.evaluate((target) => {
    const element = document.querySelector(target);
    element.scrollIntoView({block: 'center', inline: 'center'});
    const box = element.getBoundingClientRect();
    return {x: box.left + box.width / 2, y: box.top + box.height / 2};
  }, selector ?? `#${name}`);
  return page.mouse.click(x, y);
}

describe(`Form1 by touch in ${browserName}`, () => {
  for (const [device, viewport] of Object.entries(devices)) {
    it(`fits a ${device}'s width and is used by touch`, async () => {
      const session = await launch(browserName, {scale: viewport.deviceScaleFactor});
      const form = await FormPage.open(session.browser, pageUrl, {viewport});
      try {
        await checkViewport(form.page, viewport);
        await tap(form.page, {name: 'Option3'});
        assert.deepEqual(await form.properties(['Option3', 'Option1'], 'checked'), [true, false]);
        await tap(form.page, {name: 'Option1'});
        for (const [name, text] of worked.inputs) {
          await tap(form.page, {name});
          assert.equal(await form.focused(), name);
          await form.page.evaluate((id) => document.getElementById(id).select(), name);
          await form.page.keyboard.type(text);
        }
        await tap(form.page, {name: 'Command1'});
        assert.deepEqual(await form.texts(cases.resultFields), worked.results);
        if (process.env.SCREENSHOT_FOLDER) {
          await form.page.evaluate(() => scrollTo(0, 0));
          const file = path.join(process.env.SCREENSHOT_FOLDER, `web-${browserName}-${device}.png`);
          await form.page.screenshot({path: file});
        }
        const [field] = typedIn(thicknessEmpty).find(([, text]) => text === '');
        await tap(form.page, {name: field});
        await form.page.evaluate((id) => document.getElementById(id).select(), field);
        await form.page.keyboard.press('Backspace');
        await tap(form.page, {name: 'Command1'});
        assert.equal((await form.message())?.text, thicknessMessage.text);
        await tap(form.page, {selector: '#message button'});
        await form.page.waitForFunction(() => !document.querySelector('dialog[open]'));
        assert.deepEqual(form.errors, []);
      } finally {
        await form.close();
        await session.close();
      }
    });
  }
});
