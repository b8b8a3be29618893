// The page's cost in headless Chromium: from navigation to a page that can run a calculation,
// against a bare page with one label, loaded alternately; one complete run in the page, from the
// click to the six results; the page's size gzipped. "Can run a calculation" is the page's own
// mark varnok-ready: the WebAssembly instantiated, Form1 built and its captions fitted, the
// button's handler in place; the bare page sets the same mark once its label is parsed. For
// information, not the yardstick: the bare page with its label in the page's KaiTi face and size,
// the part of the difference that is the face itself. OTHER_HTML, where given, is another build of
// the page (an earlier one, say), loaded in the same turns, so that the two compare in one run.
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

async function loadTime(tab, url) {
  await tab.goto(url);
  await tab.waitForFunction(() => document.documentElement.dataset.state === 'ready');
  return tab.evaluate(() => performance.getEntriesByName('varnok-ready')[0].startTime);
}

// bare.html with its label in the font the page gives the same caption, beside it.
async function kaiTiBare(tab) {
  await tab.goto(pathToFileURL(page).href);
  await tab.waitForFunction(() => document.documentElement.dataset.state === 'ready');
  const html = fs.readFileSync(bare, 'utf8');
  const caption = html.match(/<div>(.*)<\/div>/)[1];
  const font = await tab.evaluate((caption) => {
    const labels = document.querySelectorAll('[data-kind="label"]');
    const label = [...labels].find((l) => l.textContent === caption);
    return getComputedStyle(label).font;
  }, caption);
  const file = path.join(path.dirname(bare), 'bare-kaiti.html');
  fs.writeFileSync(file, html.replace('<div>', `<div style='font: ${font}'>`));
  return file;
}

// The worked example in the fields, then batches of clicks, each run synchronous in its click;
// a batch is timed as a whole, since a page's clock may be as coarse as 0.1 ms.
async function runTime(tab, batches, runs) {
  await tab.goto(pathToFileURL(page).href);
  await tab.waitForFunction(() => document.documentElement.dataset.state === 'ready');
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

const session = await launch('chromium');
try {
  const tab = await session.browser.newPage();
  const urls = {
    page: pathToFileURL(page).href,
    bare: pathToFileURL(bare).href,
    kaiTi: pathToFileURL(await kaiTiBare(tab)).href,
  };
  const times = {page: [], bare: [], kaiTi: []};
  if (other) {
    urls.other = pathToFileURL(other).href;
    times.other = [];
  }
  await loadTime(tab, urls.page); // the browser's own first start, not counted
  for (let load = 0; load < loads; load++) {
    for (const name of Object.keys(times)) {
      times[name].push(await loadTime(tab, urls[name]));
    }
  }
  const run = await runTime(tab, 21, 100);
  const gzipped = zlib.gzipSync(fs.readFileSync(page), {level: 9}).length;
  const [pageMedian, bareMedian, kaiTiMedian] = [times.page, times.bare, times.kaiTi].map(median);
  const figures = (values) => values.map((t) => t.toFixed(0)).join(' ');
  console.log(`loads: ${loads} of each, in turn, in ${await session.browser.version()}`);
  console.log(`page ready: median ${pageMedian.toFixed(1)} ms (${figures(times.page)})`);
  console.log(`bare page:  median ${bareMedian.toFixed(1)} ms (${figures(times.bare)})`);
  console.log(`ratio: ${(pageMedian / bareMedian).toFixed(2)}`);
  console.log(
    `for information, the bare page with its label in the page's KaiTi: median ` +
      `${kaiTiMedian.toFixed(1)} ms (${figures(times.kaiTi)}), ratio to it ` +
      `${(pageMedian / kaiTiMedian).toFixed(2)}`,
  );
  if (other) {
    const otherMedian = median(times.other);
    console.log(
      `the other page ${other}: median ${otherMedian.toFixed(1)} ms ` +
        `(${figures(times.other)}), ratio to the bare page ${(otherMedian / bareMedian).toFixed(2)}, ` +
        `${fs.statSync(other).size} bytes`,
    );
  }
  console.log(
    `one complete run (click to the six results, Text15 ${run.results}): ` +
      `${(median(run.times) * 1000).toFixed(1)} µs, median of ${run.times.length} batches of 100`,
  );
  console.log(`varnok.html: ${fs.statSync(page).size} bytes, ${gzipped} gzipped (gzip -9)`);
} finally {
  await session.close();
}
