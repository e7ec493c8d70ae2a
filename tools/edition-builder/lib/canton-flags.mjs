// The flags of the twenty-six Swiss cantons, drawn for the game after their official blazons on
// the square of the cantonal flags. No package that installs here has them; the charges (bears,
// the bull, the ram, lions, keys, the Basel crosier, ...) are simplified so that they read at the
// size of an answer card.

import { svg } from './pictures.mjs';

const S = 600;
const black = '#000000', white = '#ffffff', red = '#e30613', blue = '#0065bd', gold = '#ffd200', green = '#009a3d';

const square = (body) => svg(S, S, body);
const rect = (x, y, w, h, fill) => `<rect x="${x}" y="${y}" width="${w}" height="${h}" fill="${fill}"/>`;
const poly = (points, fill) => `<polygon points="${points}" fill="${fill}"/>`;
const place = (x, y, scale, body, mirror = false) =>
  `<g transform="translate(${x} ${y}) scale(${mirror ? -scale : scale} ${scale})">${body}</g>`;

// A bear walking to the left, in a box of 120 x 70.
const bear = (fill, claws = red) => `
  <path d="M8,30 C8,24 14,20 22,19 L27,10 L34,15 C46,11 70,9 92,13 C106,16 117,26 114,38 L116,64 L104,64 L100,47
    C96,48 93,48 90,48 L92,64 L80,64 L78,47 C66,48 56,48 48,46 L50,64 L38,64 L36,45 L32,64 L22,64 L24,40
    C18,38 12,36 8,30 Z" fill="${fill}"/>
  <path d="M8,30 L2,33 L9,34 Z" fill="${claws}"/>
  <path d="M22,64 h10 v4 h-10 z M38,64 h12 v4 h-12 z M80,64 h12 v4 h-12 z M104,64 h12 v4 h-12 z" fill="${claws}"/>`;
// A bear standing up on its hind legs, facing left, forepaws raised, in a box of 60 x 120.
const rampantBear = (fill, claws = red) => `
  <path d="M6,20 C6,14 12,10 18,9 L20,2 L26,7 C34,6 40,10 42,16 C52,30 56,50 54,70 C54,84 50,92 46,98 L50,118 L40,118
    L36,100 L30,100 L32,118 L22,118 L20,96 C16,88 16,78 18,68 L6,64 L4,57 L20,58 C20,50 22,44 24,42 L8,38 L6,31 L26,32
    C22,28 14,26 6,20 Z" fill="${fill}"/>
  <path d="M6,20 L1,23 L7,24 Z M8,38 L2,36 L3,31 L6,31 Z M6,64 L0,62 L1,57 L4,57 Z M40,118 h10 v3 h-10 z M22,118 h10 v3 h-10 z" fill="${claws}"/>`;
// A ram leaping to the left, in a box of 120 x 70.
const ram = (fill, horn) => `
  <path d="M10,26 C10,20 16,16 24,16 C40,12 70,12 92,16 C104,18 112,24 114,32 C116,38 112,42 106,44 L110,64 L102,64
    L96,46 L90,46 L92,64 L84,64 L80,46 C66,47 54,47 44,45 L46,64 L38,64 L34,44 L30,64 L22,64 L24,38 C18,36 12,32 10,26 Z" fill="${fill}"/>
  <path d="M22,8 C34,2 44,10 40,20 C37,27 28,26 28,20" fill="none" stroke="${horn}" stroke-width="5" stroke-linecap="round"/>
  <path d="M114,30 C122,26 124,36 118,40" fill="none" stroke="${fill}" stroke-width="4"/>`;
// A lion walking to the left with its tail raised, in a box of 120 x 70.
const lion = (fill) => `
  <path d="M10,26 C8,16 18,6 30,8 C38,9 44,14 46,20 C62,18 80,18 94,20 C104,22 110,28 110,36 L112,62 L104,62 L100,44
    L94,46 L96,62 L88,62 L84,46 C70,48 58,48 48,46 L50,62 L42,62 L38,44 L34,62 L26,62 L28,38 C18,38 12,34 10,26 Z" fill="${fill}"/>
  <path d="M108,30 C118,22 116,8 124,2" fill="none" stroke="${fill}" stroke-width="4" stroke-linecap="round"/>
  <circle cx="125" cy="2" r="5" fill="${fill}"/>`;
// The Basel crosier, crook to the left, in a box of 60 x 200.
const crosier = (fill) => `
  <path d="M24,40 C24,16 40,6 50,14 C58,20 56,34 44,36 C36,37 34,30 38,26" fill="none" stroke="${fill}" stroke-width="10" stroke-linecap="round"/>
  <rect x="18" y="36" width="12" height="124" fill="${fill}"/>
  <rect x="8" y="64" width="32" height="10" fill="${fill}"/>
  <path d="M24,160 L4,196 L14,196 L24,178 L34,196 L44,196 Z" fill="${fill}"/>`;
// A key standing upright, bit to the right, in a box of 60 x 200.
const key = (fill) => `
  <circle cx="30" cy="30" r="24" fill="none" stroke="${fill}" stroke-width="10"/>
  <rect x="25" y="52" width="10" height="140" fill="${fill}"/>
  <path d="M35,150 h20 v12 h-10 v8 h10 v14 h-20 z" fill="${fill}"/>`;

const stars = (points, fill, r = 22) => points.map(([x, y]) => star(x, y, r, fill)).join('');
function star(cx, cy, r, fill) {
  const p = [];
  for (let i = 0; i < 10; i++) {
    const a = -Math.PI / 2 + (i * Math.PI) / 5;
    const rr = i % 2 ? r * 0.4 : r;
    p.push(`${(cx + rr * Math.cos(a)).toFixed(1)},${(cy + rr * Math.sin(a)).toFixed(1)}`);
  }
  return poly(p.join(' '), fill);
}

export const cantonFlags = {
  // Zürich: white over blue, divided from the lower hoist to the upper fly corner.
  ZH: square(rect(0, 0, S, S, blue) + poly(`0,0 ${S},0 0,${S}`, white)),
  // Bern: red, a gold bend from the upper hoist, a black bear climbing it.
  BE: square(rect(0, 0, S, S, red) + poly(`0,0 150,0 ${S},450 ${S},${S} 450,${S} 0,150`, gold) +
    `<g transform="translate(300 300) rotate(35) translate(-180 -110)">${place(0, 0, 3, bear(black))}</g>`),
  // Lucerne: blue and white, side by side.
  LU: square(rect(0, 0, S, S, white) + rect(0, 0, S / 2, S, blue)),
  // Uri: gold, a black bull's head with a red ring through its nose.
  UR: square(rect(0, 0, S, S, gold) + `
    <path d="M150,150 C150,220 200,240 230,250 L250,450 C260,500 340,500 350,450 L370,250 C400,240 450,220 450,150
      C430,190 400,205 360,205 L240,205 C200,205 170,190 150,150 Z" fill="${black}"/>
    <path d="M200,220 L150,250 L205,250 Z M400,220 L450,250 L395,250 Z" fill="${black}"/>
    <circle cx="300" cy="470" r="34" fill="none" stroke="${red}" stroke-width="14"/>
    <path d="M280,420 q20,40 40,0" fill="${red}"/>`),
  // Schwyz: red, a small white cross in the upper hoist.
  SZ: square(rect(0, 0, S, S, red) + rect(115, 60, 50, 170, white) + rect(55, 120, 170, 50, white)),
  // Obwalden: red over white, a double-bitted key in the other colours.
  OW: square(rect(0, 0, S, S, white) + rect(0, 0, S, S / 2, red) +
    `<clipPath id="ow-top"><rect width="${S}" height="${S / 2}"/></clipPath><clipPath id="ow-bottom"><rect y="${S / 2}" width="${S}" height="${S / 2}"/></clipPath>` +
    `<g clip-path="url(#ow-top)">${place(240, 70, 2.2, `${key(white)}<path d="M25,150 h-20 v12 h10 v8 h-10 v14 h20 z" fill="${white}"/>`)}</g>` +
    `<g clip-path="url(#ow-bottom)">${place(240, 70, 2.2, `${key(red)}<path d="M25,150 h-20 v12 h10 v8 h-10 v14 h20 z" fill="${red}"/>`)}</g>`),
  // Nidwalden: red, two white keys back to back.
  NW: square(rect(0, 0, S, S, red) + place(300, 90, 2, key(white)) + place(300, 90, 2, key(white), true)),
  // Glarus: red, Saint Fridolin, a pilgrim in black with a staff and a book, walking to the left.
  GL: square(rect(0, 0, S, S, red) + `
    <circle cx="290" cy="150" r="62" fill="${gold}"/>
    <circle cx="290" cy="160" r="40" fill="#f2c9a0"/>
    <path d="M240,210 C200,260 190,380 170,520 L420,520 C400,380 380,260 340,210 Z" fill="${black}"/>
    <rect x="160" y="120" width="14" height="420" fill="${gold}"/>
    <rect x="176" y="300" width="70" height="50" fill="${gold}"/>`),
  // Zug: white, a blue bar across.
  ZG: square(rect(0, 0, S, S, white) + rect(0, 200, S, 200, blue)),
  // Fribourg: black over white.
  FR: square(rect(0, 0, S, S, white) + rect(0, 0, S, S / 2, black)),
  // Solothurn: red over white.
  SO: square(rect(0, 0, S, S, white) + rect(0, 0, S, S / 2, red)),
  // Basel-Stadt: white, a black crosier.
  BS: square(rect(0, 0, S, S, white) + place(220, 70, 2.3, crosier(black))),
  // Basel-Landschaft: white, a red crosier turned to the fly, with seven knobs on its crook.
  BL: square(rect(0, 0, S, S, white) + place(380, 70, 2.3, crosier(red), true) +
    [[370, 110], [330, 80], [300, 112], [300, 160], [335, 190], [380, 180], [318, 240]].map(([x, y]) => `<circle cx="${x}" cy="${y}" r="12" fill="${red}"/>`).join('')),
  // Schaffhausen: gold, a black ram leaping to the left with a golden horn.
  SH: square(rect(0, 0, S, S, gold) + `<g transform="translate(300 300) rotate(30) translate(-216 -126)">${place(0, 0, 3.6, ram(black, gold))}</g>`),
  // Appenzell Ausserrhoden: white, a black bear standing up, the letters V R above it.
  AR: square(rect(0, 0, S, S, white) + place(200, 150, 3.6, rampantBear(black)) +
    `<text x="120" y="120" font-family="DejaVu Serif" font-weight="bold" font-size="100" fill="${black}">V</text>` +
    `<text x="410" y="120" font-family="DejaVu Serif" font-weight="bold" font-size="100" fill="${black}">R</text>`),
  // Appenzell Innerrhoden: white, a black bear standing up.
  AI: square(rect(0, 0, S, S, white) + place(200, 80, 3.6, rampantBear(black))),
  // St. Gallen: green, a white fasces (a bundle of rods round an axe).
  SG: square(rect(0, 0, S, S, green) + `
    <rect x="250" y="90" width="100" height="440" rx="20" fill="${white}"/>
    <path d="M250,100 C170,110 150,180 170,240 L250,220 Z" fill="${white}"/>
    ${[150, 250, 350, 450].map((y) => `<rect x="244" y="${y}" width="112" height="16" fill="${green}"/>`).join('')}
    ${[283, 317].map((x) => `<rect x="${x - 2}" y="90" width="4" height="440" fill="${green}"/>`).join('')}`),
  // Graubünden: the three leagues side by side: black and white, the cross quartered blue and
  // gold, a black ibex on white.
  GR: square(rect(0, 0, 200, S, black) + rect(100, 0, 100, S, white) +
    rect(200, 0, 200, S, gold) + rect(200, 0, 100, 300, blue) + rect(300, 300, 100, 300, blue) +
    rect(400, 0, 200, S, white) + `
    <path d="M450,520 L470,380 C450,360 450,320 470,300 L500,250 C480,200 470,150 500,120 C490,170 510,200 520,230
      L540,220 C560,230 560,260 545,270 L540,300 C550,340 545,380 530,400 L545,520 L530,520 L515,410 L490,420 L480,520 Z" fill="${black}"/>`),
  // Aargau: black with a white wavy river beside blue with three white stars.
  AG: square(rect(0, 0, S / 2, S, black) + rect(S / 2, 0, S / 2, S, blue) +
    [250, 310, 370].map((y) => `<path d="M0,${y} q37,-30 75,0 t75,0 t75,0 t75,0" fill="none" stroke="${white}" stroke-width="22"/>`).join('') +
    stars([[390, 180], [510, 180], [450, 400]], white, 55)),
  // Thurgau: white over green, divided from the upper hoist corner, two gold lions.
  TG: square(rect(0, 0, S, S, green) + poly(`0,0 ${S},0 ${S},${S}`, white) +
    place(330, 60, 1.9, lion(gold)) + place(60, 380, 1.9, lion(gold))),
  // Ticino: red and blue, side by side.
  TI: square(rect(0, 0, S / 2, S, red) + rect(S / 2, 0, S / 2, S, blue)),
  // Vaud: white over green, the motto in gold on the white.
  VD: square(rect(0, 0, S, S, green) + rect(0, 0, S, S / 2, white) +
    `<text x="300" y="150" font-family="DejaVu Sans" font-weight="bold" font-size="64" fill="${gold}" text-anchor="middle">LIBERTÉ</text>` +
    `<text x="300" y="240" font-family="DejaVu Sans" font-weight="bold" font-size="64" fill="${gold}" text-anchor="middle">ET PATRIE</text>`),
  // Valais: white and red, side by side, thirteen stars in the other colours.
  VS: square(rect(0, 0, S / 2, S, white) + rect(S / 2, 0, S / 2, S, red) +
    stars([[120, 110], [120, 220], [120, 330], [120, 440], [210, 165], [210, 385]], red, 30) +
    stars([[390, 165], [390, 385], [480, 110], [480, 220], [480, 330], [480, 440]], white, 30) +
    `<clipPath id="vs-left"><rect width="300" height="600"/></clipPath><clipPath id="vs-right"><rect x="300" width="300" height="600"/></clipPath>` +
    `<g clip-path="url(#vs-left)">${star(300, 275, 30, red)}</g><g clip-path="url(#vs-right)">${star(300, 275, 30, white)}</g>`),
  // Neuchâtel: green, white and red, a white cross in the upper corner of the red.
  NE: square(rect(0, 0, 200, S, green) + rect(200, 0, 200, S, white) + rect(400, 0, 200, S, red) +
    rect(485, 40, 30, 110, white) + rect(445, 80, 110, 30, white)),
  // Geneva: gold with the black half-eagle beside red with a gold key.
  GE: square(rect(0, 0, S / 2, S, gold) + rect(S / 2, 0, S / 2, S, red) + `
    <path d="M300,120 C260,110 240,130 230,160 L200,150 L215,180 C160,170 110,130 60,140 C80,200 130,230 200,240
      C140,260 100,300 80,350 C140,340 190,310 230,290 L240,380 L200,440 L260,420 L300,460 Z" fill="${black}"/>
    <path d="M228,152 L190,160 L222,172 Z" fill="${red}"/>
    <circle cx="262" cy="150" r="8" fill="${gold}"/>
    <path d="M230,95 L250,60 L270,88 L290,55 L300,90 L300,110 L230,110 Z" fill="${black}"/>` +
    place(370, 120, 1.8, key(gold))),
  // Jura: the red Basel crosier on white, beside seven stripes of white and red.
  JU: square(rect(0, 0, S, S, white) + [1, 3, 5].map((i) => rect(240, (i * S) / 7, 360, S / 7, red)).join('') +
    place(70, 80, 2.2, crosier(red))),
};
