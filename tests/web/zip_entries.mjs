// Reading back the zip archive that "Download my units" gives: its files
// are stored, not compressed.
import assert from 'node:assert/strict';

function Crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
  }
  return (crc ^ 0xffffffff) >>> 0;
}

// The files of a zip archive whose files are stored (not compressed):
// { name: bytes }, their checksums checked.
export function StoredZipEntries(bytes) {
  const files = {};
  for (let at = 0; bytes.readUInt32LE(at) === 0x04034b50;) {
    const size = bytes.readUInt32LE(at + 18);
    const nameLength = bytes.readUInt16LE(at + 26);
    const name = bytes.toString('latin1', at + 30, at + 30 + nameLength);
    const start = at + 30 + nameLength + bytes.readUInt16LE(at + 28);
    files[name] = bytes.subarray(start, start + size);
    assert.equal(bytes.readUInt32LE(at + 14), Crc32(files[name]), `checksum of ${name}`);
    at = start + size;
  }
  return files;
}
