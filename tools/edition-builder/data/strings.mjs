// The translation table of the game's own texts, written for these editions: key, then English,
// French, German, Spanish, Portuguese and Italian. No string may contain a comma (the table has no
// quoting). "\u00a0" keeps French punctuation on the line of its word.

const nb = '\u00a0';

export const languages = ['English', 'French', 'German', 'Spanish', 'Portuguese', 'Italian'];

export const strings = [
  // Kinds of region: states
  ['ofTheStates', 'of the States', 'des États', 'der Bundesstaaten', 'de los estados', 'dos estados', 'degli stati'],
  ['selectStates', 'Select states', 'Choisissez des États', 'Bundesstaaten auswählen', 'Elige estados', 'Escolha estados', 'Scegli gli stati'],
  ['allStates', 'All States', 'Tous les États', 'Alle Bundesstaaten', 'Todos los estados', 'Todos os estados', 'Tutti gli stati'],
  ['state', 'State', 'État', 'Bundesstaat', 'Estado', 'Estado', 'Stato'],
  ['states', 'States', 'États', 'Bundesstaaten', 'Estados', 'Estados', 'Stati'],
  ['stateName', 'State name', "Nom de l'État", 'Name des Bundesstaats', 'Nombre del estado', 'Nome do estado', 'Nome dello stato'],
  ['stateBird', 'State bird', "Oiseau de l'État", 'Staatsvogel', 'Ave del estado', 'Ave do estado', 'Uccello dello stato'],
  ['stateBirds', 'State birds', 'Oiseaux des États', 'Staatsvögel', 'Aves de los estados', 'Aves dos estados', 'Uccelli degli stati'],
  ['stateFlower', 'State flower', "Fleur de l'État", 'Staatsblume', 'Flor del estado', 'Flor do estado', 'Fiore dello stato'],
  ['stateFlowers', 'State flowers', 'Fleurs des États', 'Staatsblumen', 'Flores de los estados', 'Flores dos estados', 'Fiori degli stati'],

  // Topics
  ['name', 'Name', 'Nom', 'Name', 'Nombre', 'Nome', 'Nome'],
  ['names', 'Names', 'Noms', 'Namen', 'Nombres', 'Nomes', 'Nomi'],
  ['capital', 'Capital', 'Capitale', 'Hauptstadt', 'Capital', 'Capital', 'Capitale'],
  ['capitalCities', 'Capitals', 'Capitales', 'Hauptstädte', 'Capitales', 'Capitais', 'Capitali'],
  ['largestCity', 'Largest city', 'Plus grande ville', 'Größte Stadt', 'Ciudad más grande', 'Maior cidade', 'Città più grande'],
  ['largestCities', 'Largest cities', 'Plus grandes villes', 'Größte Städte', 'Ciudades más grandes', 'Maiores cidades', 'Città più grandi'],
  ['flag', 'Flag', 'Drapeau', 'Flagge', 'Bandera', 'Bandeira', 'Bandiera'],
  ['flags', 'Flags', 'Drapeaux', 'Flaggen', 'Banderas', 'Bandeiras', 'Bandiere'],
  ['map', 'Map', 'Carte', 'Karte', 'Mapa', 'Mapa', 'Mappa'],
  ['maps', 'Maps', 'Cartes', 'Karten', 'Mapas', 'Mapas', 'Mappe'],
  ['abbreviation', 'Abbreviation', 'Abréviation', 'Abkürzung', 'Abreviatura', 'Sigla', 'Sigla'],
  ['abbreviations', 'Abbreviations', 'Abréviations', 'Abkürzungen', 'Abreviaturas', 'Siglas', 'Sigle'],
  ['shield', 'Shield', 'Blason', 'Wappen', 'Escudo', 'Brasão', 'Stemma'],
  ['shields', 'Shields', 'Blasons', 'Wappen', 'Escudos', 'Brasões', 'Stemmi'],
  ['seal', 'Seal', 'Sceau', 'Siegel', 'Sello', 'Selo', 'Sigillo'],
  ['seals', 'Seals', 'Sceaux', 'Siegel', 'Sellos', 'Selos', 'Sigilli'],
  ['coatOfArms', 'Coat of arms', 'Armoiries', 'Wappen', 'Escudo de armas', 'Brasão de armas', 'Stemma'],
  ['coatsOfArms', 'Coats of arms', 'Armoiries', 'Wappen', 'Escudos de armas', 'Brasões de armas', 'Stemmi'],
  ['bird', 'Bird', 'Oiseau', 'Vogel', 'Ave', 'Ave', 'Uccello'],
  ['birds', 'Birds', 'Oiseaux', 'Vögel', 'Aves', 'Aves', 'Uccelli'],
  ['flower', 'Flower', 'Fleur', 'Blume', 'Flor', 'Flor', 'Fiore'],
  ['flowers', 'Flowers', 'Fleurs', 'Blumen', 'Flores', 'Flores', 'Fiori'],
  ['random', 'Random', 'Au hasard', 'Zufällig', 'Al azar', 'Aleatório', 'A caso'],
  ['location', 'Location', 'Emplacement', 'Lage', 'Ubicación', 'Localização', 'Posizione'],
  ['locations', 'Locations', 'Emplacements', 'Lage auf der Karte', 'Ubicaciones', 'Localizações', 'Posizioni'],
  ['mapLocation', 'Place on the map', 'Position sur la carte', 'Lage auf der Karte', 'Ubicación en el mapa', 'Localização no mapa', 'Posizione sulla mappa'],
  ['mapLocations', 'Places on the map', 'Positions sur la carte', 'Lage auf der Karte', 'Ubicaciones en el mapa', 'Localizações no mapa', 'Posizioni sulla mappa'],

  // Quiz and end of level
  ['question', 'question', 'question', 'Frage', 'pregunta', 'pergunta', 'domanda'],
  ['questions', 'questions', 'questions', 'Fragen', 'preguntas', 'perguntas', 'domande'],
  ['level', 'Level', 'Niveau', 'Level', 'Nivel', 'Nível', 'Livello'],
  ['levelUp', 'Level up!', `Niveau supérieur${nb}!`, 'Nächstes Level frei!', '¡Subes de nivel!', 'Subiu de nível!', 'Livello sbloccato!'],
  ['newHighScore', 'New high score!', `Nouveau record${nb}!`, 'Neuer Rekord!', '¡Nuevo récord!', 'Novo recorde!', 'Nuovo record!'],
  ['perfectScore', 'Perfect score!', `Sans faute${nb}!`, 'Alles richtig!', '¡Puntuación perfecta!', 'Pontuação perfeita!', 'Punteggio perfetto!'],
  ['lastFive', 'Last five', 'Cinq derniers', 'Die letzten fünf', 'Últimos cinco', 'Últimos cinco', 'Ultimi cinque'],
  ['includes', 'Includes', 'Comprend', 'Enthält', 'Incluye', 'Inclui', 'Include'],
  ['alsoIncludes', 'Also includes', 'Comprend aussi', 'Enthält auch', 'Incluye también', 'Inclui também', 'Include anche'],
  ['selectContinent', 'Choose a continent', 'Choisissez un continent', 'Wähle einen Kontinent', 'Elige un continente', 'Escolha um continente', 'Scegli un continente'],
  ['photoBy', 'Picture by', 'Image de', 'Bild von', 'Imagen de', 'Imagem de', 'Immagine di'],

  // Buttons
  ['continue', 'Continue', 'Continuer', 'Weiter', 'Continuar', 'Continuar', 'Continua'],
  ['select', 'Select', 'Choisir', 'Auswählen', 'Elegir', 'Escolher', 'Scegli'],
  ['start', 'Start', 'Commencer', 'Los geht’s', 'Empezar', 'Começar', 'Inizia'],
  ['submit', 'Submit', 'Valider', 'Bestätigen', 'Confirmar', 'Confirmar', 'Conferma'],
  ['restart', 'Play again', 'Rejouer', 'Noch einmal', 'Jugar otra vez', 'Jogar de novo', 'Gioca ancora'],
  ['nextLevel', 'Next level', 'Niveau suivant', 'Nächstes Level', 'Siguiente nivel', 'Próximo nível', 'Livello successivo'],
  ['confirm', 'Confirm', 'Confirmer', 'Übernehmen', 'Aceptar', 'Aplicar', 'Applica'],
  ['back', 'Back', 'Retour', 'Zurück', 'Atrás', 'Voltar', 'Indietro'],
  ['selectAll', 'Select all', 'Tout sélectionner', 'Alle auswählen', 'Seleccionar todos', 'Selecionar todos', 'Seleziona tutti'],
  ['deselectAll', 'Clear all', 'Tout désélectionner', 'Alle abwählen', 'Quitar todos', 'Remover todos', 'Deseleziona tutti'],

  // Menus
  ['multipleChoice', 'Multiple choice', 'Choix multiple', 'Multiple Choice', 'Opción múltiple', 'Escolha múltipla', 'Risposta multipla'],
  ['findOnMap', 'Find on the map', 'Trouver sur la carte', 'Auf der Karte finden', 'Buscar en el mapa', 'Encontrar no mapa', 'Trova sulla mappa'],
  ['standard', 'Levels', 'Niveaux', 'Levels', 'Niveles', 'Níveis', 'Livelli'],
  ['custom', 'Your own quiz', 'Quiz sur mesure', 'Eigenes Quiz', 'Tu propio quiz', 'Quiz personalizado', 'Quiz su misura'],
  ['randomLevels', 'Mixed topics', 'Thèmes mélangés', 'Gemischte Themen', 'Temas mezclados', 'Temas misturados', 'Temi misti'],
  ['questionTopic', 'Question', 'Question', 'Frage', 'Pregunta', 'Pergunta', 'Domanda'],
  ['answerTopic', 'Answers', 'Réponses', 'Antworten', 'Respuestas', 'Respostas', 'Risposte'],
  ['highScore', 'Best score', 'Meilleur score', 'Bestes Ergebnis', 'Mejor puntuación', 'Melhor pontuação', 'Miglior punteggio'],
  ['highScores', 'Best scores', 'Meilleurs scores', 'Beste Ergebnisse', 'Mejores puntuaciones', 'Melhores pontuações', 'Migliori punteggi'],
  ['score', 'Score', 'Score', 'Ergebnis', 'Puntuación', 'Pontuação', 'Punteggio'],
  ['time', 'Time', 'Temps', 'Zeit', 'Tiempo', 'Tempo', 'Tempo'],
  ['correct', 'Right', 'Juste', 'Richtig', 'Correcto', 'Certo', 'Giusto'],
  ['incorrect', 'Wrong', 'Faux', 'Falsch', 'Incorrecto', 'Errado', 'Sbagliato'],
  // "#" is the level before the locked one.
  ['locked', 'Finish level # without a mistake to unlock it', 'Terminez le niveau # sans faute pour le déverrouiller',
    'Mit Level # ohne Fehler schaltest du es frei', 'Completa el nivel # sin fallos para desbloquearlo',
    'Conclua o nível # sem erros para o desbloquear', 'Completa il livello # senza errori per sbloccarlo'],
  ['newRegions', 'New', 'Nouveau', 'Neu', 'Nuevo', 'Novo', 'Nuovo'],
  ['settings', 'Settings', 'Réglages', 'Einstellungen', 'Ajustes', 'Definições', 'Impostazioni'],
  ['sound', 'Sound', 'Son', 'Ton', 'Sonido', 'Som', 'Audio'],
  ['language', 'Language', 'Langue', 'Sprache', 'Idioma', 'Idioma', 'Lingua'],
  ['selectLanguage', 'Choose a language', 'Choisissez une langue', 'Wähle eine Sprache', 'Elige un idioma', 'Escolha um idioma', 'Scegli una lingua'],
  ['photoCredits', 'Picture credits', 'Crédits des images', 'Bildnachweise', 'Créditos de las imágenes', 'Créditos das imagens', 'Crediti delle immagini'],
  ['rateApp', 'Rate this game', 'Notez ce jeu', 'Spiel bewerten', 'Valora este juego', 'Avalie este jogo', 'Valuta questo gioco'],
  ['adPersonalization', 'Ad choices', 'Préférences publicitaires', 'Werbeeinstellungen', 'Preferencias de anuncios', 'Preferências de anúncios', 'Preferenze sugli annunci'],
  ['moreInfo', 'More information', 'En savoir plus', 'Mehr dazu', 'Más información', 'Mais informações', 'Maggiori informazioni'],
  // The colours setting: the palette of right, wrong, selected and inactive.
  ['colours', 'Colours', 'Couleurs', 'Farben', 'Colores', 'Cores', 'Colori'],
  ['coloursStandard', 'Standard', 'Standard', 'Standard', 'Estándar', 'Padrão', 'Standard'],
  ['coloursRedGreenSafe', 'Red-green safe', 'Sans rouge ni vert', 'Ohne Rot und Grün', 'Sin rojo ni verde', 'Sem vermelho nem verde', 'Senza rosso né verde'],
  ['coloursHighContrast', 'High contrast', 'Contraste élevé', 'Hoher Kontrast', 'Alto contraste', 'Alto contraste', 'Alto contrasto'],
  // The mastery map: every region coloured by the player's answers for a pair of topics.
  ['masteryMap', 'What you know', 'Ce que vous savez', 'Was du weißt', 'Lo que sabes', 'O que sabe', 'Cosa sai'],
  ['masteryNeverAsked', 'Never asked', 'Jamais demandé', 'Nie gefragt', 'Nunca preguntado', 'Nunca perguntado', 'Mai chiesto'],
  ['masteryMostlyWrong', 'Mostly wrong', 'Surtout faux', 'Meist falsch', 'Casi siempre mal', 'Quase sempre errado', 'Quasi sempre sbagliato'],
  ['masteryMostlyRight', 'Mostly right', 'Surtout juste', 'Meist richtig', 'Casi siempre bien', 'Quase sempre certo', 'Quasi sempre giusto'],
  ['practiseWeakest', 'Practise the weakest', 'Revoir les plus faibles', 'Die schwächsten üben', 'Practicar los más flojos', 'Praticar os mais fracos', 'Ripassa i più deboli'],
];

// Kinds of region of the nations editions. Vatican City and Palestine count with the members: the
// singular word of their kind says so.
export const nationStrings = [
  ['ofTheCountries', 'of the Countries', 'des pays', 'der Länder', 'de los países', 'dos países', 'dei paesi'],
  ['selectCountries', 'Select countries', 'Choisissez des pays', 'Länder auswählen', 'Elige países', 'Escolha países', 'Scegli i paesi'],
  ['allCountries', 'All Countries', 'Tous les pays', 'Alle Länder', 'Todos los países', 'Todos os países', 'Tutti i paesi'],
  ['UNMemberState', 'UN member or observer state', "État membre ou observateur de l'ONU", 'UN-Mitglied oder Beobachterstaat', 'Estado miembro u observador de la ONU', 'Estado-membro ou observador da ONU', "Stato membro o osservatore dell'ONU"],
  ['UNNonMemberState', 'Country outside the UN', "Pays hors de l'ONU", 'Land außerhalb der UNO', 'País fuera de la ONU', 'País fora da ONU', "Paese fuori dall'ONU"],
  ['country', 'Country', 'Pays', 'Land', 'País', 'País', 'Paese'],
  ['countries', 'Countries', 'Pays', 'Länder', 'Países', 'Países', 'Paesi'],
];
