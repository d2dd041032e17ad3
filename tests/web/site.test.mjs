// The site as shipped (no test hook in it, installable with its manifest and
// icons) and the page's ends and hand-offs: a paste, a program's last
// screen, "Loading Program" between two programs.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe } from 'node:test';
import { DecodePng } from './png.mjs';
import { Checkpoint, kSiteDir, OpenPage, Rows, ScreenText, WaitForText } from './harness.mjs';
import { SharedSiteAndBrowser, test } from './suite.mjs';

const kLongestEntry = 255;
const kHandOffShown = 500;    // milliseconds "Loading Program" stays at least
const kPollSlack = 60;        // milliseconds between two looks at the screen

const shared = SharedSiteAndBrowser();

describe('the site', () => {
  test('holds no test hook', () => {
    for (const name of readdirSync(kSiteDir)) {
      const text = readFileSync(join(kSiteDir, name)).toString('latin1');
      assert.ok(!text.includes('lexorTest') && !text.includes('test_hook'), `${name} holds the test hook`);
    }
  });

  test('is installable: a manifest with its icons, a favicon, no installability errors', async () => {
    const { context, page } = await OpenPage(shared.browser, shared.site, 'lexor');
    const cdp = await context.newCDPSession(page);
    try {
      await WaitForText(page, 'Press any key');
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
      const manifest = await cdp.send('Page.getAppManifest');
      assert.deepEqual(manifest.errors, []);
      const data = JSON.parse(manifest.data);
      assert.equal(data.display, 'standalone');
      assert.match(data.name, /Lexor/);
      assert.ok(data.theme_color && data.start_url);
      const icons = [...data.icons, { src: await page.getAttribute('link[rel="icon"]', 'href'), sizes: '32x32' }];
      for (const icon of icons) {
        const response = await page.request.get(new URL(icon.src, shared.site.url).toString());
        assert.equal(response.status(), 200, icon.src);
        const { width, height } = DecodePng(await response.body());
        assert.equal(`${width}x${height}`, icon.sizes, icon.src);
      }
      assert.ok(data.icons.some((icon) => icon.sizes === '512x512') && data.icons.some((icon) => icon.sizes === '192x192'));
      // (The tests' browser contexts are private windows, where no page can
      // be installed.)
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      const errors = installabilityErrors.filter(({ errorId }) => errorId !== 'in-incognito');
      assert.deepEqual(errors, [], JSON.stringify(errors));
    } finally {
      await context.close();
    }
  });
});

describe('the page at the edges of a program', () => {
  test('a paste of megabytes types what an entry takes, at once, and says so', async () => {
    const { context, page } = await OpenPage(shared.browser, shared.site, 'praxo');
    try {
      await WaitForText(page, 'To Change Your Factor Again Restart Program', 8000);
      const keysBefore = await page.evaluate(() => window.lexorTest.keysTaken());
      const Sevens = async () => (await ScreenText(page)).split('7').length - 1;
      const sevensBefore = await Sevens();
      const started = Date.now();
      // 10 MB through the clipboard's paste, 1 MB as an input method's text.
      await page.evaluate(() => {
        const data = new DataTransfer();
        data.setData('text/plain', '7'.repeat(10 * 1024 * 1024));
        document.getElementById('keys').dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true,
                                                                                    cancelable: true }));
      });
      await page.waitForFunction((count) => window.lexorTest.keysTaken() >= count, keysBefore + kLongestEntry);
      const took = Date.now() - started;
      assert.ok(took < 2000, `the paste took ${took} ms`);
      assert.match(await page.textContent('#notice'), new RegExp(`first ${kLongestEntry} characters`));
      assert.equal(await page.isVisible('#notice'), true);
      assert.equal((await Sevens()) - sevensBefore, kLongestEntry, 'the entry does not hold what was pasted');
      await page.keyboard.insertText('8'.repeat(1024 * 1024));
      await page.waitForFunction((count) => window.lexorTest.keysTaken() >= count, keysBefore + 2 * kLongestEntry);
      assert.equal(await page.evaluate(() => window.lexorTest.keysTaken()), keysBefore + 2 * kLongestEntry);
      // The page still answers keys at once: the number, far too large, is
      // asked for again.
      const after = Rows(await Checkpoint(page, keysBefore + 2 * kLongestEntry + 1, 'key', 'the speed factor again',
                                          () => page.keyboard.press('Enter'))).join('\n');
      assert.ok(after.includes('Restart Program') && !after.includes('77'), `not asked again:\n${after}`);
    } finally {
      await context.close();
    }
  });

  test('a program\'s last screen stays under "The program has ended"', async () => {
    const { context, page } = await OpenPage(shared.browser, shared.site, 'lexor');
    try {
      await WaitForText(page, 'Press any key');
      await page.keyboard.press('Enter');
      await WaitForText(page, 'Main Menu');
      await page.keyboard.press('Escape');
      await WaitForText(page, 'Are you sure');
      const asked = await page.evaluate(() => window.lexorTest.picture());
      await page.keyboard.type('y');
      await page.waitForSelector('#ended', { state: 'visible' });
      assert.doesNotMatch(await ScreenText(page), /Are you sure/, 'the exit question is still on the screen');
      assert.notEqual(await page.evaluate(() => window.lexorTest.picture()), asked, 'the canvas kept the question');
    } finally {
      await context.close();
    }
  });

  test('"Loading Program" stays half a second, until PRAXO\'s title replaces it', async () => {
    const { context, page } = await OpenPage(shared.browser, shared.site, 'infopgs');
    try {
      for (const text of ['This program was designed', 'Enter go to start the program from DOS.',
                          'You can print the file ORDER']) {
        await WaitForText(page, text);
        await page.keyboard.press('Enter');
      }
      await WaitForText(page, 'Loading Program');
      const shown = Date.now();
      let last = shown;
      for (;;) {
        const rows = Rows(await page.evaluate(() => window.lexorTest.screen()));
        if (!rows.some((row) => row.includes('Loading Program'))) break;
        last = Date.now();
        await page.waitForTimeout(10);
      }
      assert.ok(last - shown >= kHandOffShown - kPollSlack, `"Loading Program" was seen for ${last - shown} ms`);
      await WaitForText(page, 'PALABROMATICOS');
      assert.equal(await page.evaluate(() => window.lexorTest.program()), 'praxo');
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });
});
