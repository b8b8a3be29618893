// Runs a scenario of the shared table (tests/support/scenarios.hpp, written by web_cases) through
// the page in a browser, as runScenario does for the other windows: each act done as a user does
// it, with real key presses and mouse clicks, and each expectation compared with what the page
// shows. A message that comes up is read with the result fields as they stand, checked against
// the description's message box (caption, one button, no icon, modal, focused, not in the
// captions' face), tried for inertness, and dismissed as the step says.
import {cases, description} from './cases.mjs';

function quoted(text) {
  return JSON.stringify(text);
}

function shownMessage(message) {
  return message ? `${quoted(message.text)} over ${quoted(message.results)}` : 'no message';
}

// What the page does on a click or key: the message it brought up, if any, with its differences
// from the description's box.
async function seenMessage(form, dismissal, differs) {
  const box = await form.message();
  if (!box) {
    return null;
  }
  const results = await form.texts(cases.resultFields);
  // In the description's order of its members: WebDriver hands an object's back sorted.
  const expected = messageBox();
  const seen = {...box, text: '', family: ''};
  const inOrder = Object.fromEntries(Object.keys(expected).map((key) => [key, seen[key]]));
  differs('the message box', quoted(expected), quoted(inOrder));
  const face = await form.page.evaluate(() =>
    document.documentElement.style.getPropertyValue('--face').replaceAll('"', ''),
  );
  const inFace = face !== '' && box.family.includes(face);
  differs("the message in the captions' face", 'no', inFace ? 'yes' : 'no');
  // Modal: a click on the button or into a box and a typed key reach nothing.
  await form.calculate();
  await form.clickAt('Text1');
  await form.page.keyboard.type('7');
  differs(
    'the results under the message',
    quoted(results),
    quoted(await form.texts(cases.resultFields)),
  );
  await form.dismiss(dismissal);
  return {text: box.text, results};
}

function messageBox() {
  return {
    role: 'alertdialog',
    modal: true,
    title: description.title,
    text: '',
    buttons: [description.okCaption],
    pictures: 0,
    focused: true,
    family: '',
  };
}

async function act(form, step, differs) {
  const dismissal = step.message?.dismissal ?? 'OK';
  let seen;
  switch (step.act) {
    case 'type':
      return form.type(step.control, step.text);
    case 'choose':
      return form.clickAt(step.control);
    case 'focus':
      return (await form.control(step.control)).focus();
    case 'click':
      await form.calculate();
      seen = await seenMessage(form, dismissal, differs);
      break;
    default:
      await form.press(step.key);
      seen = await seenMessage(form, dismissal, differs);
  }
  const what = step.act === 'click' ? 'a click on Command1' : step.key;
  differs(what, shownMessage(step.message), shownMessage(seen));
}

async function check(form, step, differs) {
  switch (step.act) {
    case 'expectResults': {
      const results = await form.texts(cases.resultFields);
      differs('the results', quoted(step.results), quoted(results));
      break;
    }
    case 'expectInputs': {
      const texts = await form.texts(step.inputs.map(([name]) => name));
      for (const [i, [name, text]] of step.inputs.entries()) {
        differs(name, quoted(text), quoted(texts[i]));
      }
      break;
    }
    case 'expectSelected': {
      const options = description.controls.filter((c) => c.kind === 'optionButton');
      const checked = await form.properties(
        options.map((c) => c.name),
        'checked',
      );
      for (const [i, {name}] of options.entries()) {
        const expected = name === step.control ? 'yes' : 'no';
        differs(`${name} selected`, expected, checked[i] ? 'yes' : 'no');
      }
      break;
    }
    case 'expectFocus':
      differs('the focus', step.control, await form.focused());
      break;
    default: {
      const [left] = await form.properties([step.control], 'scrollLeft');
      differs(`${step.control} read from its start`, 'yes', left === 0 ? 'yes' : 'no');
    }
  }
}

// Every step in turn; what differed, one line a difference, each naming its step.
export async function runScenario(scenario, form) {
  const differences = [];
  for (const [index, step] of scenario.steps.entries()) {
    const differs = (what, expected, got) => {
      if (expected !== got) {
        differences.push(`step ${index + 1}, ${what}: expected ${expected}, got ${got}`);
      }
    };
    if (step.act.startsWith('expect')) {
      await check(form, step, differs);
    } else {
      await act(form, step, differs);
    }
  }
  return differences;
}
