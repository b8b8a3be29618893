// The part of puppeteer's Browser and Page that the tests use, over a W3C WebDriver session of
// selenium-webdriver (webkit.mjs starts WebKitGTK's): a script before the page's own (the page
// opened from a copy with the script first in its head), the page's errors (collected by that
// script, as WebKitWebDriver gives no console), a tab's inner size, keys, clicks and taps of
// elements.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import {Key, Origin} from 'selenium-webdriver';

// Collects the page's errors for the tests, before any script of the page runs.
const errorHook = `(() => {
  const errors = (window.__varnokTestErrors = []);
  addEventListener('error', (e) => errors.push(String(e.error ?? e.message)));
  addEventListener('unhandledrejection', (e) => errors.push(String(e.reason)));
  const consoleError = console.error;
  console.error = (...args) => { errors.push(args.join(' ')); consoleError(...args); };
})();`;

// puppeteer's key names as WebDriver's.
const keys = {
  Tab: Key.TAB,
  Shift: Key.SHIFT,
  Control: Key.CONTROL,
  ArrowUp: Key.ARROW_UP,
  ArrowDown: Key.ARROW_DOWN,
  ArrowLeft: Key.ARROW_LEFT,
  ArrowRight: Key.ARROW_RIGHT,
  Enter: Key.ENTER,
  Escape: Key.ESCAPE,
  Backspace: Key.BACK_SPACE,
  KeyA: 'a',
};
const keyOf = (name) => keys[name] ?? name;

const asFunction = (script) => `(${script})`;

class Handle {
  constructor(page, element) {
    this.page = page;
    this.element = element;
  }

  async focus() {
    await this.page.evaluate((element) => element.focus(), this.element);
  }

  async click() {
    await this.page.select();
    await this.element.click();
  }
}

class WebDriverPage {
  constructor(browser, handle) {
    this.browser = browser;
    this.driver = browser.driver;
    this.handle = handle;
    this.beforeLoad = [];
    this.listeners = {pageerror: [], console: [], request: []};
    this.copies = [];
    const actions = () => this.driver.actions({async: true});
    this.mouse = {
      click: async (x, y) => {
        await this.select();
        const at = {x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT};
        await actions().move(at).press().release().perform();
      },
    };
    this.keyboard = {
      down: async (key) => this.keys((a) => a.keyDown(keyOf(key))),
      up: async (key) => this.keys((a) => a.keyUp(keyOf(key))),
      press: async (key) => this.keys((a) => a.keyDown(keyOf(key)).keyUp(keyOf(key))),
      type: async (text) => this.keys((a) => a.sendKeys(text)),
    };
  }

  // A key held down with keyboard.down stays down across the actions that follow, as in
  // puppeteer: WebDriver keeps the input's state between its actions until they are released.
  async keys(build) {
    await this.select();
    await build(this.driver.actions({async: true})).perform();
  }

  async select() {
    if (this.browser.current !== this.handle) {
      await this.driver.switchTo().window(this.handle);
      this.browser.current = this.handle;
    }
  }

  on(event, listener) {
    this.listeners[event]?.push(listener);
  }

  async evaluateOnNewDocument(script, ...args) {
    const text = typeof script === 'function' ? `(${script})(...${JSON.stringify(args)})` : script;
    this.beforeLoad.push(text);
  }

  // Opened from a copy of the file with the test's scripts first in its head.
  async goto(url) {
    await this.select();
    let address = url;
    if (url.startsWith('file:')) {
      const html = fs.readFileSync(fileURLToPath(url), 'utf8');
      const scripts = [errorHook, ...this.beforeLoad].map((s) => `<script>${s}</script>`).join('');
      const at = html.indexOf('<script');
      const copy = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'varnok-webkit-')), 'page.html');
      fs.writeFileSync(copy, html.slice(0, at) + scripts + html.slice(at));
      this.copies.push(path.dirname(copy));
      address = pathToFileURL(copy).href;
    } else if (this.beforeLoad.length) {
      throw new Error(`a script before the page's own needs a file, not ${url}`);
    }
    await this.driver.get(address);
  }

  // The page's errors since the last call, handed to the pageerror listeners.
  async collectErrors() {
    const errors = await this.driver.executeScript(
      'return window.__varnokTestErrors ? window.__varnokTestErrors.splice(0) : []',
    );
    for (const error of errors) {
      for (const listener of this.listeners.pageerror) {
        listener(error);
      }
    }
  }

  async evaluate(script, ...args) {
    await this.select();
    const result = await this.driver.executeScript(
      `return ${asFunction(script)}.apply(null, arguments)`,
      ...args.map((a) => (a instanceof Handle ? a.element : a)),
    );
    await this.collectErrors();
    return result;
  }

  async $eval(selector, script) {
    return this.evaluate(`(selector) => (${script})(document.querySelector(selector))`, selector);
  }

  async waitForFunction(script, {timeout = 30000} = {}) {
    const end = Date.now() + timeout;
    while (!(await this.evaluate(script))) {
      if (Date.now() > end) {
        throw new Error(`waited ${timeout} ms in vain for ${script}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  // puppeteer's ARIA query, ::-p-aria([name="..."][role="..."]), by the role and name WebDriver
  // computes for each focusable or named element, as assistive technology gets them.
  async $(selector) {
    const query = /^::-p-aria\(\[name="(.*)"\]\[role="(.*)"\]\)$/.exec(selector);
    if (!query) {
      await this.select();
      const [element] = await this.driver.findElements({css: selector});
      return element ? new Handle(this, element) : null;
    }
    const [, name, role] = query;
    await this.select();
    const candidates = await this.driver.findElements({
      css: 'input, button, dialog, [role], textarea, select',
    });
    for (const element of candidates) {
      if ((await element.getAriaRole()) === role && (await element.getAccessibleName()) === name) {
        return new Handle(this, element);
      }
    }
    return null;
  }

  async title() {
    await this.select();
    return this.driver.getTitle();
  }

  // The tab's inner size, from the window's: MiniBrowser's frame takes the rest. Its scale is the
  // browser's, from its launch (webkit.mjs).
  async setViewport({width, height, deviceScaleFactor = 1}) {
    await this.select();
    const scale = await this.driver.executeScript('return devicePixelRatio');
    if (scale !== deviceScaleFactor) {
      throw new Error(`WebKitGTK draws at ${scale}x, set at launch: launch it with that scale`);
    }
    const window = this.driver.manage().window();
    for (let tries = 0; tries < 3; tries++) {
      const [innerWidth, innerHeight] = await this.driver.executeScript(
        'return [innerWidth, innerHeight]',
      );
      if (innerWidth === width && innerHeight === height) {
        return;
      }
      const outer = await window.getRect();
      await window.setRect({
        width: outer.width + width - innerWidth,
        height: outer.height + height - innerHeight,
      });
    }
  }

  // After two frames: WebKitGTK's picture is of the last frame it drew, which at a device scale of
  // 2 or 3 can still be one from before the last scroll or input.
  async screenshot({path: file}) {
    await this.select();
    await this.driver.executeAsyncScript(
      'const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(done));',
    );
    fs.writeFileSync(file, Buffer.from(await this.driver.takeScreenshot(), 'base64'));
  }

  // The session ends with its last window: that one is emptied and kept for the next page.
  async close() {
    await this.select();
    const handles = await this.driver.getAllWindowHandles();
    if (handles.length === 1) {
      await this.driver.get('about:blank');
      this.browser.unused = this.handle;
    } else {
      await this.driver.close();
      const other = handles.find((h) => h !== this.handle);
      await this.driver.switchTo().window(other);
      this.browser.current = other;
    }
    for (const folder of this.copies) {
      fs.rmSync(folder, {recursive: true, force: true});
    }
  }
}

export class WebDriverBrowser {
  constructor(driver, first) {
    this.driver = driver;
    this.current = first;
    this.unused = first;
  }

  // The session's first window, then a new one for each page.
  async newPage() {
    if (this.unused) {
      const page = new WebDriverPage(this, this.unused);
      this.unused = null;
      return page;
    }
    await this.driver.switchTo().newWindow('window');
    this.current = await this.driver.getWindowHandle();
    return new WebDriverPage(this, this.current);
  }
}
