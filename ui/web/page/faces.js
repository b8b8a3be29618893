// The browser's answer to the description's question whether it has a face and draws every one of
// some characters with it. A canvas measures the characters in the face followed by a blank font
// that takes every character the face does not draw, once with a blank font of zero width and once
// with one an em wide: the two widths are equal only where the face drew every character. Neither
// the page's layout nor the system's fallback fonts are asked, which a browser would look up a
// character at a time. The blank fonts, made when the page was built, hold only the characters the
// window shows (the page's settings): a browser goes through every character a font maps before it
// uses it. What this cannot tell: whether the face the browser gives under a name is the face of
// that name (a browser gives only a face of that name or its metric-compatible stand-in), and a
// character the face maps to an empty glyph of its own counts as drawn.
import {base64Bytes} from './base64.js';
import {blankFamilies} from './blank_font.js';

function quoted(face) {
  return `"${face.replace(/["\\]/g, '\\$&')}"`;
}

// draws(face, characters) for any of the shown characters, once the blank fonts are ready, and
// forget(), which removes them; fonts64: their bytes in base64, separated by blanks. A font made
// from bytes is ready at once in Chromium and Firefox: waiting for it there would hand the browser
// a turn of its event loop, and a frame, before Form1 is fitted.
export function faceQuestions(shown, fonts64) {
  const fonts = fonts64
    .split(' ')
    .map((font64, i) => new FontFace(blankFamilies[i], base64Bytes(font64)));
  if (fonts.every((font) => font.status === 'loaded')) {
    return questions(shown, fonts);
  }
  return Promise.all(fonts.map((font) => font.load())).then(() => questions(shown, fonts));
}

function questions(shown, fonts) {
  const covered = new Set(shown);
  for (const font of fonts) {
    document.fonts.add(font);
  }
  const context = document.createElement('canvas').getContext('2d');
  const width = (face, blank, characters) => {
    context.font = `20px ${quoted(face)}, ${blank}`;
    return context.measureText(characters).width;
  };
  return {
    draws(face, characters) {
      // A character the blank fonts do not take would be drawn by the system's fallback in both.
      if (![...characters].every((c) => covered.has(c))) {
        throw new Error(`the blank fonts were made without some of ${characters}`);
      }
      // A face the browser has not got draws none of them, not even the first.
      if (width(face, blankFamilies[0], String.fromCodePoint(characters.codePointAt(0))) === 0) {
        return false;
      }
      return (
        width(face, blankFamilies[0], characters) === width(face, blankFamilies[1], characters)
      );
    },
    forget: () => {
      for (const font of fonts) {
        document.fonts.delete(font);
      }
    },
    cssFamily: quoted,
  };
}
