// Pictures of the page as a user sees it, in a viewport the size of Form1's client area: in each
// browser after the worked example at 96 and 144 dpi (device scale factors 1 and 1.5; WebKit, over
// WebDriver, at 96 only), and with an exit's message up at 96 dpi.
//   node screenshots.mjs FOLDER   (scripts/web-screenshots sets the environment)
import path from 'node:path';
import {browserNames, launch} from './browsers.mjs';
import {description, pageUrl, scenarioNamed, typedIn} from './cases.mjs';
import {FormPage} from './form_page.mjs';

const folder = process.argv[2];
const [width, height] = description.client;
const worked = typedIn(scenarioNamed('the worked example'));
const thicknessEmpty = typedIn(scenarioNamed('exit: thickness empty')).slice(-worked.length);

for (const name of browserNames) {
  const session = await launch(name);
  try {
    // WebDriver emulates no device scale factor: WebKit at 96 dpi only.
    const scales = [
      [96, 1],
      [144, 1.5],
    ].filter(([dpi]) => name !== 'webkit' || dpi === 96);
    for (const [dpi, deviceScaleFactor] of scales) {
      const form = await FormPage.open(session.browser, pageUrl, {
        viewport: {width, height, deviceScaleFactor},
      });
      await form.typeAll(worked);
      await form.calculate();
      await form.page.screenshot({path: path.join(folder, `web-${name}-${dpi}.png`)});
      if (dpi === 96) {
        await form.typeAll(thicknessEmpty);
        await form.calculate();
        await form.page.screenshot({path: path.join(folder, `web-${name}-message.png`)});
      }
      await form.close();
    }
    console.log(`web-screenshots: ${name}: web-${name}-*.png in ${folder}`);
  } finally {
    await session.close();
  }
}
