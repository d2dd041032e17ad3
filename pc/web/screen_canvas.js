// The PC's text screen in a canvas: 80x25 cells of 8x16 pixels drawn with
// the code page 437 font, the 16 colours, blinking characters and the
// cursor, scaled to the window by whole pixels so that it stays crisp.
//
// Only the cells that changed are drawn. Blinking (characters and cursor)
// runs on one timer, and only while something on the screen blinks.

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
// Blinking characters are on for 16 frames of the display (60 a second) and
// off for 16. The cursor blinks at half that pace, as a text caret does: at
// the adapter's own pace its blinking would cost an idle page most of its
// CPU time.
const kBlinkStepMilliseconds = 16 * 1000 / 60;
const kCursorSteps = 2;
// The cursor's scan lines (first, last) of a 16-line cell: normal, block.
const kCursorLines = { 1: [13, 14], 2: [0, 15] };
const kCursorHidden = 0;

// Canvas pixels as 32-bit words in memory order (red in the lowest byte).
function PixelOf(rgb) {
  return (0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | (rgb >> 16)) >>> 0;
}
const kPixels = kPalette.map(PixelOf);

export class ScreenCanvas {
  // canvas: the <canvas>; cursor: an element laid over it; font: 4096 bytes.
  constructor(canvas, cursor, font) {
    this.canvas = canvas;
    this.cursorElement = cursor;
    this.font = font;
    canvas.width = kWidth;
    canvas.height = kHeight;
    this.context = canvas.getContext('2d', { alpha: false });
    this.image = this.context.createImageData(kWidth, kHeight);
    this.pixels = new Uint32Array(this.image.data.buffer);
    this.pixels.fill(kPixels[0]);
    this.context.putImageData(this.image, 0, 0);
    this.cells = new Uint8Array(kColumns * kRows * 2);
    this.blinking = new Set();  // cells with the blink bit
    this.cursor = { row: 0, column: 0, look: kCursorHidden };
    this.blinkPhase = 0;        // counts blink steps: bit 0 hides characters, bit 1 the cursor
    this.blinkTimer = null;
    this.blinkSteps = 1;        // steps the pending timer moves on
    this.firstFrame = null;     // a promise of the time the first screen was on show
    this.fit();
    window.addEventListener('resize', () => this.fit());
  }

  // Whole-pixel scale: the largest whole number of device pixels per pixel
  // that fits the room the page leaves for the screen.
  fit() {
    const room = this.canvas.parentElement.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(room.width, 1) * ratio;
    const height = Math.max(window.innerHeight - room.top - 8, 1) * ratio;
    const scale = Math.max(1, Math.floor(Math.min(width / kWidth, height / kHeight)));
    this.canvas.style.width = `${(kWidth * scale) / ratio}px`;
    this.canvas.style.height = `${(kHeight * scale) / ratio}px`;
  }

  show(cells, changed, cursorRow, cursorColumn, cursorLook) {
    let top = kHeight;
    let bottom = 0;
    for (const cell of changed) {
      this.cells[cell * 2] = cells[cell * 2];
      this.cells[cell * 2 + 1] = cells[cell * 2 + 1];
      if (cells[cell * 2 + 1] & kBlinkBit) this.blinking.add(cell);
      else this.blinking.delete(cell);
      this.drawCell(cell);
      const y = Math.floor(cell / kColumns) * kCellHeight;
      top = Math.min(top, y);
      bottom = Math.max(bottom, y + kCellHeight);
    }
    if (bottom > top) this.context.putImageData(this.image, 0, 0, 0, top, kWidth, bottom - top);
    this.cursor = { row: cursorRow, column: cursorColumn, look: cursorLook };
    this.placeCursor();
    this.scheduleBlink();
    if (!this.firstFrame && changed.length > 0) {
      this.firstFrame = new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now())));
    }
  }

  charactersVisible() {
    return (this.blinkPhase & 1) === 0;
  }

  cursorVisible() {
    return (this.blinkPhase & kCursorSteps) === 0;
  }

  drawCell(cell) {
    const code = this.cells[cell * 2];
    const attr = this.cells[cell * 2 + 1];
    const background = kPixels[(attr >> 4) & 0x07];
    const shown = !(attr & kBlinkBit) || this.charactersVisible();
    const foreground = shown ? kPixels[attr & 0x0f] : background;
    const left = (cell % kColumns) * kCellWidth;
    const top = Math.floor(cell / kColumns) * kCellHeight;
    for (let line = 0; line < kCellHeight; ++line) {
      const bits = this.font[code * kCellHeight + line];
      let at = (top + line) * kWidth + left;
      for (let mask = 0x80; mask !== 0; mask >>= 1) this.pixels[at++] = bits & mask ? foreground : background;
    }
  }

  placeCursor() {
    const { row, column, look } = this.cursor;
    const lines = kCursorLines[look];
    const style = this.cursorElement.style;
    const onScreen = lines && row >= 0 && row < kRows && column >= 0 && column < kColumns;
    if (!onScreen) {
      style.visibility = 'hidden';
      return;
    }
    // Blinking changes the opacity of its own layer: no repainting.
    style.opacity = this.cursorVisible() ? '1' : '0';
    const attr = this.cells[(row * kColumns + column) * 2 + 1];
    style.left = `${(column * 100) / kColumns}%`;
    style.top = `${((row * kCellHeight + lines[0]) * 100) / kHeight}%`;
    style.width = `${100 / kColumns}%`;
    style.height = `${((lines[1] - lines[0] + 1) * 100) / kHeight}%`;
    style.background = `#${kPalette[attr & 0x0f].toString(16).padStart(6, '0')}`;
    style.visibility = 'visible';
  }

  // The blink timer runs while the cursor shows or a character blinks; with
  // only the cursor, at the cursor's pace.
  scheduleBlink() {
    const needed = this.blinking.size > 0 || kCursorLines[this.cursor.look] !== undefined;
    if (!needed && this.blinkTimer !== null) {
      clearTimeout(this.blinkTimer);
      this.blinkTimer = null;
      this.blinkPhase = 0;
    } else if (needed && this.blinkTimer === null) {
      this.blinkSteps = this.blinking.size > 0 ? 1 : kCursorSteps;
      this.blinkTimer = setTimeout(() => this.blink(), this.blinkSteps * kBlinkStepMilliseconds);
    }
  }

  blink() {
    this.blinkTimer = null;
    const charactersBefore = this.charactersVisible();
    this.blinkPhase = (this.blinkPhase + this.blinkSteps) & 3;
    if (this.charactersVisible() !== charactersBefore && this.blinking.size > 0) {
      for (const cell of this.blinking) this.drawCell(cell);
      this.context.putImageData(this.image, 0, 0);
    }
    this.placeCursor();
    this.scheduleBlink();
  }
}
