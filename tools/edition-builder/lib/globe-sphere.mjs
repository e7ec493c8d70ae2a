// Points, rings and areas on the unit sphere in the globe's frame (docs/globe-content.md), and the
// preparation of atlas polygons for work in longitude/latitude: rings are unwrapped across the
// antimeridian and a ring around a pole is closed through it, so every ring is a plane polygon.

export const RAD = Math.PI / 180;
const EARTH_KM = 6371.0088;

export function toVector(lon, lat) {
  const p = lat * RAD, l = lon * RAD;
  const c = Math.cos(p);
  return [c * Math.sin(l), Math.sin(p), -c * Math.cos(l)];
}

export function toLonLat(v) {
  const lat = Math.asin(Math.max(-1, Math.min(1, v[1]))) / RAD;
  const lon = Math.atan2(v[0], -v[2]) / RAD;
  return [lon, lat];
}

export function normalizeLon(lon) {
  let l = ((lon + 180) % 360 + 360) % 360 - 180;
  if (l === -180 && lon > 0) l = 180;
  return l;
}

export function dot(a, b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

export function cross(a, b) {
  return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
}

export function normalize(v) {
  const n = Math.hypot(v[0], v[1], v[2]);
  return [v[0] / n, v[1] / n, v[2] / n];
}

// Angle between two unit vectors, in degrees; exact for tiny angles too.
export function arc(a, b) {
  const c = cross(a, b);
  return Math.atan2(Math.hypot(c[0], c[1], c[2]), dot(a, b)) / RAD;
}

export function onSeam(lon) {
  const r = Math.abs((((lon + 180) % 360) + 360) % 360);
  return r < 1e-9 || 360 - r < 1e-9;
}

function unwrapRing(points) {
  const out = [];
  let prev = null;
  for (const [lon0, lat] of points) {
    let lon = lon0;
    if (prev !== null) {
      while (lon - prev > 180) lon -= 360;
      while (lon - prev < -180) lon += 360;
    }
    if (!out.length || out[out.length - 1][0] !== lon || out[out.length - 1][1] !== lat) out.push([lon, lat]);
    prev = lon;
  }
  return out;
}

// Rings of one atlas polygon as plane rings in unwrapped longitude: the closing point dropped,
// holes moved by whole turns next to their outer ring, a ring that goes once round a pole closed
// through that pole, and a ring hugging a pole (the atlas's cut of Antarctica at 89.999° S) dropped.
export function prepareRings(rings) {
  const out = [];
  let reference = null;
  for (const ring of rings) {
    let points = unwrapRing(ring);
    if (points.length > 1) {
      const [f, l] = [points[0], points[points.length - 1]];
      if (Math.abs(f[1] - l[1]) < 1e-12 && Math.abs(Math.abs(f[0] - l[0]) % 360) < 1e-9) points.pop();
    }
    if (points.length < 3) continue;
    const first = points[0], last = points[points.length - 1];
    let closing = first[0] - last[0];
    while (closing > 180) closing -= 360;
    while (closing < -180) closing += 360;
    const turn = Math.round((last[0] + closing - first[0]) / 360);
    if (turn !== 0) {
      if (points.every((p) => Math.abs(p[1]) > 89.9)) continue;
      const pole = points.reduce((s, p) => s + p[1], 0) < 0 ? -90 : 90;
      const end = first[0] + 360 * turn;
      points = [...points, [end, first[1]], [end, pole], [first[0], pole]];
    }
    if (reference === null) {
      reference = points.reduce((s, p) => s + p[0], 0) / points.length;
    } else {
      const mean = points.reduce((s, p) => s + p[0], 0) / points.length;
      const shift = 360 * Math.round((reference - mean) / 360);
      if (shift) points = points.map(([lon, lat]) => [lon + shift, lat]);
    }
    out.push(points);
  }
  return out;
}

// Area in km², exact for the cylindrical equal-area image of each edge (x = λ, y = sin φ).
function ringArea(ring) {
  let s = 0;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    s += (ring[j][0] - ring[i][0]) * RAD * (Math.sin(ring[j][1] * RAD) + Math.sin(ring[i][1] * RAD));
  }
  return (s / 2) * EARTH_KM * EARTH_KM;
}

export function polygonArea(rings) {
  if (!rings.length) return 0;
  let a = Math.abs(ringArea(rings[0]));
  for (let i = 1; i < rings.length; i++) a -= Math.abs(ringArea(rings[i]));
  return Math.max(0, a);
}

class MaxHeap {
  constructor() { this.items = []; }
  get size() { return this.items.length; }
  push(item) {
    const a = this.items;
    a.push(item);
    let i = a.length - 1;
    while (i > 0) {
      const p = (i - 1) >> 1;
      if (a[p].max >= item.max) break;
      a[i] = a[p]; i = p;
    }
    a[i] = item;
  }
  pop() {
    const a = this.items;
    const top = a[0], last = a.pop();
    if (a.length) {
      let i = 0;
      for (;;) {
        const l = 2 * i + 1, r = l + 1;
        let m = i;
        let best = last.max;
        if (l < a.length && a[l].max > best) { m = l; best = a[l].max; }
        if (r < a.length && a[r].max > best) m = r;
        if (m === i) break;
        a[i] = a[m]; i = m;
      }
      a[i] = last;
    }
    return top;
  }
}

// The interior point farthest from the polygon's edges (and outside the given discs), found by
// subdividing cells as the pole-of-inaccessibility search does. Work is in a plane where one
// degree east counts cos φ₀ of a degree north, so "far" means far on the ground near φ₀.
// Discs are { centre: unit vector, radius: degrees }. Returns { lon, lat, distance } in degrees.
export function interiorPoint(rings, discs = []) {
  let [minX, minY, maxX, maxY] = [Infinity, Infinity, -Infinity, -Infinity];
  for (const [x, y] of rings[0]) {
    if (x < minX) minX = x; if (y < minY) minY = y;
    if (x > maxX) maxX = x; if (y > maxY) maxY = y;
  }
  const lat0 = Math.max(-80, Math.min(80, (minY + maxY) / 2));
  const k = Math.cos(lat0 * RAD);
  const projected = rings.map((r) => r.map(([x, y]) => [x * k, y]));
  const distance = (x, y) => {
    let inside = false, best = Infinity;
    for (const ring of projected) {
      for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
        const [ax, ay] = ring[i], [bx, by] = ring[j];
        if ((ay > y) !== (by > y) && x < ((bx - ax) * (y - ay)) / (by - ay) + ax) inside = !inside;
        best = Math.min(best, segmentDistanceSquared(x, y, ax, ay, bx, by));
      }
    }
    let d = (inside ? 1 : -1) * Math.sqrt(best);
    if (discs.length) {
      const v = toVector(x / k, y);
      for (const disc of discs) d = Math.min(d, arc(v, disc.centre) - disc.radius);
    }
    return d;
  };
  const cell = (x, y, h) => {
    const d = distance(x, y);
    return { x, y, h, d, max: d + h * Math.SQRT2 };
  };
  const x0 = minX * k, x1 = maxX * k;
  const size = Math.min(x1 - x0, maxY - minY);
  let best = cell((x0 + x1) / 2, (minY + maxY) / 2, 0);
  if (size <= 0) return { lon: best.x / k, lat: best.y, distance: best.d };
  const precision = Math.max(1e-4, Math.max(x1 - x0, maxY - minY) / 1000);
  const heap = new MaxHeap();
  const h0 = size / 2;
  for (let x = x0; x < x1; x += size) {
    for (let y = minY; y < maxY; y += size) heap.push(cell(x + h0, y + h0, h0));
  }
  const centroid = ringCentroid(projected[0]);
  const c = cell(centroid[0], centroid[1], 0);
  if (c.d > best.d) best = c;
  let steps = 0;
  while (heap.size && steps++ < 200000) {
    const top = heap.pop();
    if (top.d > best.d) best = top;
    if (top.max - best.d <= precision) continue;
    const h = top.h / 2;
    heap.push(cell(top.x - h, top.y - h, h));
    heap.push(cell(top.x + h, top.y - h, h));
    heap.push(cell(top.x - h, top.y + h, h));
    heap.push(cell(top.x + h, top.y + h, h));
  }
  return { lon: best.x / k, lat: best.y, distance: best.d };
}

function ringCentroid(ring) {
  let a = 0, cx = 0, cy = 0;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    const f = ring[j][0] * ring[i][1] - ring[i][0] * ring[j][1];
    cx += (ring[j][0] + ring[i][0]) * f;
    cy += (ring[j][1] + ring[i][1]) * f;
    a += f * 3;
  }
  return a === 0 ? ring[0] : [cx / a, cy / a];
}

function segmentDistanceSquared(px, py, ax, ay, bx, by) {
  let x = ax, y = ay;
  let dx = bx - x, dy = by - y;
  if (dx !== 0 || dy !== 0) {
    const t = ((px - x) * dx + (py - y) * dy) / (dx * dx + dy * dy);
    if (t > 1) { x = bx; y = by; } else if (t > 0) { x += dx * t; y += dy * t; }
  }
  dx = px - x; dy = py - y;
  return dx * dx + dy * dy;
}
