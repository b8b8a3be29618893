// Loads the calculation (WebAssembly, inlined in this page) and asks it for the part of Form1's
// plan that only the browser can answer: the face it has and the size each caption comes out at,
// at the resolution the page is drawn at, and again whenever that changes. Form1 itself is the
// page's markup, written from the description when the page was built. A click on the button runs
// the calculation with the decimal separator of the browser's language. The page is ready, and
// says so in data-state and a performance mark, once a click would run a calculation.
//
// The start: the module's bytes are decoded and handed to the browser to inflate first of all, and
// compiled as soon as they are (compile.js) while the page's script goes on. Form1 stays hidden
// until its captions are fitted and a click would run a calculation, and is then shown and drawn
// once: shown earlier, the browser laid it out and drew it with captions at sizes it would not
// keep, and its first frame and the restyling of the whole form at the fitting cost more (about 30
// ms of a cold load, 6 of a warm one) than showing it at once saved. The performance marks name the
// steps (bench/web).
import createVarnokModule from 'varnok-module';
import {base64Bytes} from './base64.js';
import {captionMeasurer} from './captions.js';
import {compileGzipped} from './compile.js';
import {faceQuestions} from './faces.js';
import {pageForm} from './form.js';
import {followFormKeys} from './keyboard.js';
import {decimalSeparator} from './locale.js';
import {fitTextBoxesOnPaper} from './print.js';
import {snapCaptions} from './snap.js';

// What the module asks of the page while it plans Form1 (page_api.cpp).
function planQuestions(faces, measurer) {
  const root = document.documentElement.style;
  return {
    draws: faces.draws,
    captionExtent: (name, halfPoints, bold, wrapWidth) =>
      measurer.extent({name, halfPoints, bold, wrapWidth}),
    measureAsked: measurer.measureAsked,
    useFace: (face) =>
      face ? root.setProperty('--face', faces.cssFamily(face)) : root.removeProperty('--face'),
    setCaptionSize: (name, halfPoints) => {
      document.getElementById(name).style.fontSize = `${halfPoints / 2}pt`;
    },
  };
}

function fitCaptions(module, face, measurer, form) {
  measurer.forget();
  const measurements = module._varnok_plan_form(face);
  form.hidden = false;
  // The captions moved onto whole pixels just before the frame that first draws them: they are
  // then measured in the layout that frame makes anyway. Moved at once, they forced that layout
  // early, before the page was ready (9 ms of a cold load), and the frame laid them out again.
  requestAnimationFrame(() => snapCaptions(form));
  const detail = {resolution: devicePixelRatio, measurements, layouts: measurer.layouts()};
  performance.mark('varnok-fitted', {detail});
}

// Calls refit each time the page comes to be drawn at another resolution: the browser's zoom, a
// screen of another scale.
function followResolution(refit) {
  const query = matchMedia(`(resolution: ${devicePixelRatio}dppx)`);
  query.addEventListener(
    'change',
    () => {
      refit();
      followResolution(refit);
    },
    {once: true},
  );
}

// A data block of the page.
function data(id) {
  return document.getElementById(id).text;
}

// The module's bytes, gzipped in the page (build-page.mjs), handed to the browser first of all to
// inflate; a failure to decode or compile them rejects too.
const compiling = new Promise((compiled) => {
  compiled(compileGzipped(base64Bytes(data('module-bytes'))));
});
performance.mark('varnok-decoded');

// The module instantiated from its compiled form through the loader's hook, in this turn; the
// loader would only log a failure to instantiate, so it is passed on here.
function instantiated(compiled, page) {
  let failure;
  const loaded = createVarnokModule({
    page,
    instantiateWasm(imports, receive) {
      try {
        const instance = new WebAssembly.Instance(compiled, imports);
        receive(instance, compiled);
        return instance.exports;
      } catch (error) {
        failure = error;
        throw error;
      }
    },
  });
  return failure ? Promise.reject(failure) : loaded;
}

// Where Tab and the arrows move, from the module.
function moves(module) {
  return {
    stopAfter: (from, by, selected) =>
      module.ccall(
        'varnok_stop_after',
        'string',
        ['string', 'number', 'string'],
        [from, by, selected],
      ),
    optionAfter: (from, by) =>
      module.ccall('varnok_option_after', 'string', ['string', 'number'], [from, by]),
  };
}

async function start() {
  const settings = JSON.parse(data('settings'));
  const form = document.querySelector('main');
  const page = pageForm(settings);
  const measurer = captionMeasurer();
  const faces = await faceQuestions(settings.shownCharacters, data('blank-fonts'));
  const module = await instantiated(await compiling, page);
  performance.mark('varnok-instantiated');
  Object.assign(page, planQuestions(faces, measurer));
  const face = module._varnok_choose_face();
  faces.forget();
  performance.mark('varnok-face');
  fitCaptions(module, face, measurer, form);
  document.getElementById(settings.focusAtStart).focus();
  followFormKeys(form, settings, moves(module));
  fitTextBoxesOnPaper(form);
  // The browser's language is looked up at the first run, not before the form is drawn.
  let separator;
  form.querySelector('[data-kind="commandButton"]').addEventListener('click', () => {
    separator ??= decimalSeparator(navigator.language);
    module.ccall('varnok_calculate', null, ['string'], [separator]);
  });
  document.documentElement.dataset.state = 'ready';
  performance.mark('varnok-ready');
  followResolution(() => fitCaptions(module, face, measurer, form));
}

// The page's script runs (start_guard.js tells it from a script the browser could not read); a
// start that fails rejects, and the guard shows why in place of Form1.
document.documentElement.dataset.script = 'running';
start();
