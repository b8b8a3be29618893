// Loads the calculation (WebAssembly, inlined in this page), builds Form1 from its description,
// sets each caption's size by the description's fitting policy, and runs the calculation on a
// click of Command1 with the decimal separator of the browser's language. The page is ready, and
// says so in data-state and a performance mark, once a click would run a calculation.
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

// The description's JSON, read from the module's memory in one decoding: its length is known.
function moduleDescription(module) {
  const address = module._varnok_description();
  const bytes = module.HEAPU8.subarray(address, address + module._varnok_description_size());
  return JSON.parse(new TextDecoder().decode(bytes));
}

async function start() {
  const form = document.querySelector('main.client');
  const page = {};
  const module = await createVarnokModule({page, wasmBinary: moduleBytes()});
  const description = moduleDescription(module);
  document.title = description.title;
  const elements = buildForm(form, description);
  Object.assign(page, pageForm(form, description.title));
  const measurer = captionMeasurer(form, description.controls);
  const sizes = fitCaptions(module, page, description.controls, measurer);
  measurer.remove();
  for (const [position, halfPoints] of sizes) {
    elements[position].style.fontSize = cssFontSize(halfPoints);
  }
  form.hidden = false;
  const separator = decimalSeparator();
  form.querySelector('#Command1').addEventListener('click', () => {
    module.ccall('varnok_calculate', null, ['string'], [separator]);
  });
  form.querySelector(`#${description.tabOrder[0]}`).focus();
  document.documentElement.dataset.state = 'ready';
  performance.mark('varnok-ready');
}

start().catch((error) => {
  document.documentElement.dataset.state = 'failed';
  throw error;
});
