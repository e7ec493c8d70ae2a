// The globe of a nations edition, made from the world atlas: every region's land split into map
// coordinates (far islands get their own), the zoom target of each, border and coast lines by
// continent, markers for small regions, the water and the identifier raster, all written to
// templates/Globe_<name>/globe.bin in the format of docs/globe-content.md.

import { join } from 'node:path';
import { geoCentroid } from 'd3-geo';
import { Atlas } from './globe-atlas.mjs';
import { globeFileBytes, writeGlobeFile, MARK_CODE_BYTES } from './globe-file.mjs';
import { triangulatePolygon, waterSphere } from './globe-mesh.mjs';
import { oceanAt, oceans } from './globe-oceans.mjs';
import { IdRaster } from './globe-raster.mjs';
import {
  RAD, arc, cross, dot, interiorPoint, normalize, normalizeLon, onSeam, polygonArea, toLonLat, toVector,
} from './globe-sphere.mjs';

const CONTINENTS = ['europe', 'asia', 'africa', 'northAmerica', 'southAmerica', 'oceania'];
const OCEAN_COUNT = oceans.length;
const MAX_NUMBERS = 256;
const RASTER_WIDTH = 4096, RASTER_HEIGHT = 2048;
const SEA_REACH_DEG = 3;          // sea this close to a coast takes the coast's number
const WATER_FINE_DEG = 1;         // water edges are cut this short where the sea changes number
const LINE_STEP_DEG = 1, LINE_STEP_LON_DEG = 2;
const LINK_DEG = 5;               // land this close to other land of a region stays in its area
const EXTRA_MIN_KM2 = 1000;       // a far part smaller than this keeps the main area's number
const REGION_FILL = 0.45, GROUP_FILL = 0.8;
const ZOOM_MIN = 1, ZOOM_MAX = 6;
const MARKER_MIN_DEG = 1.2, MARKER_MAX_DEG = 2, MARKER_MARGIN_DEG = 0.5;
const TARGET_CLEARANCE_DEG = 0.05;
const TARGET_SEARCH_TEXELS = 24;
const LAND_TRIANGLE_BUDGET = 200000;
const UNCLAIMED_ABBR = 'XX';

// Border layer of a line between areas of two continents (docs/globe-content.md).
const LAYER_OF_PAIR = new Map([
  ['europe|europe', 0], ['asia|asia', 1], ['oceania|oceania', 2], ['africa|africa', 3],
  ['southAmerica|southAmerica', 4], ['northAmerica|northAmerica', 5], ['asia|europe', 6], ['africa|europe', 7],
  ['northAmerica|southAmerica', 8], ['africa|asia', 9], ['asia|oceania', 10],
]);

function borderLayer(a, b) {
  const [x, y] = [a ?? b, b ?? a];
  if (!x) return 11;
  return LAYER_OF_PAIR.get([x, y].sort().join('|')) ?? 11;
}

const fixed = (value) => {
  const text = value.toFixed(2);
  return text === '-0.00' ? '0.00' : text;
};
const clampZoom = (s) => Math.min(ZOOM_MAX, Math.max(ZOOM_MIN, s));

function validate(name, regions, inactive) {
  if (typeof name !== 'string' || !/^[A-Za-z0-9]+$/.test(name)) throw new Error(`globe: the name ${JSON.stringify(name)} is not a plain word`);
  if (!Array.isArray(regions) || !regions.length) throw new Error('globe: no regions');
  const codes = new Set();
  const idOfKey = new Map();
  for (const r of regions) {
    const code = r?.code;
    if (typeof code !== 'string' || !code || code !== code.trim() || code.includes(',')) throw new Error(`globe: a region has the code ${JSON.stringify(code)}`);
    if (codes.has(code)) throw new Error(`globe: the region code ${code} repeats`);
    codes.add(code);
    if (!CONTINENTS.includes(r.continent)) throw new Error(`globe: ${code} has the continent ${JSON.stringify(r.continent)}, not one of ${CONTINENTS.join(', ')}`);
    if (!Array.isArray(r.atlas)) throw new Error(`globe: ${code} has no atlas list`);
    if (!Array.isArray(r.groups) || r.groups.some((g) => typeof g !== 'string' || g.length < 2)) throw new Error(`globe: ${code} has groups that are not group ids: ${JSON.stringify(r.groups)}`);
    for (const g of r.groups) {
      const key = g.slice(0, 2);
      if (idOfKey.has(key) && idOfKey.get(key) !== g) throw new Error(`globe: the groups ${idOfKey.get(key)} and ${g} share the short key ${key}`);
      idOfKey.set(key, g);
    }
    const m = r.marker;
    if (m !== null && m !== undefined) {
      if (!(Math.abs(m.lat) <= 90 && Math.abs(m.lon) <= 180)) throw new Error(`globe: ${code} has a marker outside the globe: ${JSON.stringify(m)}`);
      if (m.radiusDeg !== undefined && !(m.radiusDeg > 0 && m.radiusDeg < 30)) throw new Error(`globe: ${code} has a marker radius of ${m.radiusDeg}°`);
    }
    if ((r.small || m) && Buffer.byteLength(code) > MARK_CODE_BYTES) throw new Error(`globe: ${code} is too long for a marker (${MARK_CODE_BYTES} bytes)`);
  }
  const abbrs = new Set();
  for (const a of inactive) {
    if (typeof a?.abbr !== 'string' || !a.abbr || a.abbr.includes(':')) throw new Error(`globe: an inactive area has the abbreviation ${JSON.stringify(a?.abbr)}`);
    if (codes.has(a.abbr)) throw new Error(`globe: the inactive area ${a.abbr} has a region's code`);
    if (abbrs.has(a.abbr)) throw new Error(`globe: the inactive area ${a.abbr} repeats`);
    if (a.continent != null && !CONTINENTS.includes(a.continent)) throw new Error(`globe: the inactive area ${a.abbr} has the continent ${JSON.stringify(a.continent)}`);
    if (a.groups !== undefined && (!Array.isArray(a.groups) || a.groups.some((g) => typeof g !== 'string' || g.length < 2))) {
      throw new Error(`globe: the inactive area ${a.abbr} has groups that are not group ids: ${JSON.stringify(a.groups)}`);
    }
    for (const g of a.groups ?? []) {
      const key = g.slice(0, 2);
      if (idOfKey.has(key) && idOfKey.get(key) !== g) throw new Error(`globe: the groups ${idOfKey.get(key)} and ${g} share the short key ${key}`);
      idOfKey.set(key, g);
    }
    if (!Array.isArray(a.atlas) || !a.atlas.length) throw new Error(`globe: the inactive area ${a.abbr} has no atlas list`);
    abbrs.add(a.abbr);
  }
  return { codes, abbrs, shortKeys: [...idOfKey.keys()] };
}

function describePolygon(rings, entry, index) {
  const vectors = rings[0].map(([lon, lat]) => toVector(lon, lat));
  const centre = normalize(vectors.reduce((s, v) => [s[0] + v[0], s[1] + v[1], s[2] + v[2]], [0, 0, 0]));
  let radius = 0;
  for (const v of vectors) radius = Math.max(radius, arc(centre, v));
  return { rings, entry, index, vectors, centre, radius, area: polygonArea(rings) };
}

// Groups a region's polygons into parts by single linkage: two polygons closer than LINK_DEG
// anywhere are one part. Parts come largest first.
function partsOf(polygons) {
  const parent = polygons.map((_, i) => i);
  const root = (i) => { while (parent[i] !== i) i = parent[i] = parent[parent[i]]; return i; };
  const near = Math.cos(LINK_DEG * RAD);
  const close = (a, b) => {
    for (const u of a.vectors) for (const v of b.vectors) if (dot(u, v) >= near) return true;
    return false;
  };
  for (let i = 0; i < polygons.length; i++) {
    for (let j = i + 1; j < polygons.length; j++) {
      if (root(i) === root(j)) continue;
      const a = polygons[i], b = polygons[j];
      if (arc(a.centre, b.centre) - a.radius - b.radius > LINK_DEG) continue;
      if (close(a, b)) parent[root(j)] = root(i);
    }
  }
  const byRoot = new Map();
  for (let i = 0; i < polygons.length; i++) {
    const r = root(i);
    if (!byRoot.has(r)) byRoot.set(r, []);
    byRoot.get(r).push(polygons[i]);
  }
  const parts = [...byRoot.values()].map((list) => ({ polygons: list, area: list.reduce((s, p) => s + p.area, 0) }));
  parts.sort((a, b) => b.area - a.area || a.polygons[0].index - b.polygons[0].index);
  return parts;
}

// A coordinate's land seen from the direction `centre`: the largest distance from the centre
// on the tangent plane, across or along (1 for land beyond the horizon).
function halfExtent(centre, vectors) {
  const lon = toLonLat(centre)[0];
  const east = [Math.cos(lon * RAD), 0, Math.sin(lon * RAD)];
  const north = cross(east, centre);
  let half = 0;
  for (const v of vectors) {
    if (dot(v, centre) <= 0) return 1;
    half = Math.max(half, Math.abs(dot(v, east)), Math.abs(dot(v, north)));
  }
  return half;
}

function ringVectors(polygons) {
  const out = [];
  for (const p of polygons) for (const ring of p.rings) for (const [lon, lat] of ring) out.push(toVector(lon, lat));
  return out;
}

// Extra points on the ±180° cut where another ring of the same area has a point on it, so that
// the triangles on both sides of the cut meet point for point.
function stitchSeams(polygons) {
  const lats = new Set();
  for (const p of polygons) for (const ring of p.rings) for (const [lon, lat] of ring) if (onSeam(lon)) lats.add(lat);
  if (lats.size < 3) return polygons;
  const sorted = [...lats].sort((a, b) => a - b);
  const between = (a, b) => {
    const [lo, hi] = a < b ? [a, b] : [b, a];
    const inside = sorted.filter((x) => x > lo && x < hi);
    return a < b ? inside : inside.reverse();
  };
  return polygons.map((p) => ({
    ...p,
    rings: p.rings.map((ring) => {
      const out = [];
      for (let i = 0; i < ring.length; i++) {
        const a = ring[i], b = ring[(i + 1) % ring.length];
        out.push(a);
        if (a[0] === b[0] && onSeam(a[0])) for (const lat of between(a[1], b[1])) out.push([a[0], lat]);
      }
      return out;
    }),
  }));
}

function decodeArc(topology, index) {
  const { scale: [kx, ky], translate: [tx, ty] } = topology.transform;
  let x = 0, y = 0;
  return topology.arcs[index].map(([dx, dy]) => [(x += dx) * kx + tx, (y += dy) * ky + ty]);
}

// An arc of the atlas as polylines on the sphere: the atlas's cut along ±180° and its ring
// round the south pole are not coasts and are left out; segments are at most LINE_STEP_DEG.
function arcPolylines(points) {
  const pieces = [];
  let piece = [points[0]];
  for (let i = 1; i < points.length; i++) {
    const p = piece.length ? piece[piece.length - 1] : points[i - 1];
    const [lon0, lat] = points[i];
    const artificial = (onSeam(points[i - 1][0]) && onSeam(lon0)) || (points[i - 1][1] < -89.99 && lat < -89.99);
    if (artificial) {
      if (piece.length > 1) pieces.push(piece);
      piece = [points[i]];
      continue;
    }
    let lon = lon0;
    while (lon - p[0] > 180) lon -= 360;
    while (lon - p[0] < -180) lon += 360;
    piece.push([lon, lat]);
  }
  if (piece.length > 1) pieces.push(piece);
  return pieces.map((line) => {
    const out = [toVector(line[0][0], line[0][1])];
    for (let i = 1; i < line.length; i++) {
      const [a, b] = [line[i - 1], line[i]];
      const va = toVector(a[0], a[1]), vb = toVector(b[0], b[1]);
      const steps = Math.max(1, Math.ceil(arc(va, vb) / LINE_STEP_DEG), Math.ceil(Math.abs(b[0] - a[0]) / LINE_STEP_LON_DEG));
      for (let s = 1; s < steps; s++) {
        const t = s / steps;
        out.push(toVector(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t));
      }
      out.push(vb);
    }
    return out.map((v) => v.map(Math.fround));
  });
}

function geometryPolygonArcs(geometry) {
  if (geometry.type === 'Polygon') return [geometry.arcs];
  if (geometry.type === 'MultiPolygon') return geometry.arcs;
  return [];
}

function claimedEntries(atlas, references, owner) {
  const entries = [];
  for (const reference of references) {
    for (const entry of atlas.find(reference, owner)) {
      if (entries.includes(entry)) continue;
      atlas.claim(entry, owner);
      entries.push(entry);
    }
  }
  return entries;
}

// Areas: one per region and inactive entry, each with the atlas countries it claims, and one
// more for the countries nobody claims.
function collectAreas(atlas, regions, inactive, warnings) {
  const areas = [];
  for (const r of regions) {
    const entries = claimedEntries(atlas, r.atlas, r.code);
    const fine = entries.filter((e) => e.scale !== '50m');
    if (fine.length) warnings.push(`${r.code}: land from the 1:10m atlas, which the 1:50m one lacks: ${fine.map((e) => e.label).join(', ')}`);
    if (!entries.length && !r.marker) throw new Error(`globe: ${r.code} has neither atlas land nor a marker`);
    areas.push({
      abbr: r.code, region: r, continent: r.continent, entries, marked: Boolean(r.small || r.marker || fine.length),
      groups: [...new Set(r.groups.map((g) => g.slice(0, 2)))],
    });
  }
  for (const a of inactive) {
    const entries = claimedEntries(atlas, a.atlas, a.abbr);
    areas.push({
      abbr: a.abbr, region: null, continent: a.continent ?? null, entries, marked: false,
      groups: [...new Set((a.groups ?? []).map((g) => g.slice(0, 2)))],
    });
  }
  const unclaimed = atlas.unclaimed();
  if (unclaimed.length) {
    if (areas.some((a) => a.abbr === UNCLAIMED_ABBR)) {
      throw new Error(`globe: ${UNCLAIMED_ABBR} is taken, but these atlas countries are unclaimed: ${unclaimed.map((e) => e.label).join(', ')}`);
    }
    for (const e of unclaimed) atlas.claim(e, UNCLAIMED_ABBR);
    areas.push({ abbr: UNCLAIMED_ABBR, region: null, continent: null, entries: unclaimed, marked: false, groups: [] });
  }
  return { areas, unclaimed };
}

// Coordinates: a region's main part, then its far parts; a marked region or an inactive area is
// one coordinate. When the numbers run out, the smallest far parts rejoin their main part.
function splitCoordinates(areas, regionCount, warnings) {
  for (const area of areas) {
    const polygons = area.entries.flatMap((e) => e.polygons.map((p) => describePolygon(p.rings, e, p.index)));
    area.polygons = polygons;
    if (!polygons.length && !area.marked) throw new Error(`globe: ${area.abbr} has no land in the atlas (${area.entries.map((e) => e.label).join(', ')})`);
    if (!area.region || area.marked || polygons.length < 2) {
      area.coordinates = [{ area, polygons, core: polygons, main: true }];
      continue;
    }
    const parts = partsOf(polygons);
    const main = { area, polygons: [...parts[0].polygons], core: parts[0].polygons, main: true };
    area.coordinates = [main];
    for (const part of parts.slice(1)) {
      if (part.area >= EXTRA_MIN_KM2) area.coordinates.push({ area, polygons: part.polygons, core: part.polygons, main: false, size: part.area });
      else main.polygons.push(...part.polygons);
    }
  }
  let total = OCEAN_COUNT + areas.reduce((s, a) => s + a.coordinates.length, 0);
  const extras = areas.flatMap((a) => a.coordinates.filter((c) => !c.main)).sort((a, b) => a.size - b.size);
  for (const extra of extras) {
    if (total <= MAX_NUMBERS) break;
    const owner = extra.area;
    owner.coordinates = owner.coordinates.filter((c) => c !== extra);
    owner.coordinates[0].polygons.push(...extra.polygons);
    warnings.push(`${owner.abbr}: a far part of ${Math.round(extra.size)} km² shares the main number (${MAX_NUMBERS} numbers at most)`);
    total--;
  }
  if (total > MAX_NUMBERS) {
    throw new Error(`globe: ${total} map coordinates (${OCEAN_COUNT} seas, ${regionCount} regions, ${areas.length - regionCount} inactive areas) do not fit in ${MAX_NUMBERS} numbers`);
  }
  const coordinates = areas.flatMap((a) => a.coordinates);
  coordinates.forEach((c, i) => { c.number = OCEAN_COUNT + i; });
  return coordinates;
}

// Markers of marked regions: at the given point or the centroid of the land, wide enough to
// cover the land and to tap, but never overlapping another marker.
function placeMarkers(areas, warnings) {
  const markers = [];
  for (const area of areas) {
    if (!area.marked) continue;
    const m = area.region.marker;
    let lon, lat;
    if (m) ({ lon, lat } = m);
    else [lon, lat] = geoCentroid({ type: 'FeatureCollection', features: area.entries.map((e) => e.feature) });
    const centre = toVector(lon, lat);
    let reach = 0;
    for (const v of ringVectors(area.polygons)) reach = Math.max(reach, arc(centre, v));
    area.marker = {
      area, code: area.abbr, lon, lat, centre, given: m?.radiusDeg !== undefined,
      radiusDeg: m?.radiusDeg ?? Math.min(MARKER_MAX_DEG, Math.max(MARKER_MIN_DEG, reach + MARKER_MARGIN_DEG)),
    };
    markers.push(area.marker);
  }
  for (const m of markers) {
    for (const other of markers) {
      if (other === m) continue;
      const d = arc(m.centre, other.centre);
      if (!m.given) m.radiusDeg = Math.min(m.radiusDeg, 0.49 * d);
      else if (m.radiusDeg + other.radiusDeg > d && m.code < other.code) warnings.push(`the markers of ${m.code} and ${other.code} overlap`);
    }
  }
  return markers;
}

// Zoom targets: a marked region's marker; otherwise an interior point of the coordinate's
// largest polygon, for a region's main coordinate also clear of other regions' markers (a tap
// there must reach the region). Then the zoom scale that frames the coordinate's land.
function placeTargets(areas, coordinates, markers, warnings) {
  for (const c of coordinates) {
    if (c.main && c.area.marker) {
      c.lon = c.area.marker.lon; c.lat = c.area.marker.lat;
      continue;
    }
    const largest = c.core.reduce((a, b) => (b.area > a.area ? b : a));
    let point = interiorPoint(largest.rings);
    if (c.main && c.area.region) {
      const nearby = markers.filter((m) => arc(m.centre, largest.centre) < largest.radius + m.radiusDeg + 1);
      const covers = (m, p) => arc(m.centre, toVector(p.lon, p.lat)) < m.radiusDeg + TARGET_CLEARANCE_DEG;
      if (nearby.some((m) => covers(m, point))) {
        const clear = interiorPoint(largest.rings, nearby.map((m) => ({ centre: m.centre, radius: m.radiusDeg + TARGET_CLEARANCE_DEG })));
        if (clear.distance > 0) point = clear;
        else {
          for (const m of nearby.filter((m) => covers(m, point))) {
            m.radiusDeg = Math.max(0.01, 0.9 * arc(m.centre, toVector(point.lon, point.lat)) - TARGET_CLEARANCE_DEG);
            warnings.push(`the marker of ${m.code} is made ${m.radiusDeg.toFixed(2)}° wide to leave ${c.area.abbr} tappable`);
          }
        }
      }
    }
    c.lon = normalizeLon(point.lon); c.lat = point.lat;
  }
  for (const c of coordinates) {
    const centre = toVector(c.lon, c.lat);
    let half = c.core.length ? halfExtent(centre, ringVectors(c.core)) : 0;
    if (c.main && c.area.marker) half = Math.max(half, Math.sin(c.area.marker.radiusDeg * RAD));
    c.scale = clampZoom(REGION_FILL / Math.max(half, 1e-6));
    c.x = fixed(-c.lat); c.y = fixed(c.lon);
  }
  for (const area of areas) {
    const mainScale = Number(fixed(area.coordinates[0].scale));
    area.coordinates[0].scaleText = fixed(mainScale);
    // The game takes a region's main coordinate as the one whose scale text sorts first.
    for (const c of area.coordinates.slice(1)) c.scaleText = fixed(Math.min(mainScale, Number(fixed(c.scale))));
  }
}

// Identifier raster: small polygons are filled last, so an enclave wins over its surroundings.
function identifierRaster(areas, coordinates, markers, warnings) {
  const raster = new IdRaster(RASTER_WIDTH, RASTER_HEIGHT);
  const fills = coordinates.flatMap((c) => c.polygons.map((p) => ({ c, p })));
  fills.sort((a, b) => b.p.area - a.p.area || a.c.number - b.c.number);
  for (const { c, p } of fills) {
    if (raster.fillPolygon(p.rings, c.number) === 0) raster.stampPoints(p.rings[0], c.number);
  }
  for (const m of markers) if (!m.area.polygons.length) raster.stampPoints([[m.lon, m.lat]], m.area.coordinates[0].number);
  // A region of a few texels may lose the texel under its zoom target to a neighbour: the target
  // moves to the centre of its nearest own texel, or, with none, takes the texel under it.
  const targetTexels = new Map();
  for (const area of areas) {
    if (!area.region || area.marker) continue;
    const c = area.coordinates[0];
    if (raster.land[raster.texelOf(c.lon, c.lat)] !== c.number) {
      const own = raster.nearestLand(c.number, c.lon, c.lat, TARGET_SEARCH_TEXELS);
      if (own) {
        [c.lon, c.lat] = own;
        c.x = fixed(-c.lat); c.y = fixed(c.lon);
      } else raster.land[raster.texelOf(c.lon, c.lat)] = c.number;
    }
    const texel = raster.texelOf(Number(c.y), -Number(c.x));
    if (targetTexels.has(texel)) warnings.push(`${area.abbr} and ${targetTexels.get(texel)} are too small to tell apart on the raster: give them markers`);
    targetTexels.set(texel, area.abbr);
  }
  raster.resolve(SEA_REACH_DEG, oceanAt);
  for (const area of areas) {
    if (!area.region || area.marker) continue;
    const c = area.coordinates[0];
    const found = raster.numberAt(c.lon, c.lat);
    if (found !== c.number) warnings.push(`${area.abbr}: the raster at its zoom target (${c.lat.toFixed(2)}, ${c.lon.toFixed(2)}) holds ${found}, not ${c.number}`);
  }
  return raster;
}

function landMesh(coordinates) {
  const positions = [], numbers = [], indices = [];
  for (const c of coordinates) {
    for (const polygon of stitchSeams(c.polygons)) {
      const { points, triangles } = triangulatePolygon(polygon.rings);
      const base = numbers.length;
      for (const p of points) { positions.push(...p.v); numbers.push(c.number); }
      for (const t of triangles) indices.push(base + t);
    }
  }
  return { positions: Float32Array.from(positions), numbers: Uint8Array.from(numbers), indices: Uint32Array.from(indices) };
}

// Water: each triangle takes the number under its centre; vertices are not shared across numbers.
function waterMesh(raster) {
  const sphere = waterSphere((v) => raster.numberAt(...toLonLat(v)), (v) => raster.isSea(...toLonLat(v)), WATER_FINE_DEG);
  const positions = [], numbers = [], indices = [];
  const copies = new Map();
  for (let t = 0; t < sphere.triangles.length; t += 3) {
    const corner = [0, 1, 2].map((k) => sphere.points[sphere.triangles[t + k]].v);
    const middle = normalize([0, 1, 2].reduce((s, k) => s.map((x, i) => x + corner[k][i]), [0, 0, 0]));
    const number = raster.numberAt(...toLonLat(middle));
    for (let k = 0; k < 3; k++) {
      const index = sphere.triangles[t + k];
      const key = index * 256 + number;
      let copy = copies.get(key);
      if (copy === undefined) {
        copy = numbers.length;
        copies.set(key, copy);
        positions.push(...sphere.points[index].v);
        numbers.push(number);
      }
      indices.push(copy);
    }
  }
  return { positions: Float32Array.from(positions), numbers: Uint8Array.from(numbers), indices: Uint32Array.from(indices) };
}

// Lines: an arc of the atlas used by two coordinates is a border, by one a coast, and an arc
// between two countries of one coordinate is no line.
function borderLines(atlas, areas, coordinates) {
  const numberOfPolygon = new Map();
  for (const c of coordinates) for (const p of c.polygons) numberOfPolygon.set(`${p.entry.scale}/${p.entry.index}/${p.index}`, c.number);
  const coordinateOf = new Map(coordinates.map((c) => [c.number, c]));
  const lines = [];
  for (const source of atlas.sources()) {
    const users = new Map();
    for (const area of areas) {
      for (const entry of area.entries) {
        if (entry.scale !== source.scale) continue;
        const fallback = area.coordinates[0].number;
        geometryPolygonArcs(entry.geometry).forEach((rings, p) => {
          const number = numberOfPolygon.get(`${entry.scale}/${entry.index}/${p}`) ?? fallback;
          for (const ring of rings) {
            for (const a of ring) {
              const index = a < 0 ? ~a : a;
              if (!users.has(index)) users.set(index, []);
              users.get(index).push(number);
            }
          }
        });
      }
    }
    for (const index of [...users.keys()].sort((a, b) => a - b)) {
      const sides = [...new Set(users.get(index))];
      if (users.get(index).length > 1 && sides.length === 1) continue;
      const [a, b] = [coordinateOf.get(sides[0]), coordinateOf.get(sides[1] ?? sides[0])];
      const kind = sides.length === 1 ? 1 : 0;
      const layer = borderLayer(a.area.continent, b.area.continent);
      for (const points of arcPolylines(decodeArc(source.topology, index))) lines.push({ layer, kind, points });
    }
  }
  return lines;
}

// The view that shows a set of regions: the centre of the smallest cap round their main land
// (and markers), zoomed so that the cap fills most of the globe's view. Land is thinned to one
// point per half degree first; the view does not need more.
function groupZoomOf(areas) {
  const areaOfCode = new Map(areas.filter((a) => a.region).map((a) => [a.abbr, a]));
  return (codes) => {
    const cells = new Map();
    const add = (lon, lat) => {
      const key = `${Math.round(lat * 2)}/${Math.round(normalizeLon(lon) * 2)}`;
      if (!cells.has(key)) cells.set(key, toVector(lon, lat));
    };
    const targets = [];
    for (const code of codes) {
      const area = areaOfCode.get(code);
      if (!area) throw new Error(`globe: the group zoom names ${code}, which is no region`);
      const c = area.coordinates[0];
      targets.push(toVector(c.lon, c.lat));
      add(c.lon, c.lat);
      for (const p of c.core) for (const ring of p.rings) for (const [lon, lat] of ring) add(lon, lat);
    }
    if (!targets.length) throw new Error('globe: a group zoom of no regions');
    const vectors = [...cells.values()];
    let centre = normalize(targets.reduce((s, v) => s.map((x, i) => x + v[i]), [0, 0, 0]));
    for (let i = 1; i <= 200; i++) {
      let far = vectors[0], nearest = Infinity;
      for (const v of vectors) {
        const d = dot(centre, v);
        if (d < nearest) { nearest = d; far = v; }
      }
      centre = normalize(centre.map((x, k) => x + (far[k] - x) / (i + 1)));
    }
    const [lon, lat] = toLonLat(centre);
    const half = halfExtent(centre, vectors);
    return { x: fixed(-lat), y: fixed(lon), scale: fixed(clampZoom(GROUP_FILL / Math.max(half, 1e-6))) };
  };
}

// Builds the globe and writes `${outDir}/templates/Globe_${name}/globe.bin`.
//   regions:  [{ code, atlas: ['250' | { name }], continent, groups: [group id], small, marker }]
//             marker: null (at the centroid of the land, for a small region) or { lat, lon, radiusDeg? }
//   inactive: [{ abbr, atlas, continent?, groups? }] land of no region; atlas countries nobody
//             claims go into one more inactive area "XX" and are listed in stats.unclaimed.
// Returns { mapCoordinates, zoom: { code: { x, y, scale } }, groupZoom(codes), markers, stats };
// x (tilt, −latitude), y (spin, longitude) and scale are texts with two decimals.
export function buildGlobe({ name, regions, inactive = [], outDir }) {
  const started = Date.now();
  const warnings = [];
  const { shortKeys } = validate(name, regions, inactive);
  const atlas = new Atlas();
  const { areas, unclaimed } = collectAreas(atlas, regions, inactive, warnings);
  const coordinates = splitCoordinates(areas, regions.length, warnings);
  const markers = placeMarkers(areas, warnings);
  placeTargets(areas, coordinates, markers, warnings);
  const raster = identifierRaster(areas, coordinates, markers, warnings);
  const land = landMesh(coordinates);
  if (land.indices.length / 3 > LAND_TRIANGLE_BUDGET) warnings.push(`the land has ${land.indices.length / 3} triangles, more than ${LAND_TRIANGLE_BUDGET}`);
  const water = waterMesh(raster);
  const lines = borderLines(atlas, areas, coordinates);
  const markRecords = markers.map((m) => ({ code: m.code, centre: m.centre.map(Math.fround), radius: Math.fround(m.radiusDeg * RAD), flags: 3 }));
  const runs = raster.runs();
  const bytes = globeFileBytes({ land, water, lines, markers: markRecords, raster: { width: RASTER_WIDTH, height: RASTER_HEIGHT, runs } });
  writeGlobeFile(join(outDir, 'templates', `Globe_${name}`, 'globe.bin'), bytes);

  const mapCoordinates = [
    ...oceans.map((o, i) => ({ abbr: '', groups: shortKeys, x: fixed(-o.lat), y: fixed(o.lon), scale: fixed(1), index: i })),
    ...coordinates.map((c) => ({ abbr: c.area.abbr, groups: c.area.groups, x: c.x, y: c.y, scale: c.scaleText, index: c.number })),
  ];
  const zoom = {};
  for (const area of areas) {
    if (!area.region) continue;
    const c = area.coordinates[0];
    zoom[area.abbr] = { x: c.x, y: c.y, scale: c.scaleText };
  }
  const stats = {
    numbers: OCEAN_COUNT + coordinates.length,
    coordinates: { regions: regions.length, far: coordinates.filter((c) => !c.main).length, inactive: areas.length - regions.length },
    land: { vertices: land.numbers.length, triangles: land.indices.length / 3 },
    water: { vertices: water.numbers.length, triangles: water.indices.length / 3 },
    lines: { polylines: lines.length, points: lines.reduce((s, l) => s + l.points.length, 0) },
    markers: markers.length,
    raster: { width: RASTER_WIDTH, height: RASTER_HEIGHT, runs: runs.length / 2 },
    bytes: bytes.length,
    milliseconds: Date.now() - started,
    unclaimed: unclaimed.map((e) => e.label),
    warnings,
  };
  return { mapCoordinates, zoom, groupZoom: groupZoomOf(areas), markers: markRecords, stats };
}
