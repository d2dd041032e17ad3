// Keys for the program from a text field that holds the keyboard focus.
//
// Keys without a character (Esc, Enter, arrows, F1-F10, ...) come from
// keydown, which is then kept from the browser (no F1 help, F5 reload,
// Backspace navigation or Tab focus change). Characters come from what the
// field is given as text (its beforeinput events, a paste, the end of a
// composition), so that the learner's own keyboard layout, dead keys, AltGr,
// compose, an input method, a soft keyboard or a paste give the characters
// they show; an edit the field is asked for without a key (a soft
// keyboard's delete) arrives as the key it stands for. Ctrl with a letter
// gives the letter's control code.
//
// One paste or insertion gives the program at most kLongestEntry characters,
// what its longest entry can take: each character goes through the program
// in turn, and more would only keep the page busy.
//
// With live composition (touch screens) the text a soft keyboard composes
// (predictive input, a long press for an accent) goes to the program as it
// grows, each change as Backspaces and characters; elsewhere a composition
// (a dead key, an input method) gives its text when it ends.
//
// The field always holds one placeholder character, selected: typed text
// replaces it, and with a selection instead of a caret the browser has no
// caret to blink, which would otherwise repaint an idle page twice a second.

import {
  kLongestEntry, kModifierAlt as kAlt, kModifierControl as kControl, kModifierShift as kShift, kPageKeyNames,
} from './page_constants.js';

const kPlaceholder = '\ue000';  // a private-use character: never typed
const kNamedKeys = new Set(kPageKeyNames);
// Edits asked of the field, as keys.
const kEditKeys = {
  insertLineBreak: 'Enter',
  insertParagraph: 'Enter',
  deleteContentBackward: 'Backspace',
  deleteWordBackward: 'Backspace',
  deleteContentForward: 'Delete',
  deleteWordForward: 'Delete',
};
// Insertions whose text is given whole.
const kInsertions = new Set(['insertText', 'insertReplacementText', 'insertFromDrop', 'insertFromYank']);

function ModifiersOf(event) {
  return (event.shiftKey ? kShift : 0) | (event.ctrlKey ? kControl : 0) | (event.altKey ? kAlt : 0);
}

// How many characters two texts share at their start.
function CommonStart(a, b) {
  let length = 0;
  while (length < a.length && length < b.length && a[length] === b[length]) ++length;
  return length;
}

export class KeyInput {
  // field: a <textarea>; press: called with each key, { codePoint } or
  // { name, modifiers }; cut: called when a text was cut to kLongestEntry.
  constructor(field, press, { cut = () => {}, liveComposition = false } = {}) {
    this.field = field;
    this.press = press;
    this.cut = cut;
    this.liveComposition = liveComposition;
    this.composing = false;
    this.composed = [];  // the characters of the composition sent so far (live)
    field.addEventListener('keydown', (event) => this.keyDown(event));
    field.addEventListener('beforeinput', (event) => this.beforeInput(event));
    field.addEventListener('paste', (event) => {
      event.preventDefault();
      this.typeText(event.clipboardData ? event.clipboardData.getData('text/plain') : '');
    });
    field.addEventListener('compositionstart', () => {
      this.composing = true;
      this.composed = [];
    });
    field.addEventListener('compositionend', (event) => {
      this.composing = false;
      if (this.liveComposition) this.followComposition(event.data || '');
      else this.typeText(event.data || '');
      this.composed = [];
      this.selectPlaceholder();
    });
    field.addEventListener('input', (event) => {
      if (this.composing) {
        if (this.liveComposition) this.followComposition(event.data || '');
        return;
      }
      // A change that came without a beforeinput event the page could take.
      this.takeText();
    });
    field.addEventListener('focus', () => this.selectPlaceholder());
    this.selectPlaceholder();
  }

  selectPlaceholder() {
    if (this.composing) return;
    this.field.value = kPlaceholder;
    this.field.setSelectionRange(0, kPlaceholder.length);
  }

  keyDown(event) {
    if (event.isComposing || this.composing) return;
    if (kNamedKeys.has(event.key)) {
      event.preventDefault();
      this.press({ name: event.key, modifiers: ModifiersOf(event) });
      return;
    }
    // Ctrl+letter (not AltGr, which some systems report as Ctrl+Alt).
    if (event.ctrlKey && !event.altKey && !event.metaKey && /^[a-z]$/i.test(event.key)) {
      event.preventDefault();
      this.press({ codePoint: event.key.toLowerCase().charCodeAt(0) - 0x60, modifiers: kControl });
    }
    // Every other key types into the field; its text arrives as input.
  }

  beforeInput(event) {
    if (event.isComposing || this.composing || !event.cancelable) return;
    const key = kEditKeys[event.inputType];
    if (key) {
      event.preventDefault();
      this.press({ name: key, modifiers: 0 });
    } else if (kInsertions.has(event.inputType) || event.inputType === 'insertFromPaste') {
      event.preventDefault();
      const text = event.data !== null ? event.data
                 : event.dataTransfer ? event.dataTransfer.getData('text/plain') : '';
      this.typeText(text);
    }
  }

  // What the field holds besides the placeholder, as typed text; a field
  // emptied of its placeholder had a character deleted.
  takeText() {
    const value = this.field.value;
    const text = value.replaceAll(kPlaceholder, '');
    this.selectPlaceholder();
    if (value === '') this.press({ name: 'Backspace', modifiers: 0 });
    else this.typeText(text);
  }

  // Text as keys: a line end is Enter (CR LF once), at most kLongestEntry
  // characters.
  typeText(text) {
    const characters = [...text.replace(/\r\n?/g, '\n')];
    if (characters.length > kLongestEntry) {
      characters.length = kLongestEntry;
      this.cut();
    }
    for (const character of characters) this.typeCharacter(character);
  }

  typeCharacter(character) {
    if (character === '\n') this.press({ name: 'Enter', modifiers: 0 });
    else this.press({ codePoint: character.codePointAt(0), modifiers: 0 });
  }

  // The composition's text as it is now: the characters that changed since
  // the last time are taken back with Backspace and typed anew.
  followComposition(text) {
    const characters = [...text];
    const kept = CommonStart(this.composed, characters);
    for (let i = kept; i < this.composed.length; ++i) this.press({ name: 'Backspace', modifiers: 0 });
    for (const character of characters.slice(kept, kLongestEntry)) this.typeCharacter(character);
    this.composed = characters.slice(0, kLongestEntry);
  }

  focus() {
    this.field.focus({ preventScroll: true });
    this.selectPlaceholder();
  }
}
