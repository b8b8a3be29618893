// Pictures of the page as a user sees it, in a viewport the size of Form1's client area: in each
// browser after the worked example, and with the message of an exit up.
//   node screenshots.mjs FOLDER   (scripts/web-screenshots sets the environment)
import path from 'node:path';
import {browserNames, launch} from './browsers.mjs';
import {cases, description, pageUrl} from './cases.mjs';
import {FormPage} from './form_page.mjs';

const folder = process.argv[2];
const [width, height] = description.client;
const textFour = cases.exits.find((exit) => exit.name === 'thickness empty');

for (const name of browserNames) {
  const session = await launch(name);
  try {
    const form = await FormPage.open(session.browser, pageUrl);
    await form.page.setViewport({width, height});
    await form.type(cases.worked.inputs);
    await form.calculate();
    await form.page.screenshot({path: path.join(folder, `web-${name}.png`)});
    await form.type(textFour.inputs);
    await form.calculate();
    await form.page.screenshot({path: path.join(folder, `web-${name}-message.png`)});
    console.log(`web-screenshots: ${name}: web-${name}.png, web-${name}-message.png in ${folder}`);
  } finally {
    await session.close();
  }
}
