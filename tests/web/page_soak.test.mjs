// Runs through the page, in Chromium and in WebKitGTK: every exit of the shared table and completed
// runs in the four categories in turn (the soak's own cases), each clicked with the mouse and each
// message dismissed with Enter; the inputs are set directly, not typed: the other tests type.
// Chromium's DevTools protocol counts the page's elements, listeners and script heap: 2,000 runs.
// WebDriver measures no memory, so in WebKitGTK the page counts its own elements, over 200 runs
// (each costs WebDriver's round trips, a quarter of a second: 500 runs took 141 s). What the
// WebAssembly heap does over many runs is the soak's under node (soak_memory_tests).
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';
import {browserName, cases} from './cases.mjs';
import {launchWithForm} from './form_page.mjs';

const webkit = browserName === 'webkit';
const runs = webkit ? 200 : 2000;
const warmUp = webkit ? 50 : 200;

// What the page holds: Chromium's own counts, or the page's elements as it counts them.
async function metrics(page, client) {
  if (!client) {
    return {elements: await page.evaluate(() => document.getElementsByTagName('*').length)};
  }
  await client.send('HeapProfiler.collectGarbage');
  const {metrics: all} = await client.send('Performance.getMetrics');
  const byName = Object.fromEntries(all.map(({name, value}) => [name, value]));
  return {
    elements: byName.Nodes,
    listeners: byName.JSEventListeners,
    heap: byName.JSHeapUsedSize,
  };
}

describe(`${runs} runs through the page in ${browserName}`, () => {
  let session;
  let form;
  before(async () => {
    ({session, form} = await launchWithForm());
  });
  after(async () => session.close());

  it("shows every run's results or message, and its page does not grow", async () => {
    const client = webkit ? null : await form.page.createCDPSession();
    await client?.send('Performance.enable');
    let settled;
    for (let run = 0; run < runs; run++) {
      const soakCase = cases.soak[run % cases.soak.length];
      await form.page.evaluate((inputs) => {
        for (const [name, text] of inputs) {
          document.getElementById(name).value = text;
        }
      }, soakCase.inputs);
      await form.clickAt(soakCase.option);
      await form.clickAt('Command1');
      const message = await form.message();
      assert.equal(message?.text ?? '', soakCase.message, `run ${run}`);
      if (message) {
        await form.dismiss('Enter');
      }
      assert.deepEqual(
        await form.page.evaluate(
          (names) => names.map((name) => document.getElementById(name).value),
          cases.resultFields,
        ),
        soakCase.results,
        `run ${run}`,
      );
      if (run + 1 === warmUp) {
        settled = await metrics(form.page, client);
      }
    }
    const end = await metrics(form.page, client);
    assert.equal(end.elements, settled.elements, 'elements');
    if (client) {
      assert.equal(end.listeners, settled.listeners, 'event listeners');
      assert.ok(
        end.heap - settled.heap < 1024 * 1024,
        `script heap grew by ${end.heap - settled.heap} bytes`,
      );
      await client.detach();
    }
    assert.deepEqual(form.errors, []);
  });
});
