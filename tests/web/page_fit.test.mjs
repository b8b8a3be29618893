// Each caption fitted at the resolution the page is drawn at, and again when it changes (device
// scale factors 1, 1.25, 1.5 and 2, as 96, 120, 144 and 192 dpi): what the browser laid out
// stays inside its label's frame, and each size is the one the description's exhaustive search
// (the kept fittingHalfPoints, caption_walk.cpp) finds over the browser's own layout of the
// caption in its label at every half point.
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import {after, before, describe, it} from 'node:test';
import {browserName, description} from './cases.mjs';
import {launchWithForm} from './form_page.mjs';

const createCaptionWalk = createRequire(import.meta.url)(process.env.VARNOK_CAPTION_WALK);
const labels = description.controls.filter((c) => c.kind === 'label');
const smallestHalfPoints = 12;
const scales = [1, 1.25, 1.5, 2];
// Firefox lays out in sixtieths of a pixel and reports boxes in single precision: a caption set
// flush with its frame's edge may end a hundred-thousandth of a pixel beyond it.
const noise = 0.001;

// In the page: each label's caption as laid out, its frame as drawn (the label less its border),
// the size it is set in, and which sizes from its own down to 6 pt fit the plan's frame.
function drawnCaptions({labels, smallest}) {
  const textBox = (label) => {
    const range = document.createRange();
    range.selectNodeContents(label);
    return range.getBoundingClientRect();
  };
  return labels.map((c) => {
    const label = document.getElementById(c.name);
    const outer = label.getBoundingClientRect();
    const style = getComputedStyle(label);
    const [top, right, bottom, left] = ['Top', 'Right', 'Bottom', 'Left'].map((side) =>
      parseFloat(style[`border${side}Width`]),
    );
    const caption = textBox(label);
    const applied = label.style.fontSize;
    let fits = 0;
    for (let halfPoints = c.font.halfPoints; halfPoints >= smallest; halfPoints--) {
      label.style.fontSize = `${halfPoints / 2}pt`;
      const box = textBox(label);
      if (box.width <= c.frame[2] && box.height <= c.frame[3]) {
        fits |= 1 << (halfPoints - smallest);
      }
    }
    label.style.fontSize = applied;
    return {
      name: c.name,
      points: parseFloat(applied),
      caption: [caption.left, caption.top, caption.right, caption.bottom],
      frame: [outer.left + left, outer.top + top, outer.right - right, outer.bottom - bottom],
      fits,
    };
  });
}

describe(`the captions fitted at each resolution in ${browserName}`, () => {
  let session;
  let form;
  let walk;
  before(async () => {
    ({session, form} = await launchWithForm());
    walk = await createCaptionWalk();
  });
  after(async () => session.close());

  for (const scale of scales) {
    it(`at a device scale factor of ${scale}`, async () => {
      // Chromium's emulation tells the page of a new scale only where none was set before it.
      await form.page.setViewport(null);
      await form.page.setViewport({width: 640, height: 560, deviceScaleFactor: scale});
      // The page's own record of the fit at this resolution, after the one it started with.
      const fitted = await form.page.waitForFunction(
        (scale) =>
          performance
            .getEntriesByName('varnok-fitted')
            .findLast((fit) => fit.detail.resolution === scale)?.detail,
        {},
        scale,
      );
      const {measurements, layouts} = await fitted.jsonValue();
      const drawn = await form.page.evaluate(drawnCaptions, {labels, smallest: smallestHalfPoints});
      let walked = 0;
      for (const [i, caption] of drawn.entries()) {
        const [left, top, right, bottom] = caption.caption;
        const [frameLeft, frameTop, frameRight, frameBottom] = caption.frame;
        const inside =
          left >= frameLeft - noise &&
          top >= frameTop - noise &&
          right <= frameRight + noise &&
          bottom <= frameBottom + noise;
        assert.ok(
          inside || caption.points === smallestHalfPoints / 2,
          `${caption.name} at ${caption.points} pt: ${caption.caption} outside ${caption.frame}`,
        );
        const expected = walk._varnok_walked_half_points(labels[i].font.halfPoints, caption.fits);
        walked += walk._varnok_walked_sizes();
        assert.equal(caption.points * 2, expected, `${caption.name} at ${caption.points} pt`);
      }
      assert.ok(
        drawn.some((c) => c.points * 2 < labels.find((l) => l.name === c.name).font.halfPoints),
      );
      console.log(
        `${browserName} at ${scale}: the plan measured ${measurements} captions in ${layouts} ` +
          `layouts; the exhaustive search ${walked}`,
      );
    });
  }
});
