// Builds an edition folder of the game from open data: `node tools/edition-builder/build.mjs usa`.
// The folder is removed and written anew; the same sources give the same bytes.

import { rmSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildUsa } from './editions/usa.mjs';

const editions = { usa: buildUsa };

const name = process.argv[2];
if (!editions[name]) {
  console.error(`usage: node build.mjs <edition>   (editions: ${Object.keys(editions).join(', ')})`);
  process.exit(2);
}

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const out = join(repository, 'editions', name);
rmSync(out, { recursive: true, force: true });
await editions[name](out);
console.log(`built ${out}`);
