// Fonts that draw the given characters with nothing, one zero wide, one an em wide: named after a
// face in a font-family list, each takes every one of them that the face does not draw, and no
// fallback font of the system's is looked for (faces.js). TrueType, made when the page is built
// (build-page.mjs): the tables a browser's font sanitiser requires, two empty glyphs, and one cmap
// subtable of format 13 that maps each run of consecutive characters to the second glyph. Only
// the characters asked about: a browser works out which characters a font has before it uses it,
// over every one its cmap maps.
export const blankFamilies = ['VarnokBlank0', 'VarnokBlank1'];
const blankAdvances = [0, 1000];

const unitsPerEm = 1000;
const ascender = 800;
const descender = -200;
const glyphs = 2;

// Each table's fields in order, big-endian.
const tables = (advance, runs) => ({
  'OS/2': (t) =>
    t
      .u16(4, 0, 400, 5, 0)
      .zeros(20 + 2 + 10 + 16)
      .u32(0)
      .u16(0x40, 0x20, 0xffff, ascender, descender, 0, ascender, -descender)
      .zeros(8)
      .u16(0, 0, 0, 0x20, 0),
  cmap: (t) =>
    t
      .u16(0, 1, 3, 10)
      .u32(12)
      .u16(13, 0)
      .u32(
        16 + runs.length * 12,
        0,
        runs.length,
        ...runs.flatMap(([first, last]) => [first, last, 1]),
      ),
  glyf: (t) => t.zeros(4),
  head: (t) =>
    t
      .u32(0x10000, 0x10000, 0, 0x5f0f3cf5)
      .u16(3, unitsPerEm)
      .zeros(16)
      .u16(0, 0, 0, 0, 0, 8, 2, 0, 0),
  hhea: (t) => t.u32(0x10000).u16(ascender, descender, 0, 0, 0, 0, 0, 1, 0, 0).zeros(8).u16(0, 1),
  hmtx: (t) => t.u16(advance, 0, 0),
  loca: (t) => t.u16(0, 0, 0),
  maxp: (t) => t.u32(0x10000).u16(glyphs, 0, 0, 0, 0, 2).zeros(16),
  name: (t) => t.u16(0, 0, 6),
  post: (t) => t.u32(0x30000).zeros(28),
});

class Writer {
  bytes = [];

  u16(...values) {
    for (const value of values) {
      this.bytes.push((value >> 8) & 0xff, value & 0xff);
    }
    return this;
  }

  u32(...values) {
    for (const value of values) {
      this.u16(value >>> 16, value & 0xffff);
    }
    return this;
  }

  zeros(count) {
    this.bytes.push(...new Array(count).fill(0));
    return this;
  }

  tag(text) {
    this.bytes.push(...[...text].map((c) => c.charCodeAt(0)));
    return this;
  }
}

function checksum(bytes) {
  let sum = 0;
  for (let at = 0; at < bytes.length; at += 4) {
    const word = (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
    sum = (sum + (word >>> 0)) >>> 0;
  }
  return sum;
}

// The characters' code points in runs of consecutive ones, [first, last], in order.
function runsOf(characters) {
  const points = [...new Set([...characters].map((c) => c.codePointAt(0)))].sort((a, b) => a - b);
  const runs = [];
  for (const point of points) {
    if (runs.length !== 0 && runs.at(-1)[1] === point - 1) {
      runs.at(-1)[1] = point;
    } else {
      runs.push([point, point]);
    }
  }
  return runs;
}

// The font's bytes: the table directory, then each table padded to four bytes.
function blankFont(advance, characters) {
  const fields = tables(advance, runsOf(characters));
  const names = Object.keys(fields).sort();
  const font = new Writer().u32(0x10000).u16(names.length, 128, 3, names.length * 16 - 128);
  let offset = 12 + names.length * 16;
  const padded = names.map((name) => {
    const body = fields[name](new Writer()).bytes;
    const whole = body.concat(new Array(-body.length & 3).fill(0));
    font.tag(name).u32(checksum(whole), offset, body.length);
    offset += whole.length;
    return whole;
  });
  return new Uint8Array(font.bytes.concat(...padded)).buffer;
}

// The bytes of each of blankFamilies' fonts, for the characters.
export function blankFonts(characters) {
  return blankAdvances.map((advance) => blankFont(advance, characters));
}
