// The globe's identifier raster: an equirectangular picture of map-coordinate numbers that the
// game reads under a finger. Land polygons are filled by scanlines in longitude/latitude (the
// same polygons the land mesh is made of), and the sea takes the number of the nearest coast
// within a few degrees, or the number of its ocean.

import { RAD, normalizeLon } from './globe-sphere.mjs';

const NO_LAND = 0;  // land numbers are never ocean numbers, so 0 is free to mean "sea"

export class IdRaster {
  constructor(width, height) {
    this.width = width;
    this.height = height;
    this.land = new Uint8Array(width * height);
  }

  texelOf(lon, lat) {
    const i = Math.floor(((normalizeLon(lon) + 180) * this.width) / 360);
    const j = Math.floor(((90 - lat) * this.height) / 180);
    return Math.min(this.height - 1, Math.max(0, j)) * this.width + Math.min(this.width - 1, Math.max(0, i));
  }

  // Fills the texels whose centres lie inside the polygon (even-odd over its rings); returns how
  // many it filled. Longitudes may run past ±180: columns wrap.
  fillPolygon(rings, number) {
    const { width: w, height: h } = this;
    const rowsOf = new Map();
    for (const ring of rings) {
      for (let i = 0, k = ring.length - 1; i < ring.length; k = i++) {
        const [x1, y1] = ring[k], [x2, y2] = ring[i];
        if (y1 === y2) continue;
        const [ylo, yhi] = y1 < y2 ? [y1, y2] : [y2, y1];
        const jFirst = Math.max(0, Math.ceil(((90 - yhi) * h) / 180 - 0.5));
        const jLast = Math.min(h - 1, Math.floor(((90 - ylo) * h) / 180 - 0.5));
        for (let j = jFirst; j <= jLast; j++) {
          const lat = 90 - ((j + 0.5) * 180) / h;
          if (lat < ylo || lat >= yhi) continue;
          const x = x1 + ((lat - y1) * (x2 - x1)) / (y2 - y1);
          let list = rowsOf.get(j);
          if (!list) rowsOf.set(j, (list = []));
          list.push(x);
        }
      }
    }
    let filled = 0;
    for (const [j, xs] of rowsOf) {
      xs.sort((a, b) => a - b);
      for (let p = 0; p + 1 < xs.length; p += 2) {
        const iFirst = Math.ceil(((xs[p] + 180) * w) / 360 - 0.5);
        const iEnd = Math.ceil(((xs[p + 1] + 180) * w) / 360 - 0.5);
        for (let i = iFirst; i < iEnd; i++) {
          this.land[j * w + (((i % w) + w) % w)] = number;
          filled++;
        }
      }
    }
    return filled;
  }

  // Marks the texel under each point as land where no polygon filled it: islands smaller than
  // a texel keep a trace to tap and to tint their sea from.
  stampPoints(points, number) {
    for (const [lon, lat] of points) {
      const t = this.texelOf(lon, lat);
      if (this.land[t] === NO_LAND) this.land[t] = number;
    }
  }

  // The centre of the land texel of `number` nearest to a point, within `reach` texels, or null.
  nearestLand(number, lon, lat, reach) {
    const { width: w, height: h } = this;
    const t = this.texelOf(lon, lat);
    const i0 = t % w, j0 = (t - i0) / w;
    let best = null, bestDistance = Infinity;
    for (let j = Math.max(0, j0 - reach); j <= Math.min(h - 1, j0 + reach); j++) {
      const cos = Math.cos((90 - ((j + 0.5) * 180) / h) * RAD);
      for (let di = -reach; di <= reach; di++) {
        const i = (((i0 + di) % w) + w) % w;
        if (this.land[j * w + i] !== number) continue;
        const d = (j - j0) ** 2 + (di * cos) ** 2;
        if (d < bestDistance) { bestDistance = d; best = [-180 + ((i + 0.5) * 360) / w, 90 - ((j + 0.5) * 180) / h]; }
      }
    }
    return best;
  }

  // Numbers of the whole raster: land as filled, sea within `reachDeg` of land the number of the
  // nearest land (by a chamfer distance on the sphere's metric), the rest `oceanAt(lon, lat)`.
  resolve(reachDeg, oceanAt) {
    const { width: w, height: h, land } = this;
    const n = w * h;
    const distance = new Float32Array(n).fill(Infinity);
    const label = new Uint8Array(n);
    for (let t = 0; t < n; t++) if (land[t] !== NO_LAND) { distance[t] = 0; label[t] = land[t]; }
    const dy = 180 / h, step = 360 / w;
    const latOf = (j) => 90 - ((j + 0.5) * 180) / h;
    const relaxRow = (j) => {
      const dx = step * Math.cos(latOf(j) * RAD);
      const base = j * w;
      for (let k = 1; k < 2 * w; k++) {
        const t = base + (k % w), s = base + ((k - 1) % w);
        if (distance[s] + dx < distance[t]) { distance[t] = distance[s] + dx; label[t] = label[s]; }
      }
      for (let k = 2 * w - 2; k >= 0; k--) {
        const t = base + (k % w), s = base + ((k + 1) % w);
        if (distance[s] + dx < distance[t]) { distance[t] = distance[s] + dx; label[t] = label[s]; }
      }
    };
    const fromRow = (j, from) => {
      const dxMid = step * Math.cos(((latOf(j) + latOf(from)) / 2) * RAD);
      const diagonal = Math.hypot(dy, dxMid);
      const base = j * w, other = from * w;
      for (let i = 0; i < w; i++) {
        const t = base + i;
        const l = other + ((i + w - 1) % w), c = other + i, r = other + ((i + 1) % w);
        if (distance[c] + dy < distance[t]) { distance[t] = distance[c] + dy; label[t] = label[c]; }
        if (distance[l] + diagonal < distance[t]) { distance[t] = distance[l] + diagonal; label[t] = label[l]; }
        if (distance[r] + diagonal < distance[t]) { distance[t] = distance[r] + diagonal; label[t] = label[r]; }
      }
    };
    for (let j = 0; j < h; j++) { if (j > 0) fromRow(j, j - 1); relaxRow(j); }
    for (let j = h - 1; j >= 0; j--) { if (j < h - 1) fromRow(j, j + 1); relaxRow(j); }
    const ids = new Uint8Array(n);
    for (let j = 0; j < h; j++) {
      const lat = latOf(j);
      for (let i = 0; i < w; i++) {
        const t = j * w + i;
        if (land[t] !== NO_LAND) ids[t] = land[t];
        else if (distance[t] <= reachDeg) ids[t] = label[t];
        else ids[t] = oceanAt(-180 + ((i + 0.5) * 360) / w, lat);
      }
    }
    this.ids = ids;
    return ids;
  }

  numberAt(lon, lat) {
    return this.ids[this.texelOf(lon, lat)];
  }

  isSea(lon, lat) {
    return this.land[this.texelOf(lon, lat)] === NO_LAND;
  }

  // Runs of equal numbers over the rows in order, each at most 65535 texels: [length, number]...
  runs() {
    const ids = this.ids;
    const out = [];
    let start = 0;
    for (let t = 1; t <= ids.length; t++) {
      if (t === ids.length || ids[t] !== ids[start] || t - start === 65535) {
        out.push(t - start, ids[start]);
        start = t;
      }
    }
    return out;
  }
}
