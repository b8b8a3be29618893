// Debian's Chromium and Firefox ESR, headless, driven by puppeteer-core, which downloads no
// browser, and its WebKitGTK through WebDriver (webkit.mjs). Each test program launches a browser
// once and opens a page per test: a launch takes seconds, a page milliseconds.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {launchWebKit} from './webkit.mjs';

// language: the browser's preferred language, which decides navigator.language; profile: a new
// folder for the browser's own files; forcedColours: Firefox overrides every page's colours with
// the system's, as a high-contrast theme makes it (Chromium's are forced per page, through its
// DevTools protocol); scale: WebKitGTK's device pixels to a CSS pixel, which it takes for the whole
// browser at its launch (Chromium and Firefox take theirs per page).
const launchers = {
  chromium: ({language}, profile) =>
    puppeteer.launch({
      browser: 'chrome',
      executablePath: '/usr/bin/chromium',
      headless: true,
      userDataDir: profile,
      // Root may not use Chromium's sandbox; the resolver rule keeps it from looking up the hosts of
      // its own services, which this network does not reach.
      args: [
        '--no-sandbox',
        '--disable-gpu',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--disable-dev-shm-usage',
        '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1',
        ...(language ? [`--accept-lang=${language}`] : []),
      ],
    }),
  // Over WebDriver BiDi; no name lookups at all, file:// and 127.0.0.1 still load.
  firefox: ({language, forcedColours}, profile) =>
    puppeteer.launch({
      browser: 'firefox',
      executablePath: '/usr/bin/firefox-esr',
      headless: true,
      userDataDir: profile,
      extraPrefsFirefox: {
        'network.dns.disabled': true,
        ...(language ? {'intl.accept_languages': language} : {}),
        ...(forcedColours ? {'browser.display.document_color_use': 2} : {}),
      },
    }),
  // WebKitGTK over WebDriver, behind puppeteer's API (webkit.mjs); its language from LANG.
  webkit: (options) => launchWebKit(options),
};

export const browserNames = Object.keys(launchers);

export async function launch(name, options = {}) {
  const launcher = launchers[name];
  if (!launcher) {
    throw new Error(`no browser ${name}: one of ${browserNames.join(', ')}`);
  }
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `varnok-web-${name}-`));
  const browser = await launcher(options, profile);
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
}
