// Form1 in the browser as it is drawn: one file that loads from disk and from a server without a
// further request, every control at its place from the description, the looks, the KaiTi
// captions at the sizes the fitting policy chose, the hills, the names a screen reader says, and
// a zoom or a resize that moves nothing.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import {after, before, describe, it} from 'node:test';
import {launch} from './browsers.mjs';
import {browserName, description, pagePath, pageUrl} from './cases.mjs';
import {FormPage} from './form_page.mjs';

const labels = description.controls.filter((c) => c.kind === 'label');

// Each control's place in CSS pixels, as the page draws it, relative to the client area.
function drawnPlaces() {
  const client = document.querySelector('main').getBoundingClientRect();
  return [...document.querySelectorAll('main > [id]')].map((element) => {
    const box = element.getBoundingClientRect();
    return [element.id, [box.left - client.left, box.top - client.top, box.width, box.height]];
  });
}

function serve(file) {
  const server = http.createServer((request, response) => {
    response.writeHead(200, {'content-type': 'text/html; charset=utf-8'});
    response.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

describe(`Form1 drawn in ${browserName}`, () => {
  let session;
  let form;
  before(async () => {
    session = await launch(browserName);
    form = await FormPage.open(session.browser, pageUrl);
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
        assert.deepEqual(page.requests.filter((r) => r !== url && !r.startsWith('data:')), []);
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
    assert.equal(drawn.size, description.controls.length);
    for (const control of description.controls) {
      assert.deepEqual(drawn.get(control.name), control.place, control.name);
    }
  });

  it('draws the hills under the controls, cut off at the client area', async () => {
    const picture = await form.page.$eval('main > svg', (svg) => {
      const box = svg.getBoundingClientRect();
      return {place: [box.left, box.top, box.width, box.height],
        ridges: svg.querySelectorAll('polygon').length, first: svg === svg.parentNode.firstChild};
    });
    const {width, height, ridges} = description.picture;
    assert.deepEqual(picture, {place: [0, 0, width, height], ridges: ridges.length, first: true});
    assert.equal(await form.page.$eval('main', (m) => getComputedStyle(m).overflow), 'hidden');
  });

  it('gives each control its look', async () => {
    const looks = new Map(await form.page.evaluate(() => {
      const probe = document.createElement('div');
      probe.style.background = 'ButtonFace';
      document.body.append(probe);
      const grey = getComputedStyle(probe).backgroundColor;
      probe.remove();
      return [...document.querySelectorAll('main > [id]')].map((e) => {
        const style = getComputedStyle(e);
        return [e.id, {grey: style.backgroundColor === grey, clear: style.backgroundColor === 'rgba(0, 0, 0, 0)',
          border: style.borderTopWidth, align: style.textAlign, family: style.fontFamily,
          size: style.fontSize, weight: style.fontWeight, text: e.textContent}];
      });
    }));
    const faces = (look) => look.family.replaceAll('"', '').split(', ');
    const kaiTi = (look) => faces(look)[0] === description.faces[0] && faces(look).at(-1) === 'serif';
    for (const c of description.controls.filter((c) => c.kind !== 'line' && c.kind !== 'optionButton')) {
      const look = looks.get(c.name);
      assert.equal(look.grey, c.background === 'buttonFace', `${c.name} grey`);
      if (c.kind === 'label') {
        assert.equal(look.clear, c.background === 'picture', `${c.name} transparent`);
        assert.equal(look.border, c.bordered ? '1px' : '0px', `${c.name} border`);
        assert.equal(look.text, c.caption, c.name);
      }
      assert.equal(look.align, {left: 'left', centre: 'center', right: 'right'}[c.align], c.name);
      assert.equal(kaiTi(look), c.font !== null, `${c.name} KaiTi`);
    }
    assert.deepEqual([looks.get('Label9').size, looks.get('Label9').weight], ['24px', '700']);
    assert.equal(looks.get('Command1').text, '计  算');
    const lines = await form.page.$eval('#Label13', (label) => {
      const range = document.createRange();
      range.selectNodeContents(label.firstChild);
      return new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size;
    });
    assert.equal(lines, 2, 'Label13 on two lines');
  });

  it('sets each caption in its size, or the largest half point below it that fits', async () => {
    const sizes = await form.page.evaluate((labels) => labels.map((c) => {
      const label = document.getElementById(c.name);
      const fitsAt = (points) => {
        const measure = document.createElement('span');
        measure.className = c.wraps ? 'measure wraps' : 'measure';
        measure.textContent = c.caption;
        measure.style.fontSize = `${points}pt`;
        measure.style.width = c.wraps ? `${c.frame[0]}px` : '';
        label.append(measure);
        const box = measure.getBoundingClientRect();
        measure.remove();
        return box.width <= c.frame[0] && box.height <= c.frame[1];
      };
      const points = parseFloat(label.style.fontSize);
      return {name: c.name, points, fits: fitsAt(points), larger: fitsAt(points + 0.5)};
    }), labels);
    for (const [i, size] of sizes.entries()) {
      const own = labels[i].font.halfPoints / 2;
      assert.ok(size.fits || size.points === 6, `${size.name} is cut off at ${size.points} pt`);
      assert.ok(size.points === own || (size.points < own && !size.larger),
        `${size.name} at ${size.points} pt, made smaller than it needs`);
    }
    assert.ok(sizes.find((s) => s.name === 'Label8').points < 10.5);
  });

  it('draws the captions in the installed KaiTi face', {skip: browserName !== 'chromium' &&
      'only Chromium\'s DevTools protocol tells the face a text was drawn in'}, async () => {
    const session = await form.page.createCDPSession();
    await session.send('DOM.enable');
    await session.send('CSS.enable');
    const {root} = await session.send('DOM.getDocument');
    for (const c of [...labels, description.controls.find((c) => c.name === 'Command1')]) {
      const {nodeId} = await session.send('DOM.querySelector', {nodeId: root.nodeId, selector: `#${c.name}`});
      const {fonts} = await session.send('CSS.getPlatformFontsForNode', {nodeId});
      assert.deepEqual(fonts.map((f) => f.familyName), ['AR PL UKai CN'], c.name);
    }
    await session.detach();
  });

  it('names each field by its caption and each option by its category', async () => {
    const named = description.controls.filter((c) => c.spoken);
    assert.equal(named.filter((c) => c.kind === 'textBox').length, 14);
    assert.deepEqual(named.filter((c) => c.kind === 'optionButton').map((c) => c.spoken),
      ['A类', 'B类', 'C类', 'D类']);
    assert.equal(named.find((c) => c.name === 'Text3').spoken, '风荷载体型系数');
    for (const control of named) {
      const found = await form.control(control.name);
      assert.equal(await found.evaluate((e) => e.id), control.name, control.spoken);
    }
  });

  it('moves nothing when zoomed or resized', async () => {
    const before = await form.page.evaluate(drawnPlaces);
    for (const viewport of [{width: 1200, height: 900, deviceScaleFactor: 2},
      {width: 300, height: 200, deviceScaleFactor: 1.5}, {width: 640, height: 560}]) {
      await form.page.setViewport(viewport);
      assert.deepEqual(await form.page.evaluate(drawnPlaces), before, JSON.stringify(viewport));
      assert.equal(await form.page.evaluate(() => devicePixelRatio), viewport.deviceScaleFactor ?? 1);
    }
  });
});
