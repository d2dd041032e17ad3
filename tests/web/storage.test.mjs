// The page's storage when the browser's storage fails: a quota too small at
// the first visit, a transaction aborted after its put, site data refused
// by the profile, corrupt stored records. Each ends in a notice on the page
// and the program going on; "Start again from the shipped course" mends
// the store.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe } from 'node:test';
import { chromium } from 'playwright-core';
import {
  ChromiumPath, GoTo, kChromiumFlags, kRoot, kTestHook, NewContext, OpenPage, PageCheckpoints, ShippedFile, UnitItems, WaitForText,
} from './harness.mjs';
import { SharedSiteAndBrowser, test } from './suite.mjs';
import { PraxoToUnit } from './scripts.mjs';

const shared = SharedSiteAndBrowser();

const kFolderMode = 0o40777;
const kFifoMode = 0o10666;
const kFileMode = 0o100666;

const Stored = (page, name) => page.evaluate((file) => window.lexorTest.readFile(file), name).then(Buffer.from);

// The records IndexedDB holds for the learner's folder: { key: value }.
function StoredRecords(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/learner', 21);
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const store = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA');
      const records = {};
      store.openCursor().onsuccess = (event) => {
        const cursor = event.target.result;
        if (!cursor) {
          db.close();
          resolve(records);
          return;
        }
        const { value } = cursor;
        records[cursor.key] = { size: value && value.contents ? value.contents.length : -1 };
        cursor.continue();
      };
    };
  }));
}

// Puts records into the learner's store as they are: [[key, value]], a
// value's contents as an array of bytes.
function PutRecords(page, records) {
  return page.evaluate((entries) => new Promise((resolve, reject) => {
    const request = indexedDB.open('/learner', 21);
    request.onsuccess = () => {
      const db = request.result;
      const transaction = db.transaction(['FILE_DATA'], 'readwrite');
      for (const [key, value] of entries) {
        if (value.contents) value.contents = Uint8Array.from(value.contents);
        transaction.objectStore('FILE_DATA').put(value, key);
      }
      transaction.oncomplete = () => { db.close(); resolve(); };
      transaction.onabort = () => reject(transaction.error);
    };
    request.onerror = () => reject(request.error);
  }), records.map(([key, value]) => [key, { ...value, contents: value.contents && [...value.contents] }]));
}

// Files as an earlier visit left them in the store: [[name, bytes]].
function StoreFiles(page, files) {
  return PutRecords(page, files.map(([name, bytes]) => [
    `/learner/${name}`, { timestamp: new Date(), mode: kFileMode, contents: bytes },
  ]));
}

// The version of a data file before its last change, from the history of
// data/; nothing without the history (a source tarball).
function EarlierVersion(name) {
  try {
    const commits = execFileSync('git', ['-C', kRoot, 'log', '--format=%H', '--', `data/${name}`]).toString().split('\n');
    return commits.length > 2 ? execFileSync('git', ['-C', kRoot, 'show', `${commits[1]}:data/${name}`]) : null;
  } catch {
    return null;
  }
}

function SecondHalfFirst(bytes) {
  const lines = Buffer.from(bytes).toString('latin1').split('\r\n').filter((line) => line !== '');
  const half = lines.length / 2;
  return Buffer.from([...lines.slice(half), ...lines.slice(0, half)].join('\r\n') + '\r\n', 'latin1');
}

async function PageGoesOn(page) {
  await page.waitForFunction(() => window.lexorTest && window.lexorTest.program() !== null, null, { timeout: 15000 });
  await WaitForText(page, 'PALABROMATICOS');
  assert.equal(await page.isVisible('#loading'), false, '"Loading…" stays');
}

// Answers every item of a unit right up to the last answer, which is typed
// but not yet entered.
async function RunUpToTheLastEnter(page, unit) {
  await PageCheckpoints(page, PraxoToUnit(unit, '0'));
  const items = UnitItems(unit);
  for (const [index, item] of items.entries()) {
    await WaitForText(page, item.english);
    await page.keyboard.insertText(item.spanish);
    if (index + 1 < items.length) await page.keyboard.press('Enter');
  }
}

describe('the page\'s storage when the browser\'s fails', () => {
  test('a quota too small at the first visit: the page says so and runs on a copy', async () => {
    const context = await NewContext(shared.browser);
    const page = await context.newPage();
    try {
      // The quota is set for the site's origin before the page first opens.
      await page.goto(`${shared.site.url}style.css`);
      const cdp = await context.newCDPSession(page);
      await cdp.send('Storage.overrideQuotaForOrigin', { origin: new URL(shared.site.url).origin, quotaSize: 2000 });
      await GoTo(page, shared.site, 'praxo');
      await PageGoesOn(page);
      assert.match(await page.textContent('#storage'), /would not store the course for this page \(QuotaExceededError\)/);
      assert.match(await page.textContent('#unkept'), /would not store the course/);
      assert.ok((await Stored(page, 'UNIT1.DAT')).equals(ShippedFile('UNIT1.DAT')), 'the programs have the course');
      assert.deepEqual(await StoredRecords(page), {}, 'nothing half stored');
    } finally {
      await context.close();
    }
  });

  test('a save aborted after its put: PRAXO says "Not Accepted", the stored unit stays, keys work', async () => {
    const unit = 1;
    const name = `UNIT${unit}.DAT`;
    const { context, page } = await OpenPage(shared.browser, shared.site, 'praxo');
    try {
      // A test-only shim: once armed, the next transaction that puts a
      // record is aborted after its put, as a quota error arriving at the
      // commit aborts it.
      await page.evaluate(() => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (...args) {
          const request = put.apply(this, args);
          if (window.abortNextPut) {
            window.abortNextPut = false;
            const { transaction } = this;
            request.addEventListener('success', () => transaction.abort());
          }
          return request;
        };
      });
      await RunUpToTheLastEnter(page, unit);
      await page.evaluate(() => { window.abortNextPut = true; });
      await page.keyboard.press('Enter');
      await WaitForText(page, 'Entry is Not Accepted. Please Try Again');
      assert.match(await page.textContent('#storage'), /could not be saved \(AbortError\)/);
      assert.ok((await Stored(page, name)).equals(ShippedFile(name)), 'the folder holds the unit as stored');
      // The program goes on: Enter leads back to the menu.
      await page.keyboard.press('Enter');
      await WaitForText(page, 'Select by Number');
      await page.reload();
      await GoTo(page, shared.site, 'praxo');
      await PageGoesOn(page);
      assert.ok((await Stored(page, name)).equals(ShippedFile(name)), 'the stored unit is the old one');
    } finally {
      await context.close();
    }
  });

  test('site data refused by the profile: the page says so and runs on a copy', async () => {
    const profile = mkdtempSync(join(tmpdir(), 'lexor-profile-'));
    mkdirSync(join(profile, 'Default'));
    writeFileSync(join(profile, 'Default', 'Preferences'),
                  JSON.stringify({ profile: { default_content_setting_values: { cookies: 2 } } }));
    const context = await chromium.launchPersistentContext(profile, {
      executablePath: ChromiumPath(), args: kChromiumFlags, timeout: 30000,
    });
    try {
      await context.addInitScript({ path: kTestHook });
      const page = context.pages()[0] || await context.newPage();
      await GoTo(page, shared.site, 'praxo');
      await PageGoesOn(page);
      assert.match(await page.textContent('#storage'), /refused to keep files for this page/);
      assert.match(await page.textContent('#unkept'), /keeps no files/);
      assert.ok((await Stored(page, 'UNIT1.DAT')).equals(ShippedFile('UNIT1.DAT')));
    } finally {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    }
  });

  test('a stored course of an earlier edition is brought up to date as the terminal\'s is', async (t) => {
    const earlier = EarlierVersion('UNIT7.DAT');
    if (!earlier) {
      t.skip('no history of data/ to take an earlier edition from');
      return;
    }
    const { context, page } = await OpenPage(shared.browser, shared.site, 'praxo');
    try {
      await PageGoesOn(page);
      // What a visit of the earlier edition left: unit 7 of that edition
      // practised once, unit 8 changed by the learner, and the mark of that
      // edition.
      const own = Buffer.concat([Buffer.from('"My own","Mío"\r\n', 'latin1'), ShippedFile('UNIT8.DAT')]);
      await StoreFiles(page, [
        ['UNIT7.DAT', SecondHalfFirst(earlier)], ['UNIT8.DAT', own], ['.course-edition', Buffer.from('edition 0\n')],
      ]);
      await page.reload();
      await GoTo(page, shared.site, 'praxo');
      await PageGoesOn(page);
      assert.ok((await Stored(page, 'UNIT7.DAT')).equals(SecondHalfFirst(ShippedFile('UNIT7.DAT'))),
                'unit 7 is the new edition\'s, in the rotation the learner left it');
      assert.ok((await Stored(page, 'UNIT8.DAT')).equals(own), 'the learner\'s unit 8 is kept');
      assert.ok((await Stored(page, 'UNIT8.NEW')).equals(ShippedFile('UNIT8.DAT')), 'the new one beside it');
      assert.equal((await StoredRecords(page))['/learner/UNIT8.NEW'].size, ShippedFile('UNIT8.DAT').length,
                   'and kept in storage');
    } finally {
      await context.close();
    }
  });

  test('corrupt stored records are left out and named; "Start again" mends the store', async () => {
    const { context, page } = await OpenPage(shared.browser, shared.site, 'praxo');
    try {
      await PageGoesOn(page);
      const corrupt = [
        ['/learner/UNIT3.DAT', { timestamp: new Date(), mode: kFolderMode }, 'UNIT3.DAT (a folder)'],
        ['/learner/UNIT4.DAT', { timestamp: new Date(), mode: kFifoMode, contents: new Uint8Array(1) },
          'UNIT4.DAT (not a plain file)'],
        ['/learner/UNIT5.DAT', { timestamp: new Date(), mode: kFileMode }, 'UNIT5.DAT (no contents)'],
        ['/learner/notes', { timestamp: new Date(), mode: kFolderMode }, 'notes (a folder)'],
        ['/learner/UNIT6.DAT', { timestamp: 'yesterday', mode: kFileMode, contents: new Uint8Array(1) },
          'UNIT6.DAT (no valid date)'],
      ];
      await PutRecords(page, corrupt.map(([key, value]) => [key, value]));
      await page.reload();
      await GoTo(page, shared.site, 'praxo');
      await PageGoesOn(page);
      const notice = await page.textContent('#storage');
      for (const [, , named] of corrupt) assert.ok(notice.includes(named), `${named} is not named in: ${notice}`);
      for (const unit of ['UNIT3.DAT', 'UNIT4.DAT', 'UNIT5.DAT', 'UNIT6.DAT']) {
        assert.ok((await Stored(page, unit)).equals(ShippedFile(unit)), `${unit} from the shipped course`);
      }

      page.once('dialog', (dialog) => dialog.accept());
      const ended = (await page.evaluate(() => window.lexorTest.ended())).length;
      await page.click('#reset');
      await page.waitForFunction((count) => window.lexorTest.ended().length > count &&
                                            window.lexorTest.program() === 'praxo', ended);
      await page.reload();
      await GoTo(page, shared.site, 'praxo');
      await PageGoesOn(page);
      assert.equal(await page.isVisible('#storage'), false, 'a notice after "Start again"');
      const records = await StoredRecords(page);
      assert.equal(records['/learner/notes'], undefined, 'the stray folder record stays');
      assert.equal(records['/learner/UNIT6.DAT'].size, ShippedFile('UNIT6.DAT').length);
    } finally {
      await context.close();
    }
  });
});
