// Form1 in the browser as it is drawn, against its plan from the description: one file that loads
// from disk and from a server without a further request; every control at its place, in the
// colours, border, alignment and font of its plan, lying over the others in the stacking order;
// the hills; and a zoom or a resize that moves nothing (page_access.test.mjs: the names a screen
// reader says, the colours a high-contrast theme forces).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, it} from 'node:test';
import {browserName, cssRgb, description, pagePath, pageUrl} from './cases.mjs';
import {FormPage, launchWithForm} from './form_page.mjs';
import {readPng} from './png.mjs';

const {controls} = description;
// The faces the browsers here have: Debian's fonts-arphic-ukai, the description's fifth face.
const installedFace = 'AR PL UKai CN';

// Each control's place in CSS pixels, as the page draws it, relative to the client area.
function drawnPlaces() {
  const client = document.querySelector('main').getBoundingClientRect();
  return [...document.querySelectorAll('main > [id]')].map((element) => {
    const box = element.getBoundingClientRect();
    return [element.id, [box.left - client.left, box.top - client.top, box.width, box.height]];
  });
}

// Each control's drawn look, and the box its caption's text takes.
function drawnLooks() {
  return [...document.querySelectorAll('main > [id]')].map((element) => {
    const style = getComputedStyle(element);
    const range = document.createRange();
    range.selectNodeContents(element);
    const text = range.getBoundingClientRect();
    return [
      element.id,
      {
        border: [style.borderTopWidth, style.borderTopColor],
        fill: style.backgroundColor,
        colour: style.color,
        align: style.textAlign,
        family: style.fontFamily,
        text: [text.left, text.top, text.right, text.bottom],
        maxLength: element.maxLength,
      },
    ];
  });
}

// The control drawn at the point, and what lies there in CSS pixels.
function topmostAt(points) {
  return points.map(([x, y]) => document.elementFromPoint(x, y)?.closest('[data-kind]')?.id);
}

// How many runs of ink a row of pixels crosses from left to right (right excluded): pixels
// darker than halfway between the row's lightest and darkest, where those differ enough for ink.
function darkRuns(shot, y, left, right) {
  const row = [];
  for (let x = left; x < right; x += 1) {
    const [red, green, blue] = shot.at(x, y);
    row.push(0.299 * red + 0.587 * green + 0.114 * blue);
  }
  const [darkest, lightest] = [Math.min(...row), Math.max(...row)];
  if (lightest - darkest < 64) {
    return 0;
  }
  const dark = row.map((value) => value < (darkest + lightest) / 2);
  return dark.filter((isDark, i) => isDark && !dark[i - 1]).length;
}

function serve(file) {
  const server = http.createServer((_request, response) => {
    response.writeHead(200, {'content-type': 'text/html; charset=utf-8'});
    response.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Where the two places overlap, the middle of that, or null.
function overlap([l1, t1, w1, h1], [l2, t2, w2, h2]) {
  const [left, top] = [Math.max(l1, l2), Math.max(t1, t2)];
  const [right, bottom] = [Math.min(l1 + w1, l2 + w2), Math.min(t1 + h1, t2 + h2)];
  return left < right && top < bottom ? [(left + right) / 2, (top + bottom) / 2] : null;
}

describe(`Form1 drawn in ${browserName}`, () => {
  let session;
  let form;
  let looks;
  before(async () => {
    ({session, form} = await launchWithForm());
    looks = new Map(await form.page.evaluate(drawnLooks));
  });
  after(async () => session.close());

  it('loads from disk and from a server, asking for nothing but the page', async () => {
    const server = await serve(pagePath);
    try {
      const served = `http://127.0.0.1:${server.address().port}/varnok.html`;
      for (const url of [pageUrl, served]) {
        const page = await FormPage.open(session.browser, url);
        assert.equal(await page.page.title(), description.title);
        // Firefox reports no request for a file.
        assert.deepEqual(
          page.requests.filter((r) => r !== url && !r.startsWith('data:')),
          [],
        );
        assert.deepEqual(page.errors, []);
        await page.close();
      }
    } finally {
      server.close();
    }
  });

  it('draws every control at its place from the description', async () => {
    const client = await form.page.$eval('main', (main) => {
      const box = main.getBoundingClientRect();
      return [box.left, box.top, box.width, box.height, main.id];
    });
    assert.deepEqual(client, [0, 0, ...description.client, description.form]);
    const drawn = new Map(await form.page.evaluate(drawnPlaces));
    assert.equal(drawn.size, controls.length);
    for (const control of controls) {
      assert.deepEqual(drawn.get(control.name), control.place, control.name);
    }
  });

  it('draws the hills under the controls, cut off at the client area', async () => {
    const picture = await form.page.$eval('main > svg', (svg) => {
      const box = svg.getBoundingClientRect();
      return {
        place: [box.left, box.top, box.width, box.height],
        ridges: svg.querySelectorAll('polygon').length,
        first: svg === svg.parentNode.firstElementChild,
      };
    });
    const {width, height, ridges} = description.picture;
    assert.deepEqual(picture, {place: [0, 0, width, height], ridges, first: true});
    // Clipped, so that no browser can scroll it (page_run.test.mjs).
    assert.equal(await form.page.$eval('main', (m) => getComputedStyle(m).overflow), 'clip');
  });

  // The description's default values of the system colours, the same in every engine; the
  // button's edge is the browser's own.
  it('draws each control in the colours and border of its plan', () => {
    for (const c of controls.filter((c) => c.kind !== 'optionButton')) {
      const look = looks.get(c.name);
      const edged = c.border !== 'none' || c.kind === 'line';
      if (c.kind !== 'commandButton') {
        const border = edged ? [`${c.borderPixels}px`, cssRgb(c.line.rgb)] : ['0px'];
        assert.deepEqual(look.border.slice(0, border.length), border, `${c.name} border`);
      }
      if (c.kind === 'line') {
        continue;
      }
      const fill = c.background === 'picture' ? 'rgba(0, 0, 0, 0)' : cssRgb(c.fill.rgb);
      assert.equal(look.fill, fill, `${c.name} fill`);
      assert.equal(look.colour, cssRgb(c.textColour.rgb), `${c.name} text`);
      const align = {left: 'left', centre: 'center', right: 'right'}[c.align];
      assert.equal(look.align, align, `${c.name} alignment`);
    }
    assert.ok(
      controls.some((c) => c.fill.rgb.join() === '240,240,240' && c.background !== 'picture'),
    );
  });

  it('sets each caption where its plan says, across and from top to bottom', () => {
    for (const c of controls.filter((c) => c.kind === 'label')) {
      const [left, top, right, bottom] = looks.get(c.name).text;
      const [frameLeft, frameTop, frameWidth, frameHeight] = c.frame;
      const across = {
        left: left - frameLeft,
        centre: (left + right) / 2 - (frameLeft + frameWidth / 2),
        right: frameLeft + frameWidth - right,
      }[c.align];
      const down = {top: top - frameTop, centre: (top + bottom) / 2 - (frameTop + frameHeight / 2)}[
        c.verticalAlign
      ];
      // A caption is placed in whole pixels, at most half a pixel from where it is centred.
      assert.ok(Math.abs(across) <= 0.5, `${c.name} ${c.align}: ${across}`);
      assert.ok(Math.abs(down) <= 0.5, `${c.name} ${c.verticalAlign}: ${down}`);
    }
    assert.ok(controls.some((c) => c.verticalAlign === 'top'));
  });

  // WebKit draws a glyph where it falls between pixels: the KaiTi face's "mm" at 10.5 pt, centred
  // half a pixel in, came out as two grey blocks (page/snap.js). The most strokes one row of the
  // screenshot crosses in the caption: "mm" has six, blocks two.
  it('draws the small unit captions as letters, every stroke apart', async () => {
    const file = path.join(os.tmpdir(), `varnok-strokes-${process.pid}.png`);
    await form.page.screenshot({path: file});
    const shot = readPng(fs.readFileSync(file));
    fs.rmSync(file);
    const units = controls.filter((c) => c.kind === 'label' && c.caption === 'mm');
    assert.ok(units.length > 0);
    for (const c of units) {
      const [left, top, right, bottom] = looks.get(c.name).text.map(Math.round);
      let strokes = 0;
      for (let y = top; y < bottom; y += 1) {
        strokes = Math.max(strokes, darkRuns(shot, y, left - 1, right + 1));
      }
      assert.equal(strokes, 6, `${c.name}: ${strokes} strokes`);
    }
  });

  it('lays each control over those it overlaps in the stacking order', async () => {
    const pairs = [];
    for (const [i, upper] of controls.entries()) {
      for (const lower of controls.slice(i + 1)) {
        const point = overlap(upper.place, lower.place);
        if (point) {
          const expected = upper.stacking < lower.stacking ? upper : lower;
          pairs.push({names: `${upper.name} and ${lower.name}`, point, expected: expected.name});
        }
      }
    }
    const drawn = await form.page.evaluate(
      topmostAt,
      pairs.map((pair) => pair.point),
    );
    assert.deepEqual(
      drawn,
      pairs.map((pair) => pair.expected),
      pairs.map((pair) => pair.names).join(', '),
    );
    assert.ok(pairs.some((pair) => pair.names === 'Text1 and Label11'));
  });

  it("draws the captions in the face the browser has, the text boxes in the system's message font", async () => {
    // A family name with blanks comes quoted from Chromium, Firefox and WebKit up to 2.50, bare
    // from WebKit 2.54 (Debian 13).
    const unquoted = (family) => family.replace(/^"(.*)"$/, '$1');
    for (const c of controls.filter((c) => c.kind !== 'line' && c.kind !== 'optionButton')) {
      const family = looks.get(c.name).family;
      assert.equal(
        unquoted(family) === installedFace,
        c.font.typeface === 'chinese',
        `${c.name}: ${family}`,
      );
    }
    if (browserName === 'chromium') {
      // Only Chromium's DevTools protocol tells the face a text was drawn in.
      const session = await form.page.createCDPSession();
      await session.send('DOM.enable');
      await session.send('CSS.enable');
      const {root} = await session.send('DOM.getDocument');
      for (const c of controls.filter((c) => c.kind === 'label' || c.kind === 'commandButton')) {
        const selector = `#${c.name}`;
        const {nodeId} = await session.send('DOM.querySelector', {nodeId: root.nodeId, selector});
        const {fonts} = await session.send('CSS.getPlatformFontsForNode', {nodeId});
        assert.deepEqual(
          fonts.map((f) => f.familyName),
          [installedFace],
          c.name,
        );
      }
      await session.detach();
    }
  });

  it('limits the length of no text box', () => {
    for (const c of controls.filter((c) => c.kind === 'textBox')) {
      assert.equal(looks.get(c.name).maxLength, -1, c.name);
    }
  });

  it('moves nothing when zoomed or resized', async () => {
    const before = await form.page.evaluate(drawnPlaces);
    const viewports = [
      {width: 1200, height: 900, deviceScaleFactor: 2},
      {width: 300, height: 200, deviceScaleFactor: 1.5},
      {width: 640, height: 560},
    ];
    // WebDriver emulates no device scale factor: WebKit is only resized.
    const emulated =
      browserName === 'webkit' ? viewports.map(({width, height}) => ({width, height})) : viewports;
    for (const viewport of emulated) {
      await form.page.setViewport(viewport);
      assert.deepEqual(await form.page.evaluate(drawnPlaces), before, JSON.stringify(viewport));
      assert.equal(
        await form.page.evaluate(() => devicePixelRatio),
        viewport.deviceScaleFactor ?? 1,
      );
    }
  });
});
