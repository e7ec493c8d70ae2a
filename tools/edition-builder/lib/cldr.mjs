// Reads the Unicode CLDR data that Debian's unicode-cldr-core installs: country names per
// language, the territories' populations and the United Nations' regions (which territory lies in
// which continent, and the list of United Nations members).

import { existsSync, readFileSync } from 'node:fs';

export const cldrFolder = '/usr/share/unicode/cldr/common';

export const cldrLocale = {
  English: 'en', French: 'fr', German: 'de', Spanish: 'es', Portuguese: 'pt', Italian: 'it',
};

function read(path) {
  const file = `${cldrFolder}/${path}`;
  if (!existsSync(file)) throw new Error(`${file} is missing: install the Debian package unicode-cldr-core`);
  return readFileSync(file, 'utf8');
}

const entities = { amp: '&', apos: "'", quot: '"', lt: '<', gt: '>' };
function unescape(text) {
  return text.replace(/&(amp|apos|quot|lt|gt);/g, (_, e) => entities[e]).replace(/\u200b/g, '').trim();
}

// Territory names of one language: code -> { name, short, variant } (the last two when CLDR has them).
export function readTerritoryNames(language) {
  const locale = cldrLocale[language];
  const xml = read(`main/${locale}.xml`);
  const names = new Map();
  for (const m of xml.matchAll(/<territory type="([A-Z0-9]+)"(?: alt="([a-z-]+)")?>([^<]+)<\/territory>/g)) {
    const [, code, alt, text] = m;
    if (!names.has(code)) names.set(code, {});
    names.get(code)[alt ?? 'name'] = unescape(text);
  }
  names.file = `main/${locale}.xml`;
  return names;
}

// Population of each territory (code -> people), from the territory information of supplementalData.xml.
export function readPopulations() {
  const xml = read('supplemental/supplementalData.xml');
  const populations = new Map();
  for (const m of xml.matchAll(/<territory type="([A-Z]{2})"[^>]*\bpopulation="(\d+)"/g)) {
    populations.set(m[1], Number(m[2]));
  }
  return populations;
}

// The territory containment: group code -> member codes (territories and smaller groups). A group
// listed twice (once with deprecated codes) keeps both lists.
export function readContainment() {
  const xml = read('supplemental/supplementalData.xml');
  const groups = new Map();
  for (const m of xml.matchAll(/<group type="([A-Z0-9]+)" contains="([^"]+)"/g)) {
    groups.set(m[1], [...(groups.get(m[1]) ?? []), ...m[2].split(' ')]);
  }
  return groups;
}

// Every territory inside a group, through its subgroups.
export function territoriesIn(containment, group) {
  const out = new Set();
  const walk = (g) => {
    for (const member of containment.get(g) ?? []) {
      if (containment.has(member)) walk(member);
      else out.add(member);
    }
  };
  walk(group);
  return out;
}

// Names of the subdivisions of one language (subdivisions/<locale>.xml): the key is CLDR's
// subdivision code, the country code and the ISO 3166-2 suffix in lower case ("deby").
export function readSubdivisionNames(language) {
  const locale = cldrLocale[language];
  const xml = read(`subdivisions/${locale}.xml`);
  const names = new Map();
  for (const m of xml.matchAll(/<subdivision type="([a-z0-9]+)"[^>]*>([^<]+)<\/subdivision>/g)) {
    if (!names.has(m[1])) names.set(m[1], unescape(m[2]));
  }
  names.file = `subdivisions/${locale}.xml`;
  return names;
}
