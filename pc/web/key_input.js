// Keys for the program from a text field that holds the keyboard focus.
//
// Keys without a character (Esc, Enter, arrows, F1-F10, ...) come from
// keydown, which is then kept from the browser (no F1 help, F5 reload,
// Backspace navigation or Tab focus change). Characters come from what the
// field receives as text, so that the learner's own keyboard layout, dead
// keys, AltGr, compose, an input method or a paste give the characters
// they show. Ctrl with a letter gives the letter's control code.
//
// The field always holds one placeholder character, selected: typed text
// replaces it, and with a selection instead of a caret the browser has no
// caret to blink, which would otherwise repaint an idle page twice a second.

const kPlaceholder = '\ue000';  // a private-use character: never typed

import {
  kModifierAlt as kAlt, kModifierControl as kControl, kModifierShift as kShift, kPageKeyNames,
} from './page_constants.js';

const kNamedKeys = new Set(kPageKeyNames);

function ModifiersOf(event) {
  return (event.shiftKey ? kShift : 0) | (event.ctrlKey ? kControl : 0) | (event.altKey ? kAlt : 0);
}

export class KeyInput {
  // field: a <textarea>; press: called with each key,
  // { codePoint } or { name, modifiers }.
  constructor(field, press) {
    this.field = field;
    this.press = press;
    this.composing = false;
    field.addEventListener('keydown', (event) => this.keyDown(event));
    field.addEventListener('compositionstart', () => { this.composing = true; });
    field.addEventListener('compositionend', () => {
      this.composing = false;
      this.takeText();
    });
    field.addEventListener('input', () => {
      if (!this.composing) this.takeText();
    });
    field.addEventListener('focus', () => this.selectPlaceholder());
    this.selectPlaceholder();
  }

  selectPlaceholder() {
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

  takeText() {
    const text = this.field.value.replaceAll(kPlaceholder, '');
    this.selectPlaceholder();
    for (const character of text) {
      if (character === '\n' || character === '\r') {
        this.press({ name: 'Enter', modifiers: 0 });
      } else {
        this.press({ codePoint: character.codePointAt(0), modifiers: 0 });
      }
    }
  }

  focus() {
    this.field.focus({ preventScroll: true });
    this.selectPlaceholder();
  }
}
