// Loads the calculation (WebAssembly, inlined in this page) and asks it for the part of Form1's
// plan that only the browser can answer: the face it has and the size each caption comes out at,
// at the resolution the page is drawn at, and again whenever that changes. Form1 itself is the
// page's markup, written from the description when the page was built. A click on the button runs
// the calculation with the decimal separator of the browser's language. The page is ready, and
// says so in data-state and a performance mark, once a click would run a calculation.
import createVarnokModule from 'varnok-module';
import {captionMeasurer} from './captions.js';
import {faceQuestions} from './faces.js';
import {pageForm} from './form.js';
import {followFormKeys} from './keyboard.js';

function decimalSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  return parts.find((part) => part.type === 'decimal').value;
}

// The module's bytes from their base64 in the page, in one call where the browser can (Chrome
// 140, Firefox 133, Safari 18.2 and later).
function moduleBytes() {
  const base64 = document.getElementById('module-bytes').text;
  if (Uint8Array.fromBase64) {
    return Uint8Array.fromBase64(base64);
  }
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let at = 0; at < text.length; at++) {
    bytes[at] = text.charCodeAt(at);
  }
  return bytes;
}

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

async function start() {
  const settings = JSON.parse(document.getElementById('settings').text);
  const form = document.querySelector('main');
  const page = pageForm(settings);
  const measurer = captionMeasurer();
  const [module, faces] = await Promise.all([
    createVarnokModule({page, wasmBinary: moduleBytes()}),
    faceQuestions(),
  ]);
  Object.assign(page, planQuestions(faces, measurer));
  const face = module._varnok_choose_face();
  faces.forget();
  fitCaptions(module, face, measurer);
  followResolution(() => fitCaptions(module, face, measurer));
  form.hidden = false;
  const separator = decimalSeparator();
  form.querySelector('[data-kind="commandButton"]').addEventListener('click', () => {
    module.ccall('varnok_calculate', null, ['string'], [separator]);
  });
  followFormKeys(form, settings);
  document.getElementById(settings.focusAtStart).focus();
  document.documentElement.dataset.state = 'ready';
  performance.mark('varnok-ready');
}

start().catch((error) => {
  document.documentElement.dataset.state = 'failed';
  throw error;
});
