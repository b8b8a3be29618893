// Compiles the module from its bytes, gzipped in the page (build-page.mjs). A browser with
// DecompressionStream (Chrome 80, Firefox 113, Safari 16.4 and later) inflates them; an older one,
// such as an iPad kept on iOS 15, has them inflated here by fflate, which costs it a few
// milliseconds more but still starts.
//
// Then compiled at once, on the page's own thread: this module (about 90 KB) compiles there in a
// few milliseconds, where handed to the browser's own threads (WebAssembly.compile or
// compileStreaming) it came back 20 to 30 ms later in a new tab, the page's thread waiting. A
// browser that allows no such compiling of a module this large (older Chrome, 110 among them, and
// some Android web views allow 4 KB, and say so with a RangeError) compiles it on its threads.
function compiled(bytes) {
  try {
    return new WebAssembly.Module(bytes);
  } catch (error) {
    if (error instanceof RangeError) {
      return WebAssembly.compile(bytes);
    }
    throw error;
  }
}

export function compileGzipped(gzipped) {
  if (typeof DecompressionStream !== 'function') {
    // Required here, not imported: the bundle then runs fflate's own start (it builds its decoding
    // tables) only in such a browser. Run in every other one, that start cost 10 ms of a cold load.
    const {gunzipSync} = require('./inflate.js');
    return compiled(gunzipSync(gzipped));
  }
  const inflated = new Blob([gzipped]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Response(inflated).arrayBuffer().then(compiled);
}
