// The PC's text screen in a canvas: 80x25 cells of 8x16 pixels drawn with
// the code page 437 font, the 16 colours, blinking characters and the
// cursor, as large as the page's room for it allows (screen_scale.js).
//
// Only the cells that changed are drawn, into a 640x400 picture of each
// layer, which is then copied, enlarged by whole pixels, to the canvas on
// the page. A blinking character's glyph is drawn on a second canvas laid
// over the screen. That canvas and the cursor blink by one timer at the
// blink's half period, which shows or hides them and runs only while
// something blinks: a page that waits costs nothing between blinks (a
// running CSS animation would keep the browser drawing every frame). Each
// blink costs the browser a frame, so the cursor stops blinking, and stays
// on, kCursorBlinksFor after the screen last changed, as the desktop's own
// text cursors do: a page left waiting at a prompt costs nothing at all.

import { kCursorBlock, kCursorNormal } from './page_constants.js';
import { kScreenHeight as kHeight, kScreenWidth as kWidth, ScreenScale } from './screen_scale.js';

const kColumns = 80;
const kRows = 25;
const kCellWidth = 8;
const kCellHeight = 16;

// The 16 colours of the colour adapter, in the BIOS's order.
const kPalette = [
  0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
  0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff,
];
const kBlinkBit = 0x80;
// The cursor's scan lines (first, last) of a 16-line cell, by its look;
// none while it is hidden.
const kCursorLines = { [kCursorNormal]: [13, 14], [kCursorBlock]: [0, 15] };
const kTransparent = 0;
// Blinking characters are on for 16 frames of 60 a second and off for 16;
// the cursor at half that pace, as a text caret blinks.
const kCharacterBlinkHalf = (16 / 60) * 1000;  // milliseconds
const kCursorBlinkHalf = (32 / 60) * 1000;
const kCursorBlinksFor = 10000;

// Canvas pixels as 32-bit words in memory order (red in the lowest byte).
function PixelOf(rgb) {
  return (0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | (rgb >> 16)) >>> 0;
}
const kPixels = kPalette.map(PixelOf);

// Whether a blink that changes every `half` milliseconds is in its shown
// half at `now` (all blinks keep one pace, counted from the page's start).
const Shown = (now, half) => Math.floor(now / half) % 2 === 0;

// One layer of the screen: its 640x400 picture and the canvas on the page
// that shows it, `factor` times as large.
class Layer {
  constructor(canvas, opaque) {
    this.picture = document.createElement('canvas');
    this.picture.width = kWidth;
    this.picture.height = kHeight;
    this.pictureContext = this.picture.getContext('2d', { alpha: !opaque });
    this.canvas = canvas;
    this.opaque = opaque;
    this.image = this.pictureContext.createImageData(kWidth, kHeight);
    this.pixels = new Uint32Array(this.image.data.buffer);
    this.pixels.fill(opaque ? kPixels[0] : kTransparent);
    this.factor = 0;
    this.resize(1);
  }

  // Redraws the whole layer at another enlargement.
  resize(factor) {
    if (factor === this.factor) return;
    this.factor = factor;
    this.canvas.width = kWidth * factor;
    this.canvas.height = kHeight * factor;
    this.context = this.canvas.getContext('2d', { alpha: !this.opaque });
    this.context.imageSmoothingEnabled = false;
    this.top = 0;
    this.bottom = kHeight;
    this.flush();
  }

  // Marks the rows of a cell to be put on the canvas.
  touch(top) {
    this.top = Math.min(this.top, top);
    this.bottom = Math.max(this.bottom, top + kCellHeight);
  }

  flush() {
    if (this.bottom > this.top) {
      const rows = this.bottom - this.top;
      const factor = this.factor;
      this.pictureContext.putImageData(this.image, 0, 0, 0, this.top, kWidth, rows);
      if (!this.opaque) this.context.clearRect(0, this.top * factor, kWidth * factor, rows * factor);
      this.context.drawImage(this.picture, 0, this.top, kWidth, rows, 0, this.top * factor, kWidth * factor,
                             rows * factor);
    }
    this.top = kHeight;
    this.bottom = 0;
  }
}

export class ScreenCanvas {
  // box: the element that holds the two <canvas> elements (screen, blink,
  // the second laid over the first) and the cursor element over both;
  // font: 4096 bytes.
  constructor(box, screen, blink, cursor, font) {
    this.box = box;
    this.screen = new Layer(screen, true);
    this.blink = new Layer(blink, false);
    this.cursorElement = cursor;
    this.font = font;
    this.cells = new Uint8Array(kColumns * kRows * 2);
    this.blinking = 0;  // cells with the blink bit
    this.cursorShown = false;
    this.lastChange = performance.now();  // of the cells or the cursor
    this.blinkTimer = null;
    this.blinkHalf = 0;  // the timer's pace: 0 while nothing blinks
    this.size = null;  // as ScreenScale gives it
    this.firstFrame = null;  // a promise of the time the first screen was on show
    this.listeners = [];
    document.addEventListener('visibilitychange', () => this.blinkNow());
  }

  // Called with the cells (4000 bytes) after every change of the screen.
  onChange(listener) {
    this.listeners.push(listener);
  }

  // Sizes the screen for the room the page gives it (its place and size in
  // CSS pixels) and the display's device pixels, and centres it there on
  // whole device pixels.
  fit({ left, top, width, height }) {
    const ratio = window.devicePixelRatio || 1;
    const kSlack = 0.01;  // of a device pixel, for the CSS pixels' rounding
    const up = (at) => Math.ceil(at * ratio - kSlack) / ratio;
    // (Put on the next device pixel, the screen may reach past its room by
    // less than one: no more than the page's margins take.)
    const size = ScreenScale(width, height, ratio);
    this.size = size;
    const style = this.box.style;
    style.width = `${size.width}px`;
    style.height = `${size.height}px`;
    style.left = `${up(left + (width - size.width) / 2) - left}px`;
    style.top = `${up(top) - top}px`;
    this.box.classList.toggle('whole-scale', size.whole);
    this.screen.resize(size.factor);
    this.blink.resize(size.factor);
  }

  show(cells, changed, cursorRow, cursorColumn, cursorLook) {
    this.lastChange = performance.now();
    for (const cell of changed) {
      if (this.cells[cell * 2 + 1] & kBlinkBit) this.blinking -= 1;
      this.cells[cell * 2] = cells[cell * 2];
      this.cells[cell * 2 + 1] = cells[cell * 2 + 1];
      if (this.cells[cell * 2 + 1] & kBlinkBit) this.blinking += 1;
      this.drawCell(cell);
    }
    this.screen.flush();
    this.blink.flush();
    this.blink.canvas.style.display = this.blinking > 0 ? 'block' : 'none';
    this.placeCursor(cursorRow, cursorColumn, cursorLook);
    this.blinkNow();
    if (!this.firstFrame && changed.length > 0) {
      this.firstFrame = new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now())));
    }
    if (changed.length > 0) for (const listener of this.listeners) listener(this.cells);
  }

  // The glyph goes on the screen, or for a blinking character on the blink
  // layer over its background.
  drawCell(cell) {
    const code = this.cells[cell * 2];
    const attr = this.cells[cell * 2 + 1];
    const blinks = (attr & kBlinkBit) !== 0;
    const background = kPixels[(attr >> 4) & 0x07];
    const foreground = kPixels[attr & 0x0f];
    const screenForeground = blinks ? background : foreground;
    const blinkForeground = blinks ? foreground : kTransparent;
    const left = (cell % kColumns) * kCellWidth;
    const top = Math.floor(cell / kColumns) * kCellHeight;
    const screen = this.screen.pixels;
    const blink = this.blink.pixels;
    for (let line = 0; line < kCellHeight; ++line) {
      const bits = this.font[code * kCellHeight + line];
      let at = (top + line) * kWidth + left;
      for (let mask = 0x80; mask !== 0; mask >>= 1, ++at) {
        const set = (bits & mask) !== 0;
        screen[at] = set ? screenForeground : background;
        blink[at] = set ? blinkForeground : kTransparent;
      }
    }
    this.screen.touch(top);
    this.blink.touch(top);
  }

  placeCursor(row, column, look) {
    const lines = kCursorLines[look];
    const style = this.cursorElement.style;
    if (!lines || row < 0 || row >= kRows || column < 0 || column >= kColumns) {
      style.display = 'none';
      this.cursorShown = false;
      return;
    }
    const attr = this.cells[(row * kColumns + column) * 2 + 1];
    style.left = `${(column * 100) / kColumns}%`;
    style.top = `${((row * kCellHeight + lines[0]) * 100) / kHeight}%`;
    style.width = `${100 / kColumns}%`;
    style.height = `${((lines[1] - lines[0] + 1) * 100) / kHeight}%`;
    style.background = `#${kPalette[attr & 0x0f].toString(16).padStart(6, '0')}`;
    style.display = 'block';
    this.cursorShown = true;
  }

  // Shows or hides what blinks as the moment asks, and sets the timer for
  // the next change while anything blinks in a page that is seen.
  blinkNow() {
    const now = performance.now();
    const cursorBlinks = this.cursorShown && now - this.lastChange < kCursorBlinksFor;
    const characters = Shown(now, kCharacterBlinkHalf) ? 'visible' : 'hidden';
    const cursor = !cursorBlinks || Shown(now, kCursorBlinkHalf) ? 'visible' : 'hidden';
    if (this.blink.canvas.style.visibility !== characters) this.blink.canvas.style.visibility = characters;
    if (this.cursorElement.style.visibility !== cursor) this.cursorElement.style.visibility = cursor;
    const half = document.hidden ? 0
               : this.blinking > 0 ? kCharacterBlinkHalf : cursorBlinks ? kCursorBlinkHalf : 0;
    if (this.blinkTimer !== null && half === this.blinkHalf) return;
    clearTimeout(this.blinkTimer);
    this.blinkTimer = null;
    this.blinkHalf = half;
    if (half === 0) return;
    const next = (Math.floor(now / half) + 1) * half;
    this.blinkTimer = setTimeout(() => {
      this.blinkTimer = null;
      this.blinkNow();
    }, next - now + 1);
  }

  // The screen layer as a PNG picture of 640x400 (a data: address).
  pictureUrl() {
    return this.screen.picture.toDataURL('image/png');
  }

  // The screen memory as the program last showed it.
  screenBytes() {
    return Uint8Array.from(this.cells);
  }
}
