// The globe builder on a few regions that carry its hard cases: France with overseas parts,
// Spain, Italy round the Vatican (a marker), Russia and Fiji across the antimeridian, the two
// halves of Saint Martin, and Antarctica round the pole. The written file is read back by the documented layout alone.

import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { buildGlobe } from '../lib/globe.mjs';
import { rasterNumber, readGlobe } from './globe-reader.mjs';

const region = (code, atlas, continent, groups, small = false) => ({ code, atlas, continent, groups, small, marker: null });
const regions = [
  region('FR', ['250'], 'europe', ['europe']),
  region('ES', ['724'], 'europe', ['europe']),
  region('IT', ['380'], 'europe', ['europe']),
  region('VA', ['336'], 'europe', ['europe'], true),
  region('RU', ['643'], 'europe', ['europe', 'asia']),
  region('FJ', ['242'], 'oceania', ['oceania'], true),
  // Two halves of one island, each a few texels of the raster, without markers.
  region('MF', ['663'], 'northAmerica', ['northAmerica']),
  region('SX', ['534'], 'northAmerica', ['northAmerica']),
];
const inactive = [{ abbr: 'AQ', atlas: ['010'], groups: ['world'] }];

const RAD = Math.PI / 180;
const vertex = (p, i) => [p[3 * i], p[3 * i + 1], p[3 * i + 2]];
const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
const sub = (a, b) => [a[0] - b[0], a[1] - b[1], a[2] - b[2]];
const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
const arcDeg = (a, b) => Math.atan2(Math.hypot(...cross(a, b)), dot(a, b)) / RAD;
const toVector = (lon, lat) => [Math.cos(lat * RAD) * Math.sin(lon * RAD), Math.sin(lat * RAD), -Math.cos(lat * RAD) * Math.cos(lon * RAD)];

let folder, built, globe, bytes;
const mainNumber = (code) => built.mapCoordinates.find((c) => c.abbr === code).index;

before(() => {
  folder = mkdtempSync(join(tmpdir(), 'globe-test-'));
  built = buildGlobe({ name: 'Test', regions, inactive, outDir: join(folder, 'a') });
  bytes = readFileSync(join(folder, 'a', 'templates', 'Globe_Test', 'globe.bin'));
  globe = readGlobe(bytes);
});
after(() => rmSync(folder, { recursive: true, force: true }));

describe('globe.bin', () => {
  test('has every section, and its counts fit', () => {
    assert.deepEqual(globe.tags, ['LAND', 'WATR', 'LINE', 'MARK', 'IDRS']);
    assert.equal(globe.land.indices.length / 3, built.stats.land.triangles);
    assert.equal(globe.raster.width, 4096);
    assert.equal(globe.raster.height, 2048);
    assert.ok(built.stats.land.triangles < 200000);
    const numbers = built.mapCoordinates.length;
    for (const mesh of [globe.land, globe.water]) assert.ok(mesh.numbers.every((n) => n < numbers));
  });

  test('triangles are short, face outwards and keep one number', () => {
    for (const [tag, { positions, numbers, indices }] of [['LAND', globe.land], ['WATR', globe.water]]) {
      let longest = 0, inward = 0, mixed = 0;
      for (let t = 0; t < indices.length; t += 3) {
        const [a, b, c] = [0, 1, 2].map((k) => vertex(positions, indices[t + k]));
        longest = Math.max(longest, arcDeg(a, b), arcDeg(b, c), arcDeg(c, a));
        // Counter-clockwise on a screen with y up: the cross product points into the sphere.
        if (dot(cross(sub(b, a), sub(c, a)), [a[0] + b[0] + c[0], a[1] + b[1] + c[1], a[2] + b[2] + c[2]]) >= 0) inward++;
        if (numbers[indices[t]] !== numbers[indices[t + 1]] || numbers[indices[t]] !== numbers[indices[t + 2]]) mixed++;
      }
      assert.ok(longest <= 2 + 1e-4, `${tag}: an edge of ${longest}°`);
      assert.equal(inward, 0, `${tag}: triangles facing inwards`);
      assert.equal(mixed, 0, `${tag}: triangles across numbers`);
    }
  });

  test('the raster holds the right number where a finger taps', () => {
    const cases = [
      ['Paris', 2.35, 48.86, mainNumber('FR')],
      ['Moscow', 37.62, 55.75, mainNumber('RU')],
      ['Chukotka, west of the antimeridian', 179.5, 65, mainNumber('RU')],
      ['Chukotka, east of the antimeridian', -179.5, 65, mainNumber('RU')],
      ['Madrid', -3.70, 40.42, mainNumber('ES')],
      ['inland Antarctica', 0, -85, mainNumber('AQ')],
      ['next to the south pole', 120, -89.99, mainNumber('AQ')],
    ];
    for (const [place, lon, lat, number] of cases) assert.equal(rasterNumber(globe.raster, lon, lat), number, place);
    assert.ok(rasterNumber(globe.raster, -35, 30) < 5, 'mid-Atlantic is an ocean');
    assert.equal(rasterNumber(globe.raster, -3, 47), mainNumber('FR'), 'the sea off Brittany tints with France');
  });

  test('markers sit on the small regions and leave the others tappable', () => {
    assert.deepEqual(globe.markers.map((m) => m.code), ['VA', 'FJ']);
    for (const m of globe.markers) {
      assert.equal(m.flags, 3);
      assert.ok(m.radius > 1 * RAD && m.radius <= 2 * RAD + 1e-6, `${m.code}: radius ${m.radius / RAD}°`);
    }
    const vatican = globe.markers[0];
    assert.ok(arcDeg(vatican.centre, toVector(12.45, 41.90)) < 0.1);
    // The game's tests tap each region at its zoom target.
    for (const r of regions) {
      const { x, y } = built.zoom[r.code];
      const [lon, lat] = [Number(y), -Number(x)];
      const marker = globe.markers.find((m) => m.code === r.code);
      if (marker) assert.ok(arcDeg(marker.centre, toVector(lon, lat)) < marker.radius / RAD, r.code);
      else {
        assert.equal(rasterNumber(globe.raster, lon, lat), mainNumber(r.code), `${r.code} at its target`);
        for (const m of globe.markers) assert.ok(arcDeg(m.centre, toVector(lon, lat)) > m.radius / RAD, `${r.code} under ${m.code}`);
      }
    }
  });

  test('lines are borders and coasts by continent, never along the cut at ±180° or round the pole', () => {
    const { lines, points } = globe.line;
    const kinds = new Set(lines.map((l) => `${l.layer}/${l.kind}`));
    for (const expected of ['0/0', '0/1', '2/1', '5/0', '11/1']) assert.ok(kinds.has(expected), `a line of layer/kind ${expected}`);
    let artificial = 0, longest = 0;
    for (const l of lines) {
      for (let i = l.first + 1; i < l.first + l.count; i++) {
        const a = vertex(points, i - 1), b = vertex(points, i);
        longest = Math.max(longest, arcDeg(a, b));
        if ((Math.abs(a[0]) < 1e-6 && Math.abs(b[0]) < 1e-6 && a[2] > 0 && b[2] > 0) || (a[1] < -0.99999 && b[1] < -0.99999)) artificial++;
      }
    }
    assert.equal(artificial, 0);
    assert.ok(longest <= 1 + 1e-4, `a line segment of ${longest}°`);
  });

  test('the same input gives the same bytes', () => {
    buildGlobe({ name: 'Test', regions, inactive, outDir: join(folder, 'b') });
    assert.ok(bytes.equals(readFileSync(join(folder, 'b', 'templates', 'Globe_Test', 'globe.bin'))));
  });
});

describe('map coordinates and zoom', () => {
  test('list the seas, then each region main part first, then the inactive land', () => {
    const list = built.mapCoordinates;
    list.forEach((c, i) => assert.equal(c.index, i));
    assert.deepEqual(list.slice(0, 5).map((c) => c.abbr), ['', '', '', '', '']);
    assert.deepEqual(new Set(list[0].groups), new Set(['eu', 'as', 'oc', 'no', 'wo']));
    assert.deepEqual(list.find((c) => c.abbr === 'AQ').groups, ['wo']);
    const france = list.filter((c) => c.abbr === 'FR');
    assert.ok(france.length >= 3, 'France has overseas parts');
    // The game sorts a region's coordinates by their scale text, descending, and takes the first.
    const sorted = france.slice().sort((a, b) => (a.scale < b.scale ? 1 : a.scale > b.scale ? -1 : 0));
    assert.equal(sorted[0], france[0]);
    for (const c of list) assert.match(c.scale, /^[1-6]\.\d\d$/);
    assert.deepEqual(list.find((c) => c.abbr === 'RU').groups, ['eu', 'as']);
    assert.deepEqual(list.filter((c) => c.abbr === 'AQ' || c.abbr === 'XX').map((c) => c.abbr), ['AQ', 'XX']);
    assert.ok(built.stats.unclaimed.includes('276 (Germany)'));
  });

  test('zoom targets and group views', () => {
    const france = built.zoom.FR, vatican = built.zoom.VA;
    assert.ok(Number(france.scale) > 3 && Number(vatican.scale) === 6 && Number(built.zoom.RU.scale) === 1);
    assert.deepEqual(built.zoom.FR, (({ x, y, scale }) => ({ x, y, scale }))(built.mapCoordinates.find((c) => c.abbr === 'FR')));
    const codes = ['FR', 'ES', 'IT', 'VA'];
    const west = built.groupZoom(codes);
    assert.ok(Number(west.scale) > 2, JSON.stringify(west));
    // Every region of the group is in the view: on the plane facing the camera, within 1 / scale.
    const [lon, lat] = [Number(west.y), -Number(west.x)];
    const centre = toVector(lon, lat), east = [Math.cos(lon * RAD), 0, Math.sin(lon * RAD)], north = cross(east, centre);
    for (const code of codes) {
      const target = toVector(Number(built.zoom[code].y), -Number(built.zoom[code].x));
      assert.ok(Math.max(Math.abs(dot(target, east)), Math.abs(dot(target, north))) * Number(west.scale) < 1, code);
    }
    assert.throws(() => built.groupZoom(['FR', 'DE']), /DE/);
  });
});

describe('faults in the input', () => {
  const cases = [
    ['a missing atlas country', [region('ZZ', ['999'], 'europe', ['europe'])], /ZZ.*id 999/],
    ['a repeated code', [region('FR', ['250'], 'europe', ['europe']), region('FR', ['724'], 'europe', ['europe'])], /FR repeats/],
    ['a country claimed twice', [region('FR', ['250'], 'europe', ['europe']), region('FX', ['250'], 'europe', ['europe'])], /250 \(France\).*FR.*FX/],
    ['an unknown continent', [region('FR', ['250'], 'atlantis', ['europe'])], /FR.*continent/],
    ['a region without land or marker', [region('FR', [], 'europe', ['europe'])], /FR has neither/],
    ['more areas than numbers', Array.from({ length: 252 }, (_, i) => ({ ...region(`M${i}`, [], 'oceania', ['oceania'], true), marker: { lat: 0, lon: i - 126 } })), /do not fit in 256/],
  ];
  for (const [fault, list, message] of cases) {
    test(fault, () => {
      const out = join(folder, 'faults');
      assert.throws(() => buildGlobe({ name: 'Test', regions: list, inactive: [], outDir: out }), message);
      assert.equal(existsSync(join(out, 'templates')), false, 'nothing is written');
    });
  }
});
