// Pictures drawn for the game rather than taken from a package: the six language flags, the
// name-topic symbol, the find-on-map arrow, the little shapes of the map template and the house
// advertisements for other editions.

import { join } from 'node:path';

// The authors of the flag drawings, as the credits list them.
export const FLAG_FROM_PACKAGE = 'the flag-icon package (MIT licence)';
export const FLAG_DRAWN_HERE = "this game's makers (after the official design)";

export const font = "font-family=\"DejaVu Sans\" font-weight=\"bold\"";

export function svg(width, height, body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">${body}</svg>`;
}

// Flags at 3:2 on a 60 x 40 grid; the United Kingdom's is drawn on its own 60 x 30 grid and
// letterboxed into the same frame so that the six buttons share one size.
export const languageFlags = {
  English: svg(60, 40, `
    <rect width="60" height="40" fill="#ffffff" fill-opacity="0"/>
    <g transform="translate(0 5)">
      <clipPath id="frame"><rect width="60" height="30"/></clipPath>
      <clipPath id="half"><path d="M30,15 h30 v15 z v15 h-30 z h-30 v-15 z v-15 h30 z"/></clipPath>
      <g clip-path="url(#frame)">
        <rect width="60" height="30" fill="#012169"/>
        <path d="M0,0 L60,30 M60,0 L0,30" stroke="#ffffff" stroke-width="6"/>
        <path d="M0,0 L60,30 M60,0 L0,30" clip-path="url(#half)" stroke="#C8102E" stroke-width="4"/>
        <path d="M30,0 v30 M0,15 h60" stroke="#ffffff" stroke-width="10"/>
        <path d="M30,0 v30 M0,15 h60" stroke="#C8102E" stroke-width="6"/>
      </g>
    </g>`),
  French: svg(60, 40, `
    <rect width="20" height="40" fill="#002654"/><rect x="20" width="20" height="40" fill="#ffffff"/>
    <rect x="40" width="20" height="40" fill="#CE1126"/>`),
  German: svg(60, 40, `
    <rect width="60" height="13.34" fill="#000000"/><rect y="13.33" width="60" height="13.34" fill="#DD0000"/>
    <rect y="26.66" width="60" height="13.34" fill="#FFCE00"/>`),
  Spanish: svg(60, 40, `
    <rect width="60" height="40" fill="#AA151B"/><rect y="10" width="60" height="20" fill="#F1BF00"/>`),
  Portuguese: svg(60, 40, `
    <rect width="24" height="40" fill="#006600"/><rect x="24" width="36" height="40" fill="#FF0000"/>
    <circle cx="24" cy="20" r="8.5" fill="none" stroke="#FFCC00" stroke-width="2.2"/>
    <path d="M15.5,20 h17 M24,11.5 v17" stroke="#FFCC00" stroke-width="1.2"/>
    <path d="M19.5,14.5 h9 v7 a4.5,4.5 0 0 1 -9,0 z" fill="#ffffff" stroke="#FF0000" stroke-width="1.2"/>
    <path d="M21,16 h6 v5 a3,3 0 0 1 -6,0 z" fill="#003399"/>`),
  Italian: svg(60, 40, `
    <rect width="20" height="40" fill="#009246"/><rect x="20" width="20" height="40" fill="#ffffff"/>
    <rect x="40" width="20" height="40" fill="#CE2B37"/>`),
};

// A grey label with a tag hole and two text lines: the symbol of the name topic.
export const nameSymbol = svg(256, 256, `
  <path d="M40,64 h120 l64,64 l-64,64 h-120 a16,16 0 0 1 -16,-16 v-96 a16,16 0 0 1 16,-16 z" fill="#8a8f96"/>
  <circle cx="176" cy="128" r="14" fill="#ffffff"/>
  <rect x="52" y="100" width="84" height="16" rx="8" fill="#ffffff"/>
  <rect x="52" y="140" width="60" height="16" rx="8" fill="#ffffff"/>`);

// A pointing arrow with a dark outline, for the find-on-map preview of the start menu.
export const arrow = svg(128, 128, `
  <path d="M18,14 L104,62 L66,72 L88,112 L72,120 L50,80 L22,104 z" fill="#ffffff" stroke="#1f2933" stroke-width="7" stroke-linejoin="round"/>`);

export const whiteSquare = svg(8, 8, '<rect width="8" height="8" fill="#ffffff"/>');
export const whiteDot = svg(64, 64, '<circle cx="32" cy="32" r="31" fill="#ffffff"/>');

export function banner(title, line, colour, accent, mapShape, play = 'Play') {
  return svg(960, 150, `
    <rect width="960" height="150" rx="18" fill="${colour}"/>
    <g transform="translate(30 15)">${mapShape}</g>
    <text x="190" y="68" ${font} font-size="46" fill="#ffffff">${title}</text>
    <text x="190" y="115" ${font} font-size="28" fill="${accent}">${line}</text>
    <rect x="770" y="40" width="160" height="70" rx="35" fill="${accent}"/>
    <text x="850" y="86" ${font} font-size="${play.length > 5 ? 26 : 30}" fill="${colour}" text-anchor="middle">${play}</text>`);
}

export const globe = `<circle cx="60" cy="60" r="56" fill="#3e8ed0"/>
  <path d="M30,30 q20,-10 34,4 q-6,14 -22,12 q-10,10 -4,22 q-16,-4 -16,-20 z M70,70 q18,-6 26,8 q-4,18 -22,20 q-8,-14 -4,-28 z" fill="#7bc96f"/>
  <circle cx="60" cy="60" r="56" fill="none" stroke="#ffffff" stroke-width="4"/>`;
const mapleLeaf = `<path d="M60,6 l10,22 l16,-6 l-6,26 l20,-4 l-6,14 l18,10 l-26,14 l4,14 l-26,-4 v28 h-8 v-28 l-26,4 l4,-14 l-26,-14 l18,-10 l-6,-14 l20,4 l-6,-26 l16,6 z" fill="#ffffff"/>`;
export const europe = `<circle cx="60" cy="60" r="56" fill="#ffffff" fill-opacity="0.15"/>
  ${Array.from({ length: 12 }, (_, i) => {
    const a = (i * Math.PI) / 6;
    return `<circle cx="${(60 + 40 * Math.cos(a)).toFixed(2)}" cy="${(60 + 40 * Math.sin(a)).toFixed(2)}" r="6" fill="#ffcc00"/>`;
  }).join('')}`;

// The house advertisements of the United States edition in one language: `word(key)` gives the
// words of data/house-ads.mjs in it.
export function houseAds(word) {
  return {
    ad_banner_world: banner(word('worldTitle'), word('worldLine'), '#1d4e89', '#ffd166', globe, word('play')),
    ad_banner_canada: banner(word('canadaTitle'), word('canadaLine'), '#b3261e', '#ffffff', mapleLeaf, word('play')),
    ad_end_europe: svg(1080, 1920, `
    <rect width="1080" height="1920" fill="#14386b"/>
    <g transform="translate(240 300) scale(5)">${europe}</g>
    <text x="540" y="1080" ${font} font-size="96" fill="#ffffff" text-anchor="middle">${word('europeTitleTop')}</text>
    <text x="540" y="1200" ${font} font-size="96" fill="#ffffff" text-anchor="middle">${word('europeTitleBottom')}</text>
    <text x="540" y="1330" ${font} font-size="44" fill="#ffcc00" text-anchor="middle">${word('europeLine')}</text>
    <rect x="290" y="1480" width="500" height="150" rx="75" fill="#ffcc00"/>
    <text x="540" y="1580" ${font} font-size="64" fill="#14386b" text-anchor="middle">${word('playNow')}</text>`),
  };
}

// Queues the pictures of a set of house ads in every language: English under the picture's own
// name, the others with the language after an underscore ("ad_banner_world_German.png"), which is
// how the game finds the one of the player's language.
export function addHouseAds(raster, folder, adsIn, languages, words) {
  languages.forEach((language, index) => {
    const word = (key) => {
      const row = words[key];
      if (!row || !row[index]) throw new Error(`house ads: no ${language} words for "${key}"`);
      return row[index];
    };
    for (const [name, picture] of Object.entries(adsIn(word))) {
      const [w, h] = name.startsWith('ad_banner') ? [960, 150] : [1080, 1920];
      raster.add(picture, join(folder, language === 'English' ? `${name}.png` : `${name}_${language}.png`), w, h);
    }
  });
}

export function star(cx, cy, r, fill, tips = 5, inner = 0.4) {
  const points = [];
  for (let i = 0; i < 2 * tips; i++) {
    const a = -Math.PI / 2 + (i * Math.PI) / tips;
    const rr = i % 2 ? r * inner : r;
    points.push(`${(cx + rr * Math.cos(a)).toFixed(2)},${(cy + rr * Math.sin(a)).toFixed(2)}`);
  }
  return `<polygon points="${points.join(' ')}" fill="${fill}"/>`;
}

// State flags changed after the packaged drawings were made, drawn here after their official
// descriptions (Mississippi 2021, Minnesota 2024, Utah 2024), simplified where the original
// carries fine detail.
export const flagOverrides = {
  MS: svg(1000, 600, `
    <rect width="1000" height="600" fill="#bf0d3e"/>
    <rect x="170" width="660" height="600" fill="#ffd700"/>
    <rect x="185" width="630" height="600" fill="#003a70"/>
    ${Array.from({ length: 20 }, (_, i) => {
      const a = -Math.PI / 2 + ((i + 0.5) * 2 * Math.PI) / 21 + (Math.PI * 2) / 42;
      return star(500 + 240 * Math.cos(a), 300 + 240 * Math.sin(a), 17, '#ffffff');
    }).join('')}
    ${star(500, 60, 28, '#ffd700')}
    <g transform="translate(500 265) scale(0.9)">
      ${[0, 72, 144, 216, 288].map((d) => `<ellipse cx="0" cy="-78" rx="34" ry="72" transform="rotate(${d + 36})" fill="#2e7d32"/>`).join('')}
      ${[0, 60, 120, 180, 240, 300].map((d) => `<ellipse cx="0" cy="-52" rx="30" ry="56" transform="rotate(${d})" fill="#ffffff" stroke="#d9d9d9" stroke-width="2"/>`).join('')}
      <circle r="20" fill="#c5d86d"/>
    </g>
    <text x="500" y="420" ${font} font-size="30" fill="#ffd700" text-anchor="middle">IN GOD WE TRUST</text>`),
  // The dark field's fly edge is the state's eastern border in abstract: straight down, out to a
  // point, then slanting back to the foot; the North Star sits in the middle of it.
  MN: svg(1000, 600, `
    <rect width="1000" height="600" fill="#52c9e8"/>
    <path d="M0,0 H320 V300 L400,400 L340,600 H0 z" fill="#002d5d"/>
    ${star(160, 300, 95, '#ffffff', 8, 0.42)}`),
  UT: svg(1000, 600, `
    <rect width="1000" height="600" fill="#ffffff"/>
    <path d="M0,0 H1000 V250 L900,160 L800,250 L700,150 L600,250 L500,120 L400,250 L300,150 L200,250 L100,160 L0,250 z" fill="#10284a"/>
    <rect y="400" width="1000" height="200" fill="#d5532c"/>
    <polygon points="500,180 604,240 604,360 500,420 396,360 396,240" fill="#10284a" stroke="#f2b632" stroke-width="14" stroke-linejoin="round"/>
    <g fill="#f2b632">
      <ellipse cx="500" cy="232" rx="24" ry="16"/>
      <ellipse cx="500" cy="262" rx="40" ry="18"/>
      <ellipse cx="500" cy="296" rx="54" ry="20"/>
      <ellipse cx="500" cy="332" rx="62" ry="22"/>
      <rect x="436" y="350" width="128" height="22" rx="6"/>
    </g>
    <path d="M488,340 a12,12 0 0 1 24,0 v24 h-24 z" fill="#10284a"/>`),
};
