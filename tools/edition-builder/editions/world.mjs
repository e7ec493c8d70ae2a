// The world edition: the 193 members of the United Nations, the two observer states, Kosovo and
// Taiwan, and the dependent territories players look for, on a globe; names in six languages,
// capitals and largest cities, flags, silhouettes, the continents as region groups.

import { join } from 'node:path';
import { geoOrthographic, geoPath } from 'd3-geo';
import { feature, mesh } from 'topojson-client';
import { decimal, writeJson, writeTable } from '../lib/files.mjs';
import { Rasterizer } from '../lib/raster.mjs';
import { readTerritoryNames } from '../lib/cldr.mjs';
import * as nations from '../lib/nations.mjs';
import * as pictures from '../lib/pictures.mjs';
import { worldHouseAds } from '../lib/world-pictures.mjs';
import { houseAdWords } from '../data/house-ads.mjs';
import { languages, nationStrings, strings } from '../data/strings.mjs';
import * as lists from '../data/world-regions.mjs';

const NAME = 'World';
const FLAG_WIDTH = 512;
const OUTLINE_SIZE = 512;
const THUMBNAIL_SIZE = 512;
const MENU_IMAGE_SIZE = 640;     // pixels of a region group's menu picture
const SMALL_KM2 = 30000;         // smaller regions are zoomed to in questions ("T" in the region data)
const MARKER_KM2 = 1200;         // smaller regions get a highlight dot and a touch area on the globe
const ISLAND_MARKER_KM2 = 5000;  // the same for regions without a land border

// Region groups in menu order; the CLDR territory whose name each takes, and the point the
// group's thumbnail globe faces.
const groups = [
  { id: 'world', cldr: '001', centre: [10, 20] },
  { id: 'europe', cldr: '150', centre: [15, 50] },
  { id: 'africa', cldr: '002', centre: [18, 2] },
  { id: 'northAmerica', cldr: '003', centre: [-95, 35] },
  { id: 'southAmerica', cldr: '005', centre: [-60, -18] },
  { id: 'asia', cldr: '142', centre: [90, 30] },
  { id: 'oceania', cldr: '009', centre: [155, -15] },
];

const appNames = ['World Nations Quiz', 'Quiz des pays du monde', 'Länder-der-Welt-Quiz', 'Quiz de países del mundo', 'Quiz dos países do mundo', 'Quiz dei paesi del mondo'];

class EditionError extends Error {}
const fail = (message) => { throw new EditionError(message); };

function byIso(regions) {
  const map = new Map(regions.map((r) => [r.iso, r]));
  return (iso, where) => map.get(iso) ?? fail(`data/world-regions.mjs ${where}: "${iso}" is no region of the edition`);
}

// Difficulty n for the regions of fame tier n; every region in exactly one tier.
function difficulties(regions) {
  const find = byIso(regions);
  const seen = new Set();
  lists.fameTiers.forEach((tier, n) => tier.forEach((iso) => {
    if (seen.has(iso)) fail(`data/world-regions.mjs fameTiers: "${iso}" is in two tiers`);
    seen.add(iso);
    find(iso, 'fameTiers').difficulty = n;
  }));
  const missing = regions.filter((r) => r.difficulty === undefined).map((r) => r.iso);
  if (missing.length) fail(`data/world-regions.mjs fameTiers: no tier for ${missing.join(' ')}`);
}

// Small regions and the markers of the tiniest: a disc centred on the region's main land, at least
// its own size, never reaching halfway to another marker.
function smallAndMarkers(regions) {
  for (const r of regions) {
    r.small = r.area < SMALL_KM2;
    r.marked = r.area < MARKER_KM2 || (!r.bordered && r.area < ISLAND_MARKER_KM2);
  }
  const marked = regions.filter((r) => r.marked).map((r) => ({ r, ...nations.angularRadius(r.silhouette) }));
  for (const m of marked) {
    const nearest = Math.min(...marked.filter((o) => o !== m).map((o) => (nations.geoDistance(m.centre, o.centre) * 180) / Math.PI));
    const wanted = m.r.bordered ? Math.max(0.25, m.degrees) : Math.min(1.5, Math.max(0.6, m.degrees * 1.2));
    const radius = Math.min(wanted, 0.45 * nearest);
    m.r.marker = { lon: Number(m.centre[0].toFixed(3)), lat: Number(m.centre[1].toFixed(3)), radiusDeg: Number(radius.toFixed(3)) };
  }
  for (const r of regions) r.marker ??= null;
}

function groupMembers(regions) {
  return groups.map((g) => ({
    ...g,
    regions: g.id === 'world' ? regions : regions.filter((r) => r.continents.includes(g.id)),
  }));
}

function globeInput(regions, inactive) {
  return {
    regions: regions.map((r) => ({
      code: r.code, atlas: r.atlas, continent: r.continents[0], groups: ['world', ...r.continents],
      small: r.marked, marker: r.marker,
    })),
    inactive: inactive.map((a) => ({ abbr: a.abbr, atlas: a.atlas, continent: a.continents[0] ?? null, groups: ['world', ...a.continents] })),
  };
}

function mapCoordinatesJson(globe) {
  const short = (g) => (g.length > 2 ? g.slice(0, 2) : g);
  return {
    values: globe.mapCoordinates.map((c) => ({
      abbr: c.abbr, groups: c.groups.map(short), x: String(c.x), y: String(c.y), scale: String(c.scale), index: c.index,
    })),
  };
}

// Typed in: the land of Russia, Kazakhstan and the Caucasus would pull the view of Europe over the
// Arctic; players expect Europe in the middle of the globe.
const groupViewOverrides = { europe: { x: -52, y: 14, scale: 1.8 } };
const groupView = (globe, g) => groupViewOverrides[g.id] ?? globe.groupZoom(g.regions.map((r) => r.code));

const zoomCells = (z, where) => {
  if (!z) fail(`globe: no zoom for ${where}`);
  return [decimal(z.x, 2), decimal(z.y, 2), decimal(z.scale, 3)];
};

function translationTable(regions) {
  const owners = new Map();
  for (const r of regions.filter((x) => x.owner)) {
    const key = r.code.slice(r.code.indexOf('(') + 1, -1);
    owners.set(key, [key, ...languages.map((l) => r.ownerNames[l])]);
  }
  const rows = [...strings, ...nationStrings, ...[...owners.values()].sort((a, b) => a[0].localeCompare(b[0]))];
  const keys = new Set();
  for (const row of rows) {
    if (row.length !== languages.length + 1) fail(`translation ${row[0]}: ${row.length - 1} strings`);
    if (keys.has(row[0])) fail(`translation ${row[0]} is repeated`);
    keys.add(row[0]);
  }
  return rows;
}

function buildText(out, regions, cityRows, members, globe) {
  const text = join(out, 'text');
  const groupNames = Object.fromEntries(languages.map((l) => [l, readTerritoryNames(l)]));
  const nameOf = (g) => languages.map((l) => {
    const name = groupNames[l].get(g.cldr)?.name ?? fail(`CLDR ${groupNames[l].file}: no name for the region ${g.cldr}`);
    return name[0].toUpperCase() + name.slice(1);
  });
  writeTable(join(text, `RegionNames_${NAME}.txt`), [['Code', ...languages], ...regions.map((r) => [r.code, ...languages.map((l) => r.names[l])])]);
  writeTable(join(text, `RegionData_${NAME}.txt`), [
    ['Code', 'Type', 'Small', 'ZoomScale', 'ZoomX', 'ZoomY', 'RedHerring', 'Difficulty', 'Population'],
    ...regions.map((r) => {
      const [x, y, scale] = zoomCells(globe.zoom[r.code], r.code);
      return [r.code, r.type, r.small ? 'T' : 'F', scale, x, y, r.redHerring, r.difficulty, r.population];
    }),
  ]);
  writeTable(join(text, `CityNames_${NAME}.txt`), [['Code', 'Marker', ...languages], ...cityRows]);
  writeTable(join(text, `RegionGroups_${NAME}.txt`), [
    ['Id', 'Regions', 'ZoomX', 'ZoomY', 'ZoomScale', ...languages],
    ...members.map((g) => [g.id, g.regions.map((r) => r.code).join(' '), ...zoomCells(groupView(globe, g), g.id), ...nameOf(g)]),
  ]);
  const find = byIso(regions);
  const zoomRows = [];
  for (const [area, { continent, codes }] of Object.entries(lists.crowdedAreas)) {
    const list = codes.map((iso) => find(iso, `crowdedAreas ${area}`).code);
    const cells = zoomCells(globe.groupZoom(list), area);
    for (const group of [continent, 'world']) zoomRows.push([`${group.slice(0, 2)}${area}`, list.join(' '), ...cells]);
  }
  writeTable(join(text, `ExtraZoomGroups_${NAME}.txt`), [['Id', 'Regions', 'ZoomX', 'ZoomY', 'ZoomScale'], ...zoomRows]);
  writeJson(join(text, `MapCoordinates_${NAME}.json`), mapCoordinatesJson(globe));

  const gameData = [
    ['isPostalAbbreviations', 'F'],
    ['enable_shields', 'F'],
    ['useAutoDefinedLevels', 'F'],
    ['alwaysAutoZoomMultipleChoice', 'T'],
    ['useMapThumbnailAsMCexample', 'F'],
    ['menu3_MapPos', '0 0'],
    ['menu7_MapPos', '0 0'],
    ['menu7_AutoZoom', 'T'],
    ['mapMinMaxScale', '1 6'],
    ['mapClampValues', '-90 90 -180 180'],
    ['silhouetteImages', ['IT', 'GB', 'JP', 'AU', 'BR', 'IN'].map((c) => find(c, 'silhouetteImages').code).join(' ')],
    ['menu_Example_Name', 'FR'],
    ['menu_Example_Capital', 'FR'],
    ['menu_Example_LargestCity', 'BR'],
    ['menu_Example_Abbreviation', 'FR'],
    ['menu_Example_Flags', 'JP BR'],
    ['regionFadeAlpha', '0.1'],
    ['showOceanMapQue', 'T'],
    ['showOceanMapAns', 'F'],
    ['appStore_AppID', '0'],
    ['googlePlay_AppID', 'com.example.geoquiz.world'],
    ['adMob_AdUnitID_Android', 'house-banner-world'],
    ['adMob_AdUnitID_IOS', 'house-banner-world'],
    ['adMob_EndAdUnitID_Android', 'house-end-world'],
    ['adMob_EndAdUnitID_IOS', 'house-end-world'],
    ...languages.map((l, i) => [l, appNames[i]]),
  ];
  writeTable(join(text, `GameData_${NAME}.txt`), [['Key', 'Value'], ...gameData]);
  writeTable(join(text, `Attributions_${NAME}.txt`), [
    ['Key', 'Author', 'Licence'],
    // The flag itself is in the public domain; the drawing is the package's, under its MIT licence.
    // The game names the flag's region itself, in the player's language.
    ...regions.map((r) => [`${r.code}-F`, r.flagDrawn ? pictures.FLAG_DRAWN_HERE : pictures.FLAG_FROM_PACKAGE, 'Public Domain']),
  ]);
  writeTable(join(text, 'GenericStrings.txt'), [['Key', ...languages], ...translationTable(regions)]);
  writeTable(join(text, `AutoPlayData_${NAME}.txt`), autoPlayRows(regions, members));
}

// Store-capture data: the questions the capture scripts ask, by English name. The location keys of
// the second recording follow the group order: l_Q12 and l_Q13 in Africa (position 2), l_Q14 and
// l_Q15 in North America (3), l_Q8 and l_Q9 in Asia (5), l_Q4 and l_Q6 in Oceania (6).
function autoPlayRows(regions, members) {
  const find = byIso(regions);
  const name = (iso) => find(iso, 'autoPlay').names.English;
  const inGroup = (iso, id) => {
    const g = members.find((m) => m.id === id);
    if (!g.regions.includes(find(iso, 'autoPlay'))) fail(`store capture: ${iso} is not in the group ${id}`);
    return name(iso);
  };
  const location = (key, iso, id) => [key, inGroup(iso, id), inGroup(iso, id)];
  const europe = (iso) => inGroup(iso, 'europe');
  return [
    ['Key', 'Value'],
    ['levelLimit', '3'],
    location('l_Q1', 'BR', 'world'), location('l_Q2', 'JP', 'world'), location('l_Q3', 'IT', 'world'),
    location('l_Q4', 'AU', 'oceania'), location('l_Q5', 'EG', 'world'), location('l_Q6', 'NZ', 'oceania'),
    location('l_Q7', 'CA', 'world'), location('l_Q8', 'IN', 'asia'), location('l_Q9', 'TH', 'asia'),
    location('l_Q10', 'AR', 'world'), location('l_Q11', 'ES', 'world'), location('l_Q12', 'KE', 'africa'),
    location('l_Q13', 'MA', 'africa'), location('l_Q14', 'MX', 'northAmerica'), location('l_Q15', 'CU', 'northAmerica'),
    // Map-picture options come from the second group (Europe) in this edition.
    ['mc_mapAnswer', europe('IT'), europe('GR'), europe('ES'), europe('PT')],
    ['mc_flag', name('BR'), name('AR'), name('CO'), name('MX')],
    ['mc_flagAnswer', name('JP'), name('KR'), name('CN'), name('VN')],
    ['mc_capital', name('AU'), name('NZ'), name('CA'), name('ZA')],
    ['mc_mapQuestion', name('IN'), name('PK'), name('BD'), name('NP')],
    // Answer histories in their stored form (newest first, each entry ending with ":") and a best
    // custom result in the stored form of a score (right:wrong:seconds).
    ['m3_FR', '1:1:1:0:1:'], ['m3_DE', '1:1:1:1:1:'], ['m3_ES', '1:0:1:1:'], ['m3_IT', '1:1:0:'],
    ['m3_highscore_1', '18:2:131'],
    ['m3_scrollerNum', '0'],
    ['m3_clickedRegionPos', '1'],
  ];
}

// Pictures ----------------------------------------------------------------------------------------

function orthographic(centre, size) {
  return geoOrthographic().rotate([-centre[0], -centre[1]]).fitExtent([[4, 4], [size - 4, size - 4]], { type: 'Sphere' }).precision(0.2);
}

// A globe facing the group: its regions white, other land faint, the sphere fainter still.
function globeThumbnail(atlas, codesOf, centre, size) {
  const topology = atlas.coarse;
  const path = geoPath(orthographic(centre, size)).digits(1);
  const countries = feature(topology, topology.objects.countries).features;
  const inGroup = countries.filter((f) => codesOf(f));
  const others = countries.filter((f) => !codesOf(f));
  const borders = mesh(topology, topology.objects.countries, (a, b) => a !== b);
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" viewBox="0 0 ${size} ${size}">` +
    `<path d="${path({ type: 'Sphere' })}" fill="#ffffff" fill-opacity="0.22" stroke="#ffffff" stroke-width="2"/>` +
    `<path d="${path({ type: 'FeatureCollection', features: others })}" fill="#ffffff" fill-opacity="0.5"/>` +
    `<path d="${path({ type: 'FeatureCollection', features: inGroup })}" fill="#ffffff"/>` +
    `<path d="${path(borders)}" fill="none" stroke="#9aa5b1" stroke-width="0.8"/></svg>`;
}

// The menu picture of a group: a globe facing it, the group's land green on a blue sea, the rest
// of the world's land pale.
function menuGlobe(atlas, codesOf, centre, size) {
  const topology = atlas.coarse;
  const path = geoPath(orthographic(centre, size)).digits(1);
  const countries = feature(topology, topology.objects.countries).features;
  const inGroup = countries.filter((f) => codesOf(f));
  const others = countries.filter((f) => !codesOf(f));
  const borders = mesh(topology, topology.objects.countries, (a, b) => a !== b);
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" viewBox="0 0 ${size} ${size}">` +
    `<path d="${path({ type: 'Sphere' })}" fill="#c6ddf2" stroke="#8fb3d6" stroke-width="3"/>` +
    `<path d="${path({ type: 'FeatureCollection', features: others })}" fill="#eef0f2"/>` +
    `<path d="${path({ type: 'FeatureCollection', features: inGroup })}" fill="#5fb36b"/>` +
    `<path d="${path(borders)}" fill="none" stroke="#ffffff" stroke-width="0.9"/></svg>`;
}

// Each group's menu picture as a template (templates/MenuImage_<group>/, the map-template format).
function buildMenuImages(out, raster, members, atlas, keysOf, key) {
  for (const g of members) {
    const keys = keysOf(g.regions);
    const folder = join(out, 'templates', `MenuImage_${g.id}`);
    raster.add(menuGlobe(atlas, (f) => keys.has(key(f)), g.centre, MENU_IMAGE_SIZE), join(folder, 'picture.png'), MENU_IMAGE_SIZE, MENU_IMAGE_SIZE);
    writeJson(join(folder, 'map.json'), {
      format: 1,
      name: `MenuImage_${g.id}`,
      pixelsPerUnit: 1,
      size: [MENU_IMAGE_SIZE, MENU_IMAGE_SIZE],
      parents: {},
      root: { name: `MenuImage_${g.id}`, x: 0, y: 0, width: MENU_IMAGE_SIZE, height: MENU_IMAGE_SIZE, image: 'picture.png', raycastTarget: false, children: [] },
    });
  }
}

function buildSprites(out, raster, regions, members, atlas) {
  const sprites = join(out, 'sprites');
  for (const r of regions) {
    const flag = nations.nationFlag(r.iso);
    r.flagDrawn = flag.drawn;
    const label = nations.camelName(r.names.English);
    raster.add(flag.svg, join(sprites, `flags_${r.code}_${label}.png`), FLAG_WIDTH);
    const outline = nations.silhouetteSvg(r.silhouette, OUTLINE_SIZE);
    raster.add(outline.svg, join(sprites, `outlines_${r.code}_${label}.png`), outline.w, outline.h);
  }
  // Atlas features of each region, to colour the thumbnails.
  const key = (f) => (f.id ? f.id : `name:${f.properties.name}`);
  const keysOf = (list) => new Set(list.flatMap((r) => r.atlas.map((e) => (typeof e === 'string' ? e : `name:${e.name}`))));
  for (const g of members) {
    const keys = keysOf(g.regions);
    raster.add(globeThumbnail(atlas, (f) => keys.has(key(f)), g.centre, THUMBNAIL_SIZE), join(sprites, `regionGroups_${g.id}_thumb.png`), THUMBNAIL_SIZE, THUMBNAIL_SIZE);
  }
  buildMenuImages(out, raster, members, atlas, keysOf, key);
  const everything = keysOf(regions);
  const thumbnail = globeThumbnail(atlas, (f) => everything.has(key(f)), groups[0].centre, THUMBNAIL_SIZE);
  raster.add(thumbnail, join(sprites, `Thumbnail_${NAME}_map.png`), THUMBNAIL_SIZE, THUMBNAIL_SIZE);
  raster.add(pictures.nameSymbol, join(sprites, 'Symbol_name_grey.png'), 256, 256);
  for (const [language, svg] of Object.entries(pictures.languageFlags)) {
    raster.add(svg, join(sprites, 'ui', `lang_${language}.png`), 192, 128);
  }
  pictures.addHouseAds(raster, join(sprites, 'ads'), worldHouseAds, languages, houseAdWords);
  // The start menu's find-on-map preview: an arrow (the first child) pointing at Brazil.
  const m9 = join(out, 'templates', `M9_${NAME}`);
  raster.add(thumbnail, join(m9, 'thumbnail.png'), THUMBNAIL_SIZE, THUMBNAIL_SIZE);
  raster.add(pictures.arrow, join(m9, 'arrow.png'), 128, 128);
  // As tall as the start menu card's map frame (300 wide, about 205 high), so the globe stays inside it.
  const units = 190;
  const [px, py] = orthographic(groups[0].centre, THUMBNAIL_SIZE)([-52, -10]);
  const round = (v) => Number(decimal(v, 3));
  writeJson(join(m9, 'map.json'), {
    format: 1,
    name: `M9_${NAME}`,
    pixelsPerUnit: THUMBNAIL_SIZE / units,
    size: [units, units],
    parents: {},
    root: {
      name: `M9_${NAME}`, x: 0, y: 0, width: units, height: units, image: 'thumbnail.png',
      children: [{
        name: 'Arrow', x: round((px / THUMBNAIL_SIZE - 0.5) * units + 12), y: round((0.5 - py / THUMBNAIL_SIZE) * units - 12),
        width: 48, height: 48, image: 'arrow.png',
      }],
    },
  });
}

export async function buildWorld(out) {
  const raster = new Rasterizer(6);
  try {
    const { regions, cityRows, inactive, atlas } = nations.loadNations();
    difficulties(regions);
    smallAndMarkers(regions);
    const members = groupMembers(regions);
    const { buildGlobe } = await import('../lib/globe.mjs');
    const globe = buildGlobe({ name: NAME, ...globeInput(regions, inactive), outDir: out });
    const { numbers, markers, bytes, warnings } = globe.stats;
    console.log(`globe: ${numbers} numbers, ${markers} markers, ${(bytes / 1048576).toFixed(1)} MB`);
    for (const warning of warnings) console.log(`globe: ${warning}`);
    buildSprites(out, raster, regions, members, atlas);
    buildText(out, regions, cityRows, members, globe);
    writeJson(join(out, 'edition.json'), {
      productName: 'Orvendale',
      identifier: 'com.example.geoquiz.world',
      languages,
      settings: {
        licenceHost: 'https://creativecommons.org',
        contentLicences: 'Globe: Natural Earth (public domain), via world-atlas (ISC). Country names and populations: Unicode CLDR (Unicode licence). Cities: GeoNames (CC BY 4.0). Flags: public domain, drawings from flag-icon (MIT). Game and sounds: MIT licence; fonts: SIL OFL 1.1 and DejaVu licence.',
        consentHost: '',
        analyticsEndpoint: '',
        houseAds: Object.keys(worldHouseAds(() => '')).map((n) => `sprites/ads/${n}.png`).join(' '),
      },
    });
    await raster.run();
  } finally {
    raster.dispose();
  }
}
