// Writes globe.bin as docs/globe-content.md lays it out: a header, a table of sections, and the
// sections LAND, WATR, LINE, MARK and IDRS, little-endian, each at a multiple of 4 bytes. The file
// is written under a temporary name and renamed, so a failed build never leaves half a file.

import { mkdirSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';

export const MARK_CODE_BYTES = 32;

const pad4 = (n) => (n + 3) & ~3;

// mesh: { positions: Float32Array (3 per vertex), numbers: Uint8Array, indices: Uint32Array }
function meshSection(mesh) {
  const vertexCount = mesh.numbers.length, triangleCount = mesh.indices.length / 3;
  const buffer = Buffer.alloc(8 + 12 * vertexCount + pad4(vertexCount) + 12 * triangleCount);
  buffer.writeUInt32LE(vertexCount, 0);
  buffer.writeUInt32LE(triangleCount, 4);
  let o = 8;
  for (const value of mesh.positions) { buffer.writeFloatLE(value, o); o += 4; }
  buffer.set(mesh.numbers, o);
  o += pad4(vertexCount);
  for (const index of mesh.indices) { buffer.writeUInt32LE(index, o); o += 4; }
  return buffer;
}

// lines: [{ layer, kind, points: [[x, y, z], ...] }]
function lineSection(lines) {
  const pointCount = lines.reduce((s, l) => s + l.points.length, 0);
  const buffer = Buffer.alloc(8 + 12 * lines.length + 12 * pointCount);
  buffer.writeUInt32LE(lines.length, 0);
  buffer.writeUInt32LE(pointCount, 4);
  let o = 8, first = 0;
  for (const line of lines) {
    buffer.writeUInt8(line.layer, o);
    buffer.writeUInt8(line.kind, o + 1);
    buffer.writeUInt32LE(first, o + 4);
    buffer.writeUInt32LE(line.points.length, o + 8);
    o += 12;
    first += line.points.length;
  }
  for (const line of lines) {
    for (const p of line.points) {
      for (const value of p) { buffer.writeFloatLE(value, o); o += 4; }
    }
  }
  return buffer;
}

// markers: [{ code, centre: [x, y, z], radius (radians), flags }]
function markSection(markers) {
  const record = MARK_CODE_BYTES + 20;
  const buffer = Buffer.alloc(4 + record * markers.length);
  buffer.writeUInt32LE(markers.length, 0);
  let o = 4;
  for (const m of markers) {
    const code = Buffer.from(m.code, 'utf8');
    if (code.length > MARK_CODE_BYTES) throw new Error(`globe: the marker code ${m.code} is longer than ${MARK_CODE_BYTES} bytes`);
    code.copy(buffer, o);
    o += MARK_CODE_BYTES;
    for (const value of [...m.centre, m.radius]) { buffer.writeFloatLE(value, o); o += 4; }
    buffer.writeUInt8(m.flags, o);
    o += 4;
  }
  return buffer;
}

// runs: [length, number, length, number, ...]
function rasterSection(width, height, runs) {
  const runCount = runs.length / 2;
  const buffer = Buffer.alloc(12 + 4 * runCount);
  buffer.writeUInt32LE(width, 0);
  buffer.writeUInt32LE(height, 4);
  buffer.writeUInt32LE(runCount, 8);
  let o = 12;
  for (let r = 0; r < runs.length; r += 2) {
    buffer.writeUInt16LE(runs[r], o);
    buffer.writeUInt8(runs[r + 1], o + 2);
    o += 4;
  }
  return buffer;
}

export function globeFileBytes({ land, water, lines, markers, raster }) {
  const sections = [
    ['LAND', meshSection(land)],
    ['WATR', meshSection(water)],
    ['LINE', lineSection(lines)],
    ['MARK', markSection(markers)],
    ['IDRS', rasterSection(raster.width, raster.height, raster.runs)],
  ];
  const header = Buffer.alloc(16 + 12 * sections.length);
  header.write('GQGLOBE1', 0, 'latin1');
  header.writeUInt32LE(1, 8);
  header.writeUInt32LE(sections.length, 12);
  let offset = header.length;
  const parts = [header];
  for (const [s, [tag, bytes]] of sections.entries()) {
    header.write(tag, 16 + 12 * s, 'latin1');
    header.writeUInt32LE(offset, 20 + 12 * s);
    header.writeUInt32LE(bytes.length, 24 + 12 * s);
    parts.push(bytes);
    const padded = pad4(bytes.length);
    if (padded > bytes.length) parts.push(Buffer.alloc(padded - bytes.length));
    offset += padded;
  }
  return Buffer.concat(parts);
}

export function writeGlobeFile(path, bytes) {
  mkdirSync(dirname(path), { recursive: true });
  const temporary = `${path}.${process.pid}.part`;
  try {
    writeFileSync(temporary, bytes);
    renameSync(temporary, path);
  } catch (error) {
    rmSync(temporary, { force: true });
    throw error;
  }
}
