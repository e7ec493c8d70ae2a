// The pieces of a flat-map template that every flat-map edition shares: template nodes, the
// region zoom, and the map template's tree of sea, grey land, regions and border layers.

import { join } from 'node:path';
import { decimal, writeJson } from './files.mjs';

export const PIXELS_PER_UNIT = 4;
export const ZOOM_MIN = 1;
export const ZOOM_MAX = 6;
const ZOOM_FILL = 0.45; // a zoomed region takes at most this share of the map frame

const round = (v) => Number(decimal(v, 3));
export function node(name, rect, extra = {}) {
  return { name, x: round(rect.x), y: round(rect.y), width: round(rect.width), height: round(rect.height), ...extra };
}

export function svgOf(width, height, viewBox, body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="${viewBox}">${body}</svg>`;
}

export function zoomFor(r, frame) {
  const z = r.zoomRect;
  const fit = Math.min((ZOOM_FILL * frame.unitsWide) / z.width, (ZOOM_FILL * frame.unitsHigh) / z.height);
  const scale = Math.min(ZOOM_MAX, Math.max(ZOOM_MIN, fit));
  return { scale: decimal(scale, 3), x: decimal(-z.x * scale, 2), y: decimal(-z.y * scale, 2) };
}

// Writes map.json of the template `Map_<name>` in folder: the sea, the land's shadow, the land
// outside the edition in grey with the region nodes over it, and three border layers (the outside
// border, the borders between the edition's regions as `innerBorder` names them, the coast).
export function writeFlatMapTemplate(folder, name, frame, regionNodes, innerBorder) {
  const full = { x: 0, y: 0, width: frame.unitsWide, height: frame.unitsHigh };
  const lineColour = [0.29, 0.33, 0.38, 1];
  const outsideColour = [0.55, 0.58, 0.62, 1];
  const root = node(`Map_${name}`, full, {
    image: 'shapes/square.png',
    color: [0.78, 0.87, 0.95, 1],
    children: [
      node('BackgroundGrey', full, {
        children: [node('Shadow_land', { ...full, x: 1.5, y: -1.5 }, { image: 'land.png', color: [0, 0, 0, 0.18] })],
      }),
      // Land outside the edition's regions stays in this grey.
      node('Regions', full, { image: 'land.png', color: [0.86, 0.86, 0.86, 1], children: regionNodes.map((r) => r.node) }),
      node('BorderLines', full, {
        components: ['UpdateOutlineThickness'],
        children: [
          node('Border_outside', full, { image: 'borders/outside.png', color: outsideColour, tags: ['thin'], outline: { color: outsideColour, distance: [0.1875, -0.1875] } }),
          node(innerBorder.name, full, { image: innerBorder.image, color: lineColour, tags: ['thin'], outline: { color: lineColour, distance: [0.1875, -0.1875] } }),
          node('Border_coast', full, { image: 'borders/coast.png', color: lineColour, tags: ['thick'], outline: { color: lineColour, distance: [0.75, -0.75] } }),
        ],
      }),
      node('Bounds', full, { image: 'shapes/square.png', color: [1, 1, 1, 0] }),
    ],
  });
  writeJson(join(folder, 'map.json'), {
    format: 1,
    name: `Map_${name}`,
    pixelsPerUnit: PIXELS_PER_UNIT,
    size: [round(frame.unitsWide), round(frame.unitsHigh)],
    parents: { borderLines: 'BorderLines', backgroundGrey: 'BackgroundGrey', otherAlphaClip: null },
    root,
  });
}
