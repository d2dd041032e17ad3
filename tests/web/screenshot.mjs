// Remakes docs/lexor-main-menu.png: LEXOR's main menu as the page draws it
// (the canvas at its own size, 640x400). Needs the site (scripts/build-web.sh).
//
//   node tests/web/screenshot.mjs
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Checkpoint, kRoot, LaunchChromium, OpenPage, ServeSite } from './harness.mjs';

const site = await ServeSite();
const browser = await LaunchChromium();
try {
  const { page } = await OpenPage(browser, site, 'lexor');
  await Checkpoint(page, 1, 'key', 'main menu', () => page.keyboard.press('Enter'));
  const drawn = await page.evaluate(() => window.lexorTest.picture());
  const file = join(kRoot, 'docs/lexor-main-menu.png');
  writeFileSync(file, Buffer.from(drawn.split(',')[1], 'base64'));
  console.log(`Wrote ${file}`);
} finally {
  await browser.close();
  await site.close();
}
