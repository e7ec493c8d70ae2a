// The words of the house advertisements, in the six languages of the editions (the order of
// `languages` in strings.mjs). Each picture is drawn once per language; the widths of the banner
// lines and buttons are short enough for the longest of them.

export const houseAdWords = {
  play: ['Play', 'Jouer', 'Spielen', 'Jugar', 'Jogar', 'Gioca'],
  playNow: ['Play now', 'Jouer', 'Spielen', 'Jugar ya', 'Jogar já', 'Gioca ora'],
  worldTitle: ['Nations of the World', 'Nations du monde', 'Länder der Welt', 'Naciones del mundo', 'Nações do mundo', 'Nazioni del mondo'],
  worldLine: ['Every country: flags and capitals', 'Drapeaux et capitales du monde', 'Alle Flaggen und Hauptstädte',
    'Cada país: banderas y capitales', 'Cada país: bandeiras e capitais', 'Ogni paese: bandiere e capitali'],
  canadaTitle: ['Provinces of Canada', 'Provinces du Canada', 'Provinzen Kanadas', 'Provincias de Canadá', 'Províncias do Canadá',
    'Province del Canada'],
  canadaLine: ['Learn the map from coast to coast', "La carte d'un océan à l'autre", 'Die Karte von Küste zu Küste',
    'El mapa de costa a costa', 'O mapa de costa a costa', 'La mappa da costa a costa'],
  europeTitle: ['Countries of Europe', "Pays d'Europe", 'Länder Europas', 'Países de Europa', 'Países da Europa', "Paesi d'Europa"],
  europeTitleTop: ['Countries', 'Pays', 'Länder', 'Países', 'Países', 'Paesi'],
  europeTitleBottom: ['of Europe', "d'Europe", 'Europas', 'de Europa', 'da Europa', "d'Europa"],
  europeLine: ['Flags, capitals and the map', 'Drapeaux, capitales et carte', 'Flaggen, Hauptstädte und Karte',
    'Banderas, capitales y mapa', 'Bandeiras, capitais e mapa', 'Bandiere, capitali e mappa'],
  usaTitle: ['US States Quiz', 'Quiz des États-Unis', 'US-Staaten-Quiz', 'Quiz de EE. UU.', 'Quiz dos EUA', 'Quiz degli USA'],
  usaLine: ['All fifty states on the map', 'Les 50 États sur la carte', 'Alle 50 Staaten auf der Karte', 'Los 50 estados en el mapa',
    'Os 50 estados no mapa', 'Tutti i 50 stati sulla mappa'],
  usaTitleTop: ['The 50 States', 'Les 50 États', 'Die 50 Staaten', 'Los 50 estados', 'Os 50 estados', 'I 50 stati'],
  usaTitleBottom: ['of America', "d'Amérique", 'der USA', 'de EE. UU.', 'dos EUA', "d'America"],
  usaEndLine: ['Capitals, flags and the map', 'Capitales, drapeaux et carte', 'Hauptstädte, Flaggen und Karte',
    'Capitales, banderas y mapa', 'Capitais, bandeiras e mapa', 'Capitali, bandiere e mappa'],
};
