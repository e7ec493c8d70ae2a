// Reads the name sources that Debian installs: the ISO 3166-2 subdivision list of iso-codes and the
// GNU message catalogs of libgeonames-common, which translate GeoNames identifiers ("US.CA" for a
// state, a number for a city) into each language.

import { readFileSync } from 'node:fs';

export const isoCodesPath = '/usr/share/iso-codes/json/iso_3166-2.json';

export const geonamesLocale = {
  French: 'fr', German: 'de', Spanish: 'es', Portuguese: 'pt', Italian: 'it',
};

export function readSubdivisions(countryCode) {
  const all = JSON.parse(readFileSync(isoCodesPath, 'utf8'))['3166-2'];
  return all.filter((s) => s.code.startsWith(`${countryCode}-`));
}

// The .mo format: a header with the entry count and two tables of (length, offset) pairs.
export function readMessageCatalog(path) {
  const bytes = readFileSync(path);
  const magic = bytes.readUInt32LE(0);
  if (magic !== 0x950412de) throw new Error(`${path}: not a little-endian message catalog`);
  const count = bytes.readUInt32LE(8);
  const originals = bytes.readUInt32LE(12);
  const translations = bytes.readUInt32LE(16);
  const entries = new Map();
  for (let i = 0; i < count; i++) {
    const keyLength = bytes.readUInt32LE(originals + 8 * i);
    const keyOffset = bytes.readUInt32LE(originals + 8 * i + 4);
    const valueLength = bytes.readUInt32LE(translations + 8 * i);
    const valueOffset = bytes.readUInt32LE(translations + 8 * i + 4);
    entries.set(bytes.toString('utf8', keyOffset, keyOffset + keyLength),
      bytes.toString('utf8', valueOffset, valueOffset + valueLength));
  }
  return entries;
}

export function readGeonamesCatalogs() {
  const catalogs = {};
  for (const [language, locale] of Object.entries(geonamesLocale)) {
    catalogs[language] = readMessageCatalog(`/usr/share/locale/${locale}/LC_MESSAGES/geonames.mo`);
  }
  return catalogs;
}
