// Pictures of a built globe for a person to look at: `node globe-sheets.mjs GLOBE.bin OUT_DIR`.
// The land mesh unrolled (equirectangular) with its lines and markers, the identifier raster,
// and the globe seen from outside over Europe, the Pacific and both poles, with back faces
// culled as the game culls them: a wrong winding shows as missing land.

import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { deflateSync } from 'node:zlib';
import { readGlobe } from './test/globe-reader.mjs';

const [file, outArg] = process.argv.slice(2);
if (!file || !outArg) {
  console.error('usage: node globe-sheets.mjs <globe.bin> <output folder>');
  process.exit(2);
}
const out = resolve(outArg);
mkdirSync(out, { recursive: true });
const globe = readGlobe(readFileSync(file));

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function png(path, width, height, rgb) {
  const chunk = (type, data) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, 'latin1');
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, crc]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr.set([8, 2, 0, 0, 0], 8);
  const rows = Buffer.alloc(height * (1 + 3 * width));
  for (let y = 0; y < height; y++) rgb.copy(rows, y * (1 + 3 * width) + 1, y * 3 * width, (y + 1) * 3 * width);
  writeFileSync(path, Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', ihdr),
    chunk('IDAT', deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]));
}

function colourOf(number, water = false) {
  if (number < 5) return [[150, 190, 230], [120, 170, 220], [140, 200, 210], [200, 220, 240], [110, 150, 210]][number];
  const hue = (number * 137.508) % 360;
  const [s, l] = water ? [0.35, 0.78] : [0.6, 0.55];
  const c = (1 - Math.abs(2 * l - 1)) * s, x = c * (1 - Math.abs(((hue / 60) % 2) - 1)), m = l - c / 2;
  const [r, g, b] = hue < 60 ? [c, x, 0] : hue < 120 ? [x, c, 0] : hue < 180 ? [0, c, x] : hue < 240 ? [0, x, c] : hue < 300 ? [x, 0, c] : [c, 0, x];
  return [r + m, g + m, b + m].map((v) => Math.round(v * 255));
}

class Canvas {
  constructor(width, height, background) {
    this.width = width; this.height = height;
    this.rgb = Buffer.alloc(width * height * 3);
    for (let i = 0; i < width * height; i++) this.rgb.set(background, 3 * i);
  }
  set(x, y, colour) {
    if (x < 0 || y < 0 || x >= this.width || y >= this.height) return;
    this.rgb.set(colour, 3 * (y * this.width + x));
  }
  triangle(a, b, c, colour) {
    const x0 = Math.max(0, Math.floor(Math.min(a[0], b[0], c[0]))), x1 = Math.min(this.width - 1, Math.ceil(Math.max(a[0], b[0], c[0])));
    const y0 = Math.max(0, Math.floor(Math.min(a[1], b[1], c[1]))), y1 = Math.min(this.height - 1, Math.ceil(Math.max(a[1], b[1], c[1])));
    const area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
    if (area === 0) return;
    for (let y = y0; y <= y1; y++) {
      for (let x = x0; x <= x1; x++) {
        const px = x + 0.5, py = y + 0.5;
        const w0 = ((b[0] - px) * (c[1] - py) - (b[1] - py) * (c[0] - px)) / area;
        const w1 = ((c[0] - px) * (a[1] - py) - (c[1] - py) * (a[0] - px)) / area;
        if (w0 >= 0 && w1 >= 0 && 1 - w0 - w1 >= 0) this.set(x, y, colour);
      }
    }
  }
  line(a, b, colour) {
    const steps = Math.ceil(Math.max(Math.abs(b[0] - a[0]), Math.abs(b[1] - a[1]))) + 1;
    for (let s = 0; s <= steps; s++) {
      const t = s / steps;
      this.set(Math.floor(a[0] + (b[0] - a[0]) * t), Math.floor(a[1] + (b[1] - a[1]) * t), colour);
    }
  }
  circle(centre, radius, colour) {
    for (let k = 0; k < 360; k++) {
      const t = (k * Math.PI) / 180;
      this.set(Math.floor(centre[0] + radius * Math.cos(t)), Math.floor(centre[1] + radius * Math.sin(t)), colour);
    }
  }
  save(name) { png(join(out, name), this.width, this.height, this.rgb); }
}

const lonLat = (p, i) => {
  const [x, y, z] = [p[3 * i], p[3 * i + 1], p[3 * i + 2]];
  return [Math.atan2(x, -z) * (180 / Math.PI), Math.asin(Math.max(-1, Math.min(1, y))) * (180 / Math.PI)];
};
const lineColour = (line) => (line.kind === 1 ? [20, 40, 90] : [0, 0, 0]);

// Unrolled land: a triangle across the antimeridian is drawn on both sides.
{
  const W = 2048, H = 1024;
  const canvas = new Canvas(W, H, [255, 255, 255]);
  const { positions, numbers, indices } = globe.land;
  const toPixel = ([lon, lat]) => [((lon + 180) / 360) * W, ((90 - lat) / 180) * H];
  for (let t = 0; t < indices.length; t += 3) {
    const corners = [0, 1, 2].map((k) => lonLat(positions, indices[t + k]));
    for (const c of corners.slice(1)) {
      while (c[0] - corners[0][0] > 180) c[0] -= 360;
      while (c[0] - corners[0][0] < -180) c[0] += 360;
    }
    for (const shift of [-360, 0, 360]) {
      const px = corners.map(([lon, lat]) => toPixel([lon + shift, lat]));
      canvas.triangle(px[0], px[1], px[2], colourOf(numbers[indices[t]]));
    }
  }
  const { lines, points } = globe.line;
  for (const line of lines) {
    for (let i = line.first + 1; i < line.first + line.count; i++) {
      const a = lonLat(points, i - 1), b = lonLat(points, i);
      if (Math.abs(a[0] - b[0]) > 180) continue;
      canvas.line(toPixel(a), toPixel(b), lineColour(line));
    }
  }
  for (const m of globe.markers) {
    const [lon, lat] = lonLat(m.centre, 0);
    canvas.circle(toPixel([lon, lat]), ((m.radius * 180) / Math.PI / 360) * W, [220, 0, 0]);
  }
  canvas.save('land-unrolled.png');
}

// The identifier raster, every fourth texel.
{
  const { width, height, ids } = globe.raster;
  const canvas = new Canvas(width / 4, height / 4, [0, 0, 0]);
  for (let y = 0; y < canvas.height; y++) {
    for (let x = 0; x < canvas.width; x++) {
      const n = ids[(4 * y + 2) * width + 4 * x + 2];
      canvas.set(x, y, colourOf(n, false));
    }
  }
  canvas.save('raster.png');
}

// The globe seen from outside, looking at (lon, lat) magnified: x east, y north on the screen.
function view(name, lon0, lat0, magnification = 1) {
  const size = 900, r = 430 * magnification;
  const canvas = new Canvas(size, size, [40, 40, 40]);
  const rad = Math.PI / 180;
  const c = [Math.cos(lat0 * rad) * Math.sin(lon0 * rad), Math.sin(lat0 * rad), -Math.cos(lat0 * rad) * Math.cos(lon0 * rad)];
  const e = [Math.cos(lon0 * rad), 0, Math.sin(lon0 * rad)];
  const n = [e[1] * c[2] - e[2] * c[1], e[2] * c[0] - e[0] * c[2], e[0] * c[1] - e[1] * c[0]];
  const project = (p, i) => {
    const v = [p[3 * i], p[3 * i + 1], p[3 * i + 2]];
    const d = (a) => a[0] * v[0] + a[1] * v[1] + a[2] * v[2];
    return [d(e), d(n), d(c)];
  };
  const toPixel = (q) => [size / 2 + q[0] * r, size / 2 - q[1] * r];
  const margin = 1.5 / magnification;
  for (const [mesh, water] of [[globe.water, true], [globe.land, false]]) {
    const { positions, numbers, indices } = mesh;
    for (let t = 0; t < indices.length; t += 3) {
      const q = [0, 1, 2].map((k) => project(positions, indices[t + k]));
      if (q.every((p) => Math.abs(p[0]) > margin || Math.abs(p[1]) > margin)) continue;
      // Counter-clockwise on a screen whose y points up: the side seen from outside.
      const area = (q[1][0] - q[0][0]) * (q[2][1] - q[0][1]) - (q[1][1] - q[0][1]) * (q[2][0] - q[0][0]);
      if (area <= 0) continue;
      canvas.triangle(...q.map(toPixel), colourOf(numbers[indices[t]], water));
    }
  }
  const { lines, points } = globe.line;
  for (const line of lines) {
    for (let i = line.first + 1; i < line.first + line.count; i++) {
      const a = project(points, i - 1), b = project(points, i);
      if (a[2] > 0 && b[2] > 0) canvas.line(toPixel(a), toPixel(b), lineColour(line));
    }
  }
  for (const m of globe.markers) {
    const q = project(m.centre, 0);
    if (q[2] > 0) canvas.circle(toPixel(q), Math.sin(m.radius) * r, [220, 0, 0]);
  }
  canvas.save(name);
}
view('view-europe.png', 10, 48);
view('view-pacific.png', 180, 10);
view('view-south-pole.png', 0, -90);
view('view-north-pole.png', 0, 90);
view('view-bering.png', -175, 62);
view('close-chukotka.png', 180, 67, 8);
view('close-fiji.png', 179.5, -17, 25);
view('close-antarctica.png', 180, -82, 6);
view('close-rome.png', 12.45, 41.9, 30);
view('close-norway.png', 7, 61.5, 12);
console.log(`pictures in ${out}`);
