// The page's cost in headless Chromium: from navigation to a page that can run a calculation,
// against a bare page with one label, loaded in turn, in two ways. Cold, as a user first opens it:
// each load in a new tab of a new browser context, whose memory cache and code cache are empty, so
// nothing of an earlier load serves it. Warm: one tab of each page loaded again and again, as the
// earlier version of this benchmark did. Then one complete run in the page, from the click to the
// six results, and the page's size gzipped. "Can run a calculation" is the page's own mark
// varnok-ready: the WebAssembly instantiated, Form1's captions fitted, the button's handler in
// place; the bare page sets the same mark once its label is parsed. For information, not the
// yardstick: the bare page with its label in the page's KaiTi face and size (the part of the
// difference that is the face itself), and each page's first paint in the cold loads. OTHER_HTML,
// where given, is another build of the page (an earlier one, say), loaded in the same turns.
//   node load.mjs VARNOK_HTML BARE_HTML [LOADS [OTHER_HTML]]   (bench/web/run)
import fs from 'node:fs';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import zlib from 'node:zlib';
import {launch} from './browsers.mjs';

const [page, bare, loadsArgument, other] = process.argv.slice(2);
const loads = Number(loadsArgument ?? 15);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ready = () => document.documentElement.dataset.state === 'ready';

// The mark and the first paint, in ms from the navigation; the paint may come after the mark.
async function loadTime(tab, url) {
  await tab.goto(url);
  await tab.waitForFunction(ready);
  return tab.evaluate(async () => {
    const paint = () => performance.getEntriesByName('first-paint')[0]?.startTime;
    for (let wait = 0; paint() === undefined && wait < 50; wait++) {
      await new Promise((later) => setTimeout(later, 10));
    }
    return {ready: performance.getEntriesByName('varnok-ready')[0].startTime, paint: paint()};
  });
}

// A load in a new tab of a new browser context, closed after it.
async function coldLoad(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    return await loadTime(await context.newPage(), url);
  } finally {
    await context.close();
  }
}

// bare.html with its label in the font the page gives the same caption, beside it.
async function kaiTiBare(browser) {
  const tab = await browser.newPage();
  await tab.goto(pathToFileURL(page).href);
  await tab.waitForFunction(ready);
  const html = fs.readFileSync(bare, 'utf8');
  const caption = html.match(/<div>(.*)<\/div>/)[1];
  const font = await tab.evaluate((caption) => {
    const labels = document.querySelectorAll('[data-kind="label"]');
    const label = [...labels].find((l) => l.textContent === caption);
    return getComputedStyle(label).font;
  }, caption);
  await tab.close();
  const file = path.join(path.dirname(bare), 'bare-kaiti.html');
  fs.writeFileSync(file, html.replace('<div>', `<div style='font: ${font}'>`));
  return file;
}

// The worked example in the fields, then batches of clicks, each run synchronous in its click;
// a batch is timed as a whole, since a page's clock may be as coarse as 0.1 ms.
async function runTime(browser, batches, runs) {
  const tab = await browser.newPage();
  await tab.goto(pathToFileURL(page).href);
  await tab.waitForFunction(ready);
  return tab.evaluate(
    (batches, runs) => {
      const worked = {
        Text1: '10',
        Text2: '0.3',
        Text6: '0',
        Text4: '10',
        Text9: '1000',
        Text5: '100',
        Text10: '1000',
      };
      for (const [name, text] of Object.entries(worked)) {
        document.getElementById(name).value = text;
      }
      const button = document.getElementById('Command1');
      const times = [];
      for (let batch = 0; batch < batches; batch++) {
        const start = performance.now();
        for (let run = 0; run < runs; run++) {
          button.click();
        }
        times.push((performance.now() - start) / runs);
      }
      return {times, results: document.getElementById('Text15').value};
    },
    batches,
    runs,
  );
}

// Each page LOADS times, the pages in turn: cold, each load in a new context, or warm, all in one
// tab, loaded again and again (its first load of each not counted).
async function timedLoads(browser, urls, cold) {
  const tab = cold ? undefined : await browser.newPage();
  for (const url of cold ? [] : Object.values(urls)) {
    await loadTime(tab, url);
  }
  const times = Object.fromEntries(Object.keys(urls).map((name) => [name, []]));
  for (let load = 0; load < loads; load++) {
    for (const [name, url] of Object.entries(urls)) {
      times[name].push(cold ? await coldLoad(browser, url) : await loadTime(tab, url));
    }
  }
  await tab?.close();
  return times;
}

function report(title, times) {
  const figures = (values) => values.map((t) => t.toFixed(0)).join(' ');
  const of = (name, key = 'ready') => times[name].map((time) => time[key]);
  const bareMedian = median(of('bare'));
  console.log(`${title}, ${loads} loads of each in turn, ms from the navigation to varnok-ready:`);
  const names = {page: 'varnok.html', bare: 'bare page', kaiTi: 'bare page in KaiTi'};
  if (times.other) {
    names.other = `other page (${other})`;
  }
  for (const [name, label] of Object.entries(names)) {
    const ready = median(of(name));
    const paints = of(name, 'paint').filter((paint) => paint !== undefined);
    const paint = paints.length ? `, first paint ${median(paints).toFixed(1)}` : '';
    console.log(
      `  ${label.padEnd(20)} median ${ready.toFixed(1).padStart(5)}${paint}, ratio to the bare ` +
        `page ${(ready / bareMedian).toFixed(2)} (${figures(of(name))})`,
    );
  }
  return median(of('page')) / bareMedian;
}

const session = await launch('chromium');
try {
  const {browser} = session;
  const urls = {
    page: pathToFileURL(page).href,
    bare: pathToFileURL(bare).href,
    kaiTi: pathToFileURL(await kaiTiBare(browser)).href,
  };
  if (other) {
    urls.other = pathToFileURL(other).href;
  }
  await coldLoad(browser, urls.page); // the browser's own first start, not counted
  console.log(`in ${await browser.version()}`);
  const cold = report('cold, each load in a new tab', await timedLoads(browser, urls, true));
  const warm = report('warm, one tab loaded again', await timedLoads(browser, urls, false));
  console.log(`ratios: cold ${cold.toFixed(2)} (goal 1.5), warm ${warm.toFixed(2)} (goal 1.3)`);
  const run = await runTime(browser, 21, 100);
  console.log(
    `one complete run (click to the six results, Text15 ${run.results}): ` +
      `${(median(run.times) * 1000).toFixed(1)} µs, median of ${run.times.length} batches of 100`,
  );
  const gzipped = zlib.gzipSync(fs.readFileSync(page), {level: 9}).length;
  console.log(
    `varnok.html: ${fs.statSync(page).size} bytes, ${gzipped} gzipped (gzip -9; goal 70 KB)`,
  );
} finally {
  await session.close();
}
