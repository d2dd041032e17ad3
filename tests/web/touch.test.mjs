// The page on a phone: taps only, no key ever pressed on a keyboard. The key
// bar's keys, the screen tapped for the soft keyboard, and the soft
// keyboard's text (typed, composed, deleted) reach the programs as keys.
import assert from 'node:assert/strict';
import { describe } from 'node:test';
import {
  Differences, HeadlessCheckpoints, OpenPage, PageCheckpoints, Rows, UnitItems, WaitForText,
} from './harness.mjs';
import { SharedSiteAndBrowser, test } from './suite.mjs';
import { PracticeUnit, PraxoToUnit } from './scripts.mjs';

const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// The letters PRAXO's function keys type.
const kFunctionKeyOf = { 'ñ': 'F1', 'á': 'F3', 'é': 'F4', 'í': 'F5', 'ó': 'F6', 'ú': 'F7', 'ü': 'F8', '¡': 'F9',
                         '¿': 'F10' };

const shared = SharedSiteAndBrowser();

// A phone's page that counts the keydown events it ever sees.
async function OpenPhone(program) {
  const opened = await OpenPage(shared.browser, shared.site, program, {}, kPhone);
  await opened.page.evaluate(() => {
    window.keyDowns = 0;
    window.addEventListener('keydown', () => { window.keyDowns += 1; }, { capture: true });
  });
  return opened;
}

const KeyDowns = (page) => page.evaluate(() => window.keyDowns);

// What PRAXO's speed factor entry holds so far (what fits on its row).
async function SpeedFactorEntry(page) {
  const kPrompt = 'Restart Program';
  const row = Rows(await page.evaluate(() => window.lexorTest.screen())).findLast((text) => text.includes(kPrompt));
  return row.slice(row.indexOf(kPrompt) + kPrompt.length).trim();
}

// A tap on the screen, for the soft keyboard: the text field has the focus.
async function TapScreen(page) {
  await page.tap('#screen-box');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'keys', 'the tap gave the screen no focus');
}

// A script's step on a phone: a key from the key bar, text from the soft
// keyboard (inserted as an input method inserts it: no keydown).
async function TapStep(page, step) {
  if (step.verb === 'press') {
    await page.tap(`#key-bar [data-key="${step.text}"]`);
  } else {
    if (await page.evaluate(() => document.activeElement.id) !== 'keys') await TapScreen(page);
    await page.keyboard.insertText(step.text);
  }
}

// LEXOR on the phone: the title, the browser, F2, Esc, a test whose answer
// is moved by the key bar's Down arrow, the score, and the exit.
const kLexorByTouch = `checkpoint title key
press Enter
checkpoint main menu key
press Enter
checkpoint words or phrases key
type w
checkpoint browser key
press F2
checkpoint browser after F2 key
press Escape
checkpoint main menu again key
press ArrowDown
checkpoint test chosen key
press Enter
checkpoint test configuration key
press Enter
checkpoint question 1 key
press ArrowDown
checkpoint another choice key
press Escape
checkpoint score key
type  
checkpoint menu after the test key
press Escape
checkpoint exit question key
`;

describe('the page on a phone', () => {
  test('LEXOR by taps alone: browser, F2, Esc, a test answered with the Down key, and the exit', async () => {
    const expected = HeadlessCheckpoints('lexor', kLexorByTouch);
    const { context, page } = await OpenPhone('lexor');
    try {
      assert.equal(await page.isVisible('#key-bar'), true, 'no key bar on a touch screen');
      const actual = await PageCheckpoints(page, kLexorByTouch, TapStep);
      assert.deepEqual(actual.map((c) => c.label), expected.map((c) => c.label));
      for (let i = 0; i < expected.length; ++i) {
        const differences = Differences(expected[i].screen, actual[i].screen);
        assert.equal(differences, '', `at checkpoint "${expected[i].label}": ${differences}`);
      }
      assert.notEqual(Differences(actual.find((c) => c.label === 'question 1').screen,
                                  actual.find((c) => c.label === 'another choice').screen), '',
                      'Down did not move the answer');
      await TapStep(page, { verb: 'type', text: 'y' });
      await page.waitForSelector('#ended', { state: 'visible' });
      assert.equal(await KeyDowns(page), 0, 'a keydown event came: the test was not by taps alone');
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });

  test('PRAXO: the function keys show their letters, and an answer typed with them is accepted', async () => {
    const unit = PracticeUnit();
    const items = UnitItems(unit);
    const { context, page } = await OpenPhone('praxo');
    try {
      await PageCheckpoints(page, PraxoToUnit(unit), TapStep);
      assert.equal(await page.textContent('#key-bar [data-key="F1"]'), 'F1 ñ');
      assert.equal(await page.textContent('#key-bar [data-key="F2"]'), 'F2');
      assert.equal(await page.textContent('#key-bar [data-key="F10"]'), 'F10 ¿');
      let typedWithKeys = 0;
      for (const item of items) {
        await WaitForText(page, item.english);
        const withKeys = typedWithKeys === 0 && [...item.spanish].some((letter) => kFunctionKeyOf[letter]);
        for (const letter of withKeys ? [...item.spanish] : [item.spanish]) {
          if (kFunctionKeyOf[letter]) await TapStep(page, { verb: 'press', text: kFunctionKeyOf[letter] });
          else await TapStep(page, { verb: 'type', text: letter });
        }
        await TapStep(page, { verb: 'press', text: 'Enter' });
        await WaitForText(page, 'UUu');
        if (withKeys) {
          typedWithKeys += 1;
          break;
        }
      }
      assert.equal(typedWithKeys, 1, `unit ${unit} has no answer with a letter of the function keys`);
      assert.equal(await KeyDowns(page), 0);
    } finally {
      await context.close();
    }
  });

  test('soft keyboard text: composed text as it grows, a changed word, a delete without a key', async () => {
    const { context, page } = await OpenPhone('praxo');
    const cdp = await context.newCDPSession(page);
    const entry = () => SpeedFactorEntry(page);
    const settle = () => page.waitForTimeout(100);
    try {
      await WaitForText(page, 'To Change Your Factor Again Restart Program', 8000);
      await TapScreen(page);
      // Predictive input: "1", "12", then the word changed to "13".
      for (const text of ['1', '12', '13']) {
        await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
        await settle();
        assert.equal(await entry(), text, `while composing "${text}"`);
      }
      await cdp.send('Input.insertText', { text: '13' });
      await settle();
      assert.equal(await entry(), '13', 'the composition ended');
      // A soft keyboard's delete: an edit of the field, no key.
      await page.evaluate(() => document.getElementById('keys').dispatchEvent(
        new InputEvent('beforeinput', { inputType: 'deleteContentBackward', bubbles: true, cancelable: true })));
      await settle();
      assert.equal(await entry(), '1');
      await page.keyboard.insertText('0');
      await TapStep(page, { verb: 'press', text: 'Enter' });
      await WaitForText(page, 'Select by Number');
      assert.equal(await KeyDowns(page), 0);
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });

  test('a key held down on the key bar repeats until it is let go', async () => {
    const { context, page } = await OpenPhone('praxo');
    const cdp = await context.newCDPSession(page);
    try {
      await WaitForText(page, 'To Change Your Factor Again Restart Program', 8000);
      await TapScreen(page);
      const typed = '12345678901234';
      await page.keyboard.insertText(typed);
      await page.waitForTimeout(200);
      const box = await page.locator('#key-bar [data-key="Backspace"]').boundingBox();
      const point = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
      const taken = () => page.evaluate(() => window.lexorTest.keysTaken());
      const before = await taken();
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
      await page.waitForTimeout(1200);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await page.waitForTimeout(100);
      const held = (await taken()) - before;
      // One at once, then 10.9 a second after half a second: 8 in 1.2 s.
      assert.ok(held >= 5 && held <= 11, `${held} keys from a key held 1.2 s`);
      await page.waitForTimeout(400);
      assert.equal((await taken()) - before, held, 'the key went on repeating after it was let go');
      assert.equal(await SpeedFactorEntry(page), typed.slice(0, Math.max(0, typed.length - held)));
    } finally {
      await context.close();
    }
  });
});
