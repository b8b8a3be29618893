// Loads the calculation (WebAssembly, inlined in this page) and asks it for the part of Form1's
// plan that only the browser can answer: the face it has and the size each caption comes out at,
// at the resolution the page is drawn at, and again whenever that changes. Form1 itself is the
// page's markup, written from the description when the page was built. A click on the button runs
// the calculation with the decimal separator of the browser's language. The page is ready, and
// says so in data-state and a performance mark, once a click would run a calculation.
import createVarnokModule from 'varnok-module';
import {base64Bytes} from './base64.js';
import {captionMeasurer} from './captions.js';
import {faceQuestions} from './faces.js';
import {pageForm} from './form.js';
import {followFormKeys} from './keyboard.js';
import {decimalSeparator} from './locale.js';
import {fitTextBoxesOnPaper} from './print.js';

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

function fitCaptions(module, face, measurer) {
  measurer.forget();
  const measurements = module._varnok_plan_form(face);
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

async function start() {
  const settings = JSON.parse(data('settings'));
  const form = document.querySelector('main');
  const page = pageForm(settings);
  const measurer = captionMeasurer();
  const [module, faces] = await Promise.all([
    createVarnokModule({page, wasmBinary: base64Bytes(data('module-bytes'))}),
    faceQuestions(settings.shownCharacters, data('blank-fonts')),
  ]);
  Object.assign(page, planQuestions(faces, measurer));
  const face = module._varnok_choose_face();
  faces.forget();
  fitCaptions(module, face, measurer);
  followResolution(() => fitCaptions(module, face, measurer));
  form.hidden = false;
  const separator = decimalSeparator(navigator.language);
  form.querySelector('[data-kind="commandButton"]').addEventListener('click', () => {
    module.ccall('varnok_calculate', null, ['string'], [separator]);
  });
  followFormKeys(form, settings, {
    stopAfter: (from, by, selected) =>
      module.ccall(
        'varnok_stop_after',
        'string',
        ['string', 'number', 'string'],
        [from, by, selected],
      ),
    optionAfter: (from, by) =>
      module.ccall('varnok_option_after', 'string', ['string', 'number'], [from, by]),
  });
  fitTextBoxesOnPaper(form);
  document.getElementById(settings.focusAtStart).focus();
  document.documentElement.dataset.state = 'ready';
  performance.mark('varnok-ready');
}

// The page's script runs (start_guard.js tells it from a script the browser could not read); a
// start that fails rejects, and the guard shows why in place of Form1.
document.documentElement.dataset.script = 'running';
start();
