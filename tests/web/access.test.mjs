// The page without a mouse and with a screen reader: Ctrl+F12 takes the
// focus from the screen to the page's controls and back, the controls work
// by Tab and Enter with a focus mark that shows, and the screen is there as
// text (in a polite live region) for assistive technology, until switched off.
import assert from 'node:assert/strict';
import { describe } from 'node:test';
import { OpenPage, WaitForText } from './harness.mjs';
import { SharedSiteAndBrowser, test } from './suite.mjs';

const kMostTabs = 20;

const shared = SharedSiteAndBrowser();

const Focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.textContent.trim());

async function ToMainMenu(page) {
  await WaitForText(page, 'Press any key');
  await page.keyboard.press('Enter');
  await WaitForText(page, 'Main Menu');
}

// Tabs from control to control until the one with this id has the focus.
async function TabTo(page, id) {
  for (let i = 0; i < kMostTabs; ++i) {
    if ((await page.evaluate(() => document.activeElement.id)) === id) return;
    await page.keyboard.press('Tab');
  }
  assert.fail(`Tab never reached #${id}`);
}

// The accessibility tree's names and values (Chromium's, through the
// DevTools protocol), and its live regions.
async function AccessibleTexts(page) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const texts = nodes.filter((node) => !node.ignored)
      .flatMap((node) => [node.name, node.value].filter(Boolean).map((part) => String(part.value)));
    const live = nodes.filter((node) => (node.properties || []).some(
      (property) => property.name === 'live' && property.value.value === 'polite'));
    return { texts, live };
  } finally {
    await cdp.detach();
  }
}

describe('keyboard alone', () => {
  for (const [what, viewport] of [['a wide window', { width: 1280, height: 800 }],
                                  ['a narrow window (the controls in a menu)', { width: 600, height: 800 }]]) {
    test(`Ctrl+F12 leads to the controls and back; "Download my units" by Tab and Enter, in ${what}`, async () => {
      const { context, page } = await OpenPage(shared.browser, shared.site, 'lexor', {}, { viewport });
      try {
        await ToMainMenu(page);
        const keysTaken = await page.evaluate(() => window.lexorTest.keysTaken());
        await page.keyboard.press('Control+F12');
        assert.equal(await Focused(page), 'LEXOR lesson', 'the focus did not go to the controls');
        if (await page.isVisible('#menu-button')) {
          await TabTo(page, 'menu-button');
          await page.keyboard.press('Enter');
        }
        await TabTo(page, 'download');
        const mark = await page.evaluate(() => {
          const style = getComputedStyle(document.activeElement);
          return { style: style.outlineStyle, width: parseFloat(style.outlineWidth) };
        });
        assert.ok(mark.style !== 'none' && mark.width >= 2, `no focus mark on the control: ${JSON.stringify(mark)}`);
        const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
        assert.equal(download.suggestedFilename(), 'my-units.zip');
        assert.equal(await Focused(page), 'keys', 'the screen did not get the keys back after the control');

        // Ctrl+F12 there and back, and Esc back from a control; none of it
        // reaches the program.
        await page.keyboard.press('Control+F12');
        assert.notEqual(await Focused(page), 'keys');
        await page.keyboard.press('Control+F12');
        assert.equal(await Focused(page), 'keys');
        await page.keyboard.press('Control+F12');
        await page.keyboard.press('Escape');
        assert.equal(await Focused(page), 'keys');
        assert.equal(await page.evaluate(() => window.lexorTest.keysTaken()), keysTaken,
                     'a key of the page reached the program');
        await page.keyboard.press('ArrowDown');
        await WaitForText(page, 'Test');
        assert.equal(await page.evaluate(() => window.lexorTest.keysTaken()), keysTaken + 1);
        assert.deepEqual(page.errors, []);
      } finally {
        await context.close();
      }
    });
  }
});

describe('screen readers', () => {
  test('the accessibility tree holds the screen\'s text while it shows; switched off, it does not', async () => {
    const { context, page } = await OpenPage(shared.browser, shared.site, 'lexor');
    try {
      await ToMainMenu(page);
      await page.waitForFunction(() => document.getElementById('screen-text').textContent.includes('Main Menu'));
      const { texts, live } = await AccessibleTexts(page);
      assert.ok(texts.some((text) => text.includes('Main Menu')), 'no "Main Menu" in the accessibility tree');
      assert.ok(live.length > 0, 'no polite live region');
      assert.ok(texts.includes('The program\'s screen'), 'the canvas has no name');
      const rows = await page.evaluate(() => [...document.getElementById('screen-text').children]
        .map((row) => row.textContent));
      assert.equal(rows.length, 25);
      assert.ok(rows.every((row) => !/[\u2500-\u259f]/.test(row)), 'frames or shades in the text');

      await page.click('#screen-text-switch');
      assert.ok(!(await AccessibleTexts(page)).texts.some((text) => text.includes('Main Menu')),
                'the text is still there, switched off');
      // Off, it stays off at the next visit, and the screen changes cost it nothing.
      await page.reload();
      await page.waitForFunction(() => window.lexorTest && window.lexorTest.program() !== null);
      await WaitForText(page, 'Press any key');
      assert.equal(await page.isChecked('#screen-text-switch'), false);
      assert.equal(await page.evaluate(() => document.getElementById('screen-text').textContent), '');
    } finally {
      await context.close();
    }
  });
});
