// The table of scenarios every window runs (tests/support/scenarios.hpp), through the page in one
// browser, each from a page just opened: the window at start, the completed runs, the keys (Tab
// and Shift+Tab round the stops, the arrows in the category group, Enter and Space on the button,
// Enter and Escape on the message) and every exit of the shared exit table. A scenario with a
// decimal comma runs in a browser whose language writes one (German).
import assert from 'node:assert/strict';
import {after, describe, it} from 'node:test';
import {launch} from './browsers.mjs';
import {browserName, cases, pageUrl} from './cases.mjs';
import {FormPage} from './form_page.mjs';
import {runScenario} from './scenario_runner.mjs';

const languages = {'.': undefined, ',': 'de-DE'};

describe(`the scenarios through the page in ${browserName}`, () => {
  const sessions = new Map();
  const session = async (separator) => {
    if (!sessions.has(separator)) {
      sessions.set(separator, await launch(browserName, {language: languages[separator]}));
    }
    return sessions.get(separator);
  };
  after(async () => {
    for (const opened of sessions.values()) {
      await opened.close();
    }
  });

  for (const scenario of cases.scenarios) {
    it(scenario.name, async () => {
      const {browser} = await session(scenario.separator);
      const form = await FormPage.open(browser, pageUrl);
      try {
        const differences = await runScenario(scenario, form);
        assert.deepEqual(differences, [], differences.join('\n'));
        assert.deepEqual(form.errors, []);
      } finally {
        await form.close();
      }
    });
  }
});
