// The key scripts the browser tests run in the page and on the headless
// machine (format: tools/screen_checkpoints.cpp).
import { UnitItems } from './harness.mjs';

// LEXOR: the title, the main menu, the browser (words) after F2 and a letter
// jump, the test's first question, an answer and its review.
export const kLexorScript = `# LEXOR from the title through the browser to a question and its review
checkpoint title key
press Enter
checkpoint main menu key
press Enter
checkpoint words or phrases key
type w
checkpoint browser key
press F2
checkpoint browser after F2 key
type m
checkpoint browser after a letter jump key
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
press Enter
checkpoint question 2 key
press ArrowLeft
checkpoint review of question 1 key
`;

// A speed factor that gives the praise banner a pause of 50 ms.
export const kShortPraise = '0.1';

const kAccented = /[^\x00-\x7f]/;

// The unit a practice run takes: the first of units 1-7 (the ones rewarded
// with tune 1) whose answers hold both ñ and á, else the first with any
// accented letter.
export function PracticeUnit() {
  const units = [1, 2, 3, 4, 5, 6, 7];
  const answers = (unit) => UnitItems(unit).map((item) => item.spanish).join('');
  return units.find((unit) => /ñ/.test(answers(unit)) && /á/.test(answers(unit))) ||
         units.find((unit) => kAccented.test(answers(unit))) || 1;
}

// The keys that type an answer: characters as text input when the answer
// holds an accented letter (as a layout, dead key or input method gives
// them), as key presses otherwise.
function TypeAnswer(text) {
  return `${kAccented.test(text) ? 'insert' : 'type'} ${text}\npress Enter\n`;
}

// PRAXO from its title to the first item of a unit (set 1, English to Spanish).
export function PraxoToUnit(unit, speedFactor = kShortPraise) {
  return `checkpoint title any
checkpoint speed factor key
type ${speedFactor}
press Enter
checkpoint main menu key
type 4
press Enter
checkpoint set choice key
type 1
press Enter
checkpoint notes page key
press Enter
checkpoint unit list key
type ${unit}
press Enter
checkpoint direction key
press Enter
`;
}

// A complete run of a unit, every answer right: each item, its praise
// banner, and the score screen with the offer of a tune.
export function PraxoRun(unit) {
  let script = `# PRAXO: a complete run of unit ${unit}\n${PraxoToUnit(unit)}`;
  UnitItems(unit).forEach((item, index) => {
    script += `checkpoint item ${index + 1} key\n${TypeAnswer(item.spanish)}checkpoint praise ${index + 1} any\n`;
  });
  return `${script}checkpoint score key\n`;
}
