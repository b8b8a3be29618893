// Where the page's cold load goes, from Chromium's own trace: each load in a new tab of a new
// browser context (nothing cached, as load.mjs's cold loads), the phases from the navigation to the
// page's first paint, each the median of LOADS traced loads, in time on the clock and in the main
// thread's own processor time (which leaves out the time the thread waited for a processor: compare
// phases by it on a busy machine). The phases' boundaries are the page's own marks (page/main.js)
// and the browser's; beside them, what the main thread spent on some kinds of work up to the first
// paint, wherever it fell. The bare page (load.mjs), traced in turn, gives the browser's own part;
// OTHER_HTML, another build of the page, traced in turn too, its whole load. Tracing slows a load.
//   node breakdown.mjs PAGE_HTML BARE_HTML [LOADS [OTHER_HTML]]   (bench/web/run)
import {pathToFileURL} from 'node:url';
import {launch} from './browsers.mjs';

const [page, bare, loadsArgument, other] = process.argv.slice(2);
const loads = Number(loadsArgument ?? 9);
const categories = [
  'devtools.timeline',
  'v8',
  'v8.wasm',
  'blink',
  'blink.user_timing',
  'loading',
  'fonts',
];
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The main thread's events and its two clocks: wall(ts) in µs since the navigation, thread(ts) its
// processor time up to that moment (a mark has none of its own: the work done before it counts).
function mainThread(events, url) {
  const navigation = events.find(
    (event) => event.name === 'navigationStart' && event.args.data?.documentLoaderURL === url,
  );
  const ready = events.find((event) => event.name === 'varnok-ready');
  const main = events.filter(
    (event) => event.pid === ready.pid && event.tid === ready.tid && event.ts >= navigation.ts,
  );
  const timed = main.filter((event) => event.ph === 'X' && event.tts !== undefined);
  const commit = timed.find((event) => event.name === 'DocumentLoader::CommitNavigation');
  const thread = (ts) => {
    let spent = commit.tts;
    for (const event of timed) {
      if (event.ts <= ts) {
        spent = Math.max(spent, event.tts + Math.min(event.tdur, ts - event.ts));
      }
    }
    return spent - commit.tts;
  };
  return {main, timed, start: navigation.ts, thread};
}

// The moments, in the order in which the page passes them: its script, its marks; then its first
// paint, which may come before its mark varnok-ready (Form1 is drawn while the module compiles).
function moments(events, url) {
  const {main, start} = mainThread(events, url);
  const mark = (name) => main.find((event) => event.name === name)?.ts;
  const script = main.filter((event) => event.name === 'EvaluateScript').at(-1);
  return [
    ['navigation', start],
    ["the page's script (the page read, its markup parsed)", script?.ts],
    ["the module's bytes decoded", mark('varnok-decoded')],
    ['the module compiled and instantiated', mark('varnok-instantiated')],
    ['the face found', mark('varnok-face')],
    ['the captions fitted (the plan made, its layouts)', mark('varnok-fitted')],
    ['varnok-ready', mark('varnok-ready')],
    ['first paint', events.find((event) => event.name === 'firstPaint' && event.ts > start)?.ts],
  ];
}

// Sums over the main thread (and, for compilation, every thread of the page's process) up to a
// moment: [name, wall µs, thread µs].
function kinds(events, url, until) {
  const {timed} = mainThread(events, url);
  const before = timed.filter((event) => event.ts < until);
  const sum = (name, list) => [
    `${name} (${list.length})`,
    list.reduce((total, event) => total + event.dur, 0),
    list.reduce((total, event) => total + event.tdur, 0),
  ];
  const named = (...names) => before.filter((event) => names.includes(event.name));
  // Forced: laid out within a script's or the parser's call for it, not in a frame of its own.
  const forcing = named('Document::UpdateStyleAndLayout');
  const forced = (list) =>
    list.filter((event) =>
      forcing.some((call) => call.ts <= event.ts && event.ts < call.ts + call.dur),
    );
  const wasm = events.filter(
    (event) =>
      event.cat.includes('v8.wasm') &&
      event.ph === 'X' &&
      event.ts < until &&
      event.pid === before[0].pid &&
      /compil/i.test(event.name),
  );
  return [
    sum('HTML parsing, scripts excluded', named('ParseHTML')),
    sum('JS compiled', named('v8.compile')),
    sum('wasm compiled, every thread', wasm),
    sum('layouts forced before a frame', forced(named('Layout'))),
    sum('style recalculations forced', forced(named('UpdateLayoutTree'))),
    sum('layouts and style recalculations in all', named('Layout', 'UpdateLayoutTree')),
    sum('fonts looked up', named('FontCache::GetFontPlatformData')),
    sum('text shaped, within the layouts', named('InlineNode::ShapeTextIncludingFirstLine')),
    sum('paint', named('Paint')),
  ];
}

function phases(events, url) {
  const {thread} = mainThread(events, url);
  const all = moments(events, url);
  const [, paint] = all.pop();
  const found = all.filter(([, ts]) => ts !== undefined);
  const rows = found
    .slice(1)
    .map(([name, ts], at) => [
      `then to ${name}`,
      ts - found[at][1],
      thread(ts) - thread(found[at][1]),
    ]);
  const [, start] = found[0];
  const [, end] = found.at(-1);
  rows.push(['navigation to varnok-ready', end - start, thread(end) - thread(start)]);
  rows.push(['navigation to first paint', paint - start, thread(paint) - thread(start)]);
  const [[, parsingWall, parsingThread], ...others] = kinds(events, url, Math.max(paint, end));
  // ParseHTML holds the scripts it runs: the page's script is left out of it.
  const script = events.find((event) => event.name === 'EvaluateScript' && event.ts >= start);
  const parsing = [
    'HTML parsing, scripts excluded',
    parsingWall - (script?.dur ?? 0),
    parsingThread - (script?.tdur ?? 0),
  ];
  const heading = ['up to the later of the two, the main thread spent on', NaN, NaN];
  return [...rows, heading, parsing, ...others];
}

// A page's whole load, from navigation to its mark.
const total = (name) => (events, url) => {
  const {start, main, thread} = mainThread(events, url);
  const ready = main.find((event) => event.name === 'varnok-ready').ts;
  return [[name, ready - start, thread(ready) - thread(start)]];
};

async function traced(browser, url, summary) {
  const context = await browser.createBrowserContext();
  try {
    const tab = await context.newPage();
    await tab.tracing.start({categories});
    await tab.goto(url);
    await tab.waitForFunction(() => document.documentElement.dataset.state === 'ready');
    // The first paint may come after the mark.
    await tab.waitForFunction(() => performance.getEntriesByName('first-paint').length, {
      timeout: 5000,
    });
    const trace = JSON.parse(Buffer.from(await tab.tracing.stop()).toString());
    return summary(trace.traceEvents, url);
  } finally {
    await context.close();
  }
}

const session = await launch('chromium');
try {
  const {browser} = session;
  const [url, bareUrl] = [page, bare].map((file) => pathToFileURL(file).href);
  await traced(browser, url, () => []); // the browser's own first start, not counted
  const runs = [];
  for (let load = 0; load < loads; load++) {
    const run = [
      ...(await traced(browser, url, phases)),
      ...(await traced(browser, bareUrl, total('bare page: navigation to its mark'))),
    ];
    if (other) {
      run.push(...(await traced(browser, pathToFileURL(other).href, total('the other page'))));
    }
    runs.push(run);
  }
  console.log(
    `where a cold load goes (each in a new tab): median of ${loads} traced loads, ms on the ` +
      "clock / on the main thread's processor",
  );
  for (const [index, [name]] of runs[0].entries()) {
    const figure = (column) => {
      const values = runs.map((run) => run[index]?.[column]).filter((v) => v !== undefined);
      const value = median(values) / 1000;
      return Number.isNaN(value) ? '     ' : value.toFixed(1).padStart(5);
    };
    console.log(`  ${name.padEnd(64)} ${figure(1)} / ${figure(2)}`);
  }
} finally {
  await session.close();
}
