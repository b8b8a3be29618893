// The browser's answer to the description's question whether it has a face and draws every one of
// some characters with it. A canvas measures the characters in the face followed by the blank
// font, which takes every character the face does not draw and is zero wide, and in the face
// followed by the browser's own fallback: the two widths are equal only where the face drew every
// character. No layout of the page is needed. What this cannot tell: whether the face the
// browser gives under a name is the face of that name (a browser gives only a face of that name
// or its metric-compatible stand-in), and a character the face maps to an empty glyph of its own
// counts as drawn.
import {blankFont} from './blank_font.js';

const blankFamily = 'VarnokBlank';

function quoted(face) {
  return `"${face.replace(/["\\]/g, '\\$&')}"`;
}

// Resolves to draws(face, characters) once the blank font is ready; forget() removes that font.
export async function faceQuestions() {
  const blank = new FontFace(blankFamily, blankFont());
  await blank.load();
  document.fonts.add(blank);
  const context = document.createElement('canvas').getContext('2d');
  const width = (family, characters) => {
    context.font = `20px ${family}`;
    return context.measureText(characters).width;
  };
  return {
    draws: (face, characters) =>
      width(`${quoted(face)}, ${blankFamily}`, characters) === width(quoted(face), characters),
    forget: () => document.fonts.delete(blank),
    cssFamily: quoted,
  };
}
