// Words of the kinds of region of the subdivision editions (Canada, Germany, Spain, Switzerland),
// in the order of data/strings.mjs: key, then English, French, German, Spanish, Portuguese and
// Italian. The game picks the keys by the kind: a plural phrase for titles ("of the …"), the
// title of the region selection menu, the singular and plural words and, for some, the word of
// the name topic.

export const kindStrings = {
  // Canada: provinces ("P") and territories ("T"). With both, titles speak of both; each region's
  // card says which it is.
  provinceTerritory: [
    ['ofTheProvincesAndTerritories', 'of the Provinces and Territories', 'des provinces et territoires', 'der Provinzen und Territorien', 'de las provincias y territorios', 'das províncias e territórios', 'delle province e dei territori'],
    ['selectProvincesAndTerritories', 'Select provinces and territories', 'Choisissez des provinces et territoires', 'Provinzen und Territorien auswählen', 'Elige provincias y territorios', 'Escolha províncias e territórios', 'Scegli province e territori'],
    ['provincialTerritorial', 'Provincial and territorial', 'Province ou territoire', 'Provinz oder Territorium', 'Provincia o territorio', 'Província ou território', 'Provincia o territorio'],
    ['provincesAndTerritories', 'Provinces and territories', 'Provinces et territoires', 'Provinzen und Territorien', 'Provincias y territorios', 'Províncias e territórios', 'Province e territori'],
    ['province', 'Province', 'Province', 'Provinz', 'Provincia', 'Província', 'Provincia'],
    ['provinces', 'Provinces', 'Provinces', 'Provinzen', 'Provincias', 'Províncias', 'Province'],
    ['territory', 'Territory', 'Territoire', 'Territorium', 'Territorio', 'Território', 'Territorio'],
    ['territories', 'Territories', 'Territoires', 'Territorien', 'Territorios', 'Territórios', 'Territori'],
  ],
  // Germany's sixteen Länder. French and Italian call them by the German word.
  germanState: [
    ['ofTheDEStates', 'of the German States', 'des Länder allemands', 'der Bundesländer', 'de los estados federados', 'dos estados alemães', 'dei Länder tedeschi'],
    ['selectDEStates', 'Select states', 'Choisissez des Länder', 'Bundesländer auswählen', 'Elige estados federados', 'Escolha estados', 'Scegli i Länder'],
    ['deState', 'State', 'Land', 'Bundesland', 'Estado federado', 'Estado', 'Land'],
    ['deStates', 'States', 'Länder', 'Bundesländer', 'Estados federados', 'Estados', 'Länder'],
    ['deStateName', 'State name', 'Nom du Land', 'Name des Bundeslandes', 'Nombre del estado', 'Nome do estado', 'Nome del Land'],
  ],
  // Spain's seventeen autonomous communities and its two autonomous cities, Ceuta and Melilla,
  // which the game knows as one kind.
  autonomousCommunity: [
    ['ofTheAutonomousCommunities', 'of the Autonomous Communities', 'des communautés autonomes', 'der autonomen Gemeinschaften', 'de las comunidades autónomas', 'das comunidades autónomas', 'delle comunità autonome'],
    ['selectAutonomousCommunities', 'Select communities', 'Choisissez des communautés', 'Gemeinschaften auswählen', 'Elige comunidades', 'Escolha comunidades', 'Scegli le comunità'],
    ['autonomousCommunity', 'Autonomous community', 'Communauté autonome', 'Autonome Gemeinschaft', 'Comunidad autónoma', 'Comunidade autónoma', 'Comunità autonoma'],
    ['autonomousCommunities', 'Autonomous communities', 'Communautés autonomes', 'Autonome Gemeinschaften', 'Comunidades autónomas', 'Comunidades autónomas', 'Comunità autonome'],
  ],
  // Switzerland's twenty-six cantons.
  canton: [
    ['ofTheCantons', 'of the Cantons', 'des cantons', 'der Kantone', 'de los cantones', 'dos cantões', 'dei cantoni'],
    ['selectCantons', 'Select cantons', 'Choisissez des cantons', 'Kantone auswählen', 'Elige cantones', 'Escolha cantões', 'Scegli i cantoni'],
    ['canton', 'Canton', 'Canton', 'Kanton', 'Cantón', 'Cantão', 'Cantone'],
    ['cantons', 'Cantons', 'Cantons', 'Kantone', 'Cantones', 'Cantões', 'Cantoni'],
    ['cantonName', 'Canton name', 'Nom du canton', 'Name des Kantons', 'Nombre del cantón', 'Nome do cantão', 'Nome del cantone'],
  ],
};
