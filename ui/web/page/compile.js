// Compiles the module from its bytes, gzipped in the page (build-page.mjs). A browser with
// DecompressionStream (Chrome 80, Firefox 113, Safari 16.4 and later) inflates and compiles them as
// a stream on its own threads; an older one, such as an iPad kept on iOS 15, has them inflated
// here by fflate and then compiled, which costs it a few milliseconds more but still starts.
import {gunzipSync} from 'fflate';

export function compileGzipped(gzipped) {
  if (typeof DecompressionStream !== 'function') {
    return WebAssembly.compile(gunzipSync(gzipped));
  }
  const inflated = new Blob([gzipped]).stream().pipeThrough(new DecompressionStream('gzip'));
  return WebAssembly.compileStreaming(
    new Response(inflated, {headers: {'Content-Type': 'application/wasm'}}),
  );
}
