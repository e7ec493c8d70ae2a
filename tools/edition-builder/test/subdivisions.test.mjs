// The subdivision editions' sources on the cases that broke or could break them: the admin-1
// layer's rings wound the other way round from d3's, Spain's provinces dissolved into communities,
// a feature that belongs to no region; CLDR's names with the words round them and its "²"; the
// city rows of a capital that is the largest city, of two capitals, and of a place the package
// lacks.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { geoArea } from 'd3-geo';
import { loadSubdivisions } from '../lib/admin1.mjs';
import { cityRows, regionNames } from '../lib/subdivision-edition.mjs';
import { spain } from '../editions/spain.mjs';
import { switzerland } from '../editions/switzerland.mjs';
import { germany } from '../editions/germany.mjs';

const spainCodes = Object.keys(spain.regions);
const regionsOf = (edition, codes) => codes.map((code) => ({ code, ...edition.regions[code] }));

describe('admin-1 shapes', () => {
  const geo = loadSubdivisions('ES', spain.regionOf, spainCodes);

  test('every region is a small part of the sphere, not the sphere but itself', () => {
    for (const code of spainCodes) {
      const share = geoArea(geo.shapes.get(code)) / (4 * Math.PI);
      assert.ok(share > 0 && share < 0.001, `${code}: ${share}`);
    }
  });

  test("Spain's 52 provinces make 19 regions, each one shape", () => {
    assert.equal(geo.parts.features.length, 52);
    assert.equal(geo.shapes.size, 19);
    // Andalusia is eight provinces: merged into one piece of land (and islets), the borders
    // between its provinces gone.
    const pieces = geo.shapes.get('AN').coordinates.filter((p) => geoArea({ type: 'Polygon', coordinates: p }) > 1e-5);
    assert.equal(pieces.length, 1);
    const withExtremadura = geo.meshOf((a, b, alone) => !alone && [a, b].sort().join() === 'AN,EX');
    assert.ok(withExtremadura.coordinates.length > 0);
  });

  test('a feature that belongs to no region of the edition stops the build', () => {
    assert.throws(() => loadSubdivisions('ES', spain.regionOf, spainCodes.filter((c) => c !== 'MC')),
      /ES-MU \(Murcia\) belongs to no region of the edition/);
    assert.throws(() => loadSubdivisions('CH', switzerland.regionOf, [...Object.keys(switzerland.regions), 'XX']),
      /no feature of CH for the region XX/);
  });
});

describe('names', () => {
  test("CLDR's names without the words round them, with a capital first letter", () => {
    const swiss = regionsOf(switzerland, ['GE', 'GR', 'VS']);
    regionNames(switzerland, swiss);
    const geneva = swiss.find((r) => r.code === 'GE').names;
    assert.deepEqual([geneva.English, geneva.French, geneva.Spanish, geneva.Portuguese, geneva.Italian], ['Geneva', 'Genève', 'Ginebra', 'Genebra', 'Ginevra']);
    assert.equal(swiss.find((r) => r.code === 'GR').names.Italian, 'Grigioni');
    assert.equal(swiss.find((r) => r.code === 'VS').names.Spanish, 'Valais');
    const communities = regionsOf(spain, ['RI', 'MD', 'CN']);
    regionNames(spain, communities);
    const [canaries, madrid, rioja] = communities;   // sorted by English name
    assert.equal(rioja.names.French, 'La Rioja');
    assert.equal(madrid.names.French, 'Communauté de Madrid');
    assert.equal(canaries.names.German, 'Kanarische Inseln');
  });
});

describe('city rows', () => {
  const rowsFor = (edition, codes) => {
    const regions = regionsOf(edition, codes);
    regionNames(edition, regions);
    return cityRows(edition, regions).map((r) => r.slice(0, 4));
  };

  test('one city for both questions, then the trap; two capitals in one cell', () => {
    assert.deepEqual(rowsFor(germany, ['BE', 'ST']), [
      ['BE', 'B', 'Berlin', 'Berlin'], ['BE', 'N', 'Potsdam', 'Potsdam'],
      ['ST', 'C', 'Magdeburg', 'Magdebourg'], ['ST', 'L', 'Halle', 'Halle'],
    ]);
    assert.deepEqual(rowsFor(spain, ['CN']), [
      ['CN', 'C*', 'Santa Cruz de Tenerife / Las Palmas de Gran Canaria', 'Santa Cruz de Ténérife / Las Palmas de Gran Canaria'],
      ['CN', 'L*', 'Las Palmas de Gran Canaria', 'Las Palmas de Gran Canaria'],
      ['CN', 'N', 'San Cristóbal de La Laguna', 'San Cristóbal de La Laguna'],
    ]);
  });

  test('a place the package lacks stops the build and names the region', () => {
    const edition = { ...switzerland, facts: { ...switzerland.facts, cities: { GL: { capital: 'Glarus', largest: 'Glarus Nord' } } } };
    assert.throws(() => rowsFor(edition, ['GL']), /no place "Glarus Nord" in CH \(largest city of GL\)/);
  });
});
