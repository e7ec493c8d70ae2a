// Facts of the nations editions typed in by hand. Every entry either fills a gap in the packaged
// sources or corrects them; the README says why.

// Country names where CLDR writes "&", "St.", a parenthesis, a long official form or a name that
// players would not look for. Languages not listed keep CLDR's name; CLDR's short form is taken for
// the codes of `useShortName`.
export const useShortName = ['PS', 'HK', 'MO'];
export const nameOverrides = {
  English: {
    AG: 'Antigua and Barbuda', BA: 'Bosnia and Herzegovina', KN: 'Saint Kitts and Nevis',
    LC: 'Saint Lucia', ST: 'São Tomé and Príncipe', TT: 'Trinidad and Tobago',
    VC: 'Saint Vincent and the Grenadines', MM: 'Myanmar',
    CD: 'Democratic Republic of the Congo', CG: 'Republic of the Congo',
  },
  French: {
    VA: 'Vatican', MM: 'Myanmar', CD: 'République démocratique du Congo', CG: 'République du Congo',
  },
  German: {
    BN: 'Brunei', CD: 'Demokratische Republik Kongo', CG: 'Republik Kongo',
  },
  Spanish: {
    MM: 'Myanmar', CD: 'República Democrática del Congo', CG: 'República del Congo',
  },
  Portuguese: {
    MM: 'Mianmar', CD: 'República Democrática do Congo', CG: 'República do Congo',
  },
  Italian: {
    MM: 'Myanmar', CD: 'Repubblica Democratica del Congo', CG: 'Repubblica del Congo', SZ: 'Eswatini',
  },
};

// Capitals that the package lacks or names otherwise: the capital a country's constitution or law
// names (Amsterdam, Sucre, Porto-Novo and Yamoussoukro are the package's too). Palestine names a
// capital outside its control; its seat of government is given. A name is a city of the package
// (of that country), looked up by its package name.
export const capitalOverrides = {
  IL: 'Jerusalem',                    // the package marks no capital
  PS: 'Ramallah',                     // the package marks none; seat of the government
  LK: 'Sri Jayewardenepura Kotte',    // the constitution's capital; Colombo is the largest city
};

// South Africa's three capitals (executive, legislative, judicial), in one cell.
export const southAfricaCapitals = ['Pretoria', 'Cape Town', 'Bloemfontein'];

// Largest cities (city proper) where the package's figures are wrong or out of date.
export const largestCityOverrides = {
  EC: 'Quito',              // passed Guayaquil in the 2022 census
  GN: 'Conakry',            // the package lists Camayenne, a quarter of Conakry, apart
  KW: 'Kuwait City',        // the package's Al Ahmadi figure counts a governorate
  MY: 'Kuala Lumpur',       // the package's Kota Bharu figure counts a whole district
  MT: 'San Pawl il-Baħar',  // St. Paul's Bay, the largest locality in the 2021 census
  NR: 'Denigomodu',         // the most populous district
  ZA: 'Johannesburg',       // the package counts Johannesburg apart from its metropolitan city
  VI: 'Charlotte Amalie',   // the package's Saint Croix is an island
  TW: 'New Taipei',         // typed below: the package counts the Taipei area as one city
};

// Cities that the package lacks, typed in: English name, then other languages where they differ.
export const typedCities = {
  'New Taipei': { French: 'Nouveau Taipei', German: 'Neu-Taipeh', Spanish: 'Nuevo Taipéi', Portuguese: 'Nova Taipé', Italian: 'Nuova Taipei' },
  Christiansted: {},
  Taipa: {},
  'Goose Green': {},
  'Castel Gandolfo': {},
};

// The wrong city offered in both city questions when the capital is also the largest city: the
// package's next most populous place, except where that is a quarter of the capital, a
// province or a district, or where the package has no other place.
export const trapCityOverrides = {
  AO: 'Huambo', BS: 'Freeport', CL: 'Valparaíso', DZ: 'Oran', GT: 'Quetzaltenango', HT: 'Okap',
  KH: 'Siem Reap', KN: 'Charlestown', MX: 'Guadalajara', MY: 'Johor Bahru', OM: 'Şalālah',
  SB: 'Auki', SS: 'Wau', GN: 'Nzérékoré', TH: 'Chiang Mai', TO: 'Neiafu', YE: 'Aden', AW: 'San Nicolas',
  EC: 'Guayaquil', VI: 'Christiansted', MO: 'Taipa', FK: 'Goose Green', VA: 'Castel Gandolfo',
  ZA: 'Durban',
};

// English names of cities where the package writes a local form, a long form or an old name.
export const cityEnglish = {
  'Washington, D.C.': 'Washington', 'New York City': 'New York', 'Nur-Sultan': 'Astana',
  'Ulan Bator': 'Ulaanbaatar', 'Nay Pyi Taw': 'Naypyidaw', Male: 'Malé', 'Panamá': 'Panama City',
  'Palikir - National Government Center': 'Palikir', 'Saint John’s': "Saint John's",
  'Nuku‘alofa': "Nuku'alofa", 'Dededo Village': 'Dededo', "Homyel'": 'Gomel', Antwerpen: 'Antwerp',
  'Göteborg': 'Gothenburg', 'Århus': 'Aarhus', 'Ar Rayyān': 'Al Rayyan', Basrah: 'Basra',
  'Kandahār': 'Kandahar', 'Hamhŭng': 'Hamhung', 'Zürich': 'Zurich', 'Thessaloníki': 'Thessaloniki',
  Hargeysa: 'Hargeisa', Moutsamoudou: 'Mutsamudu', 'Betio Village': 'Betio', "'Ali Sabieh": 'Ali Sabieh',
  'Şalālah': 'Salalah', 'Al Aḩmadī': 'Al Ahmadi', 'San Pawl il-Baħar': "St. Paul's Bay", Okap: 'Cap-Haïtien',
  'Al Ḩudaydah': 'Al Hudaydah', 'les Escaldes': 'Escaldes-Engordany', "Saint George's": "St. George's",
  Chisinau: 'Chișinău', Tarawa: 'South Tarawa', 'Punākha': 'Punakha', 'Iaşi': 'Iași',
  'Savave Village': 'Savave', 'Sri Jayewardenepura Kotte': 'Sri Jayawardenepura Kotte',
};

// Translations of city names where the catalogs have none or a form players would not expect.
export const cityTranslationOverrides = {
  Washington: { French: 'Washington', Spanish: 'Washington', Portuguese: 'Washington', Italian: 'Washington' },
  'New York': { French: 'New York', German: 'New York', Spanish: 'Nueva York', Portuguese: 'Nova Iorque', Italian: 'New York' },
  'Vatican City': { French: 'Cité du Vatican', German: 'Vatikanstadt', Spanish: 'Ciudad del Vaticano', Portuguese: 'Cidade do Vaticano', Italian: 'Città del Vaticano' },
  'Hong Kong': { Portuguese: 'Hong Kong' },          // the catalog gives Victoria, the old city
  "St. George's": { Portuguese: "Saint George's" },  // the catalog's form is garbled
  Funafuti: { Portuguese: 'Funafuti' },              // the catalog gives the islet, Fongafale
  Dushanbe: { Italian: 'Dušanbe' },
  'Sri Jayawardenepura Kotte': Object.fromEntries(['French', 'German', 'Spanish', 'Portuguese', 'Italian'].map((l) => [l, 'Sri Jayawardenepura Kotte'])),
  Astana: { French: 'Astana', German: 'Astana', Spanish: 'Astaná', Portuguese: 'Astana', Italian: 'Astana' },
  Naypyidaw: { French: 'Naypyidaw', German: 'Naypyidaw', Spanish: 'Naipyidó', Portuguese: 'Naypyidaw', Italian: 'Naypyidaw' },
  'Panama City': { French: 'Panama', German: 'Panama-Stadt', Spanish: 'Ciudad de Panamá', Portuguese: 'Cidade do Panamá', Italian: 'Panama' },
  'Kuwait City': { French: 'Koweït', German: 'Kuwait-Stadt', Spanish: 'Ciudad de Kuwait', Portuguese: 'Cidade do Kuwait', Italian: 'Kuwait' },
  'South Tarawa': { French: 'Tarawa-Sud', German: 'South Tarawa', Spanish: 'Tarawa Sur', Portuguese: 'Tarawa do Sul', Italian: 'Tarawa Sud' },
};
