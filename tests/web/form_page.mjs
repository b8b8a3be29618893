// Form1 in a browser tab, driven as a person would: controls found by their role and spoken name
// (the two unnamed result boxes by their place), text typed with the keyboard, clicks with the
// mouse. The page's own elements are read only to see what it shows.
import {centreOf, controlNamed, description} from './cases.mjs';

const ready = () => ['ready', 'failed'].includes(document.documentElement.dataset.state);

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

  // beforeLoad: a function the tab runs in the page before any of the page's own scripts.
  static async open(browser, url, {beforeLoad} = {}) {
    const form = new FormPage(await browser.newPage());
    await form.page.setViewport({width: 640, height: 560});
    if (beforeLoad) {
      await form.page.evaluateOnNewDocument(beforeLoad);
    }
    await form.page.goto(url);
    await form.page.waitForFunction(ready, {timeout: 20000});
    const state = await form.page.evaluate(() => document.documentElement.dataset.state);
    if (state !== 'ready') {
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

  // What lies at the middle of the control's place: what a sighted user clicks. The client area
  // is at the page's upper-left corner (page_layout.test.mjs).
  async atPlace(name) {
    const {x, y} = centreOf(name);
    return this.page.evaluateHandle(([x, y]) => document.elementFromPoint(x, y), [x, y]);
  }

  // A text box or option button by the name its caption gives it, else by its place.
  async control(name) {
    if (!this.handles.has(name)) {
      const control = controlNamed(name);
      const role = control.kind === 'optionButton' ? 'radio' : 'textbox';
      this.handles.set(name,
        control.spoken ? await this.byRole(role, control.spoken) : await this.atPlace(name));
    }
    return this.handles.get(name);
  }

  async button() {
    if (!this.handles.has('Command1')) {
      // The accessible name collapses the two blanks of "计  算" into one.
      const name = controlNamed('Command1').caption.replace(/\s+/g, ' ');
      this.handles.set('Command1', await this.byRole('button', name));
    }
    return this.handles.get('Command1');
  }

  async clickAt(name) {
    const {x, y} = centreOf(name);
    await this.page.mouse.click(x, y);
  }

  async selectAllAndType(text) {
    await this.page.keyboard.down('Control');
    await this.page.keyboard.press('KeyA');
    await this.page.keyboard.up('Control');
    if (text === '') {
      await this.page.keyboard.press('Backspace');
    } else {
      await this.page.keyboard.type(text);
    }
  }

  // Clicks into the box and replaces its text by typing; unchanged boxes are left alone.
  async type(inputs) {
    for (const [name, text] of inputs) {
      const box = await this.control(name);
      if (await box.evaluate((element) => element.value) !== text) {
        await box.click();
        await this.selectAllAndType(text);
      }
    }
  }

  async choose(option) {
    await (await this.control(option)).click();
  }

  async calculate() {
    await (await this.button()).click();
  }

  async texts(names) {
    const texts = [];
    for (const name of names) {
      texts.push(await (await this.control(name)).evaluate((element) => element.value));
    }
    return texts;
  }

  async focused() {
    return this.page.evaluate(() => document.activeElement?.id ?? '');
  }

  // The open message as the page presents it, or null: its role and name, its text, its buttons
  // and whether it holds any picture (an icon).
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
      };
    });
  }

  // Dismisses the message with the key, or with a click on OK.
  async dismiss(how) {
    if (how === 'click') {
      await (await this.byRole('button', 'OK')).click();
    } else {
      await this.page.keyboard.press(how);
    }
    await this.page.waitForFunction(() => !document.querySelector('dialog[open]'));
  }
}

export const everyControl = description.controls;
