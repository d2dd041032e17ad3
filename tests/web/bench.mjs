// The web front end's figures (a benchmark, not a test): the size of the
// site, the time from navigation to the first complete frame (on a desktop
// and on a phone's profile), the CPU all threads of the browser's processes
// use while a program waits at four prompts against an empty page, with
// their wake-ups a second, and the length of PRAXO's tune 1 in the page. Needs the site (scripts/build-web.sh) and
// the normal build is not needed.
//
//   node tests/web/bench.mjs            (from scripts/bench-web.sh)
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { ChromiumCpuOver, Median } from './cpu.mjs';
import {
  AnswerPracticeRun, Checkpoint, FileSize, GoTo, kSiteDir, LaunchChromium, NewContext, OpenPage, PageCheckpoints, ServeSite, UnitItems,
  WaitForText,
} from './harness.mjs';
import { PracticeUnit, PraxoToUnit } from './scripts.mjs';

const kSizeGoal = 600 * 1024;
const kIdleSeconds = 10;
const kWindows = 3;
const kLoads = 5;
const kTune1Ticks = 163;
const kTuneTickMilliseconds = 1000 / 18.2;  // as the practice program counts its tunes
const kRestAfterTune1 = 2000;               // delay steps of 1 ms

function Kilobytes(bytes) {
  return `${(bytes / 1024).toFixed(1)} KB`;
}

function SiteSize() {
  const files = readdirSync(kSiteDir).map((name) => {
    const bytes = readFileSync(join(kSiteDir, name));
    return { name, size: FileSize(join(kSiteDir, name)), gzipped: gzipSync(bytes, { level: 9 }).length };
  }).sort((a, b) => b.size - a.size);
  const total = files.reduce((sum, file) => sum + file.size, 0);
  const gzipped = files.reduce((sum, file) => sum + file.gzipped, 0);
  console.log('Site (build-web/site):');
  for (const file of files) {
    console.log(`  ${file.name.padEnd(20)} ${Kilobytes(file.size).padStart(10)}  gzip ${Kilobytes(file.gzipped)}`);
  }
  console.log(`  all ${files.length} files: ${Kilobytes(total)} uncompressed (goal ${Kilobytes(kSizeGoal)}: ` +
              `${total <= kSizeGoal ? 'met' : 'MISSED'}), ${Kilobytes(gzipped)} gzipped`);
}

const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kPhoneSlowdown = 4;  // a phone's processor against this machine's, roughly

// Navigation to the first complete frame (LEXOR's title), first visits.
async function FirstFrame(browser, site, what, options = {}, slowdown = 1) {
  const times = [];
  let transferred = 0;
  for (let i = 0; i < kLoads; ++i) {
    const served = site.requests.length;
    const context = await NewContext(browser, options);
    const page = await context.newPage();
    if (slowdown > 1) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    }
    await GoTo(page, site, 'lexor');
    await WaitForText(page, 'Press any key', 30000);
    times.push(await page.evaluate(() => window.lexorTest.firstFrame()));
    transferred = site.requests.slice(served).reduce((sum, path) => {
      try {
        return sum + FileSize(join(kSiteDir, path === '/' ? 'index.html' : path));
      } catch {
        return sum;
      }
    }, 0);
    await context.close();
  }
  times.sort((a, b) => a - b);
  console.log(`First complete frame (LEXOR's title), ${what}, ${kLoads} first visits: ` +
              `median ${times[Math.floor(kLoads / 2)].toFixed(0)} ms, best ${times[0].toFixed(0)} ms, ` +
              `worst ${times[kLoads - 1].toFixed(0)} ms; ${Kilobytes(transferred)} transferred each`);
}

// All of Chromium's threads over kIdleSeconds, as the median of kWindows.
async function Idle() {
  const windows = [];
  for (let i = 0; i < kWindows; ++i) windows.push(await ChromiumCpuOver(kIdleSeconds / kWindows));
  const median = (pick) => Median(windows.map(pick));
  const kinds = Object.keys(windows[0].byKind).filter((kind) => median((w) => w.byKind[kind] || 0) > 0.005);
  return {
    percent: median((w) => w.percent),
    wakeUps: median((w) => w.wakeUps),
    byKind: kinds.map((kind) => `${kind} ${median((w) => w.byKind[kind] || 0).toFixed(2)} %`).join(', '),
  };
}

function ReportIdle(what, idle, empty) {
  const above = empty ? ` (${(idle.percent - empty.percent >= 0 ? '+' : '')}` +
                        `${(idle.percent - empty.percent).toFixed(2)} points on the empty page)` : '';
  console.log(`  ${what.padEnd(52)} ${idle.percent.toFixed(2).padStart(5)} % of a core${above}, ` +
              `${idle.wakeUps.toFixed(0)} wake-ups/s; ${idle.byKind}`);
}

const kSettle = 1500;  // milliseconds for loading and the first frames

// The prompts: how the page gets there from its start.
const kPrompts = [
  ['LEXOR\'s main menu', 'lexor', async (page) => {
    await PageCheckpoints(page, 'checkpoint title key\npress Enter\ncheckpoint main menu key\n');
  }],
  ['LEXOR\'s word browser', 'lexor', async (page) => {
    await PageCheckpoints(page, 'checkpoint title key\npress Enter\ncheckpoint main menu key\npress Enter\n' +
                                'checkpoint words or phrases key\ntype w\ncheckpoint browser key\n');
  }],
  ['PRAXO\'s practice prompt', 'praxo', async (page) => {
    const unit = PracticeUnit();
    await PageCheckpoints(page, PraxoToUnit(unit));
    await WaitForText(page, UnitItems(unit)[0].english);
  }],
  ['INFOPGS\'s first page', 'infopgs', async (page) => {
    await WaitForText(page, 'Press Enter to Continue');
    await page.keyboard.press('Shift');  // a key, as a learner's (audio may start)
  }],
];

async function IdleCpu(browser, site) {
  const blankContext = await NewContext(browser);
  const blank = await blankContext.newPage();
  await blank.goto('about:blank');
  await blank.waitForTimeout(kSettle);
  const empty = await Idle();
  await blankContext.close();
  console.log(`CPU of all of Chromium's threads, idle over ${kIdleSeconds} s (median of ${kWindows} windows):`);
  ReportIdle('an empty page', empty);
  for (const [what, program, reach] of kPrompts) {
    const { context, page } = await OpenPage(browser, site, program);
    await reach(page);
    await page.waitForTimeout(kSettle);
    if (await page.evaluate(() => window.lexorTest.blinking())) {
      ReportIdle(`${what}, cursor blinking`, await Idle(), empty);
      await page.waitForFunction(() => !window.lexorTest.blinking(), null, { timeout: 30000 });
    }
    const waitsBefore = (await page.evaluate(() => window.lexorTest.waits())).length;
    const idle = await Idle();
    const waits = (await page.evaluate(() => window.lexorTest.waits())).length - waitsBefore;
    ReportIdle(`${what} (the program woke ${waits} times)`, idle, empty);
    await context.close();
  }
}

async function Tune1(browser, site) {
  const unit = UnitItems(1).length > 0 ? 1 : 2;  // units 1-7 play tune 1
  const { context, page } = await OpenPage(browser, site, 'praxo');
  await PageCheckpoints(page, PraxoToUnit(unit, '0'));
  await AnswerPracticeRun(page, UnitItems(unit));
  await WaitForText(page, 'Enter S to Skip the music');
  const keys = await page.evaluate(() => window.lexorTest.keysTaken());
  const pressed = await page.evaluate(() => performance.now());
  await Checkpoint(page, keys + 1, 'key', 'after the tune', () => page.keyboard.press('Enter'));
  const tones = (await page.evaluate(() => window.lexorTest.tones())).filter((tone) => tone.at >= pressed);
  const waits = (await page.evaluate(() => window.lexorTest.waits())).filter((wait) => wait.at >= pressed);
  const first = tones.find((tone) => tone.hz > 0);
  const silence = [...tones].reverse().find((tone) => tone.hz === 0);
  const end = waits.find((wait) => wait.wakeOnKey && wait.forever && wait.at > first.at);
  const tuneExpected = kTune1Ticks * kTuneTickMilliseconds;
  const tuneMeasured = silence.at - first.at;
  const allMeasured = end.at - first.at;
  const allExpected = tuneExpected + kRestAfterTune1;
  console.log(`Tune 1 in the page (unit ${unit}): ${tones.filter((tone) => tone.hz > 0).length} tones; ` +
              `tune ${tuneMeasured.toFixed(1)} ms against ${kTune1Ticks} ticks = ${tuneExpected.toFixed(1)} ms ` +
              `(${(tuneMeasured - tuneExpected).toFixed(1)} ms); with the pause ${allMeasured.toFixed(1)} ms against ` +
              `${allExpected.toFixed(1)} ms (${(allMeasured - allExpected).toFixed(1)} ms)`);
  await context.close();
}

SiteSize();
const site = await ServeSite();
const browser = await LaunchChromium();
try {
  await FirstFrame(browser, site, 'a 1280x800 window');
  await FirstFrame(browser, site, `a phone's profile (390x844 at 3 device pixels a pixel, touch, processor ` +
                                  `${kPhoneSlowdown} times slower)`, kPhone, kPhoneSlowdown);
  await IdleCpu(browser, site);
  await Tune1(browser, site);
} finally {
  await browser.close();
  await site.close();
}
