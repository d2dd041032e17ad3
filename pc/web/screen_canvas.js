// The PC's text screen in a canvas: 80x25 cells of 8x16 pixels drawn with
// the code page 437 font, the 16 colours, blinking characters and the
// cursor, scaled to the window by whole pixels so that it stays crisp.
//
// Only the cells that changed are drawn. A blinking character's glyph is
// drawn on a second canvas laid over the screen, and that canvas and the
// cursor blink by a CSS animation (style.css): the browser's compositor
// shows and hides them, and the page runs no timer of its own. Either is
// taken out of the page (display: none) while there is nothing to blink, so
// that the compositor has nothing to animate.

import { kCursorBlock, kCursorNormal } from './page_constants.js';

const kColumns = 80;
const kRows = 25;
const kCellWidth = 8;
const kCellHeight = 16;
const kWidth = kColumns * kCellWidth;   // 640
const kHeight = kRows * kCellHeight;    // 400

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

// Canvas pixels as 32-bit words in memory order (red in the lowest byte).
function PixelOf(rgb) {
  return (0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | (rgb >> 16)) >>> 0;
}
const kPixels = kPalette.map(PixelOf);

// A canvas of the screen's size and the pixels drawn into it.
class Layer {
  constructor(canvas, opaque) {
    canvas.width = kWidth;
    canvas.height = kHeight;
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: !opaque });
    this.image = this.context.createImageData(kWidth, kHeight);
    this.pixels = new Uint32Array(this.image.data.buffer);
    this.pixels.fill(opaque ? kPixels[0] : kTransparent);
    this.top = 0;
    this.bottom = kHeight;
  }

  // Marks the rows of a cell to be put on the canvas.
  touch(top) {
    this.top = Math.min(this.top, top);
    this.bottom = Math.max(this.bottom, top + kCellHeight);
  }

  flush() {
    if (this.bottom > this.top) {
      this.context.putImageData(this.image, 0, 0, 0, this.top, kWidth, this.bottom - this.top);
    }
    this.top = kHeight;
    this.bottom = 0;
  }
}

export class ScreenCanvas {
  // screen, blink: two <canvas> elements, the second laid over the first;
  // cursor: an element laid over both; font: 4096 bytes.
  constructor(screen, blink, cursor, font) {
    this.screen = new Layer(screen, true);
    this.blink = new Layer(blink, false);
    this.cursorElement = cursor;
    this.font = font;
    this.cells = new Uint8Array(kColumns * kRows * 2);
    this.blinking = 0;  // cells with the blink bit
    this.screen.flush();
    this.blink.flush();
    this.firstFrame = null;  // a promise of the time the first screen was on show
    this.fit();
    window.addEventListener('resize', () => this.fit());
  }

  // Whole-pixel scale: the largest whole number of device pixels per pixel
  // that fits the room the page leaves for the screen.
  fit() {
    const canvas = this.screen.canvas;
    const room = canvas.parentElement.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(room.width, 1) * ratio;
    const height = Math.max(window.innerHeight - room.top - 8, 1) * ratio;
    const scale = Math.max(1, Math.floor(Math.min(width / kWidth, height / kHeight)));
    for (const element of [canvas, this.blink.canvas]) {
      element.style.width = `${(kWidth * scale) / ratio}px`;
      element.style.height = `${(kHeight * scale) / ratio}px`;
    }
  }

  show(cells, changed, cursorRow, cursorColumn, cursorLook) {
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
    if (!this.firstFrame && changed.length > 0) {
      this.firstFrame = new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now())));
    }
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
      return;
    }
    const attr = this.cells[(row * kColumns + column) * 2 + 1];
    style.left = `${(column * 100) / kColumns}%`;
    style.top = `${((row * kCellHeight + lines[0]) * 100) / kHeight}%`;
    style.width = `${100 / kColumns}%`;
    style.height = `${((lines[1] - lines[0] + 1) * 100) / kHeight}%`;
    style.background = `#${kPalette[attr & 0x0f].toString(16).padStart(6, '0')}`;
    style.display = 'block';
  }
}
