// The world atlas as the globe builder reads it: Natural Earth's countries at 1:50 million, and at
// 1:10 million for the few small countries the coarser file leaves out, with every shared arc
// thinned once. Countries are found by their ISO 3166 numeric id or by name, and each is claimed
// by one area of the globe.

import { createRequire } from 'node:module';
import { feature } from 'topojson-client';
import { prepareRings } from './globe-sphere.mjs';

const require = createRequire(import.meta.url);

// Points of an arc closer than this to the line through their neighbours add nothing the globe
// can show (a hundredth of a degree is half a pixel at the largest zoom); each arc is thinned
// once, so the two areas it divides still meet point for point.
const SIMPLIFY_DEG = 0.01;

function keptPoints(points, first, last, keep) {
  const [ax, ay] = points[first], [bx, by] = points[last];
  const k = Math.cos(((ay + by) / 2) * (Math.PI / 180));
  const dx = (bx - ax) * k, dy = by - ay;
  const length = Math.hypot(dx, dy);
  let farthest = -1, index = -1;
  for (let i = first + 1; i < last; i++) {
    const px = (points[i][0] - ax) * k, py = points[i][1] - ay;
    const d = length === 0 ? Math.hypot(px, py) : Math.abs(px * dy - py * dx) / length;
    if (d > farthest) { farthest = d; index = i; }
  }
  if (farthest > SIMPLIFY_DEG) {
    keep[index] = 1;
    keptPoints(points, first, index, keep);
    keptPoints(points, index, last, keep);
  }
}

function simplifiedArcs(topology) {
  const { scale: [kx, ky], translate: [tx, ty] } = topology.transform;
  return topology.arcs.map((arc) => {
    let x = 0, y = 0;
    const quantized = arc.map(([dx, dy]) => [(x += dx), (y += dy)]);
    const points = quantized.map(([qx, qy]) => [qx * kx + tx, qy * ky + ty]);
    const keep = new Uint8Array(points.length);
    keep[0] = keep[points.length - 1] = 1;
    keptPoints(points, 0, points.length - 1, keep);
    let kept = quantized.filter((_, i) => keep[i]);
    // A small closed ring keeps every point rather than fold into a line.
    const closed = quantized[0][0] === quantized[quantized.length - 1][0] && quantized[0][1] === quantized[quantized.length - 1][1];
    if (closed && kept.length < 5) kept = quantized;
    let px = 0, py = 0;
    return kept.map(([qx, qy]) => { const d = [qx - px, qy - py]; px = qx; py = qy; return d; });
  });
}

export class Atlas {
  constructor() {
    this._sources = [this._load('50m')];
    this._fine = null;
    this._claims = new Map();  // feature → claimant
  }

  _load(scale) {
    const packaged = require(`world-atlas/countries-${scale}.json`);
    const topology = { ...packaged, arcs: simplifiedArcs(packaged) };
    const features = feature(topology, topology.objects.countries).features;
    const geometries = topology.objects.countries.geometries;
    const entries = features.map((f, i) => ({
      scale, topology, geometry: geometries[i], index: i,
      id: f.id, name: f.properties.name, label: f.id ? `${f.id} (${f.properties.name})` : f.properties.name,
      polygons: (f.geometry.type === 'Polygon' ? [f.geometry.coordinates] : f.geometry.coordinates)
        .map((rings, index) => ({ rings: prepareRings(rings), index })).filter((p) => p.rings.length),
      feature: f,
    }));
    return { scale, topology, entries };
  }

  get coarse() { return this._sources[0]; }

  // The features of one atlas reference: an id string (every feature with that id) or { name }.
  // The 50m file first; the 10m file when it has none. Throws naming the owner when neither has.
  find(reference, owner) {
    if (typeof reference !== 'string' && typeof reference?.name !== 'string') {
      throw new Error(`globe: ${owner} has an atlas entry that is neither an id nor { name }: ${JSON.stringify(reference)}`);
    }
    const byId = typeof reference === 'string';
    const match = byId ? (e) => e.id === reference : (e) => e.name === reference.name;
    const text = byId ? `id ${reference}` : `name ${JSON.stringify(reference.name)}`;
    let found = this.coarse.entries.filter(match);
    if (!found.length) {
      if (!this._fine) {
        this._fine = this._load('10m');
        this._sources.push(this._fine);
      }
      found = this._fine.entries.filter(match);
    }
    if (!found.length) throw new Error(`globe: ${owner}: the world atlas has no country with ${text}`);
    return found;
  }

  claim(entry, owner) {
    const previous = this._claims.get(entry);
    if (previous !== undefined) {
      throw new Error(`globe: the atlas country ${entry.label} is claimed by both ${previous} and ${owner}`);
    }
    this._claims.set(entry, owner);
  }

  unclaimed() {
    return this.coarse.entries.filter((e) => !this._claims.has(e));
  }

  sources() { return this._sources; }
}
