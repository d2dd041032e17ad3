// A page whose program waits costs what an empty page costs: all threads of
// all of Chromium's processes, at PRAXO's practice prompt (the cursor
// blinking, then steady) and at LEXOR's main menu, against an empty page in
// the same browser. Each is the median of three windows, against the noise of a
// busy machine.
import assert from 'node:assert/strict';
import { ChromiumCpuOver, Median } from './cpu.mjs';
import { NewContext, OpenPage, PageCheckpoints, UnitItems, WaitForText } from './harness.mjs';
import { SharedSiteAndBrowser, test } from './suite.mjs';
import { PracticeUnit, PraxoToUnit } from './scripts.mjs';

const kWindows = 3;
const kWindowSeconds = 10 / kWindows;   // 10 s in all
const kSettleMilliseconds = 1500;       // loading and the first frames done
const kAllowedPoints = 0.15;            // percentage points of one core above the empty page
const kBlinkStops = 15000;              // the cursor blinks 10 s after the screen last changed

const shared = SharedSiteAndBrowser();

// The median of the windows' CPU (percent of one core) and wake-ups.
async function Idle() {
  const windows = [];
  for (let i = 0; i < kWindows; ++i) windows.push(await ChromiumCpuOver(kWindowSeconds));
  return {
    percent: Median(windows.map((window) => window.percent)),
    wakeUps: Median(windows.map((window) => window.wakeUps)),
    windows: windows.map((window) => window.percent.toFixed(2)).join(' '),
  };
}

async function EmptyPage() {
  const context = await NewContext(shared.browser);
  const page = await context.newPage();
  await page.goto('about:blank');
  await page.waitForTimeout(kSettleMilliseconds);
  try {
    return await Idle();
  } finally {
    await context.close();
  }
}

async function AtPrompt(program, reach) {
  const { context, page } = await OpenPage(shared.browser, shared.site, program);
  try {
    const shown = await reach(page);
    // A key from the learner came first, as it would (audio may start);
    // the cursor blinks for a while after the screen last changed.
    await page.waitForFunction(() => !window.lexorTest.blinking(), null, { timeout: kBlinkStops });
    await page.waitForTimeout(kSettleMilliseconds);
    const idle = await Idle();
    assert.notEqual(await page.evaluate(() => window.lexorTest.audioState()), 'running',
                    'the audio context runs while the speaker is silent');
    assert.equal(await page.evaluate(() => document.getAnimations().length), 0, 'a CSS animation runs');
    assert.ok(shown, 'the prompt was not reached');
    return idle;
  } finally {
    await context.close();
  }
}

test('idle at PRAXO\'s practice prompt and LEXOR\'s menu costs what an empty page costs', async () => {
  const empty = await EmptyPage();
  const praxo = await AtPrompt('praxo', async (page) => {
    const unit = PracticeUnit();
    await PageCheckpoints(page, PraxoToUnit(unit));
    return WaitForText(page, UnitItems(unit)[0].english);
  });
  const lexor = await AtPrompt('lexor', async (page) => {
    await page.keyboard.press('Enter');
    return WaitForText(page, 'Main Menu');
  });
  const report = `empty page ${empty.percent.toFixed(2)} % (${empty.windows}), ` +
                 `PRAXO's practice prompt ${praxo.percent.toFixed(2)} % (${praxo.windows}), ` +
                 `LEXOR's menu ${lexor.percent.toFixed(2)} % (${lexor.windows}) of a core`;
  console.log(`# ${report}`);
  for (const [where, idle] of [['PRAXO\'s practice prompt', praxo], ['LEXOR\'s menu', lexor]]) {
    assert.ok(idle.percent - empty.percent <= kAllowedPoints, `${where} costs more than an empty page: ${report}`);
  }
});
