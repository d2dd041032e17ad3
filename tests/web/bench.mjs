// The web front end's figures (a benchmark, not a test): the size of the
// site, the time from navigation to the first complete frame, the CPU the
// browser's processes use while a program waits at a prompt, and the length
// of PRAXO's tune 1 in the page. Needs the site (scripts/build-web.sh) and
// the normal build is not needed.
//
//   node tests/web/bench.mjs            (from scripts/bench-web.sh)
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import {
  Checkpoint, FileSize, kSiteDir, LaunchChromium, OpenPage, PageCheckpoints, ServeSite, UnitItems, WaitForText,
} from './harness.mjs';
import { PraxoToUnit } from './scripts.mjs';

const kSizeGoal = 600 * 1024;
const kIdleSeconds = 10;
const kIdleGoalPercent = 0.5;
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

async function FirstFrame(browser, site) {
  const times = [];
  let transferred = 0;
  for (let i = 0; i < kLoads; ++i) {
    const served = site.requests.length;
    const { context, page } = await OpenPage(browser, site, 'lexor');
    await WaitForText(page, 'Press any key');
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
  console.log(`Navigation to the first complete frame (LEXOR's title), ${kLoads} first visits: ` +
              `median ${times[Math.floor(kLoads / 2)].toFixed(0)} ms, best ${times[0].toFixed(0)} ms, ` +
              `worst ${times[kLoads - 1].toFixed(0)} ms; ${Kilobytes(transferred)} transferred each`);
}

// CPU time of a process and its descendants, in nanoseconds (schedstat).
function Descendants(pid) {
  const children = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
    } catch {
      // gone
    }
  }
  const all = [];
  const queue = [pid];
  while (queue.length > 0) {
    const next = queue.shift();
    for (const child of children.get(next) || []) {
      all.push(child);
      queue.push(child);
    }
  }
  return all;
}

function CpuNanoseconds(pid) {
  try {
    return Number(readFileSync(`/proc/${pid}/schedstat`, 'utf8').split(' ')[0]);
  } catch {
    return 0;
  }
}

function KindOf(pid) {
  try {
    const command = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
    const type = /--type=([a-z-]+)/.exec(command);
    return type ? type[1] : 'browser';
  } catch {
    return 'gone';
  }
}

// CPU used by all of Chromium's processes over kIdleSeconds: { total, byKind } in ns.
async function CpuOver(page) {
  await page.waitForTimeout(1000);  // let loading settle
  const processes = Descendants(process.pid);
  const before = new Map(processes.map((pid) => [pid, CpuNanoseconds(pid)]));
  await page.waitForTimeout(kIdleSeconds * 1000);
  const byKind = {};
  let total = 0;
  for (const pid of processes) {
    const used = CpuNanoseconds(pid) - before.get(pid);
    const kind = KindOf(pid);
    byKind[kind] = (byKind[kind] || 0) + used;
    total += used;
  }
  return { total, byKind };
}

const Percent = (nanoseconds) => (nanoseconds / (kIdleSeconds * 1e9)) * 100;
const ByKind = ({ byKind }) => Object.entries(byKind).filter(([, ns]) => ns > 0)
  .map(([kind, ns]) => `${kind} ${Percent(ns).toFixed(2)} %`).join(', ');

async function IdleCpu(browser, site) {
  const blankContext = await browser.newContext();
  const blank = await blankContext.newPage();
  await blank.goto('about:blank');
  const baseline = await CpuOver(blank);
  await blankContext.close();

  const { context, page } = await OpenPage(browser, site, 'praxo');
  await WaitForText(page, 'To Change Your Factor Again Restart Program', 8000);
  const waitsBefore = await page.evaluate(() => window.lexorTest.waits().length);
  const idle = await CpuOver(page);
  const programWaits = (await page.evaluate(() => window.lexorTest.waits().length)) - waitsBefore;
  console.log(`CPU over ${kIdleSeconds} s idle at PRAXO's first prompt (cursor blinking): ` +
              `${Percent(idle.total).toFixed(2)} % of a core for all of Chromium's processes ` +
              `(goal under ${kIdleGoalPercent} %: ${Percent(idle.total) < kIdleGoalPercent ? 'met' : 'MISSED'}); ` +
              `the program woke ${programWaits} times`);
  console.log(`  by process: ${ByKind(idle)}`);
  console.log(`  the same browser with an empty page: ${Percent(baseline.total).toFixed(2)} % (${ByKind(baseline)})`);
  await context.close();
}

async function Tune1(browser, site) {
  const unit = UnitItems(1).length > 0 ? 1 : 2;  // units 1-7 play tune 1
  const { context, page } = await OpenPage(browser, site, 'praxo');
  await PageCheckpoints(page, PraxoToUnit(unit, '0'));
  for (const item of UnitItems(unit)) {
    await WaitForText(page, item.english);
    await page.keyboard.insertText(item.spanish);
    await page.keyboard.press('Enter');
  }
  await WaitForText(page, 'Su marca es');
  await page.keyboard.press('Enter');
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
  await FirstFrame(browser, site);
  await IdleCpu(browser, site);
  await Tune1(browser, site);
} finally {
  await browser.close();
  await site.close();
}
