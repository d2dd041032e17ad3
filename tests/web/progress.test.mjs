// The "My progress" panel in a real browser: a run finished in the page is
// kept in the page's storage, shown in the panel after a reload and given
// with "Download my units"; the panel opens and closes while the program
// goes on with its keys.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe } from 'node:test';
import { AnswerPracticeRun, GoTo, OpenPage, PageCheckpoints, SkipSerenade, UnitItems, WaitForText } from './harness.mjs';
import { SharedSiteAndBrowser, test } from './suite.mjs';
import { StoredZipEntries } from './zip_entries.mjs';
import { PracticeUnit, PraxoToUnit } from './scripts.mjs';

const shared = SharedSiteAndBrowser();

const kHeader = 'date\ttime\tprogram\tunit\tdirection\tsection\tlevel\tquestions\tscore\tmissed';

async function OpenPanel(page) {
  await page.waitForFunction(() => !document.getElementById('progress-button').disabled);
  await page.click('#progress-button');
  await page.waitForSelector('#progress-panel', { state: 'visible' });
}

describe('My progress', () => {
  test('a run finished in the page is in My progress after a reload, and in "Download my units"', async () => {
    const unit = PracticeUnit();
    const items = UnitItems(unit);
    const { context, page } = await OpenPage(shared.browser, shared.site, 'praxo');
    try {
      await OpenPanel(page);
      assert.match(await page.textContent('#progress-panel'), /No progress yet/);
      await page.click('#progress-button');
      assert.equal(await page.isVisible('#progress-panel'), false);

      await PageCheckpoints(page, PraxoToUnit(unit, '0'));
      await AnswerPracticeRun(page, items, [0]);  // the missed item's answer text goes into the log
      await SkipSerenade(page);

      await page.reload();
      await GoTo(page, shared.site, 'praxo');
      await WaitForText(page, 'To Change Your Factor Again Restart Program', 8000);
      await OpenPanel(page);
      const rows = await page.$$eval('#progress-panel .progress-units tr',
                                     (trs) => trs.map((tr) => [...tr.cells].map((cell) => cell.textContent)));
      assert.deepEqual(rows[1].slice(0, 6), [String(unit), rows[1][1], 'en→es', '1', String(items.length - 1),
                                             String(items.length - 1)]);
      assert.ok(rows[1][1].length > 0, 'the unit has its title from the set list');
      assert.equal(await page.$$eval('#progress-panel .progress-units svg rect', (bars) => bars.length), 1,
                   'one bar in the chart: one run');
      const missed = await page.$$eval('#progress-panel .progress-missed td', (cells) => cells.map((c) => c.textContent));
      assert.deepEqual(missed, ['1', String(unit), items[0].spanish]);

      // The panel stays open; the program goes on with the keys typed.
      await page.keyboard.type('0');
      await page.keyboard.press('Enter');
      await WaitForText(page, 'Select by Number');
      assert.equal(await page.isVisible('#progress-panel'), true);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'keys');
      await page.click('#progress-button');
      assert.equal(await page.isVisible('#progress-panel'), false);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'keys');

      const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
      const log = StoredZipEntries(readFileSync(await download.path()))['PROGRESS.TSV'];
      assert.ok(log, 'the log is in the archive');
      const lines = log.toString('utf8').split('\n');
      assert.equal(lines[0], kHeader);
      assert.match(lines[1], new RegExp(`^\\d{4}-\\d{2}-\\d{2}\\t\\d{2}:\\d{2}:\\d{2}\\tpraxo\\t${unit}\\t` +
                                        `English-Spanish\\t\\t\\t${items.length}\\t${items.length - 1}\\t`));
      assert.ok(lines[1].endsWith(`\t${items[0].spanish}`), lines[1]);
      assert.equal(lines[2], '');
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });

  test('the panel follows a run that ends while it is open', async () => {
    const { context, page } = await OpenPage(shared.browser, shared.site, 'praxo');
    try {
      await OpenPanel(page);
      const day = new Date();
      const today = `${day.getFullYear()}-${String(day.getMonth() + 1).padStart(2, '0')}-` +
                    `${String(day.getDate()).padStart(2, '0')}`;
      const log = `${kHeader}\n${today}\t09:00:00\tpraxo\t12\tSpanish-English\t\t\t20\t9\tthe house\n` +
                  `${today}\t09:30:00\tlexor\t\t\twords and phrases\tII\t30\t21\n`;
      await page.evaluate((bytes) => window.lexorTest.saveFile('PROGRESS.TSV', bytes), Array.from(Buffer.from(log)));
      // The next wait of the program (a key typed) shows it.
      await page.keyboard.type('1');
      await page.waitForFunction(() => document.querySelector('#progress-panel .progress-tests') !== null);
      const panel = await page.textContent('#progress-panel');
      assert.match(panel, /Unit 12 es→en/);
      assert.match(panel, /last score 9, below 15/);
      assert.match(panel, /21\/30/);
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });
});
