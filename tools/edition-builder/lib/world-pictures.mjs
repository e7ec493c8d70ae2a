// Pictures of the nations editions drawn for the game: the national flags that changed after the
// packaged drawings were made, and the house advertisements of the other editions.

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { banner, europe, font, star, svg } from './pictures.mjs';

const require = createRequire(import.meta.url);
const packagedFlag = (iso) => readFileSync(join(require.resolve('flag-icon/package.json'), '..', 'svg', 'country-4x3', `${iso}.svg`), 'utf8');

// Kyrgyzstan's sun of 2023: forty straight rays around a disc that carries the tunduk, the crown
// of a yurt (a ring crossed by three bands each way).
function kyrgyzstan() {
  const rays = Array.from({ length: 40 }, (_, i) => {
    const a = (i * Math.PI) / 20;
    const b = a + Math.PI / 40, c = a - Math.PI / 40;
    const p = (r, t) => `${(320 + r * Math.cos(t)).toFixed(2)},${(240 + r * Math.sin(t)).toFixed(2)}`;
    return `<polygon points="${p(150, a)} ${p(78, b)} ${p(78, c)}" fill="#ffd700"/>`;
  }).join('');
  const bands = [-22, 0, 22].map((d) => `
    <path d="M${276 + d},200 Q${320 + d},240 ${276 + d},280" fill="none" stroke="#e8112d" stroke-width="7"/>
    <path d="M${364 - d},200 Q${320 - d},240 ${364 - d},280" fill="none" stroke="#e8112d" stroke-width="7"/>`).join('');
  return svg(640, 480, `
    <rect width="640" height="480" fill="#e8112d"/>
    ${rays}
    <circle cx="320" cy="240" r="80" fill="#ffd700"/>
    <clipPath id="tunduk"><circle cx="320" cy="240" r="56"/></clipPath>
    <g clip-path="url(#tunduk)">${bands}</g>
    <circle cx="320" cy="240" r="60" fill="none" stroke="#e8112d" stroke-width="9"/>`);
}

export const worldFlagOverrides = {
  // Mauritania's flag gained a red band along the top and the bottom in 2017.
  MR: packagedFlag('mr').replace('</g>', '<rect width="640" height="72" fill="#d01c1f"/><rect y="408" width="640" height="72" fill="#d01c1f"/></g>'),
  KG: kyrgyzstan(),
  // Syria's flag of 2025: green, white and black with three red stars.
  SY: svg(640, 480, `
    <rect width="640" height="160" fill="#007a3d"/><rect y="160" width="640" height="160" fill="#ffffff"/>
    <rect y="320" width="640" height="160" fill="#000000"/>
    ${[170, 320, 470].map((x) => star(x, 244, 52, '#ce1126')).join('')}`),
};

const usFlag = `<rect x="4" y="22" width="112" height="76" rx="6" fill="#ffffff"/>
  ${Array.from({ length: 7 }, (_, i) => `<rect x="4" y="${22 + i * 11.7}" width="112" height="5.85" fill="#b22234"/>`).join('')}
  <rect x="4" y="22" width="50" height="41" fill="#3c3b6e"/>
  ${[0, 1, 2].flatMap((r) => [0, 1, 2, 3].map((c) => `<circle cx="${12 + c * 11}" cy="${30 + r * 12}" r="2.6" fill="#ffffff"/>`)).join('')}`;

// The house advertisements of the nations editions in one language (see pictures.houseAds).
export function worldHouseAds(word) {
  return {
    ad_banner_usa: banner(word('usaTitle'), word('usaLine'), '#3c3b6e', '#ffffff', usFlag, word('play')),
    ad_banner_europe: banner(word('europeTitle'), word('europeLine'), '#14386b', '#ffcc00', europe, word('play')),
    ad_end_usa: svg(1080, 1920, `
    <rect width="1080" height="1920" fill="#3c3b6e"/>
    <g transform="translate(240 260) scale(5)">${usFlag}</g>
    <text x="540" y="1080" ${font} font-size="96" fill="#ffffff" text-anchor="middle">${word('usaTitleTop')}</text>
    <text x="540" y="1200" ${font} font-size="96" fill="#ffffff" text-anchor="middle">${word('usaTitleBottom')}</text>
    <text x="540" y="1330" ${font} font-size="44" fill="#ffcc00" text-anchor="middle">${word('usaEndLine')}</text>
    <rect x="290" y="1480" width="500" height="150" rx="75" fill="#ffffff"/>
    <text x="540" y="1580" ${font} font-size="64" fill="#3c3b6e" text-anchor="middle">${word('playNow')}</text>`),
  };
}
