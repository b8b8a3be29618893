// What the tests do and expect, written by web_cases from the C++ the other windows' tests use
// (tests/support, ui/layout): Form1's plan, the table of scenarios, the soak's runs. The page
// under test and the browser come from the environment that ctest sets.
import fs from 'node:fs';
import {pathToFileURL} from 'node:url';

function required(name) {
  const value = process.env[name];
  if (!value) {
    throw new Error(`${name} is not set: run the web tests through ctest (preset web)`);
  }
  return value;
}

export const cases = JSON.parse(fs.readFileSync(required('VARNOK_CASES'), 'utf8'));
export const description = cases.description;
export const pagePath = required('VARNOK_PAGE');
export const pageUrl = pathToFileURL(pagePath).href;
export const browserName = required('VARNOK_BROWSER');

export function controlNamed(name) {
  const control = description.controls.find((c) => c.name === name);
  if (!control) {
    throw new Error(`the description has no control ${name}`);
  }
  return control;
}

export function scenarioNamed(name) {
  const scenario = cases.scenarios.find((s) => s.name === name);
  if (!scenario) {
    throw new Error(`the scenario table has no scenario ${name}`);
  }
  return scenario;
}

// The results a scenario expects (its first expectation of them), and the first message it brings up.
export function resultsOf(scenario) {
  return scenario.steps.find((step) => step.act === 'expectResults').results;
}

export function messageOf(scenario) {
  return scenario.steps.find((step) => step.message).message;
}

// The worked example: what it types and the results it expects.
export function workedExample() {
  const worked = scenarioNamed('the worked example');
  return {inputs: typedIn(worked), results: resultsOf(worked)};
}

// What a scenario types, as [field, text] pairs.
export function typedIn(scenario) {
  return scenario.steps
    .filter((step) => step.act === 'type')
    .map((step) => [step.control, step.text]);
}

// The middle of a control's place, in CSS pixels from the client area's upper-left corner.
export function centreOf(name) {
  const [left, top, width, height] = controlNamed(name).place;
  return {x: left + width / 2, y: top + height / 2};
}

// "rgb(240, 240, 240)", as a browser gives a computed colour.
export function cssRgb([red, green, blue]) {
  return `rgb(${red}, ${green}, ${blue})`;
}
