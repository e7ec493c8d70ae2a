// The world atlas as the globe builder reads it: Natural Earth's countries at 1:50 million, and at
// 1:10 million for the few small countries the coarser file leaves out. Features are found by
// their ISO 3166 numeric id or by name, and each is claimed by one area of the globe.

import { createRequire } from 'node:module';
import { feature } from 'topojson-client';
import { prepareRings } from './globe-sphere.mjs';

const require = createRequire(import.meta.url);

export class Atlas {
  constructor() {
    this._sources = [this._load('50m')];
    this._fine = null;
    this._claims = new Map();  // feature → claimant
  }

  _load(scale) {
    const topology = require(`world-atlas/countries-${scale}.json`);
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
    const match = typeof reference === 'string'
      ? (e) => e.id === reference
      : (e) => e.name === reference?.name;
    const text = typeof reference === 'string' ? `id ${reference}` : `name ${JSON.stringify(reference?.name)}`;
    if (typeof reference !== 'string' && typeof reference?.name !== 'string') {
      throw new Error(`globe: ${owner} has an atlas entry that is neither an id nor { name }: ${JSON.stringify(reference)}`);
    }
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
