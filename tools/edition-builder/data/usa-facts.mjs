// Facts typed in by hand for the United States edition. Every entry here either fills a gap in the
// packaged sources or corrects them; the README lists why.

// Resident population of the 2020 census.
export const population2020 = {
  AL: 5024279, AK: 733391, AZ: 7151502, AR: 3011524, CA: 39538223, CO: 5773714, CT: 3605944,
  DE: 989948, DC: 689545, FL: 21538187, GA: 10711908, HI: 1455271, ID: 1839106, IL: 12812508,
  IN: 6785528, IA: 3190369, KS: 2937880, KY: 4505836, LA: 4657757, ME: 1362359, MD: 6177224,
  MA: 7029917, MI: 10077331, MN: 5706494, MS: 2961279, MO: 6154913, MT: 1084225, NE: 1961504,
  NV: 3104614, NH: 1377529, NJ: 9288994, NM: 2117522, NY: 20201249, NC: 10439388, ND: 779094,
  OH: 11799448, OK: 3959353, OR: 4237256, PA: 13002700, RI: 1097379, SC: 5118425, SD: 886667,
  TN: 6910840, TX: 29145505, UT: 3271616, VT: 643077, VA: 8631393, WA: 7705281, WV: 1793716,
  WI: 5893718, WY: 576851,
};

// State names where the packaged translations are missing, contain a comma, use a long form or an
// archaic spelling that players would not expect. Languages not listed fall back to the package,
// then to English.
export const stateNameOverrides = {
  German: {
    DC: 'District of Columbia', // the package gives the city's name, with a comma
  },
  Spanish: {
    HI: 'Hawái', LA: 'Luisiana', MS: 'Misisipi', MO: 'Misuri', MI: 'Míchigan',
    NH: 'Nuevo Hampshire',
  },
  Portuguese: {
    CT: 'Connecticut', DE: 'Delaware', IA: 'Iowa', IL: 'Illinois', KS: 'Kansas', MI: 'Michigan',
    MN: 'Minnesota', MO: 'Missouri', MS: 'Mississippi', NE: 'Nebraska', OK: 'Oklahoma',
    OR: 'Oregon', RI: 'Rhode Island', TN: 'Tennessee', UT: 'Utah', VT: 'Vermont',
    DC: 'Distrito de Colúmbia',
  },
  Italian: {
    NY: 'New York', // the package gives "Stato di New York"
    DC: 'Distretto di Columbia',
  },
};

// Largest cities where the packaged populations are older than the 2020 census, or where the
// package splits a city in two.
export const largestCityOverrides = {
  AL: 'Huntsville',  // passed Birmingham in 2020
  KY: 'Louisville',  // the package counts Louisville and Jefferson County apart
  SC: 'Charleston',  // passed Columbia in 2020
  TN: 'Nashville',   // passed Memphis in 2020
};

// Names written differently from the package's form.
export const cityNameOverrides = {
  'Washington, D.C.': 'Washington',
  'New York City': 'New York',
};

// A third city of a region whose capital is also its largest city: the wrong answer offered in
// both kinds of city question. Where the package's next city is a neighbourhood, one is given here.
export const neitherCityOverrides = {
  DC: { English: 'Georgetown' },
  HI: { English: 'Hilo' },       // the package's next place is a census-designated suburb
};

// Translated city names where the package has none or a form players would not expect.
export const cityTranslationOverrides = {
  'New Orleans': { French: 'La Nouvelle-Orléans', Spanish: 'Nueva Orleans', Portuguese: 'Nova Orleães' },
  'New York': { Spanish: 'Nueva York', Portuguese: 'Nova Iorque' },
};

// States drawn so small on the map that find-on-map needs a touch area and a dot.
export const smallStates = ['DC', 'DE', 'RI', 'CT', 'NJ', 'HI'];
export const highlightedStates = ['DC', 'DE', 'RI'];
