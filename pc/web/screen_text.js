// The screen as text, for screen readers: 25 rows of Unicode text (code
// page 437's characters as their letters; frames, shades and blocks left
// out), in a live region that announces the rows that changed, politely.
//
// The rows are brought up to date once the screen has settled: when the
// program waits for a key, or kSettled milliseconds after the last change
// (an animation is not read out frame by frame). Nothing runs while the
// screen stays as it is, and nothing at all while the view is switched off.

import { kGlyphs } from './page_constants.js';

const kColumns = 80;
const kRows = 25;
const kSettled = 250;
// Box drawing, shades and blocks (0xB0 to 0xDF): pictures, not text.
const kFirstPicture = 0xb0;
const kLastPicture = 0xdf;
const kNoBreakSpace = 0xff;

// One row of screen memory as text, without blanks at its end.
export function RowText(cells, row) {
  let text = '';
  for (let column = 0; column < kColumns; ++column) {
    const code = cells[(row * kColumns + column) * 2];
    const picture = (code >= kFirstPicture && code <= kLastPicture) || code === kNoBreakSpace;
    text += picture ? ' ' : kGlyphs[code];
  }
  return text.trimEnd();
}

export class ScreenText {
  // view: the live region (its rows are made here).
  constructor(view) {
    this.view = view;
    this.rows = [];
    for (let row = 0; row < kRows; ++row) {
      const element = document.createElement('div');
      view.append(element);
      this.rows.push(element);
    }
    this.cells = null;
    this.stale = false;
    this.timer = null;
    this.enabled = true;
  }

  // The screen changed (cells: the screen memory, kept by the canvas).
  changed(cells) {
    this.cells = cells;
    this.stale = true;
    if (!this.enabled) return;
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.update(), kSettled);
  }

  // The program waits for a key: what it shows now is what it asks about.
  settled() {
    if (this.stale && this.enabled) this.update();
  }

  update() {
    clearTimeout(this.timer);
    this.timer = null;
    this.stale = false;
    if (!this.cells) return;
    for (let row = 0; row < kRows; ++row) {
      const text = RowText(this.cells, row);
      if (this.rows[row].textContent !== text) this.rows[row].textContent = text;
    }
  }

  setEnabled(enabled) {
    this.enabled = enabled;
    this.view.hidden = !enabled;
    if (!enabled) {
      clearTimeout(this.timer);
      this.timer = null;
      for (const row of this.rows) row.textContent = '';
    } else {
      this.update();
    }
  }
}
