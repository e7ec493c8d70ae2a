// Reads a built edition folder the way the game's loader reads it and reports every content error
// with file, row and cell: `node check-edition.mjs ../../editions/usa`. Exits 1 when any is found.

import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { join, resolve } from 'node:path';

const folder = resolve(process.argv[2] ?? '');
const errors = [];
const fail = (file, row, cell, message) => errors.push(`${file}: row ${row}, cell ${cell}: ${message}`);
const textFolder = join(folder, 'text');
const files = existsSync(textFolder) ? readdirSync(textFolder) : [];

function asset(word) {
  const file = files.find((f) => f.split('_')[0] === word && f.endsWith('.txt'));
  return file ? { file, rows: readFileSync(join(textFolder, file), 'utf8').split('\n').map((r) => r.split(',')) } : null;
}

function dictionary(a) {
  const result = new Map();
  a.rows.slice(1).forEach((cells, i) => {
    const list = cells.slice();
    list[list.length - 1] = list[list.length - 1].trimEnd();
    const key = list.shift().trim();
    if (result.has(key)) fail(a.file, i + 1, 0, `repeated key "${key}"`);
    result.set(key, list);
  });
  return result;
}

const required = (word) => {
  const a = asset(word);
  if (!a) errors.push(`text/: no "${word}" asset`);
  return a;
};

const names = required('RegionNames');
const languageNames = ['English', 'French', 'German', 'Spanish', 'Portuguese', 'Italian'];
const languages = names ? names.rows[0].slice(1).map((c) => c.trimEnd()) : [];
languages.forEach((l, i) => { if (!languageNames.includes(l)) fail(names.file, 0, i + 1, `unknown language "${l}"`); });
const regions = names ? [...dictionary(names).keys()] : [];
const regionSet = new Set(regions);
if (names) {
  dictionary(names).forEach((v, code) => {
    const row = regions.indexOf(code) + 1;
    if (v.length !== languages.length) fail(names.file, row, 1, `${v.length} names for ${languages.length} languages`);
    v.forEach((n, i) => { if (!n.trim()) fail(names.file, row, i + 1, 'empty name'); });
  });
}

const data = required('RegionData');
if (data) {
  const seen = new Set();
  const difficulties = [];
  data.rows.slice(1).forEach((c, i) => {
    const row = i + 1;
    if (c.length < 8) return fail(data.file, row, c.length, `${c.length} cells, 8 needed`);
    if (!regionSet.has(c[0])) fail(data.file, row, 0, `no region "${c[0]}"`);
    seen.add(c[0]);
    if (c[1] !== 'S') fail(data.file, row, 1, `type "${c[1]}" is not a state`);
    [3, 4, 5].forEach((k) => { if (!/^-?\d+(\.\d+)?$/.test(c[k].trim())) fail(data.file, row, k, `"${c[k]}" is not a decimal`); });
    if (!/^-?\d+$/.test(c[7].trim())) fail(data.file, row, 7, `"${c[7]}" is not an integer`);
    else if (Number(c[7]) >= 0) difficulties.push(Number(c[7]));
    if (c.length > 8 && !/^\d+$/.test(c[8].trim())) fail(data.file, row, 8, `"${c[8]}" is not an integer`);
  });
  regions.filter((r) => !seen.has(r)).forEach((r) => errors.push(`${data.file}: no row for region "${r}"`));
  const max = Math.max(...difficulties);
  for (let d = 0; d <= max; d++) if (!difficulties.includes(d)) errors.push(`${data.file}: no region of difficulty ${d} (a gap)`);
}

const cities = required('CityNames');
if (cities) {
  const kinds = new Map(regions.map((r) => [r, { capital: 0, largest: 0, capitalTrap: 0, largestTrap: 0 }]));
  cities.rows.slice(1).forEach((c, i) => {
    const row = i + 1;
    const k = kinds.get(c[0]);
    if (!k) return fail(cities.file, row, 0, `no region "${c[0]}"`);
    if (c.length - 2 !== languages.length) fail(cities.file, row, 2, `${c.length - 2} names for ${languages.length} languages`);
    const add = (kind) => { if (k[kind]++) fail(cities.file, row, 1, `second ${kind} entry`); };
    switch (c[1]) {
      case 'C': add('capital'); k.largestTrap = 1; break;
      case 'L': add('largest'); k.capitalTrap = 1; break;
      case 'B': add('capital'); add('largest'); break;
      case 'N': k.capitalTrap = 1; k.largestTrap = 1; break;
      case 'C*': add('capital'); break;
      case 'L*': add('largest'); break;
      default: break;
    }
  });
  kinds.forEach((k, code) => {
    for (const [kind, n] of Object.entries(k)) if (!n) errors.push(`${cities.file}: region "${code}" has no ${kind} entry`);
  });
}

const groups = required('RegionGroups');
if (groups) {
  groups.rows.slice(1).forEach((c, i) => {
    if (c.length < 5 + 6) return fail(groups.file, i + 1, c.length, 'too few cells');
    c[1].split(' ').forEach((code) => { if (!regionSet.has(code)) fail(groups.file, i + 1, 1, `no region "${code}"`); });
    if (c.slice(-6).some((n) => !n.trim())) fail(groups.file, i + 1, c.length - 6, 'empty group name');
  });
}

const gameData = required('GameData');
if (gameData) {
  const d = dictionary(gameData);
  const keys = ['isPostalAbbreviations', 'useMapThumbnailAsMCexample', 'menu3_MapPos', 'menu7_MapPos', 'mapMinMaxScale',
    'mapClampValues', 'silhouetteImages', 'menu_Example_Name', 'menu_Example_Capital', 'menu_Example_LargestCity',
    'menu_Example_Abbreviation', 'menu_Example_Flags', 'showOceanMapQue', 'showOceanMapAns', 'appStore_AppID',
    'googlePlay_AppID', 'adMob_AdUnitID_Android', 'adMob_AdUnitID_IOS', 'adMob_EndAdUnitID_Android', 'adMob_EndAdUnitID_IOS', ...languages];
  if (d.get('enable_shields')?.[0] !== 'F') keys.push('menu_Example_Shields');
  keys.filter((k) => !d.has(k)).forEach((k) => errors.push(`${gameData.file}: no key "${k}"`));
  const codesOf = (k) => (d.get(k)?.[0] ?? '').split(' ').filter(Boolean);
  for (const k of ['silhouetteImages', 'menu_Example_Name', 'menu_Example_Capital', 'menu_Example_LargestCity', 'menu_Example_Flags']) {
    codesOf(k).forEach((code) => { if (!regionSet.has(code)) errors.push(`${gameData.file}: key "${k}" names no region "${code}"`); });
  }
}

const attributions = asset('Attributions');
if (attributions) {
  dictionary(attributions).forEach((v, key) => {
    if (!/-[FS]$/.test(key) || !regionSet.has(key.slice(0, -2))) errors.push(`${attributions.file}: key "${key}" names no region's flag or shield`);
    if (v.length < 2) errors.push(`${attributions.file}: key "${key}" has no licence`);
  });
}

const translationKeys = ['ofTheStates', 'selectStates', 'allStates', 'state', 'states', 'stateName', 'stateBird', 'stateFlower',
  'stateBirds', 'stateFlowers', 'capital', 'largestCity', 'flag', 'map', 'capitalCities', 'largestCities', 'flags', 'maps',
  'name', 'shield', 'shields', 'abbreviation', 'abbreviations', 'photoBy', 'question', 'questions', 'levelUp', 'newHighScore',
  'perfectScore', 'selectContinent', 'includes', 'alsoIncludes', 'level', 'lastFive', 'continue', 'select', 'start',
  'submit', 'restart', 'nextLevel', 'confirm'];
const tablePath = join(textFolder, 'GenericStrings.txt');
if (!existsSync(tablePath)) errors.push('text/GenericStrings.txt is missing');
else {
  const table = { file: 'GenericStrings.txt', rows: readFileSync(tablePath, 'utf8').split('\n').map((r) => r.split(',')) };
  const t = dictionary(table);
  t.forEach((v, key) => {
    if (v.length !== languages.length) errors.push(`${table.file}: key "${key}" has ${v.length} strings for ${languages.length} languages`);
    if (v.some((s) => !s.trim())) errors.push(`${table.file}: key "${key}" has an empty string`);
  });
  translationKeys.filter((k) => !t.has(k)).forEach((k) => errors.push(`${table.file}: no key "${k}"`));
}

// Sprites: a flag and a silhouette for every region, the map thumbnail and the group thumbnails.
const sprites = readdirSync(join(folder, 'sprites')).filter((f) => f.endsWith('.png')).map((f) => f.slice(0, -4).split('_'));
for (const category of ['flags', 'outlines']) {
  const keys = new Set(sprites.filter((p) => p.length >= 3 && p[0] === category).map((p) => p[1]));
  regions.filter((r) => !keys.has(r)).forEach((r) => errors.push(`sprites/: no ${category} picture for "${r}"`));
}
if (!sprites.some((p) => p[0] === 'Thumbnail')) errors.push('sprites/: no map thumbnail');
if (groups) {
  groups.rows.slice(1).forEach((c) => {
    if (!sprites.some((p) => p[0] === 'regionGroups' && p[1] === c[0])) errors.push(`sprites/: no thumbnail for group "${c[0]}"`);
  });
}
for (const language of languages) {
  if (!existsSync(join(folder, 'sprites', 'ui', `lang_${language}.png`))) errors.push(`sprites/ui/: no flag for ${language}`);
}

// The flat-map template: every region has an object, every picture exists, the named parents exist.
const templates = join(folder, 'templates');
const mapName = readdirSync(templates).find((f) => f.split('_')[0] === 'Map');
if (!mapName) errors.push('templates/: no flat-map template');
else {
  const mapFile = join(templates, mapName, 'map.json');
  const map = JSON.parse(readFileSync(mapFile, 'utf8'));
  const names = new Set();
  const inRegions = new Set();
  const walk = (n, underRegions) => {
    names.add(n.name);
    if (n.image && !existsSync(join(templates, mapName, n.image))) errors.push(`${mapName}/map.json: "${n.name}" shows missing picture "${n.image}"`);
    if (underRegions) inRegions.add(n.name.split('_')[1]);
    (n.children ?? []).forEach((c) => walk(c, n.name === 'Regions'));
  };
  walk(map.root, false);
  regions.filter((r) => !inRegions.has(r)).forEach((r) => errors.push(`${mapName}/map.json: no region object for "${r}"`));
  for (const n of ['Regions', 'Bounds', map.parents.borderLines, map.parents.backgroundGrey]) {
    if (!names.has(n)) errors.push(`${mapName}/map.json: no object "${n}"`);
  }
}

let bytes = 0;
const walkSize = (p) => {
  for (const f of readdirSync(p)) {
    const q = join(p, f);
    if (statSync(q).isDirectory()) walkSize(q);
    else bytes += statSync(q).size;
  }
};
walkSize(folder);
if (bytes > 40 * 1024 * 1024) errors.push(`the edition holds ${(bytes / 1048576).toFixed(1)} MB, over 40 MB`);

if (errors.length) {
  console.log(errors.join('\n'));
  console.log(`${errors.length} content errors`);
  process.exit(1);
}
console.log(`${folder}: ${regions.length} regions, ${groups.rows.length - 1} groups, languages ${languages.join(' ')}, ${(bytes / 1048576).toFixed(1)} MB: no content errors`);
