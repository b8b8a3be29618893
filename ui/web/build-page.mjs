// Builds the page, one file that needs nothing else: page.html with the page's style and the parts
// written from the description (its title, Form1's markup and style, the script's settings), the
// blank fonts for the characters the window shows (page/blank_font.js), the module's bytes and the
// page's script, bundled by esbuild from page/main.js and what it imports, the module's loader
// among them. The loader carries the bytes as a base64 data: address; they move, gzipped, into a
// data block of the page, which decodes them in one call and has the browser inflate them as it
// compiles them (main.js), and the loader keeps an empty address: the page hands it the compiled
// module. The page's size costs load time (the browser reads and tokenises every character, and a
// server sends them): gzipped first, the module's base64 is half as long, and a fifth shorter once
// the whole page is gzipped again. The page is ASCII alone, its Chinese written
// as character references and escapes: a browser decodes such a page by its fast path, three times
// faster than one with a few hundred characters beyond ASCII.
//   node build-page.mjs PAGE_DIR PARTS_DIR MODULE.js OUTPUT.html   (ui/web/CMakeLists.txt)
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import zlib from 'node:zlib';
import esbuild from 'esbuild';

const [pageDir, partsDir, modulePath, output] = process.argv.slice(2);
const read = (folder, name) => fs.readFileSync(path.join(folder, name), 'utf8');

function splitModule(loader) {
  const address = /"data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)"/.exec(loader);
  if (!address) {
    throw new Error(`no base64 data: address of the module's bytes in ${modulePath}`);
  }
  return {
    loader: loader.replace(address[0], '"data:application/octet-stream;base64,"'),
    bytes: zlib.gzipSync(Buffer.from(address[1], 'base64'), {level: 9}).toString('base64'),
  };
}

// The module's loader as the module 'varnok-module' that main.js imports.
function loaderPlugin(loader) {
  return {
    name: 'varnok-module',
    setup(build) {
      build.onResolve({filter: /^varnok-module$/}, () => ({path: 'loader', namespace: 'varnok'}));
      build.onLoad({filter: /.*/, namespace: 'varnok'}, () => ({contents: loader, loader: 'js'}));
    },
  };
}

async function bundle(loader) {
  const result = await esbuild.build({
    entryPoints: [path.join(pageDir, 'main.js')],
    bundle: true,
    format: 'iife',
    minify: true,
    write: false,
    logLevel: 'warning',
    plugins: [loaderPlugin(loader)],
    // The page's modules import packages (fflate) that npm ci installed beside this script, in the
    // build folder, not above the page's sources.
    nodePaths: [path.join(path.dirname(fileURLToPath(import.meta.url)), 'node_modules')],
  });
  return result.outputFiles[0].text;
}

// The guard of the page's start, a classic script of the oldest syntax that runs before Form1 is
// parsed, minified without newer syntax.
async function startGuard() {
  const guard = read(pageDir, 'start_guard.js');
  return (await esbuild.transform(guard, {minify: true, target: 'es5'})).code;
}

// The blank fonts' bytes in base64, separated by blanks.
async function blankFonts(settings) {
  const {blankFonts} = await import(pathToFileURL(path.join(pageDir, 'blank_font.js')).href);
  const fonts = blankFonts(JSON.parse(settings).shownCharacters);
  return fonts.map((font) => Buffer.from(font).toString('base64')).join(' ');
}

// Every character beyond ASCII as a character reference, in HTML's text and attribute values, or as
// an escape in JSON (a character beyond the first plane as its two UTF-16 halves).
const beyondAscii = /[\u0080-\u{10ffff}]/gu;
const asciiHtml = (text) =>
  text.replace(beyondAscii, (c) => `&#x${c.codePointAt(0).toString(16)};`);
const asciiJson = (text) =>
  text.replace(/[\u0080-\uffff]/g, (c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`);

const {loader, bytes} = splitModule(fs.readFileSync(modulePath, 'utf8'));
const settings = read(partsDir, 'settings.json');
const parts = {
  '/* varnok:style */': read(pageDir, 'style.css'),
  '/* varnok:form-style */': read(partsDir, 'form.css'),
  '<!-- varnok:form -->': asciiHtml(read(partsDir, 'form.html')),
  '/* varnok:settings */': asciiJson(settings),
  '/* varnok:module-bytes */': bytes,
  '/* varnok:blank-fonts */': await blankFonts(settings),
  '/* varnok:start-guard */': await startGuard(),
  '/* varnok:page */': await bundle(loader),
  'varnok:title': asciiHtml(read(partsDir, 'title.txt')),
  'varnok:viewport': read(partsDir, 'viewport.txt'),
};
let page = read(pageDir, 'page.html');
for (const [mark, text] of Object.entries(parts)) {
  // A script that contained "</script" would end its element early.
  if (mark.startsWith('/*') && text.toLowerCase().includes('</script')) {
    throw new Error(`the page's ${mark} contains </script and cannot be inlined`);
  }
  if (!page.includes(mark)) {
    throw new Error(`page.html has no ${mark}`);
  }
  page = page.replace(mark, () => text);
}
const stray = page.match(beyondAscii);
if (stray) {
  throw new Error(`the page has a character beyond ASCII: ${stray[0]}`);
}
fs.writeFileSync(output, page);
