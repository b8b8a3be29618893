// The pixels of a screenshot: a PNG of 8-bit RGB or RGBA, not interlaced, as browsers write them,
// read with node's zlib. Each row's filter undone as the PNG format defines it.
import zlib from 'node:zlib';

function paeth(a, b, c) {
  const p = a + b - c;
  const [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - b), Math.abs(p - c)];
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

const unfilters = [
  () => 0,
  (a) => a,
  (_a, b) => b,
  (a, b) => (a + b) >> 1,
  (a, b, c) => paeth(a, b, c),
];

// {width, height, at(x, y)}: at gives [red, green, blue] of the pixel.
export function readPng(bytes) {
  const chunks = [];
  let header;
  for (let at = 8; at < bytes.length; ) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const data = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      header = {width: data.readUInt32BE(0), height: data.readUInt32BE(4), depth: data[8]};
      header.channels = {2: 3, 6: 4}[data[9]];
      if (header.depth !== 8 || !header.channels || data[12] !== 0) {
        throw new Error('a PNG of 8-bit RGB or RGBA, not interlaced, was expected');
      }
    } else if (type === 'IDAT') {
      chunks.push(data);
    }
    at += 12 + length;
  }
  const {width, height, channels} = header;
  const filtered = zlib.inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y += 1) {
    const unfilter = unfilters[filtered[y * (stride + 1)]];
    for (let i = 0; i < stride; i += 1) {
      const a = i >= channels ? pixels[y * stride + i - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const c = i >= channels && y > 0 ? pixels[(y - 1) * stride + i - channels] : 0;
      pixels[y * stride + i] = filtered[y * (stride + 1) + 1 + i] + unfilter(a, b, c);
    }
  }
  const at = (x, y) => [...pixels.subarray((y * width + x) * channels).subarray(0, 3)];
  return {width, height, at};
}
