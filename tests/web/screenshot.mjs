// Remakes the README's pictures (needs the site, scripts/build-web.sh):
// docs/lexor-main-menu.png, LEXOR's main menu as the page draws it (the
// screen at its own size, 640x400, which a browser test compares with the
// page), and docs/praxo-phone.png, the page on a phone at PRAXO's practice
// prompt, with its key bar.
//
//   node tests/web/screenshot.mjs
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Checkpoint, kRoot, LaunchChromium, OpenPage, PageCheckpoints, ServeSite, UnitItems, WaitForText } from './harness.mjs';
import { PracticeUnit, PraxoToUnit } from './scripts.mjs';

const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const kBelowKeyBar = 8;  // CSS pixels of the page kept under the key bar

const site = await ServeSite();
const browser = await LaunchChromium();
try {
  const desktop = await OpenPage(browser, site, 'lexor');
  await Checkpoint(desktop.page, 1, 'key', 'main menu', () => desktop.page.keyboard.press('Enter'));
  const drawn = await desktop.page.evaluate(() => window.lexorTest.picture());
  const menu = join(kRoot, 'docs/lexor-main-menu.png');
  writeFileSync(menu, Buffer.from(drawn.split(',')[1], 'base64'));
  console.log(`Wrote ${menu}`);

  const phone = await OpenPage(browser, site, 'praxo', {}, kPhone);
  const unit = PracticeUnit();
  await PageCheckpoints(phone.page, PraxoToUnit(unit));
  await WaitForText(phone.page, UnitItems(unit)[0].english);
  const bar = await phone.page.locator('#key-bar').boundingBox();
  const file = join(kRoot, 'docs/praxo-phone.png');
  await phone.page.screenshot({ path: file, clip: { x: 0, y: 0, width: kPhone.viewport.width,
                                                    height: bar.y + bar.height + kBelowKeyBar } });
  console.log(`Wrote ${file}`);
} finally {
  await browser.close();
  await site.close();
}
