// The browser's answer to the description's question how large a caption comes out: the box its
// text takes, laid out as its label lays it out (alone on one line, or broken into lines as wide
// as the label's frame), in CSS pixels, at the resolution the page is drawn at. The captions are
// measured in a box of their own beside Form1, whose layout cannot reach the page's, several
// sizes at once: a layout a round of questions, not one a question.
//
// The description's plan asks one size at a time. An answer not yet measured is noted and made up:
// the first a caption asks for in a round is said to fit and the later ones not, so that the plan
// goes on to ask what it would ask next were the first true (the size one half point above its
// estimate). The noted sizes are then measured together and the plan made again, until it has
// asked only for measured ones: its result then rests on measurements alone.
function measuringSpan(question) {
  const span = document.createElement('span');
  span.className = question.wrapWidth > 0 ? 'measure wraps' : 'measure';
  span.textContent = document.getElementById(question.name).textContent;
  span.style.fontSize = `${question.halfPoints / 2}pt`;
  span.style.fontWeight = question.bold ? '700' : '400';
  if (question.wrapWidth > 0) {
    span.style.width = `${question.wrapWidth}px`;
  }
  return span;
}

// The box the text's lines take: read after layout.
function textExtent(span) {
  const range = document.createRange();
  range.selectNodeContents(span);
  const box = range.getBoundingClientRect();
  return [box.width, box.height];
}

export function captionMeasurer() {
  const answers = new Map();
  let asked = new Map();
  let madeUp = new Set();
  let layouts = 0;
  const key = ({name, halfPoints, bold, wrapWidth}) => `${name} ${halfPoints} ${bold} ${wrapWidth}`;
  return {
    extent(question) {
      const known = answers.get(key(question));
      if (known) {
        return known;
      }
      asked.set(key(question), question);
      const first = !madeUp.has(question.name);
      madeUp.add(question.name);
      return first ? [0, 0] : [Infinity, Infinity];
    },
    // Measures what was asked and not known in one layout; how many that were.
    measureAsked() {
      const questions = [...asked.values()];
      asked = new Map();
      madeUp = new Set();
      if (questions.length === 0) {
        return 0;
      }
      const box = document.createElement('div');
      box.className = 'measuring';
      box.setAttribute('aria-hidden', 'true');
      box.append(...questions.map(measuringSpan));
      document.body.append(box);
      for (const [i, question] of questions.entries()) {
        answers.set(key(question), textExtent(box.children[i]));
      }
      box.remove();
      layouts += 1;
      return questions.length;
    },
    // At another resolution every caption is measured again.
    forget() {
      answers.clear();
      layouts = 0;
    },
    layouts: () => layouts,
  };
}
