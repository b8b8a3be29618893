// Where the page's load time goes, from Chromium's own trace of its main thread: the phases from
// navigation to the page's mark varnok-ready, each as the median of LOADS traced loads, in time on
// the clock and in the thread's own processor time (which leaves out the time the thread waited for
// a processor: compare phases by it on a busy machine). The bare page (load.mjs), traced in turn,
// gives the browser's own part; OTHER_HTML, another build of the page, traced in turn too, its
// whole load. Tracing slows a load; the page is not changed for it.
//   node breakdown.mjs PAGE_HTML BARE_HTML [LOADS [OTHER_HTML]]   (bench/web/run)
import {pathToFileURL} from 'node:url';
import {launch} from './browsers.mjs';

const [page, bare, loadsArgument, other] = process.argv.slice(2);
const loads = Number(loadsArgument ?? 9);
const categories = ['devtools.timeline', 'v8.wasm', 'blink', 'blink.user_timing', 'loading'];
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// A moment on both clocks, in µs: an event's start, or its end.
const at = (event, end = false) => ({
  wall: event.ts + (end ? event.dur : 0),
  thread: event.tts + (end ? event.tdur : 0),
});

// From the navigation to the mark on the main thread: the page's clock starts at its navigation,
// the thread's at the navigation's commit; the mark has no thread time, so the end of the last
// work done before it stands in.
function loadSpan(events, url) {
  const ready = events.find((event) => event.name === 'varnok-ready');
  const main = events.filter(
    (event) =>
      event.pid === ready.pid &&
      event.tid === ready.tid &&
      event.ph === 'X' &&
      event.ts <= ready.ts,
  );
  const navigation = events.find(
    (event) => event.name === 'navigationStart' && event.args.data?.documentLoaderURL === url,
  );
  const commit = main.find(
    (event) => event.name === 'DocumentLoader::CommitNavigation' && event.ts >= navigation.ts,
  );
  const done = main.filter((event) => event.tts !== undefined && event.ts + event.dur <= ready.ts);
  return {
    main,
    start: {wall: navigation.ts, thread: commit.tts},
    end: {wall: ready.ts, thread: Math.max(...done.map((event) => at(event, true).thread))},
  };
}

// The phases' boundaries, in the order in which they happen on the main thread: the browser reads
// the page, Form1's markup in it; the last script the page runs is its own, the module's loader in
// it, which decodes and compiles the module, instantiates it, asks the browser for the face and has
// the captions measured, a layout a round; the first layout is forced by the first round (and lays
// out Form1 too where Form1 is shown by then).
function phases(events, url) {
  const {main, start, end} = loadSpan(events, url);
  const first = (name, after = 0) => main.find((event) => event.name === name && event.ts >= after);
  const pageScript = main.filter((event) => event.name === 'EvaluateScript').at(-1);
  const compile = first('wasm.SyncCompile', pageScript.ts);
  const firstLayout = first('Document::UpdateStyleAndLayout', compile.ts);
  // A forced update that finds nothing to do is traced too; these laid something out.
  const laidOut = main.filter(
    (event) => event.name === 'Layout' && event.ts > firstLayout.ts + firstLayout.dur,
  ).length;
  return [
    ['navigation to the page script (browser, markup)', start, at(pageScript)],
    ['page script to compile (wasm bytes decoded)', at(pageScript), at(compile)],
    ['wasm compile', at(compile), at(compile, true)],
    ['instantiate, the face found', at(compile, true), at(firstLayout)],
    ['first layout (captions at own size)', at(firstLayout), at(firstLayout, true)],
    [`the rest: smaller sizes, Form1, focus (${laidOut} layouts)`, at(firstLayout, true), end],
    ['navigation to varnok-ready', start, end],
  ].map(([name, from, to]) => [
    name,
    (to.wall - from.wall) / 1000,
    (to.thread - from.thread) / 1000,
  ]);
}

async function traced(tab, url, summary) {
  await tab.goto('about:blank');
  await tab.tracing.start({categories});
  await tab.goto(url);
  await tab.waitForFunction(() => document.documentElement.dataset.state === 'ready');
  const trace = JSON.parse(Buffer.from(await tab.tracing.stop()).toString());
  return summary(trace.traceEvents, url);
}

// A page's whole load, from navigation to its mark.
const total = (name) => (events, url) => {
  const {start, end} = loadSpan(events, url);
  return [[name, (end.wall - start.wall) / 1000, (end.thread - start.thread) / 1000]];
};

const session = await launch('chromium');
try {
  const tab = await session.browser.newPage();
  const [url, bareUrl] = [page, bare].map((file) => pathToFileURL(file).href);
  await tab.goto(url); // the browser's own first start, not counted
  const runs = [];
  for (let load = 0; load < loads; load++) {
    const run = [
      ...(await traced(tab, url, phases)),
      ...(await traced(tab, bareUrl, total('bare page: navigation to its mark'))),
    ];
    if (other) {
      run.push(...(await traced(tab, pathToFileURL(other).href, total('the other page: whole'))));
    }
    runs.push(run);
  }
  console.log(
    `where the time goes: median of ${loads} traced loads, ms on the clock / on the ` +
      "main thread's processor",
  );
  runs[0].forEach(([name], index) => {
    const wall = median(runs.map((run) => run[index][1]));
    const thread = median(runs.map((run) => run[index][2]));
    console.log(
      `  ${name.padEnd(52)} ${wall.toFixed(1).padStart(5)} / ${thread.toFixed(1).padStart(5)}`,
    );
  });
} finally {
  await session.close();
}
