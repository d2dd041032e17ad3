// The programs in a real browser: Debian's Chromium, headless, driven by
// playwright-core, on the site that scripts/build-web.sh makes.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { describe } from 'node:test';
import {
  AnswerPracticeRun, Checkpoint, Differences, GoTo, HeadlessCheckpoints, kDataDir, NewContext, OpenPage, PageCheckpoints, Rows, ScreenText, ShippedDoc, ShippedFile, SkipSerenade, UnitItems, UnitItemsOf, WaitForText,
} from './harness.mjs';
import { SharedSiteAndBrowser, test } from './suite.mjs';
import { StoredZipEntries } from './zip_entries.mjs';
import { kLexorScript, PracticeUnit, PraxoRun, PraxoToUnit } from './scripts.mjs';

const shared = SharedSiteAndBrowser();

// Runs a script on the headless machine and in the page and compares the
// screen memory at every checkpoint, byte for byte.
async function ExpectSameScreens(program, script) {
  const expected = HeadlessCheckpoints(program, script);
  const { context, page } = await OpenPage(shared.browser, shared.site, program);
  try {
    const actual = await PageCheckpoints(page, script);
    assert.deepEqual(actual.map((c) => c.label), expected.map((c) => c.label));
    for (let i = 0; i < expected.length; ++i) {
      const differences = Differences(expected[i].screen, actual[i].screen);
      assert.equal(differences, '', `at checkpoint "${expected[i].label}": ${differences}`);
    }
    assert.deepEqual(page.errors, []);
    return actual;
  } finally {
    await context.close();
  }
}

function Text(checkpoints, label) {
  const checkpoint = checkpoints.find((c) => c.label === label);
  assert.ok(checkpoint, `no checkpoint "${label}"`);
  return Rows(checkpoint.screen).join('\n');
}

// The unit file's lines after a complete run: its second half first.
function Rotated(bytes) {
  const lines = Buffer.from(bytes).toString('latin1').split('\r\n').filter((line) => line !== '');
  const half = lines.length / 2;
  return [...lines.slice(half), ...lines.slice(0, half)].join('\r\n') + '\r\n';
}

describe('the page shows what the headless machine shows', () => {
  test('LEXOR: title, menu, the browser after F2 and a letter jump, a question and its review', async () => {
    const screens = await ExpectSameScreens('lexor', kLexorScript);
    assert.match(Text(screens, 'main menu'), /Main Menu/);
    assert.match(Text(screens, 'browser after F2'), /English Words/);
    assert.match(Text(screens, 'question 1'), /Question #1 of/);
    assert.match(Text(screens, 'review of question 1'), /INCORRECT|CORRECT/);
  });

  test('LEXOR started again in the same page starts as the first time', async () => {
    const script = 'checkpoint title key\npress Enter\ncheckpoint main menu key\npress Enter\n' +
                   'checkpoint words or phrases key\ntype w\ncheckpoint browser key\n';
    const expected = HeadlessCheckpoints('lexor', script);
    const { context, page } = await OpenPage(shared.browser, shared.site, 'lexor');
    try {
      for (const time of ['first', 'second']) {
        const actual = await PageCheckpoints(page, script);
        for (let i = 0; i < expected.length; ++i) {
          const differences = Differences(expected[i].screen, actual[i].screen);
          assert.equal(differences, '', `${time} run, at checkpoint "${expected[i].label}": ${differences}`);
        }
        // Out of the browser, down to "Exit" on the menu, and yes.
        await PageCheckpoints(page, 'press Escape\ncheckpoint menu key\npress ArrowDown\ncheckpoint test key\n' +
                                    'press ArrowDown\ncheckpoint help key\npress ArrowDown\ncheckpoint exit key\n' +
                                    'press Enter\ncheckpoint sure key\ntype y\n');
        await page.waitForSelector('#ended', { state: 'visible' });
        await page.click('#again');
      }
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });

  test('PRAXO: title, notes page, every item and praise banner of a run, the score', async () => {
    const unit = PracticeUnit();
    const screens = await ExpectSameScreens('praxo', PraxoRun(unit));
    assert.match(Text(screens, 'title'), /PALABROMATICOS/);
    assert.match(Text(screens, 'notes page'), /Accented Upper Case Are NOT Used/);
    assert.match(Text(screens, 'praise 1'), /UUu/);
  });
});

describe('PRAXO in the page', () => {
  test('answers with accents typed as text (ñ, á) match their items', async () => {
    const unit = PracticeUnit();
    const items = UnitItems(unit);
    const { context, page } = await OpenPage(shared.browser, shared.site, 'praxo');
    try {
      let { keys } = await PageCheckpoints(page, PraxoToUnit(unit));
      let matched = 0;
      for (const item of items) {
        await WaitForText(page, item.english);
        const accented = /[ñá]/.test(item.spanish);
        if (accented) await page.keyboard.insertText(item.spanish);
        else await page.keyboard.type(item.spanish);
        keys += [...item.spanish].length + 1;
        const praise = Rows(await Checkpoint(page, keys, 'any', item.english, () => page.keyboard.press('Enter')));
        assert.ok(praise.some((row) => row.includes('UUu')), `no praise for "${item.spanish}":\n${praise.join('\n')}`);
        if (accented) matched += 1;
      }
      assert.ok(matched > 0, `unit ${unit} has no answer with ñ or á`);
    } finally {
      await context.close();
    }
  });

  test('a complete run rotates the unit in storage: so it stays after a reload, until "start again"', async () => {
    const unit = PracticeUnit();
    const name = `UNIT${unit}.DAT`;
    const shipped = ShippedFile(name);
    const readStored = (page) => page.evaluate((file) => window.lexorTest.readFile(file), name).then(Buffer.from);
    const { context, page } = await OpenPage(shared.browser, shared.site, 'praxo');
    try {
      await PageCheckpoints(page, PraxoToUnit(unit, '0'));
      await AnswerPracticeRun(page, UnitItems(unit));
      await SkipSerenade(page);

      await page.reload();
      await GoTo(page, shared.site, 'praxo');
      const stored = await readStored(page);
      assert.equal(stored.toString('latin1'), Rotated(shipped));
      assert.deepEqual(UnitItemsOf(stored)[0], UnitItems(unit)[UnitItems(unit).length / 2]);

      page.once('dialog', (dialog) => dialog.accept());
      const ended = (await page.evaluate(() => window.lexorTest.ended())).length;
      await page.click('#reset');
      // The program ends, the course is put back and kept, the program starts again.
      await page.waitForFunction((before) => window.lexorTest.ended().length > before &&
                                             window.lexorTest.program() === 'praxo', ended);
      await WaitForText(page, 'PALABROMATICOS');
      assert.ok((await readStored(page)).equals(shipped), 'the unit is not the shipped one after "start again"');
      await page.reload();
      await GoTo(page, shared.site, 'praxo');
      assert.ok((await readStored(page)).equals(shipped), 'the shipped unit did not stay after a reload');
    } finally {
      await context.close();
    }
  });

  test('menu item 3 starts INFOPGS, and INFOPGS starts PRAXO again', async () => {
    const { context, page } = await OpenPage(shared.browser, shared.site, 'praxo');
    try {
      await WaitForText(page, 'To Change Your Factor Again Restart Program', 8000);
      await page.keyboard.type('0');
      await page.keyboard.press('Enter');
      await WaitForText(page, 'Select by Number');
      await page.keyboard.type('3');
      await page.keyboard.press('Enter');
      await WaitForText(page, 'This program was designed under the premise');
      assert.equal(await page.evaluate(() => window.lexorTest.program()), 'infopgs');
      assert.equal(new URL(page.url()).hash, '#infopgs');
      for (const text of ['Enter go to start the program from DOS.', 'You can print the file ORDER']) {
        await page.keyboard.press('Enter');
        await WaitForText(page, text);
      }
      await page.keyboard.press('Enter');
      await WaitForText(page, 'PALABROMATICOS');
      assert.equal(await page.evaluate(() => window.lexorTest.program()), 'praxo');
      assert.equal(new URL(page.url()).hash, '#praxo');
      assert.equal(await page.isVisible('#ended'), false);
    } finally {
      await context.close();
    }
  });

  test('F1, F5, Tab and Backspace go to the program, not to the browser', async () => {
    const { context, page } = await OpenPage(shared.browser, shared.site, 'praxo');
    try {
      await WaitForText(page, 'To Change Your Factor Again Restart Program', 8000);
      await page.evaluate(() => { window.notReloaded = true; });
      await page.keyboard.press('F5');
      await page.keyboard.press('Tab');
      await page.keyboard.type('7');
      await page.keyboard.press('Backspace');
      await page.keyboard.press('F1');
      await page.keyboard.press('Enter');
      await WaitForText(page, 'To Change Your Factor Again Restart Program');
      assert.equal(await page.evaluate(() => window.notReloaded), true);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'keys');
    } finally {
      await context.close();
    }
  });
});

describe('the page around the programs', () => {
  test('a program\'s end shows a line and a button to start it again; a run-time error shows its text', async () => {
    const { context, page } = await OpenPage(shared.browser, shared.site, 'praxo');
    try {
      await WaitForText(page, 'To Change Your Factor Again Restart Program', 8000);
      await page.keyboard.type('0');
      await page.keyboard.press('Enter');
      await WaitForText(page, 'Select by Number');
      await page.keyboard.type('1');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#ended', { state: 'visible' });
      assert.match(await page.textContent('#ended'), /The program has ended/);
      await page.click('#again');
      await WaitForText(page, 'PALABROMATICOS');
      assert.equal(await page.isVisible('#ended'), false);

      // LEXOR without its vocabulary stops with a run-time error.
      await page.evaluate(() => window.lexorTest.removeFile('Spanish.src'));
      await page.goto(page.url().replace(/#.*$/, '#lexor'));
      await page.waitForSelector('#ended', { state: 'visible' });
      assert.match(await page.textContent('#message'), /Runtime error 2 at [0-9A-F]{4}:[0-9A-F]{4}\./);
    } finally {
      await context.close();
    }
  });

  test('"download my units" gives the learner\'s unit files as a zip archive', async () => {
    const { context, page } = await OpenPage(shared.browser, shared.site, 'praxo');
    try {
      await WaitForText(page, 'PALABROMATICOS');
      const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
      assert.equal(download.suggestedFilename(), 'my-units.zip');
      const files = StoredZipEntries(readFileSync(await download.path()));
      const units = readdirSync(kDataDir).filter((name) => /^UNIT\d+\.DAT$/.test(name)).sort();
      assert.deepEqual(Object.keys(files).sort(), units);
      for (const name of units) assert.ok(files[name].equals(ShippedFile(name)), `${name} in the archive`);
    } finally {
      await context.close();
    }
  });

  test('the speaker sounds after a key; the Sound switch and ?mute silence it, timing unchanged', async () => {
    // The browser of words, and a letter without an entry: a short tone.
    const toBrowser = 'checkpoint title key\npress Enter\ncheckpoint main menu key\npress Enter\n' +
                      'checkpoint words or phrases key\ntype w\ncheckpoint browser key\n';
    const toneForLetter = async (page) => {
      for (const letter of 'kxwqyz') {
        const before = (await page.evaluate(() => window.lexorTest.tones())).length;
        await PageCheckpoints(page, `type ${letter}\ncheckpoint after ${letter} key\n`);
        if ((await page.evaluate(() => window.lexorTest.tones())).length > before) return;
      }
      assert.fail('no letter without an entry gave a tone');
    };
    const played = (page) => page.evaluate(() => window.lexorTest.tonesPlayed());
    // How long the program held its first tone, by the page's clock.
    const firstToneLength = async (page) => {
      const tones = await page.evaluate(() => window.lexorTest.tones());
      const start = tones.findIndex((tone) => tone.hz > 0);
      return tones[start + 1].at - tones[start].at;
    };
    const lengths = [];
    for (const muted of [false, true]) {
      const { context, page } = await OpenPage(shared.browser, shared.site, 'lexor', muted ? { mute: '' } : {});
      try {
        assert.equal(await page.isChecked('#sound'), !muted);
        await PageCheckpoints(page, toBrowser);
        await toneForLetter(page);
        assert.equal(await played(page) > 0, !muted, muted ? 'a tone played with ?mute' : 'no tone played');
        lengths.push(await firstToneLength(page));
        if (!muted) {
          await page.click('#sound');
          const before = await played(page);
          await page.focus('#keys');
          await toneForLetter(page);
          assert.equal(await played(page), before, 'a tone played with the Sound switch off');
        }
      } finally {
        await context.close();
      }
    }
    const kSlack = 40;  // milliseconds a timer may be late on a busy machine
    assert.ok(lengths[0] > 0 && Math.abs(lengths[0] - lengths[1]) < kSlack, `tone lengths ${lengths}`);
  });

  test('without the browser\'s storage the programs run on a copy of the course, and the page says so', async () => {
    const context = await NewContext(shared.browser);
    await context.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
    const page = await context.newPage();
    try {
      await GoTo(page, shared.site, 'praxo');
      await WaitForText(page, 'PALABROMATICOS');
      assert.match(await page.textContent('#unkept'), /keeps no files/);
      const unit = Buffer.from(await page.evaluate(() => window.lexorTest.readFile('UNIT1.DAT')));
      assert.ok(unit.equals(ShippedFile('UNIT1.DAT')), 'UNIT1.DAT is not the shipped one');
    } finally {
      await context.close();
    }
  });

  test('a second tab works on a copy of the stored course and leaves it to the first', async () => {
    const { context, page } = await OpenPage(shared.browser, shared.site, 'praxo');
    try {
      await WaitForText(page, 'PALABROMATICOS');
      assert.equal(await page.isVisible('#unkept'), false);
      const mine = [...Buffer.from('"Hello.","Hola."\r\n')];
      await page.evaluate((bytes) => window.lexorTest.saveFile('UNIT41.DAT', bytes), mine);
      const second = await context.newPage();
      await GoTo(second, shared.site, 'praxo');
      await WaitForText(second, 'PALABROMATICOS');
      assert.match(await second.textContent('#unkept'), /open in another tab/);
      const unit = await second.evaluate(() => window.lexorTest.readFile('UNIT41.DAT'));
      assert.deepEqual(unit, mine, 'the second tab does not start from the stored files');
    } finally {
      await context.close();
    }
  });

  test('the page loads nothing from elsewhere and every request is answered', async () => {
    const { context, page } = await OpenPage(shared.browser, shared.site, 'lexor');
    try {
      const outside = [];
      const failed = [];
      page.on('request', (request) => {
        const url = request.url();
        if (!url.startsWith(shared.site.url) && !url.startsWith('data:')) outside.push(url);
      });
      page.on('requestfailed', (request) => failed.push(`${request.url()}: ${request.failure().errorText}`));
      page.on('response', (response) => { if (response.status() >= 400) failed.push(response.url()); });
      await page.reload();
      await WaitForText(page, 'Press any key');
      assert.deepEqual(outside, []);
      assert.deepEqual(failed, []);
    } finally {
      await context.close();
    }
  });

  test('the screenshot in docs/ is LEXOR\'s main menu as the page draws it', async () => {
    const { context, page } = await OpenPage(shared.browser, shared.site, 'lexor');
    try {
      await Checkpoint(page, 1, 'key', 'main menu', () => page.keyboard.press('Enter'));
      const drawn = await page.evaluate(() => window.lexorTest.picture());
      const { DecodePng } = await import('./png.mjs');
      const committed = DecodePng(ShippedDoc('lexor-main-menu.png'));
      const shown = DecodePng(Buffer.from(drawn.split(',')[1], 'base64'));
      assert.equal(`${committed.width}x${committed.height}`, `${shown.width}x${shown.height}`);
      assert.ok(Buffer.from(committed.rgba).equals(Buffer.from(shown.rgba)),
                'docs/lexor-main-menu.png differs from the page\'s screen. A change to how the page draws ' +
                'the screen (colours, glyphs, blinking) is a fault unless it was meant: look at both pictures, ' +
                'and only if the new one is right remake it with node tests/web/screenshot.mjs');
      assert.match(await ScreenText(page), /Main Menu/);
    } finally {
      await context.close();
    }
  });
});

describe('the page without a network', () => {
  test('once opened, it opens again and runs every program with the network gone', async () => {
    const { context, page } = await OpenPage(shared.browser, shared.site, 'lexor');
    try {
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 })
        .catch(() => assert.fail('no service worker took the page over'));
      await context.setOffline(true);
      await page.reload();
      await GoTo(page, shared.site, 'lexor');
      await WaitForText(page, 'Press any key');
      for (const [program, text] of [['praxo', 'PALABROMATICOS'], ['infopgs', 'This program was designed']]) {
        await page.evaluate((name) => { window.location.hash = name; }, program);
        await WaitForText(page, text, 8000);
      }
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });
});
