// Form1 in a browser tab, driven as a person would: controls found by their role and spoken name,
// text typed with the keyboard, clicks with the mouse, keys pressed. The page's own elements are
// read only to see what it shows.
import {launch} from './browsers.mjs';
import {browserName, centreOf, controlNamed, description, pageUrl} from './cases.mjs';

const ready = () => ['ready', 'failed'].includes(document.documentElement.dataset.state);

// The description's key names (layout::keyName) as puppeteer's keys, with the modifier held.
const puppeteerKeys = {
  Tab: ['Tab'],
  'Shift+Tab': ['Tab', 'Shift'],
  Up: ['ArrowUp'],
  Down: ['ArrowDown'],
  Left: ['ArrowLeft'],
  Right: ['ArrowRight'],
  Enter: ['Enter'],
  Space: [' '],
  Escape: ['Escape'],
};

export class FormPage {
  constructor(page) {
    this.page = page;
    this.handles = new Map();
    this.errors = [];
    this.requests = [];
    page.on('pageerror', (error) => this.errors.push(String(error)));
    page.on('console', (message) => {
      if (message.type() === 'error') {
        this.errors.push(message.text());
      }
    });
    page.on('request', (request) => this.requests.push(request.url()));
  }

  // beforeLoad: a function the tab runs in the page before any of the page's own scripts; until:
  // what the page is waited for, in the page, instead of its start (which must then succeed).
  static async open(browser, url, {beforeLoad, viewport, until} = {}) {
    const form = new FormPage(await browser.newPage());
    await form.page.setViewport(viewport ?? {width: 640, height: 560});
    if (beforeLoad) {
      await form.page.evaluateOnNewDocument(beforeLoad);
    }
    await form.page.goto(url);
    await form.page.waitForFunction(until ?? ready, {timeout: 20000});
    const state = await form.page.evaluate(() => document.documentElement.dataset.state);
    if (!until && state !== 'ready') {
      throw new Error(`the page failed to start: ${form.errors.join('; ')}`);
    }
    return form;
  }

  async close() {
    await this.page.close();
  }

  // By role and accessible name: what a screen reader's user asks for.
  async byRole(role, name) {
    const found = await this.page.$(`::-p-aria([name="${name}"][role="${role}"])`);
    if (!found) {
      throw new Error(`no ${role} named ${name}`);
    }
    return found;
  }

  // A text box or option button by the name a screen reader says; the button by its caption.
  async control(name) {
    if (!this.handles.has(name)) {
      const control = controlNamed(name);
      const found =
        control.kind === 'commandButton'
          ? // The accessible name collapses the two blanks of "计  算" into one.
            this.byRole('button', control.caption.replace(/\s+/g, ' '))
          : this.byRole(control.kind === 'optionButton' ? 'radio' : 'textbox', control.spoken);
      this.handles.set(name, await found);
    }
    return this.handles.get(name);
  }

  async clickAt(name) {
    const {x, y} = centreOf(name);
    await this.page.mouse.click(x, y);
  }

  async press(key) {
    const [main, modifier] = puppeteerKeys[key];
    if (modifier) {
      await this.page.keyboard.down(modifier);
    }
    await this.page.keyboard.press(main);
    if (modifier) {
      await this.page.keyboard.up(modifier);
    }
  }

  // Clicks into the box and replaces its text by typing it.
  async type(name, text) {
    await this.clickAt(name);
    await this.page.keyboard.down('Control');
    await this.page.keyboard.press('KeyA');
    await this.page.keyboard.up('Control');
    if (text === '') {
      await this.page.keyboard.press('Backspace');
    } else {
      await this.page.keyboard.type(text);
    }
  }

  async typeAll(inputs) {
    for (const [name, text] of inputs) {
      await this.type(name, text);
    }
  }

  async calculate() {
    await this.clickAt('Command1');
  }

  async texts(names) {
    return this.properties(names, 'value');
  }

  // The property of each named control: its checked state, how far its text is scrolled.
  async properties(names, property) {
    return this.page.evaluate(
      (names, property) => names.map((name) => document.getElementById(name)[property]),
      names,
      property,
    );
  }

  async focused() {
    return this.page.evaluate(() => document.activeElement?.id ?? '');
  }

  // The open message as the page presents it, or null: its role and name, its text, its buttons,
  // whether it holds any picture (an icon), whether it has the focus, and its font.
  async message() {
    return this.page.evaluate(() => {
      const dialog = document.querySelector('dialog[open]');
      if (!dialog) {
        return null;
      }
      const labelled = document.getElementById(dialog.getAttribute('aria-labelledby'));
      const described = document.getElementById(dialog.getAttribute('aria-describedby'));
      return {
        role: dialog.getAttribute('role'),
        modal: dialog.matches(':modal'),
        title: labelled?.textContent ?? '',
        text: described?.textContent ?? '',
        buttons: [...dialog.querySelectorAll('button')].map((button) => button.textContent),
        pictures: dialog.querySelectorAll('img, svg, canvas').length,
        focused: dialog.contains(document.activeElement),
        family: getComputedStyle(described).fontFamily,
      };
    });
  }

  // Dismisses the message with the key, or with a click on its button ("OK").
  async dismiss(how) {
    if (how === 'OK') {
      await (await this.byRole('button', description.okCaption)).click();
    } else {
      await this.press(how);
    }
    await this.page.waitForFunction(() => !document.querySelector('dialog[open]'));
  }
}

// The test program's browser and Form1 opened in it.
export async function launchWithForm() {
  const session = await launch(browserName);
  return {session, form: await FormPage.open(session.browser, pageUrl)};
}
