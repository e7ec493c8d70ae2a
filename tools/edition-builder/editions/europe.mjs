// The Europe edition: the countries of the world edition's Europe group on a flat map in a conic
// projection, with the world edition's names, cities, flags and silhouettes, and the flat-map
// template the game draws and taps (touch areas and dots for the smallest countries).

import { join } from 'node:path';
import { geoConicConformal, geoPath } from 'd3-geo';
import { feature, mesh } from 'topojson-client';
import { PIXELS_PER_UNIT, ZOOM_MAX, ZOOM_MIN, node, svgOf, writeFlatMapTemplate, zoomFor } from '../lib/flat-map.mjs';
import { decimal, writeJson, writeTable } from '../lib/files.mjs';
import { Rasterizer } from '../lib/raster.mjs';
import { readTerritoryNames } from '../lib/cldr.mjs';
import * as nations from '../lib/nations.mjs';
import * as pictures from '../lib/pictures.mjs';
import { worldHouseAds } from '../lib/world-pictures.mjs';
import { houseAdWords } from '../data/house-ads.mjs';
import { languages, nationStrings, strings } from '../data/strings.mjs';
import * as lists from '../data/world-regions.mjs';

const NAME = 'Europe';
const GROUP_ID = 'Europe';
const UNITS_WIDE = 680;            // as the United States map: the location quiz's scale fits it to the screen
const FLAG_WIDTH = 512;
const OUTLINE_SIZE = 512;
const THUMBNAIL_WIDTH = 512;
const LEVEL_TIER = 5;              // countries per hand-made difficulty
const SMALL_KM2 = 30000;           // questions zoom to smaller countries
const COLLIDER_KM2 = 3000;         // smaller countries get a touch area
const HIGHLIGHT_KM2 = 1000;        // and, smaller still, a dot

const appNames = ['Countries of Europe Quiz', "Quiz des pays d'Europe", 'Länder-Europas-Quiz', 'Quiz de países de Europa', 'Quiz dos países da Europa', "Quiz dei paesi d'Europa"];

class EditionError extends Error {}
const fail = (message) => { throw new EditionError(message); };

function selectRegions(all, cityRows) {
  const regions = all.filter((r) => r.continents.includes('europe') && !lists.europeLeavesOut.includes(r.iso));
  const codes = new Set(regions.map((r) => r.code));
  // Difficulty: the world's fame order within Europe, in tiers of five.
  const order = lists.fameTiers.flat().filter((iso) => regions.some((r) => r.iso === iso));
  for (const r of regions) r.difficulty = Math.floor(order.indexOf(r.iso) / LEVEL_TIER);
  return { regions, cityRows: cityRows.filter((row) => codes.has(row[0])) };
}

// The projection and the map frame in picture pixels: the conic of European maps (standard
// parallels 35° and 65°), framed round every country's main land and the Urals, Russia clipped at
// the frame.
function mapProjection(regions) {
  const projection = geoConicConformal().parallels([35, 65]).rotate([-10, 0]).center([0, 52]).scale(1000).translate([0, 0]);
  const path = geoPath(projection);
  let [x0, y0, x1, y1] = [Infinity, Infinity, -Infinity, -Infinity];
  const grow = ([[a, b], [c, d]]) => { x0 = Math.min(x0, a); y0 = Math.min(y0, b); x1 = Math.max(x1, c); y1 = Math.max(y1, d); };
  for (const r of regions) if (r.iso !== 'RU') grow(path.bounds(r.silhouette));
  grow(path.bounds({ type: 'LineString', coordinates: [[60, 50], [60, 69]] }));
  const padX = 0.015 * (x1 - x0), padY = 0.015 * (y1 - y0);
  x0 -= padX; x1 += padX; y0 -= padY; y1 += padY;
  const k = (UNITS_WIDE * PIXELS_PER_UNIT) / (x1 - x0);
  projection.scale(1000 * k).translate([-x0 * k, -y0 * k]);
  const width = UNITS_WIDE * PIXELS_PER_UNIT;
  let height = Math.round((y1 - y0) * k);
  if (height % 2) height++;
  projection.clipExtent([[-4, -4], [width + 4, height + 4]]);
  const frame = { width, height, unitsWide: width / PIXELS_PER_UNIT, unitsHigh: height / PIXELS_PER_UNIT };
  // Centre of a picture rectangle given in picture pixels, in units from the map's centre, y up.
  frame.toUnits = (qx0, qy0, qx1, qy1) => ({
    x: ((qx0 + qx1) / 2 - width / 2) / PIXELS_PER_UNIT,
    y: -((qy0 + qy1) / 2 - height / 2) / PIXELS_PER_UNIT,
    width: (qx1 - qx0) / PIXELS_PER_UNIT,
    height: (qy1 - qy0) / PIXELS_PER_UNIT,
  });
  return { projection, path: geoPath(projection).digits(2), frame };
}

const round = (v) => Number(decimal(v, 3));


// The land of every region at 1:10m with the enclaves drawn as its own, and everything else as
// land of no region.
function mapGeometry(regions, atlas) {
  const topology = atlas.fine();
  const all = topology.objects.countries.geometries;
  const owner = new Map();
  for (const r of regions) {
    for (const entry of [...r.atlas, ...(lists.silhouetteExtras[r.iso] ?? [])]) {
      const found = nations.findIn(topology, entry);
      if (!found.length) fail(`world-atlas countries-10m: no feature ${JSON.stringify(entry)} for ${r.code}`);
      for (const g of found) owner.set(g, r.code);
    }
  }
  const features = feature(topology, topology.objects.countries).features;
  for (const r of regions) {
    r.mapShape = { type: 'FeatureCollection', features: features.filter((_, i) => owner.get(all[i]) === r.code) };
  }
  const ownerOf = (g) => owner.get(g) ?? null;
  return {
    land: { type: 'FeatureCollection', features },
    inner: mesh(topology, topology.objects.countries, (a, b) => a !== b && ownerOf(a) && ownerOf(b) && ownerOf(a) !== ownerOf(b)),
    outer: mesh(topology, topology.objects.countries, (a, b) => a === b || (ownerOf(a) !== ownerOf(b) && (!ownerOf(a) || !ownerOf(b)))),
    outside: mesh(topology, topology.objects.countries, (a, b) => a !== b && !ownerOf(a) && !ownerOf(b)),
  };
}

function buildMapTemplate(out, raster, regions, geometry, path, frame) {
  const folder = join(out, 'templates', `Map_${NAME}`);
  const regionNodes = [];
  for (const r of regions) {
    const d = path(r.mapShape);
    if (!d) fail(`${r.code}: no land inside the map frame`);
    const [[bx0, by0], [bx1, by1]] = path.bounds(r.mapShape);
    const qx0 = Math.max(0, Math.floor(bx0) - 2), qy0 = Math.max(0, Math.floor(by0) - 2);
    const qx1 = Math.min(frame.width, Math.ceil(bx1) + 2), qy1 = Math.min(frame.height, Math.ceil(by1) + 2);
    raster.add(svgOf(qx1 - qx0, qy1 - qy0, `${qx0} ${qy0} ${qx1 - qx0} ${qy1 - qy0}`, `<path d="${d}" fill="#ffffff"/>`),
      join(folder, 'regions', `${r.iso}.png`), qx1 - qx0, qy1 - qy0);
    const rect = frame.toUnits(qx0, qy0, qx1, qy1);
    // The zoom frames the main land (Norway without Svalbard), inside the map frame.
    const [[mx0, my0], [mx1, my1]] = path.bounds(r.silhouette);
    r.zoomRect = frame.toUnits(Math.max(0, mx0), Math.max(0, my0), Math.min(frame.width, mx1), Math.min(frame.height, my1));
    const local = (q) => ({ ...q, x: q.x - rect.x, y: q.y - rect.y });
    const children = [node(`Region_${r.code}`, local(rect), { image: `regions/${r.iso}.png` })];
    r.collider = r.area < COLLIDER_KM2;
    if (r.collider) {
      const size = r.bordered ? 10 : 12;
      const box = { x: r.zoomRect.x, y: r.zoomRect.y, width: Math.max(size, r.zoomRect.width), height: Math.max(size, r.zoomRect.height) };
      children.push(node(`Collider_${r.code}`, local(box), { image: 'shapes/square.png', color: [1, 1, 1, 0] }));
    }
    if (r.area < HIGHLIGHT_KM2) {
      children.push(node(`Highlight_${r.code}`, local({ x: r.zoomRect.x, y: r.zoomRect.y, width: 7, height: 7 }), { image: 'shapes/dot.png' }));
    }
    regionNodes.push({ order: r.collider ? 1 : 0, node: node(`State_${r.code}`, rect, { children }) });
  }
  // Countries with a touch area come last, so they lie in front of their neighbours.
  regionNodes.sort((a, b) => a.order - b.order);

  const frameSvg = (scale, body) => {
    const w = Math.round(frame.width * scale), h = Math.round(frame.height * scale);
    return { w, h, svg: svgOf(w, h, `0 0 ${frame.width} ${frame.height}`, body) };
  };
  const line = (geometry, widthPixels) => frameSvg(1, `<path d="${path(geometry)}" fill="none" stroke="#ffffff" stroke-width="${widthPixels}" stroke-linejoin="round" stroke-linecap="round"/>`);
  const pictureSet = [
    [line(geometry.inner, 2), 'borders/countries.png'],
    [line(geometry.outer, 3), 'borders/coast.png'],
    [line(geometry.outside, 1.5), 'borders/outside.png'],
    [frameSvg(0.5, `<path d="${path(geometry.land)}" fill="#ffffff"/>`), 'land.png'],
  ];
  for (const [p, file] of pictureSet) raster.add(p.svg, join(folder, file), p.w, p.h);
  raster.add(pictures.whiteSquare, join(folder, 'shapes', 'square.png'), 8, 8);
  raster.add(pictures.whiteDot, join(folder, 'shapes', 'dot.png'), 64, 64);

  writeFlatMapTemplate(folder, NAME, frame, regionNodes, { name: 'Border_countries', image: 'borders/countries.png' });
  return frameSvg;
}

function buildSprites(out, raster, regions, geometry, path, frame, frameSvg) {
  const sprites = join(out, 'sprites');
  for (const r of regions) {
    const flag = nations.nationFlag(r.iso);
    r.flagDrawn = flag.drawn;
    const label = nations.camelName(r.names.English);
    raster.add(flag.svg, join(sprites, `flags_${r.code}_${label}.png`), FLAG_WIDTH);
    const outline = nations.silhouetteSvg(r.silhouette, OUTLINE_SIZE);
    raster.add(outline.svg, join(sprites, `outlines_${r.code}_${label}.png`), outline.w, outline.h);
  }
  const countries = regions.map((r) => path(r.mapShape)).join('');
  const thumb = frameSvg(THUMBNAIL_WIDTH / frame.width,
    `<path d="${path(geometry.land)}" fill="#ffffff" fill-opacity="0.35"/><path d="${countries}" fill="#ffffff"/>` +
    `<path d="${path(geometry.inner)}" fill="none" stroke="#9aa5b1" stroke-width="3"/>`);
  raster.add(thumb.svg, join(sprites, `Thumbnail_${NAME}_map.png`), thumb.w, thumb.h);
  raster.add(thumb.svg, join(sprites, `regionGroups_${GROUP_ID}_thumb.png`), thumb.w, thumb.h);
  raster.add(pictures.nameSymbol, join(sprites, 'Symbol_name_grey.png'), 256, 256);
  for (const [language, svg] of Object.entries(pictures.languageFlags)) {
    raster.add(svg, join(sprites, 'ui', `lang_${language}.png`), 192, 128);
  }
  pictures.addHouseAds(raster, join(sprites, 'ads'), europeHouseAds, languages, houseAdWords);
  // The start menu's find-on-map preview: an arrow (the first child) over the map thumbnail,
  // pointing at France.
  const m9 = join(out, 'templates', `M9_${NAME}`);
  raster.add(thumb.svg, join(m9, 'thumbnail.png'), thumb.w, thumb.h);
  raster.add(pictures.arrow, join(m9, 'arrow.png'), 128, 128);
  const mw = 300, mh = round((300 * thumb.h) / thumb.w);
  const fr = regions.find((r) => r.iso === 'FR').zoomRect;
  writeJson(join(m9, 'map.json'), {
    format: 1,
    name: `M9_${NAME}`,
    pixelsPerUnit: thumb.w / mw,
    size: [mw, mh],
    parents: {},
    root: {
      name: `M9_${NAME}`, x: 0, y: 0, width: mw, height: mh, image: 'thumbnail.png',
      children: [{
        name: 'Arrow', x: round((fr.x / frame.unitsWide) * mw + 12), y: round((fr.y / frame.unitsHigh) * mh - 12),
        width: 48, height: 48, image: 'arrow.png',
      }],
    },
  });
}

// The house ads of the other editions: the world's and the United States'.
const europeHouseAds = (word) => ({
  ad_banner_world: pictures.houseAds(word).ad_banner_world,
  ad_banner_usa: worldHouseAds(word).ad_banner_usa,
  ad_end_usa: worldHouseAds(word).ad_end_usa,
});

function buildText(out, regions, cityRows, frame) {
  const text = join(out, 'text');
  const byIso = new Map(regions.map((r) => [r.iso, r]));
  const name = (iso) => (byIso.get(iso) ?? fail(`store capture: ${iso} is not in the edition`)).names.English;
  const groupNames = languages.map((l) => readTerritoryNames(l).get('150')?.name ?? fail(`CLDR main: no ${l} name for Europe (150)`));
  writeTable(join(text, `RegionNames_${NAME}.txt`), [['Code', ...languages], ...regions.map((r) => [r.code, ...languages.map((l) => r.names[l])])]);
  writeTable(join(text, `RegionData_${NAME}.txt`), [
    ['Code', 'Type', 'Small', 'ZoomScale', 'ZoomX', 'ZoomY', 'RedHerring', 'Difficulty', 'Population'],
    ...regions.map((r) => {
      const z = zoomFor(r, frame);
      return [r.code, r.type, r.area < SMALL_KM2 ? 'T' : 'F', z.scale, z.x, z.y, r.redHerring, r.difficulty, r.population];
    }),
  ]);
  writeTable(join(text, `CityNames_${NAME}.txt`), [['Code', 'Marker', ...languages], ...cityRows]);
  writeTable(join(text, `RegionGroups_${NAME}.txt`), [
    ['Id', 'Regions', 'ZoomX', 'ZoomY', 'ZoomScale', ...languages],
    [GROUP_ID, regions.map((r) => r.code).join(' '), '0', '0', '1', ...groupNames],
  ]);
  const halfW = decimal(frame.unitsWide / 2, 2), halfH = decimal(frame.unitsHigh / 2, 2);
  writeTable(join(text, `GameData_${NAME}.txt`), [['Key', 'Value'],
    ['isPostalAbbreviations', 'F'],
    ['enable_shields', 'F'],
    ['useAutoDefinedLevels', 'F'],
    ['alwaysAutoZoomMultipleChoice', 'F'],
    ['useMapThumbnailAsMCexample', 'F'],
    ['menu3_MapPos', '0 0'],
    ['menu7_MapPos', '0 0'],
    ['menu7_MapScale', '0.875'],
    ['menu7_AutoZoom', 'T'],
    ['mapMinMaxScale', `${ZOOM_MIN} ${ZOOM_MAX}`],
    ['mapClampValues', `-${halfW} ${halfW} -${halfH} ${halfH}`],
    ['silhouetteImages', 'IT GB FR ES NO GR'],
    ['menu_Example_Name', 'FR'],
    ['menu_Example_Capital', 'FR'],
    ['menu_Example_LargestCity', 'TR'],
    ['menu_Example_Abbreviation', 'FR'],
    ['menu_Example_Flags', 'FR DE'],
    ['regionFadeAlpha', '0.1'],
    ['showOceanMapQue', 'T'],
    ['showOceanMapAns', 'F'],
    ['appStore_AppID', '0'],
    ['googlePlay_AppID', 'com.example.geoquiz.europe'],
    ['adMob_AdUnitID_Android', 'house-banner-europe'],
    ['adMob_AdUnitID_IOS', 'house-banner-europe'],
    ['adMob_EndAdUnitID_Android', 'house-end-europe'],
    ['adMob_EndAdUnitID_IOS', 'house-end-europe'],
    ...languages.map((l, i) => [l, appNames[i]]),
  ]);
  writeTable(join(text, `Attributions_${NAME}.txt`), [
    ['Key', 'Author', 'Licence'],
    // The flag itself is in the public domain; the drawing is the package's, under its MIT licence.
    // The game names the flag's region itself, in the player's language.
    ...regions.map((r) => [`${r.code}-F`, r.flagDrawn ? pictures.FLAG_DRAWN_HERE : pictures.FLAG_FROM_PACKAGE, 'Public Domain']),
  ]);
  writeTable(join(text, 'GenericStrings.txt'), [['Key', ...languages], ...strings, ...nationStrings]);
  // Store-capture data: the countries the capture scripts ask and tap, by English name.
  writeTable(join(text, `AutoPlayData_${NAME}.txt`), [
    ['Key', 'Value'],
    ['levelLimit', '3'],
    ['l_Q1', name('IT'), name('IT')],
    ['l_Q2', name('LU'), name('LU')],
    ['l_Q3', name('PL'), name('PL')],
    ['mc_mapAnswer', name('IT'), name('GR'), name('ES'), name('PT')],
    ['mc_flag', name('IE'), name('IT'), name('FR'), name('BE')],
    ['mc_flagAnswer', name('SE'), name('NO'), name('FI'), name('DK')],
    ['mc_capital', name('NL'), name('BE'), name('LU'), name('DE')],
    ['mc_mapQuestion', name('CZ'), name('SK'), name('AT'), name('HU')],
    ['m3_scrollerNum', '0'],
    ['m3_clickedRegionPos', '1'],
  ]);
}

export async function buildEurope(out) {
  const raster = new Rasterizer(6);
  try {
    const loaded = nations.loadNations();
    const { regions, cityRows } = selectRegions(loaded.regions, loaded.cityRows);
    const { path, frame } = mapProjection(regions);
    const geometry = mapGeometry(regions, loaded.atlas);
    const frameSvg = buildMapTemplate(out, raster, regions, geometry, path, frame);
    buildSprites(out, raster, regions, geometry, path, frame, frameSvg);
    buildText(out, regions, cityRows, frame);
    writeJson(join(out, 'edition.json'), {
      productName: 'Selvanne',
      identifier: 'com.example.geoquiz.europe',
      languages,
      settings: {
        licenceHost: 'https://creativecommons.org',
        contentLicences: 'Map: Natural Earth (public domain), via world-atlas (ISC). Country names and populations: Unicode CLDR (Unicode licence). Cities: GeoNames (CC BY 4.0). Flags: public domain, drawings from flag-icon (MIT). Game and sounds: MIT licence; fonts: SIL OFL 1.1 and DejaVu licence.',
        consentHost: '',
        analyticsEndpoint: '',
        houseAds: Object.keys(europeHouseAds(() => '')).map((n) => `sprites/ads/${n}.png`).join(' '),
      },
    });
    await raster.run();
  } finally {
    raster.dispose();
  }
}
