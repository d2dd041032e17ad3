// Makes the page's icons (favicon and the installed app's icons) from the
// page's own code page 437 font: the letter Ñ, yellow on the PC's blue,
// twice the glyph's size on a grid of 32x32, each grid square a whole
// number of the icon's pixels.
//
//   node make_icons.mjs FONT.bin FOLDER     (writes FOLDER/icon-SIZE.png)
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';

const kSizes = [32, 96, 192, 512];
const kGrid = 32;
const kGlyphWidth = 8;
const kGlyphHeight = 16;
const kGlyphScale = 2;
const kCode = 0xa5;  // Ñ
const kForeground = [0xff, 0xff, 0x55];
const kBackground = [0x00, 0x00, 0xaa];

// The grid: true where the letter is, centred on its inked rows.
function Grid(font) {
  const rows = font.subarray(kCode * kGlyphHeight, (kCode + 1) * kGlyphHeight);
  const inked = [...rows.keys()].filter((row) => rows[row] !== 0);
  const first = inked[0];
  const height = (inked[inked.length - 1] - first + 1) * kGlyphScale;
  const top = Math.floor((kGrid - height) / 2) - first * kGlyphScale;
  const left = (kGrid - kGlyphWidth * kGlyphScale) / 2;
  const grid = [];
  for (let y = 0; y < kGrid; ++y) {
    const row = Math.floor((y - top) / kGlyphScale);
    const bits = row >= 0 && row < kGlyphHeight ? rows[row] : 0;
    grid.push([...Array(kGrid).keys()].map((x) => {
      const column = Math.floor((x - left) / kGlyphScale);
      return column >= 0 && column < kGlyphWidth && (bits & (0x80 >> column)) !== 0;
    }));
  }
  return grid;
}

const kCrcTable = [...Array(256).keys()].map((n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function Crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = kCrcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

function Chunk(type, body) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(body.length);
  const typed = Buffer.concat([Buffer.from(type, 'latin1'), body]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(Crc32(typed));
  return Buffer.concat([length, typed, crc]);
}

// An 8-bit RGB PNG of the grid at `size` pixels.
function Png(grid, size) {
  const square = size / kGrid;
  const lines = [];
  for (let y = 0; y < size; ++y) {
    const line = Buffer.alloc(1 + size * 3);  // filter byte 0: none
    for (let x = 0; x < size; ++x) {
      const colour = grid[Math.floor(y / square)][Math.floor(x / square)] ? kForeground : kBackground;
      line.set(colour, 1 + x * 3);
    }
    lines.push(line);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 2, 0, 0, 0], 8);  // 8 bits, RGB, deflate, no filter choice, no interlace
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    Chunk('IHDR', header),
    Chunk('IDAT', deflateSync(Buffer.concat(lines), { level: 9 })),
    Chunk('IEND', Buffer.alloc(0)),
  ]);
}

const [fontFile, folder] = process.argv.slice(2);
if (!fontFile || !folder) {
  console.error('usage: node make_icons.mjs FONT.bin FOLDER');
  process.exit(2);
}
const grid = Grid(readFileSync(fontFile));
for (const size of kSizes) writeFileSync(join(folder, `icon-${size}.png`), Png(grid, size));
