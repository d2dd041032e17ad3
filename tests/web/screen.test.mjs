// The screen on the page: its size on every window and display, sharp at a
// whole scale, following a resize, and every one of the 256 attributes in
// its named colours, blinking ones on the blink layer.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe } from 'node:test';
import { DecodePng } from './png.mjs';
import { OpenPage, WaitForText } from './harness.mjs';
import { SharedSiteAndBrowser, test } from './suite.mjs';

// The page's own module (a .js file, which Node 18 would take for CommonJS).
const { ScreenScale } = await import(`data:text/javascript,${encodeURIComponent(
  readFileSync(new URL('../../pc/web/screen_scale.js', import.meta.url), 'utf8'))}`);

// The colour adapter's colours by name, in attribute order.
const kNamedColours = [
  ['black', 0x000000], ['blue', 0x0000aa], ['green', 0x00aa00], ['cyan', 0x00aaaa],
  ['red', 0xaa0000], ['magenta', 0xaa00aa], ['brown', 0xaa5500], ['light grey', 0xaaaaaa],
  ['dark grey', 0x555555], ['light blue', 0x5555ff], ['light green', 0x55ff55], ['light cyan', 0x55ffff],
  ['light red', 0xff5555], ['light magenta', 0xff55ff], ['yellow', 0xffff55], ['white', 0xffffff],
];
const Hex = (rgb) => `#${rgb.toString(16).padStart(6, '0')}`;
const kColumns = 80;
const kLeftHalfBlock = 0xdd;  // ▌: its left four columns foreground, the right four background

const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kTablet = { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const kViews = [
  ['1280x800', { viewport: { width: 1280, height: 800 } }],
  ['1920x1080', { viewport: { width: 1920, height: 1080 } }],
  ['390x844 phone, device pixel ratio 3', kPhone],
  ['820x1180 tablet, device pixel ratio 2', kTablet],
  ['1300x900, a whole scale', { viewport: { width: 1300, height: 900 } }],
  ['1280x800 at device pixel ratio 1.25', { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1.25 }],
];

const shared = SharedSiteAndBrowser();

describe('the screen\'s scale', () => {
  test('a whole scale where it fills nine tenths of the room, else the room filled', () => {
    const cases = [
      // room (CSS px), ratio: whole, scale, factor the canvas is drawn at
      [[1280, 800, 1], true, 2, 2],
      [[1260, 736, 1], false, 1.84, 2],
      [[1408, 880, 1], true, 2, 2],      // 2 of 2.2: whole
      [[1472, 920, 1], false, 2.3, 3],   // 2 of 2.3: filled
      [[370, 620, 3], false, 1.734375, 2],
      [[800, 1000, 2], false, 2.5, 3],
      [[640, 400, 2], true, 2, 2],
      [[300, 200, 1], false, 0.46875, 1],
    ];
    for (const [[width, height, ratio], whole, scale, factor] of cases) {
      const size = ScreenScale(width, height, ratio);
      const what = `${width}x${height} at ${ratio}`;
      assert.equal(size.whole, whole, what);
      assert.ok(Math.abs(size.scale - scale) < 0.01, `${what}: scale ${size.scale}`);
      assert.equal(size.factor, factor, what);
      assert.ok(Math.abs(size.width / size.height - 1.6) < 1e-9, `${what}: 640:400`);
      assert.ok(size.width <= width + 1e-9 && size.height <= height + 1e-9, `${what}: within the room`);
      assert.ok(size.width >= 0.9 * width || size.height >= 0.9 * height, `${what}: fills the room`);
    }
  });
});

// The page's layout: the screen's box, the room the page leaves it (the
// window below the controls, above the key bar and status lines), whether
// the screen is at a whole scale.
function Layout(page) {
  return page.evaluate(() => {
    const rect = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
    const bar = document.getElementById('key-bar');
    return {
      box: rect('screen-box'),
      header: rect('controls'),
      bar: bar.hidden ? null : rect('key-bar'),
      status: rect('status'),
      window: { width: window.innerWidth, height: window.innerHeight },
      ratio: window.devicePixelRatio,
      whole: document.getElementById('screen-box').classList.contains('whole-scale'),
    };
  });
}

function CheckFits(layout, what) {
  const { box, header, bar, window } = layout;
  assert.ok(box.left >= 0 && box.top >= header.bottom && box.right <= window.width && box.bottom <= window.height,
            `${what}: the screen is not all in view: ${JSON.stringify(layout)}`);
  if (bar) assert.ok(bar.top >= box.bottom, `${what}: the key bar covers the screen: ${JSON.stringify(layout)}`);
  const kMargins = 20;  // the page's padding on both sides
  const width = window.width - kMargins;
  const height = (bar ? bar.top : window.height) - header.bottom - layout.status.height - kMargins;
  assert.ok(box.width >= 0.9 * width || box.height >= 0.9 * height,
            `${what}: the screen uses less than 90 % of its room (${width}x${height}): ${JSON.stringify(box)}`);
  assert.ok(Math.abs(box.width / box.height - 1.6) < 0.01, `${what}: not 640:400: ${JSON.stringify(box)}`);
}

// Every device pixel of a cell on show is one of the cell's two colours.
async function CheckSharpCell(page, layout, row, column, colours, what) {
  const cellWidth = layout.box.width / kColumns;
  const cellHeight = layout.box.height / 25;
  const clip = { x: layout.box.left + column * cellWidth, y: layout.box.top + row * cellHeight,
                 width: cellWidth, height: cellHeight };
  const { width, height, rgba } = DecodePng(await page.screenshot({ clip }));
  const wanted = new Set(colours);
  const strays = new Set();
  for (let i = 0; i < width * height; ++i) {
    const rgb = (rgba[i * 4] << 16) | (rgba[i * 4 + 1] << 8) | rgba[i * 4 + 2];
    if (!wanted.has(rgb)) strays.add(Hex(rgb));
  }
  assert.deepEqual([...strays], [], `${what}: the cell at row ${row + 1}, column ${column + 1} is not sharp ` +
                   `(${width}x${height} device pixels, colours ${colours.map(Hex)})`);
}

describe('the screen on every window', () => {
  test('fills its room at 640:400 on each window size and display, sharp at a whole scale', async () => {
    for (const [what, options] of kViews) {
      const { context, page } = await OpenPage(shared.browser, shared.site, 'lexor', {}, options);
      try {
        await WaitForText(page, 'Press any key');
        const layout = await Layout(page);
        CheckFits(layout, what);
        if (layout.whole) {
          // A cell of the title's frame: light cyan on blue (checked below).
          const screen = await page.evaluate(() => window.lexorTest.screen());
          const attr = screen[1];
          await CheckSharpCell(page, layout, 0, 0, [kNamedColours[attr & 15][1], kNamedColours[(attr >> 4) & 7][1]],
                               what);
        }
        assert.deepEqual(page.errors, []);
      } finally {
        await context.close();
      }
    }
  });

  test('at least one window size is drawn at a whole scale (the check above has a case)', async () => {
    const { context, page } = await OpenPage(shared.browser, shared.site, 'lexor', {}, kViews[4][1]);
    try {
      await WaitForText(page, 'Press any key');
      assert.equal((await Layout(page)).whole, true);
    } finally {
      await context.close();
    }
  });

  test('follows a resize and a rotation', async () => {
    const { context, page } = await OpenPage(shared.browser, shared.site, 'lexor', {}, kPhone);
    try {
      await WaitForText(page, 'Press any key');
      const upright = await Layout(page);
      await page.setViewportSize({ width: 844, height: 390 });
      await page.waitForFunction((width) => document.getElementById('screen-box').getBoundingClientRect().width !== width,
                                 upright.box.width);
      const turned = await Layout(page);
      CheckFits(turned, 'the phone turned');
      assert.ok(turned.box.height < upright.box.height + 200, 'the turned screen\'s height follows the window');
    } finally {
      await context.close();
    }
  });
});

describe('colours and blinking', () => {
  test('all 256 attributes in their named colours; blinking ones on the blink layer, which blinks', async () => {
    // A whole scale of 2: each screen pixel is 2x2 canvas pixels.
    const { context, page } = await OpenPage(shared.browser, shared.site, 'lexor', {}, kViews[4][1]);
    try {
      await WaitForText(page, 'Press any key');
      const cells = [];
      for (let attr = 0; attr < 256; ++attr) cells.push(kLeftHalfBlock, attr);
      while (cells.length < 4000) cells.push(0x20, 0x07);
      await page.evaluate((bytes) => window.lexorTest.drawScreen(bytes), cells);
      // The pixels of each layer's canvas at the middle of each half of a
      // cell, as [screen, blink] pairs of [red, green, blue, alpha].
      const sampled = await page.evaluate(() => {
        const factor = document.getElementById('screen').width / 640;
        const read = (id) => document.getElementById(id).getContext('2d').getImageData(0, 0, 640 * factor, 400 * factor);
        const layers = [read('screen'), read('blink')];
        const at = (image, x, y) => {
          const i = ((y * factor + 1) * image.width + x * factor + 1) * 4;
          return Array.from(image.data.slice(i, i + 4));
        };
        const cells = [];
        for (let cell = 0; cell < 256; ++cell) {
          const x = (cell % 80) * 8;
          const y = Math.floor(cell / 80) * 16 + 8;
          cells.push(layers.map((image) => [at(image, x + 1, y), at(image, x + 6, y)]));
        }
        return cells;
      });
      const failures = [];
      const Rgb = ([r, g, b]) => (r << 16) | (g << 8) | b;
      sampled.forEach(([[screenLeft, screenRight], [blinkLeft, blinkRight]], attr) => {
        const [foreName, fore] = kNamedColours[attr & 15];
        const [backName, back] = kNamedColours[(attr >> 4) & 7];
        const blinks = (attr & 0x80) !== 0;
        const what = `attribute ${attr.toString(16).padStart(2, '0')} (${foreName} on ${backName}` +
                     `${blinks ? ', blinking' : ''})`;
        if (Rgb(screenRight) !== back) failures.push(`${what}: background ${Hex(Rgb(screenRight))}`);
        const shownFore = blinks ? back : fore;
        if (Rgb(screenLeft) !== shownFore) failures.push(`${what}: screen layer ${Hex(Rgb(screenLeft))}`);
        if (blinkRight[3] !== 0) failures.push(`${what}: the blink layer covers the background`);
        if (blinks && (blinkLeft[3] !== 255 || Rgb(blinkLeft) !== fore)) {
          failures.push(`${what}: blink layer ${Hex(Rgb(blinkLeft))} alpha ${blinkLeft[3]}`);
        }
        if (!blinks && blinkLeft[3] !== 0) failures.push(`${what}: on the blink layer though it does not blink`);
      });
      assert.deepEqual(failures, []);

      // On show: the blinking character's half comes and goes, the others stay.
      const layout = await Layout(page);
      const shown = new Set();
      const kBlinkingCell = 0x9e;  // yellow on blue, blinking
      const cellWidth = layout.box.width / kColumns;
      const cellHeight = layout.box.height / 25;
      const deadline = Date.now() + 1500;
      while (Date.now() < deadline && shown.size < 2) {
        const clip = { x: layout.box.left + (kBlinkingCell % kColumns) * cellWidth + 1,
                       y: layout.box.top + Math.floor(kBlinkingCell / kColumns) * cellHeight + cellHeight / 2,
                       width: 1, height: 1 };
        const { rgba } = DecodePng(await page.screenshot({ clip }));
        shown.add(Hex((rgba[0] << 16) | (rgba[1] << 8) | rgba[2]));
        await page.waitForTimeout(60);
      }
      assert.deepEqual([...shown].sort(), [Hex(0x0000aa), Hex(0xffff55)].sort(),
                       'the blinking character is not shown in turn with its background');
    } finally {
      await context.close();
    }
  });
});
