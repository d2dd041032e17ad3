// What the browser tests and the benchmark share: the site served on this
// machine only, Debian's Chromium started by playwright-core, the page's
// test hook, key scripts run in the page and on the headless machine.
import { execFileSync } from 'node:child_process';
import { accessSync, constants, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { delimiter, dirname, extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const kRoot = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const kSiteDir = process.env.LEXOR_SITE_DIR || join(kRoot, 'build-web/site');
export const kBinDir = process.env.LEXOR_BIN_DIR || join(kRoot, 'build/bin');
export const kDataDir = join(kRoot, 'data');
// The time of day the tests give: the page's stands still there; the
// headless machine's starts there, just after a timer tick began, so that
// LEXOR's random numbers (seeded from the tick count a moment after it
// starts) come out the same in both.
export const kTimeOfDay = 43200.042;
const kCheckpointTimeout = 15000;
// How long one browser test may take (given to each test: Debian 12's Node
// 18 has no --test-timeout).
export const kTestTimeout = 180000;

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves the site folder on 127.0.0.1 (a free port). Returns { url, close, requests }.
export async function ServeSite(folder = kSiteDir) {
  accessSync(join(folder, 'index.html'), constants.R_OK);
  const requests = [];
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = normalize(join(folder, path === '/' ? 'index.html' : path));
    requests.push(path);
    if (!file.startsWith(folder + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = readFileSync(file);
      response.writeHead(200, { 'Content-Type': kTypes[extname(file)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    close: () => new Promise((done) => server.close(done)),
  };
}

// Chromium as the user has it: CHROMIUM names it, or it is on PATH.
export function ChromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        const path = join(folder, name);
        accessSync(path, constants.X_OK);
        return path;
      } catch {
        // not here
      }
    }
  }
  throw new Error('Chromium was not found on PATH (set CHROMIUM to its path); the browser tests need it');
}

// Flags that keep a headless Chromium from reaching out to the network.
export const kChromiumFlags = [
  '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--mute-audio',
];

export async function LaunchChromium(options = {}) {
  const executablePath = ChromiumPath();
  try {
    return await chromium.launch({ executablePath, args: kChromiumFlags, timeout: 30000, ...options });
  } catch (error) {
    throw new Error(`Chromium (${executablePath}) could not start: ${error.message}`);
  }
}

// The test hook (test_hook.js), which the site does not hold: injected into
// every page of a context before the page's own scripts.
export const kTestHook = join(dirname(fileURLToPath(import.meta.url)), 'test_hook.js');

// A fresh browser context (its own storage) whose pages have the test hook.
// options: playwright's context options (a desktop window unless told).
export async function NewContext(browser, options = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, ...options });
  await context.addInitScript({ path: kTestHook });
  return context;
}

// A fresh context with the page open on a program. params: extra query
// parameters; options: as for NewContext.
export async function OpenPage(browser, site, program, params = {}, options = {}) {
  const context = await NewContext(browser, options);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await GoTo(page, site, program, params);
  return { context, page };
}

export async function GoTo(page, site, program, params = {}) {
  const query = new URLSearchParams({ timeofday: String(kTimeOfDay), ...params });
  await page.goto(`${site.url}?${query}#${program}`);
  await page.waitForFunction(() => window.lexorTest && window.lexorTest.program() !== null);
  await page.focus('#keys');
}

// --- Key scripts (the format of tools/screen_checkpoints.cpp)

export function ParseScript(text) {
  const steps = [];
  for (const line of text.split('\n')) {
    if (line === '' || line.startsWith('#')) continue;
    const space = line.indexOf(' ');
    const verb = space < 0 ? line : line.slice(0, space);
    const rest = space < 0 ? '' : line.slice(space + 1);
    if (verb === 'checkpoint') {
      const at = rest.lastIndexOf(' ');
      steps.push({ checkpoint: rest.slice(0, at), kind: rest.slice(at + 1) });
    } else {
      steps.push({ verb, text: rest, keys: verb === 'press' ? 1 : [...rest].length });
    }
  }
  return steps;
}

// Runs the script on the headless machine in a copy of data/; returns
// [{ label, screen: Uint8Array(4000) }].
export function HeadlessCheckpoints(program, script) {
  const folder = mkdtempSync(join(tmpdir(), 'lexor-web-'));
  try {
    cpSync(kDataDir, folder, { recursive: true });
    const scriptFile = join(folder, 'script.keys');
    writeFileSync(scriptFile, script);
    const output = execFileSync(join(kBinDir, 'screen_checkpoints'),
                                [`--time-of-day=${kTimeOfDay}`, `--folder=${folder}`, program, scriptFile],
                                { encoding: 'utf8', maxBuffer: 64 * 1024 * 1024 });
    return output.trim().split('\n').map((line) => {
      const at = line.lastIndexOf(' ');
      return { label: line.slice(0, at), screen: Uint8Array.from(Buffer.from(line.slice(at + 1), 'hex')) };
    });
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// Runs the script in the page; returns [{ label, screen }] as above. Each
// checkpoint is set before the keys that lead to it are sent, so that a
// short wait (a pause of a moment) is not missed. Keys are counted from the
// ones the page has taken already (a program started again). send: how a
// step reaches the page (the keyboard unless told).
export async function PageCheckpoints(page, script, send = Send) {
  const reached = [];
  let keys = await page.evaluate(() => window.lexorTest.keysTaken());
  let stretch = [];
  for (const step of ParseScript(script)) {
    if (!step.checkpoint) {
      stretch.push(step);
      continue;
    }
    const target = keys + stretch.reduce((sum, key) => sum + key.keys, 0);
    const screen = await Checkpoint(page, target, step.kind, step.checkpoint, async () => {
      for (const key of stretch) await send(page, key);
    });
    reached.push({ label: step.checkpoint, screen });
    keys = target;
    stretch = [];
  }
  for (const key of stretch) await send(page, key);
  reached.keys = keys + stretch.reduce((sum, key) => sum + key.keys, 0);
  return reached;
}

export async function Send(page, step) {
  if (step.verb === 'type') await page.keyboard.type(step.text);
  else if (step.verb === 'insert') await page.keyboard.insertText(step.text);
  else if (step.verb === 'press') await page.keyboard.press(step.text);
  else throw new Error(`unknown step ${step.verb}`);
}

// The screen at the first wait of `kind` once `keys` keys have been taken;
// `send` sends the keys that lead there, once the checkpoint is set.
export async function Checkpoint(page, keys, kind, label = '', send = async () => {}) {
  await page.evaluate(([count, waitKind]) => {
    window.checkpointScreen = window.lexorTest.checkpoint(count, waitKind);
  }, [keys, kind]);
  await send();
  let timer = null;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error('timeout')), kCheckpointTimeout);
  });
  try {
    return Uint8Array.from(await Promise.race([page.evaluate(() => window.checkpointScreen), timeout]));
  } catch (error) {
    const now = await ScreenText(page).catch(() => '(no screen)');
    throw new Error(`checkpoint "${label}" (${keys} keys, ${kind} wait) not reached: ${error.message}; ` +
                    `the screen:\n${now}`);
  } finally {
    clearTimeout(timer);
  }
}

// Sends a script's steps without checkpoints (keys only).
export async function SendKeys(page, script) {
  for (const step of ParseScript(script)) if (!step.checkpoint) await Send(page, step);
}

// --- The screen as text

// The screen bytes as 25 lines (characters outside printable ASCII as '.'
// except the Spanish letters, which read as themselves).
const kSpanish = { 0xa0: 'á', 0x82: 'é', 0xa1: 'í', 0xa2: 'ó', 0xa3: 'ú', 0x81: 'ü', 0xa4: 'ñ', 0xad: '¡', 0xa8: '¿' };
export function Rows(screen) {
  const rows = [];
  for (let row = 0; row < 25; ++row) {
    let text = '';
    for (let column = 0; column < 80; ++column) {
      const code = screen[(row * 80 + column) * 2];
      text += code >= 32 && code < 127 ? String.fromCharCode(code) : kSpanish[code] || '.';
    }
    rows.push(text);
  }
  return rows;
}

// (Blank while a new page is still loading.)
export async function ScreenText(page) {
  return Rows(await page.evaluate(() => (window.lexorTest ? window.lexorTest.screen() : []))).join('\n');
}

// Waits until the screen shows `text` somewhere.
export async function WaitForText(page, text, timeout = kCheckpointTimeout) {
  const deadline = Date.now() + timeout;
  for (;;) {
    // (A page that is navigating has no screen for a moment.)
    const screen = await ScreenText(page).catch(() => '');
    if (screen.includes(text)) return screen;
    if (Date.now() > deadline) throw new Error(`"${text}" did not appear; the screen:\n${screen}`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

// Answers the items of a practice run in the page, each with its Spanish
// text but those whose index is in `missed` (answered wrong, then Enter past
// the correction shown), and leaves the score screen with Enter.
export async function AnswerPracticeRun(page, items, missed = []) {
  for (const [index, item] of items.entries()) {
    await WaitForText(page, item.english);
    if (missed.includes(index)) {
      await page.keyboard.type('wrong');
      await page.keyboard.press('Enter');
      await WaitForText(page, 'Press ENTER to Continue');
    } else {
      await page.keyboard.insertText(item.spanish);
    }
    await page.keyboard.press('Enter');
  }
  await WaitForText(page, 'Su marca es');
  await page.keyboard.press('Enter');
}

// After a score of 15 or more: skips the serenade and waits for the unit
// choice again.
export async function SkipSerenade(page) {
  await WaitForText(page, 'Enter S to Skip the music');
  await page.keyboard.type('S');
  await page.keyboard.press('Enter');
  await WaitForText(page, 'Select by Number');
}

// Where two screens differ, readably: the rows with a difference, both ways.
export function Differences(expected, actual) {
  const lines = [];
  const want = Rows(expected);
  const got = Rows(actual);
  let cells = 0;
  for (let row = 0; row < 25; ++row) {
    let differs = false;
    for (let column = 0; column < 80; ++column) {
      const at = (row * 80 + column) * 2;
      if (expected[at] !== actual[at] || expected[at + 1] !== actual[at + 1]) {
        differs = true;
        cells += 1;
      }
    }
    if (differs) lines.push(`row ${row + 1}\n  headless: ${want[row]}\n  page:     ${got[row]}`);
  }
  return cells === 0 ? '' : `${cells} cells differ\n${lines.join('\n')}`;
}

// --- The shipped course

// The items of a unit file: [{ english, spanish }] (as Unicode text).
export function UnitItems(number) {
  const bytes = readFileSync(join(kDataDir, `UNIT${number}.DAT`));
  return UnitItemsOf(bytes);
}

export function UnitItemsOf(bytes) {
  const text = DecodeText(bytes);
  const texts = [...text.matchAll(/"([^"]*)"/g)].map((match) => match[1]);
  const items = [];
  for (let i = 0; i + 1 < texts.length; i += 2) items.push({ english: texts[i], spanish: texts[i + 1] });
  return items;
}

// A course text file: UTF-8 when it is valid UTF-8, code page 437 otherwise.
const kCp437Upper = 'ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0';
export function DecodeText(bytes) {
  try {
    return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return [...bytes].map((byte) => (byte < 128 ? String.fromCharCode(byte) : kCp437Upper[byte - 128])).join('');
  }
}

export function ShippedFile(name) {
  return readFileSync(join(kDataDir, name));
}

export function ShippedDoc(name) {
  return readFileSync(join(kRoot, 'docs', name));
}

export function FileSize(path) {
  return statSync(path).size;
}
