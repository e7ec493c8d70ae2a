// Triangles on the unit sphere for the globe: land polygons cut into triangles in longitude and
// latitude and refined until no edge is longer than the globe allows, and the water sphere. Edges
// are split where they are too long, at the same point for both triangles that share them, so the
// meshes have no cracks; every triangle ends counter-clockwise as seen from outside.

import earcut from 'earcut';
import { arc, cross, dot, normalize, toVector } from './globe-sphere.mjs';

const MAX_EDGE_DEG = 2;
// In longitude alone an edge near a pole may be long while its chord is short; splitting it keeps
// the triangles on the surface that the atlas's longitude/latitude polygon describes.
const MAX_EDGE_LON_DEG = 4;

// Refines triangles by longest-edge bisection: an edge that `needs(a, b)` is split at
// `midpoint(a, b)`, and a triangle with any split edge always has its longest edge (by
// `length(a, b)`) split too, which ends the refinement and keeps triangles from thinning out.
function refine(points, triangles, length, needs, midpoint) {
  const keyOf = (a, b) => (a < b ? a * 67108864 + b : b * 67108864 + a);
  for (;;) {
    const marked = new Set();
    const longest = new Int8Array(triangles.length / 3);
    for (let t = 0; t < triangles.length; t += 3) {
      let best = -1, bestLength = -1, bestKey = -1;
      for (let e = 0; e < 3; e++) {
        const a = triangles[t + e], b = triangles[t + ((e + 1) % 3)];
        const l = length(points[a], points[b]), key = keyOf(a, b);
        if (l > bestLength || (l === bestLength && key > bestKey)) { best = e; bestLength = l; bestKey = key; }
        if (needs(points[a], points[b])) marked.add(key);
      }
      longest[t / 3] = best;
    }
    if (!marked.size) return triangles;
    for (let grew = true; grew;) {
      grew = false;
      for (let t = 0; t < triangles.length; t += 3) {
        const e = longest[t / 3];
        const k = keyOf(triangles[t + e], triangles[t + ((e + 1) % 3)]);
        if (marked.has(k)) continue;
        if (marked.has(keyOf(triangles[t], triangles[t + 1])) || marked.has(keyOf(triangles[t + 1], triangles[t + 2])) ||
            marked.has(keyOf(triangles[t + 2], triangles[t]))) {
          marked.add(k);
          grew = true;
        }
      }
    }
    const mids = new Map();
    const middle = (a, b) => {
      const key = keyOf(a, b);
      let m = mids.get(key);
      if (m === undefined) {
        m = points.length;
        points.push(midpoint(points[a], points[b]));
        mids.set(key, m);
      }
      return m;
    };
    const out = [];
    for (let t = 0; t < triangles.length; t += 3) {
      const e = longest[t / 3];
      // (p, q) is the longest edge, r the opposite corner.
      const p = triangles[t + e], q = triangles[t + ((e + 1) % 3)], r = triangles[t + ((e + 2) % 3)];
      if (!marked.has(keyOf(p, q))) { out.push(p, q, r); continue; }
      const m = middle(p, q);
      if (marked.has(keyOf(q, r))) { const m1 = middle(q, r); out.push(m, q, m1, m, m1, r); } else out.push(m, q, r);
      if (marked.has(keyOf(r, p))) { const m2 = middle(r, p); out.push(p, m, m2, m, r, m2); } else out.push(p, m, r);
    }
    triangles = out;
  }
}

// Points carry their position as the file will hold it (f32), so that the winding is decided on
// the very numbers the game reads.
const f32 = (v) => v.map(Math.fround);
const lonLatPoint = (lon, lat) => ({ lon, lat, v: f32(toVector(lon, lat)) });
const lonLatMidpoint = (a, b) => lonLatPoint((a.lon + b.lon) / 2, (a.lat + b.lat) / 2);
const landLength = (a, b) => Math.max(arc(a.v, b.v), (Math.abs(a.lon - b.lon) * MAX_EDGE_DEG) / MAX_EDGE_LON_DEG);
const landTooLong = (a, b) => landLength(a, b) > MAX_EDGE_DEG;

// Keeps triangles with area and turns each counter-clockwise on screen seen from outside: with +x
// right and +y up on the screen, (b − a) × (c − a) then points into the sphere.
function orient(points, triangles) {
  const out = [];
  for (let t = 0; t < triangles.length; t += 3) {
    const a = points[triangles[t]].v, b = points[triangles[t + 1]].v, c = points[triangles[t + 2]].v;
    const n = cross([b[0] - a[0], b[1] - a[1], b[2] - a[2]], [c[0] - a[0], c[1] - a[1], c[2] - a[2]]);
    const length = Math.hypot(n[0], n[1], n[2]);
    if (length < 1e-15) continue;
    const outward = [a[0] + b[0] + c[0], a[1] + b[1] + c[1], a[2] + b[2] + c[2]];
    if (dot(n, outward) > 0) out.push(triangles[t], triangles[t + 2], triangles[t + 1]);
    else out.push(triangles[t], triangles[t + 1], triangles[t + 2]);
  }
  return out;
}

// One plane polygon (rings in unwrapped longitude, the first the outer one) as triangles:
// { points: [{lon, lat, v}], triangles: [i, j, k, ...] }.
export function triangulatePolygon(rings) {
  const flat = [], holes = [], points = [];
  for (const [r, ring] of rings.entries()) {
    if (r > 0) holes.push(points.length);
    for (const [lon, lat] of ring) {
      flat.push(lon, lat);
      points.push(lonLatPoint(lon, lat));
    }
  }
  const triangles = refine(points, earcut(flat, holes, 2), landLength, landTooLong, lonLatMidpoint);
  return { points, triangles: orient(points, triangles) };
}

// The water sphere: each face of an icosahedron cut into a grid of WATER_GRID² triangles (edges
// of at most 1.9° once on the sphere), refined to `fineDeg` where `numberAt(vector)` differs at
// the two ends of an edge and one end is at sea (`seaAt(vector)`), so that the tinted sea along
// a coast follows it more closely. Under land the water is hidden and stays coarse.
const WATER_GRID = 40;

export function waterSphere(numberAt, seaAt, fineDeg) {
  const t = (1 + Math.sqrt(5)) / 2;
  const corners = [[-1, t, 0], [1, t, 0], [-1, -t, 0], [1, -t, 0], [0, -1, t], [0, 1, t],
    [0, -1, -t], [0, 1, -t], [t, 0, -1], [t, 0, 1], [-t, 0, -1], [-t, 0, 1]];
  const faces = [0, 11, 5, 0, 5, 1, 0, 1, 7, 0, 7, 10, 0, 10, 11, 1, 5, 9, 5, 11, 4, 11, 10, 2, 10, 7, 6, 7, 1, 8,
    3, 9, 4, 3, 4, 2, 3, 2, 6, 3, 6, 8, 3, 8, 9, 4, 9, 5, 2, 4, 11, 6, 2, 10, 8, 6, 7, 9, 8, 1];
  const n = WATER_GRID;
  const points = [], triangles = [], byPosition = new Map();
  const vertex = (a, b, c, i, j) => {
    const k = n - i - j;
    const v = f32(normalize([0, 1, 2].map((d) => (i * a[d] + j * b[d] + k * c[d]) / n)));
    const key = v.map((x) => x.toFixed(9)).join(',');
    let index = byPosition.get(key);
    if (index === undefined) {
      index = points.length;
      points.push({ v });
      byPosition.set(key, index);
    }
    return index;
  };
  for (let f = 0; f < faces.length; f += 3) {
    const [a, b, c] = [corners[faces[f]], corners[faces[f + 1]], corners[faces[f + 2]]];
    for (let i = 0; i < n; i++) {
      for (let j = 0; i + j < n; j++) {
        triangles.push(vertex(a, b, c, i, j), vertex(a, b, c, i + 1, j), vertex(a, b, c, i, j + 1));
        if (i + j < n - 1) triangles.push(vertex(a, b, c, i + 1, j), vertex(a, b, c, i + 1, j + 1), vertex(a, b, c, i, j + 1));
      }
    }
  }
  const midpoint = (a, b) => ({ v: f32(normalize([a.v[0] + b.v[0], a.v[1] + b.v[1], a.v[2] + b.v[2]])) });
  const numberOf = (p) => {
    if (p.number === undefined) { p.number = numberAt(p.v); p.sea = seaAt(p.v); }
    return p.number;
  };
  const needs = (a, b) => numberOf(a) !== numberOf(b) && (a.sea || b.sea) && arc(a.v, b.v) > fineDeg;
  const refined = refine(points, triangles, (a, b) => arc(a.v, b.v), needs, midpoint);
  return { points, triangles: orient(points, refined) };
}
