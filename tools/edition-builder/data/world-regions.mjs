// Which areas of the world are regions of the nations editions, where they sit and how well a
// beginner knows them. Decided by hand; the README gives the rules behind each list.

// Members of the United Nations come from CLDR's "UN" group. These two observer states join them as
// countries; Kosovo and Taiwan are countries outside the United Nations.
export const observerStates = ['VA', 'PS'];
export const nonMemberStates = ['XK', 'TW'];

// Dependent territories that the atlas draws apart, overseas, with at least 100,000 inhabitants or
// more than 10,000 km², and the country they belong to. Their region codes carry that country's
// code, which is also the key of the translation that names it: "GL(DK)".
export const dependencies = {
  GL: 'DK', FK: 'GB', PR: 'US', GU: 'US', VI: 'US', HK: 'CN', MO: 'CN',
  NC: 'FR', PF: 'FR', CW: 'NL', AW: 'NL',
};

// Atlas features that the ISO numeric code does not find: features without an id, drawn as part of
// the country that holds them (Somaliland, Northern Cyprus, the Siachen glacier under Indian
// control), Kosovo by name, and Åland, part of Finland.
export const atlasExtras = {
  XK: [{ name: 'Kosovo' }],
  SO: [{ name: 'Somaliland' }],
  CY: [{ name: 'N. Cyprus' }],
  IN: [{ name: 'Siachen Glacier' }],
  FI: ['248'],
};

// Silhouettes are drawn from the finer 1:10m atlas, which draws these enclaves apart: they are
// drawn as part of the country around them.
export const silhouetteExtras = {
  KZ: [{ name: 'Baikonur' }],
  CU: [{ name: 'USNB Guantanamo Bay' }],
  CY: [{ name: 'Dhekelia' }, { name: 'Akrotiri' }, { name: 'Cyprus U.N. Buffer Zone' }],
};

// Atlas features that stay on the globe as land of no region. The abbreviation is the ISO code of
// the area, or a made-up one for a feature without a code.
export const inactiveAreas = [
  ['AQ', '010'], ['EH', '732'], ['TF', '260'], ['GS', '239'], ['HM', '334'], ['IO', '086'],
  ['SH', '654'], ['PN', '612'], ['AI', '660'], ['KY', '136'], ['BM', '060'], ['VG', '092'],
  ['TC', '796'], ['MS', '500'], ['JE', '832'], ['GG', '831'], ['IM', '833'], ['NU', '570'],
  ['CK', '184'], ['PM', '666'], ['WF', '876'], ['MF', '663'], ['BL', '652'], ['FO', '234'],
  ['MP', '580'], ['AS', '016'], ['NF', '574'], ['SX', '534'], ['CX', { name: 'Indian Ocean Ter.' }],
];

// Continents. The United Nations' regions (CLDR containment) give each region its continent:
// Europe 150, Asia 142, Africa 002, Oceania 009, South America 005, and North America as
// Northern America 021, Central America 013 and the Caribbean 029. Countries that players also
// look for on a second continent are listed here with their main continent first.
export const continentGroups = {
  europe: ['150'], asia: ['142'], africa: ['002'], oceania: ['009'], southAmerica: ['005'],
  northAmerica: ['021', '013', '029'],
};
export const transcontinental = {
  RU: ['europe', 'asia'], TR: ['asia', 'europe'], KZ: ['asia', 'europe'], GE: ['asia', 'europe'],
  AM: ['asia', 'europe'], AZ: ['asia', 'europe'], CY: ['europe', 'asia'], EG: ['africa', 'asia'],
};

// How well a beginner knows each region, most familiar first, in tiers of ten: tier n is the
// difficulty n of the region data, so level 1 of the whole world asks the first tier.
export const fameTiers = [
  ['US', 'CA', 'MX', 'BR', 'RU', 'CN', 'IN', 'AU', 'FR', 'GB'],
  ['DE', 'IT', 'ES', 'JP', 'EG', 'AR', 'ZA', 'TR', 'KR', 'SA'],
  ['PT', 'IE', 'SE', 'NO', 'NL', 'CH', 'PL', 'UA', 'IL', 'GL'],
  ['CL', 'PE', 'CO', 'VE', 'CU', 'NZ', 'TH', 'ID', 'PH', 'VN'],
  ['FI', 'DK', 'BE', 'AT', 'IS', 'MN', 'KZ', 'IR', 'IQ', 'PK'],
  ['AF', 'KP', 'MA', 'NG', 'KE', 'ET', 'CD', 'MG', 'JM', 'PR'],
  ['BO', 'EC', 'UY', 'PY', 'PA', 'CR', 'HT', 'DO', 'BS', 'HK'],
  ['TW', 'SG', 'MY', 'NP', 'BD', 'LK', 'SY', 'JO', 'LB', 'AE'],
  ['QA', 'KW', 'YE', 'OM', 'LY', 'TN', 'SD', 'SO', 'TZ', 'GH'],
  ['CI', 'SN', 'CM', 'AO', 'ZW', 'ZM', 'MZ', 'NA', 'BW', 'UG'],
  ['CZ', 'HU', 'GR', 'RO', 'BG', 'RS', 'HR', 'SK', 'DZ', 'RW'],
  ['BA', 'SI', 'AL', 'MK', 'ME', 'XK', 'MD', 'BY', 'LT', 'LV'],
  ['EE', 'GE', 'AM', 'AZ', 'UZ', 'TM', 'KG', 'TJ', 'MM', 'KH'],
  ['LA', 'BT', 'MV', 'MC', 'VA', 'SM', 'LI', 'AD', 'LU', 'MT'],
  ['CY', 'PS', 'GT', 'HN', 'SV', 'NI', 'BZ', 'TT', 'BB', 'GY'],
  ['SR', 'FK', 'PG', 'FJ', 'NC', 'PF', 'WS', 'TO', 'GU', 'SS'],
  ['ER', 'DJ', 'ML', 'NE', 'TD', 'MR', 'BF', 'BJ', 'TG', 'LR'],
  ['SL', 'GN', 'GW', 'GM', 'CV', 'GQ', 'GA', 'CG', 'CF', 'BI'],
  ['MW', 'LS', 'SZ', 'MU', 'SC', 'KM', 'ST', 'BH', 'BN', 'TL'],
  ['MO', 'CW', 'AW', 'VI', 'AG', 'KN', 'LC', 'VC', 'GD', 'DM'],
  ['VU', 'SB', 'KI', 'FM', 'MH', 'PW', 'NR', 'TV'],
];

// Crowded areas that get a zoom group of their own, in the group of their continent and in the
// group of the whole world (ids: the group's first two letters, then the area).
export const crowdedAreas = {
  Caribbean: { continent: 'northAmerica', codes: ['CU', 'JM', 'HT', 'DO', 'PR', 'BS', 'VI', 'AG', 'KN', 'DM', 'LC', 'VC', 'BB', 'GD', 'TT', 'AW', 'CW'] },
  LesserAntilles: { continent: 'northAmerica', codes: ['VI', 'AG', 'KN', 'DM', 'LC', 'VC', 'BB', 'GD', 'TT'] },
  CentralAmerica: { continent: 'northAmerica', codes: ['GT', 'BZ', 'HN', 'SV', 'NI', 'CR', 'PA'] },
  Balkans: { continent: 'europe', codes: ['SI', 'HR', 'BA', 'RS', 'ME', 'XK', 'AL', 'MK', 'BG', 'GR'] },
  Benelux: { continent: 'europe', codes: ['BE', 'NL', 'LU'] },
  Alps: { continent: 'europe', codes: ['CH', 'LI', 'AT', 'SI'] },
  Italy: { continent: 'europe', codes: ['IT', 'SM', 'VA', 'MT', 'MC'] },
  Baltic: { continent: 'europe', codes: ['EE', 'LV', 'LT'] },
  Caucasus: { continent: 'asia', codes: ['GE', 'AM', 'AZ'] },
  Levant: { continent: 'asia', codes: ['CY', 'LB', 'IL', 'PS', 'JO', 'SY'] },
  Gulf: { continent: 'asia', codes: ['KW', 'BH', 'QA', 'AE'] },
  Singapore: { continent: 'asia', codes: ['SG', 'MY', 'BN'] },
  WestAfrica: { continent: 'africa', codes: ['SN', 'GM', 'GW', 'GN', 'SL', 'LR', 'CV'] },
  GulfOfGuinea: { continent: 'africa', codes: ['CI', 'GH', 'TG', 'BJ', 'NG', 'CM', 'GQ', 'ST', 'GA'] },
  GreatLakes: { continent: 'africa', codes: ['RW', 'BI', 'UG'] },
  SouthernAfrica: { continent: 'africa', codes: ['LS', 'SZ', 'ZA'] },
  IndianOcean: { continent: 'africa', codes: ['KM', 'MU', 'SC'] },
  Melanesia: { continent: 'oceania', codes: ['PG', 'SB', 'VU', 'NC', 'FJ'] },
  Micronesia: { continent: 'oceania', codes: ['PW', 'FM', 'MH', 'NR', 'KI', 'GU'] },
  Polynesia: { continent: 'oceania', codes: ['TV', 'WS', 'TO', 'PF'] },
};

// The Europe edition takes the regions of the Europe group but Kazakhstan, whose European part is a
// sliver west of the Ural river and whose land would stretch the map far into Asia.
export const europeLeavesOut = ['KZ'];
