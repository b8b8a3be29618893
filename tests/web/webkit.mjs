// WebKitGTK, the engine of Safari, driven over W3C WebDriver (Debian's WebKitWebDriver and its
// MiniBrowser, on an Xvfb of its own: WebKitGTK has no headless mode) by selenium-webdriver, behind
// the part of puppeteer's Browser and Page that the tests use (webdriver_page.mjs), so that they
// run unchanged. Its device scale factor is the whole browser's, set when it is launched (GTK's
// GDK_SCALE); it cannot emulate touch (its automation's touch actions arrive as the mouse's) nor
// report the page's requests.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {Builder} from 'selenium-webdriver';
import {WebDriverBrowser} from './webdriver_page.mjs';

// MiniBrowser where the release's WebKitGTK keeps it: its multiarch folder, the GTK 4 API (6.0)
// or the GTK 3 one (4.1).
function miniBrowser() {
  const folders = ['/usr/lib', '/usr/libexec'].flatMap((root) => {
    const multiarch = fs.existsSync(root) ? fs.readdirSync(root) : [];
    return [root, ...multiarch.filter((d) => d.endsWith('-linux-gnu')).map((d) => `${root}/${d}`)];
  });
  for (const folder of folders) {
    for (const api of ['webkitgtk-6.0', 'webkit2gtk-4.1', 'webkit2gtk-4.0']) {
      const binary = path.join(folder, api, 'MiniBrowser');
      if (fs.existsSync(binary)) {
        return binary;
      }
    }
  }
  throw new Error('no MiniBrowser of WebKitGTK: scripts/install-deps test installs it');
}

function started(child, what) {
  return new Promise((resolve, reject) => {
    child.once('error', reject);
    child.once('exit', (code) => reject(new Error(`${what} ended (${code})`)));
    resolve(child);
  });
}

// An X display of its own, large enough for a phone's or a tablet's screen at its scale: Xvfb
// writes the number it chose to the descriptor. -noreset: a server resets when its last client
// leaves, refusing connections meanwhile.
async function xServer(scale) {
  const size = `${Math.max(1600, 900 * scale)}x${Math.max(1400, 1300 * scale)}x24`;
  const xvfb = spawn(
    'Xvfb',
    ['-displayfd', '3', '-screen', '0', size, '-nolisten', 'tcp', '-noreset'],
    {
      stdio: ['ignore', 'ignore', 'inherit', 'pipe'],
    },
  );
  await started(xvfb, 'Xvfb');
  const display = await new Promise((resolve) =>
    xvfb.stdio[3].once('data', (text) => resolve(`:${String(text).trim()}`)),
  );
  return {xvfb, display};
}

async function freePort() {
  const net = await import('node:net');
  return new Promise((resolve) => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

// language: the browser's language, from the environment (WebKitGTK takes it from LANG); scale:
// its device pixels to a CSS pixel, a whole number, GTK's scale.
export async function launchWebKit({language, scale = 1}) {
  const {xvfb, display} = await xServer(scale);
  const port = await freePort();
  const lang = language ? `${language.replace('-', '_')}.UTF-8` : 'C.UTF-8';
  const server = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
    env: {
      ...process.env,
      DISPLAY: display,
      GDK_SCALE: String(scale),
      LANG: lang,
      LANGUAGE: '',
      LC_ALL: '',
    },
    stdio: ['ignore', 'ignore', 'inherit'],
  });
  await started(server, 'WebKitWebDriver');
  const stop = () => {
    server.kill();
    xvfb.kill();
  };
  try {
    const driver = await connect(port);
    const browser = new WebDriverBrowser(driver, await driver.getWindowHandle());
    browser.close = async () => {
      await driver.quit();
      stop();
    };
    return browser;
  } catch (error) {
    stop();
    throw error;
  }
}

// The server takes a moment to listen.
async function connect(port) {
  const capabilities = {
    browserName: 'MiniBrowser',
    'webkitgtk:browserOptions': {binary: miniBrowser(), args: ['--automation']},
  };
  for (let tries = 0; ; tries++) {
    try {
      return await new Builder()
        .usingServer(`http://127.0.0.1:${port}`)
        .withCapabilities(capabilities)
        .build();
    } catch (error) {
      if (tries > 50) {
        throw error;
      }
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
}
