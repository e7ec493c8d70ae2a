// Renders pictures for a person to look at: `node contact-sheets.mjs usa OUT_DIR`. For a flat-map
// edition it assembles the map from its map.json alone (each region tinted its own colour, border
// lines on top, the small-state dots and touch areas outlined); for every edition it lays out the
// flags and silhouettes in pages, the interface pictures and the house ads.

import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const [name, outArg] = process.argv.slice(2);
if (!name || !outArg) {
  console.error('usage: node contact-sheets.mjs <edition> <output folder>');
  process.exit(2);
}
const repository = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const edition = join(repository, 'editions', name);
const out = resolve(outArg);
mkdirSync(out, { recursive: true });

function dataUri(file) {
  return `data:image/png;base64,${readFileSync(file).toString('base64')}`;
}

function colourOf(i, count) {
  const hue = (i * 360 * 0.618) % 360;
  const s = 0.55, l = 0.6;
  const c = (1 - Math.abs(2 * l - 1)) * s, x = c * (1 - Math.abs(((hue / 60) % 2) - 1)), m = l - c / 2;
  const [r, g, b] = hue < 60 ? [c, x, 0] : hue < 120 ? [x, c, 0] : hue < 180 ? [0, c, x] : hue < 240 ? [0, x, c] : hue < 300 ? [x, 0, c] : [c, 0, x];
  return [r + m, g + m, b + m, 1].map((v) => Number(v.toFixed(3)));
}

// Draws a map.json tree as SVG: positions are centres in units from the parent's centre, y up.
function renderMap(templateFolder, scale, tintRegions) {
  const map = JSON.parse(readFileSync(join(templateFolder, 'map.json'), 'utf8'));
  const [w, h] = map.size;
  const defs = [];
  const body = [];
  let regionIndex = 0;
  let filterCount = 0;
  const filterFor = (colour) => {
    const id = `f${filterCount++}`;
    const [r, g, b, a] = colour;
    defs.push(`<filter id="${id}"><feColorMatrix type="matrix" values="${r} 0 0 0 0 0 ${g} 0 0 0 0 0 ${b} 0 0 0 0 0 ${a} 0"/></filter>`);
    return id;
  };
  const walk = (node, px, py, insideRegion) => {
    const cx = px + node.x, cy = py + node.y;
    const type = node.name.split('_')[0];
    let colour = node.color ?? [1, 1, 1, 1];
    let inRegion = insideRegion;
    if (insideRegion === null && /^[^_]+_[A-Z]{2}$/.test(node.name) && node.children) {
      inRegion = colourOf(regionIndex++);
    }
    if (tintRegions && inRegion && (type === 'Region' || type === 'RegionW')) colour = inRegion;
    if (type === 'Highlight') colour = [0.85, 0.1, 0.1, 1];
    if (node.image) {
      const x = (cx - node.width / 2 + w / 2) * scale;
      const y = (h / 2 - cy - node.height / 2) * scale;
      body.push(`<image x="${x}" y="${y}" width="${node.width * scale}" height="${node.height * scale}" preserveAspectRatio="none" filter="url(#${filterFor(colour)})" href="${dataUri(join(templateFolder, node.image))}"/>`);
      if (type === 'Collider') {
        body.push(`<rect x="${x}" y="${y}" width="${node.width * scale}" height="${node.height * scale}" fill="none" stroke="#d00" stroke-width="1" stroke-dasharray="3 2"/>`);
      }
    }
    for (const child of node.children ?? []) walk(child, cx, cy, inRegion);
  };
  walk(map.root, 0, 0, null);
  return { width: w * scale, height: h * scale, svg: `<svg xmlns="http://www.w3.org/2000/svg" width="${w * scale}" height="${h * scale}"><defs>${defs.join('')}</defs>${body.join('')}</svg>` };
}

function rasterise(svg, file, width) {
  const svgFile = `${file}.svg`;
  writeFileSync(svgFile, svg);
  execFileSync('rsvg-convert', ['--format=png', `--width=${Math.round(width)}`, '--keep-aspect-ratio', '--output', file, svgFile]);
}

const templates = readdirSync(join(edition, 'templates'));
const mapName = templates.find((f) => f.startsWith('Map_'));
if (mapName) {
  const mapFolder = join(edition, 'templates', mapName);
  const whole = renderMap(mapFolder, 2, true);
  rasterise(whole.svg, join(out, 'map-assembled.png'), whole.width);
  const plain = renderMap(mapFolder, 2, false);
  rasterise(plain.svg, join(out, 'map-default-colours.png'), plain.width);

  // The north-east at the location quiz's largest zoom (about 10 screen pixels per map unit), where
  // the smallest states are tapped: edges and lines must stay crisp there.
  const close = renderMap(mapFolder, 10, true);
  rasterise(close.svg, join(out, 'map-close.png.full'), close.width);
  execFileSync('convert', [`png:${join(out, 'map-close.png.full')}`, '-crop', `1400x1000+${Math.round(close.width * 0.8)}+${Math.round(close.height * 0.22)}`, '+repage', join(out, 'map-northeast.png')]);
}
const thumbName = templates.find((f) => f.startsWith('M9_'));
if (thumbName) {
  const preview = renderMap(join(edition, 'templates', thumbName), 2, false);
  rasterise(preview.svg, join(out, 'map-thumbnail-template.png'), preview.width);
}

const sprites = join(edition, 'sprites');
const list = (prefix) => readdirSync(sprites).filter((f) => f.startsWith(prefix)).sort().map((f) => join(sprites, f));
// Pages of at most 48 pictures, so that a sheet of a world edition stays readable.
const pages = (files, perPage) => Array.from({ length: Math.ceil(files.length / perPage) }, (_, i) => files.slice(i * perPage, (i + 1) * perPage));
const numbered = (name, i, count) => (count > 1 ? `${name}-${i + 1}.png` : `${name}.png`);
const flagPages = pages(list('flags_'), 48);
flagPages.forEach((page, i) => execFileSync('montage', [...page, '-tile', '8x', '-geometry', '256x170+6+6', '-label', '%t', '-background', '#777777', join(out, numbered('flags', i, flagPages.length))]));
const outlinePages = pages(list('outlines_'), 54);
outlinePages.forEach((page, i) => execFileSync('montage', [...page, '-tile', '9x', '-geometry', '150x150+6+6', '-label', '%t', '-pointsize', '10', '-fill', '#ffffff', '-background', '#304050', join(out, numbered('silhouettes', i, outlinePages.length))]));
const ui = readdirSync(join(sprites, 'ui')).sort().map((f) => join(sprites, 'ui', f));
const misc = [...ui, join(sprites, 'Symbol_name_grey.png'), ...list('Thumbnail_'), ...list('regionGroups_')];
execFileSync('montage', [...misc, '-tile', '5x', '-geometry', '300x200+8+8', '-background', '#556677', join(out, 'ui.png')]);
const ads = readdirSync(join(sprites, 'ads')).sort().map((f) => join(sprites, 'ads', f));
execFileSync('montage', [...ads, '-tile', '3x', '-geometry', '480x480+8+8', '-background', '#dddddd', join(out, 'ads.png')]);
console.log(`contact sheets in ${out}`);
