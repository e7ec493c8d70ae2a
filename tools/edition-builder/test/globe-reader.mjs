// Reads globe.bin back by the layout in docs/globe-content.md alone, checking what a reader must
// refuse: magic, version, the section table, counts against lengths, indices, raster runs.

const fail = (message) => { throw new Error(`globe.bin: ${message}`); };

function mesh(buffer, offset, length, tag) {
  if (length < 8) fail(`${tag} is too short`);
  const vertexCount = buffer.readUInt32LE(offset), triangleCount = buffer.readUInt32LE(offset + 4);
  const padded = (vertexCount + 3) & ~3;
  if (length !== 8 + 12 * vertexCount + padded + 12 * triangleCount) fail(`${tag} counts do not fit its length`);
  const positions = new Float32Array(3 * vertexCount);
  for (let i = 0; i < positions.length; i++) positions[i] = buffer.readFloatLE(offset + 8 + 4 * i);
  const numbersAt = offset + 8 + 12 * vertexCount;
  const numbers = Uint8Array.from(buffer.subarray(numbersAt, numbersAt + vertexCount));
  const indices = new Uint32Array(3 * triangleCount);
  for (let i = 0; i < indices.length; i++) {
    indices[i] = buffer.readUInt32LE(numbersAt + padded + 4 * i);
    if (indices[i] >= vertexCount) fail(`${tag} index ${indices[i]} is out of range`);
  }
  return { positions, numbers, indices };
}

function lines(buffer, offset, length) {
  const count = buffer.readUInt32LE(offset), pointCount = buffer.readUInt32LE(offset + 4);
  if (length !== 8 + 12 * count + 12 * pointCount) fail('LINE counts do not fit its length');
  const list = [];
  for (let l = 0; l < count; l++) {
    const o = offset + 8 + 12 * l;
    const line = { layer: buffer.readUInt8(o), kind: buffer.readUInt8(o + 1), first: buffer.readUInt32LE(o + 4), count: buffer.readUInt32LE(o + 8) };
    if (line.first + line.count > pointCount) fail('LINE range is out of range');
    list.push(line);
  }
  const points = new Float32Array(3 * pointCount);
  for (let i = 0; i < points.length; i++) points[i] = buffer.readFloatLE(offset + 8 + 12 * count + 4 * i);
  return { lines: list, points };
}

function marks(buffer, offset, length) {
  const count = buffer.readUInt32LE(offset);
  if (length !== 4 + 52 * count) fail('MARK count does not fit its length');
  const list = [];
  for (let m = 0; m < count; m++) {
    const o = offset + 4 + 52 * m;
    const code = buffer.subarray(o, o + 32).toString('utf8').replace(/\0+$/, '');
    const f = (k) => buffer.readFloatLE(o + 32 + 4 * k);
    list.push({ code, centre: [f(0), f(1), f(2)], radius: f(3), flags: buffer.readUInt8(o + 48) });
  }
  return list;
}

function raster(buffer, offset, length) {
  const width = buffer.readUInt32LE(offset), height = buffer.readUInt32LE(offset + 4), runCount = buffer.readUInt32LE(offset + 8);
  if (length !== 12 + 4 * runCount) fail('IDRS run count does not fit its length');
  const ids = new Uint8Array(width * height);
  let t = 0;
  for (let r = 0; r < runCount; r++) {
    const o = offset + 12 + 4 * r;
    const runLength = buffer.readUInt16LE(o);
    if (t + runLength > ids.length) fail('IDRS runs overflow the raster');
    ids.fill(buffer.readUInt8(o + 2), t, t + runLength);
    t += runLength;
  }
  if (t !== ids.length) fail('IDRS runs do not cover the raster');
  return { width, height, ids, runCount };
}

export function readGlobe(buffer) {
  if (buffer.length < 16 || buffer.toString('latin1', 0, 8) !== 'GQGLOBE1') fail('no GQGLOBE1 magic');
  if (buffer.readUInt32LE(8) !== 1) fail('not version 1');
  const count = buffer.readUInt32LE(12);
  const sections = {};
  for (let s = 0; s < count; s++) {
    const o = 16 + 12 * s;
    const tag = buffer.toString('latin1', o, o + 4);
    const offset = buffer.readUInt32LE(o + 4), length = buffer.readUInt32LE(o + 8);
    if (offset % 4 || offset + length > buffer.length) fail(`${tag} lies outside the file or off a 4-byte boundary`);
    if (sections[tag]) fail(`${tag} repeats`);
    sections[tag] = { offset, length };
  }
  for (const tag of ['LAND', 'WATR', 'IDRS']) if (!sections[tag]) fail(`no ${tag}`);
  const at = (tag) => [buffer, sections[tag].offset, sections[tag].length];
  return {
    tags: Object.keys(sections),
    land: mesh(...at('LAND'), 'LAND'),
    water: mesh(...at('WATR'), 'WATR'),
    line: sections.LINE ? lines(...at('LINE')) : { lines: [], points: new Float32Array(0) },
    markers: sections.MARK ? marks(...at('MARK')) : [],
    raster: raster(...at('IDRS')),
  };
}

// The number of the raster texel at a longitude and latitude, as a tap reads it.
export function rasterNumber({ width, height, ids }, lon, lat) {
  const i = Math.min(width - 1, Math.floor(((lon + 180) * width) / 360));
  const j = Math.min(height - 1, Math.floor(((90 - lat) * height) / 180));
  return ids[j * width + i];
}
