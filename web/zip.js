// A zip archive of a few files, stored without compression (the files are
// small text files), for "download my units".

const kCrcTable = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function Crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = kCrcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

// DOS time and date, as zip records them.
function DosTime(date) {
  return (date.getHours() << 11) | (date.getMinutes() << 5) | (date.getSeconds() >> 1);
}
function DosDate(date) {
  return ((date.getFullYear() - 1980) << 9) | ((date.getMonth() + 1) << 5) | date.getDate();
}

const kLocalHeader = 0x04034b50;
const kCentralHeader = 0x02014b50;
const kEndRecord = 0x06054b50;
const kVersion = 20;  // 2.0: plain stored files

// files: [{ name, bytes }] (ASCII names). Returns a Blob.
export function ZipFiles(files, date = new Date()) {
  const parts = [];
  const central = [];
  let offset = 0;
  for (const { name, bytes } of files) {
    const nameBytes = new TextEncoder().encode(name);
    const crc = Crc32(bytes);
    const local = new DataView(new ArrayBuffer(30));
    local.setUint32(0, kLocalHeader, true);
    local.setUint16(4, kVersion, true);
    local.setUint16(10, DosTime(date), true);
    local.setUint16(12, DosDate(date), true);
    local.setUint32(14, crc, true);
    local.setUint32(18, bytes.length, true);
    local.setUint32(22, bytes.length, true);
    local.setUint16(26, nameBytes.length, true);
    parts.push(local, nameBytes, bytes);
    const entry = new DataView(new ArrayBuffer(46));
    entry.setUint32(0, kCentralHeader, true);
    entry.setUint16(4, kVersion, true);
    entry.setUint16(6, kVersion, true);
    entry.setUint16(12, DosTime(date), true);
    entry.setUint16(14, DosDate(date), true);
    entry.setUint32(16, crc, true);
    entry.setUint32(20, bytes.length, true);
    entry.setUint32(24, bytes.length, true);
    entry.setUint16(28, nameBytes.length, true);
    entry.setUint32(42, offset, true);
    central.push(entry, nameBytes);
    offset += 30 + nameBytes.length + bytes.length;
  }
  const centralSize = central.reduce((size, part) => size + part.byteLength, 0);
  const end = new DataView(new ArrayBuffer(22));
  end.setUint32(0, kEndRecord, true);
  end.setUint16(8, files.length, true);
  end.setUint16(10, files.length, true);
  end.setUint32(12, centralSize, true);
  end.setUint32(16, offset, true);
  return new Blob([...parts, ...central, end], { type: 'application/zip' });
}
