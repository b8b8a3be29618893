// A font that draws every character with nothing, zero wide: named after a face in a font-family
// list, it takes every character that face does not draw, so that the face's own characters are
// measured alone (faces.js). TrueType, made in memory: the tables a browser's font sanitiser
// requires, two empty glyphs, and one cmap subtable of format 13 that maps every character but
// the control characters and the surrogates to the second glyph.
const unitsPerEm = 1000;
const ascender = 800;
const descender = -200;
const glyphs = 2;

// Each table's fields in order, big-endian.
const tables = {
  'OS/2': (t) =>
    t
      .u16(4, 0, 400, 5, 0)
      .zeros(20 + 2 + 10 + 16)
      .u32(0)
      .u16(0x40, 0x20, 0xffff, ascender, descender, 0, ascender, -descender)
      .zeros(8)
      .u16(0, 0, 0, 0x20, 0),
  cmap: (t) =>
    t.u16(0, 1, 3, 10).u32(12).u16(13, 0).u32(40, 0, 2, 0x20, 0xd7ff, 1, 0xe000, 0x10ffff, 1),
  glyf: (t) => t.zeros(4),
  head: (t) =>
    t
      .u32(0x10000, 0x10000, 0, 0x5f0f3cf5)
      .u16(3, unitsPerEm)
      .zeros(16)
      .u16(0, 0, 0, 0, 0, 8, 2, 0, 0),
  hhea: (t) => t.u32(0x10000).u16(ascender, descender, 0, 0, 0, 0, 0, 1, 0, 0).zeros(8).u16(0, 1),
  hmtx: (t) => t.u16(0, 0, 0),
  loca: (t) => t.u16(0, 0, 0),
  maxp: (t) => t.u32(0x10000).u16(glyphs, 0, 0, 0, 0, 2).zeros(16),
  name: (t) => t.u16(0, 0, 6),
  post: (t) => t.u32(0x30000).zeros(28),
};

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

// The font's bytes: the table directory, then each table padded to four bytes.
export function blankFont() {
  const names = Object.keys(tables).sort();
  const font = new Writer().u32(0x10000).u16(names.length, 128, 3, names.length * 16 - 128);
  let offset = 12 + names.length * 16;
  const padded = names.map((name) => {
    const body = tables[name](new Writer()).bytes;
    const whole = body.concat(new Array(-body.length & 3).fill(0));
    font.tag(name).u32(checksum(whole), offset, body.length);
    offset += whole.length;
    return whole;
  });
  return new Uint8Array(font.bytes.concat(...padded)).buffer;
}
