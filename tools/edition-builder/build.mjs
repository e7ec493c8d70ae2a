// Builds an edition folder of the game from open data: `node tools/edition-builder/build.mjs usa`.
// The edition is built in a fresh folder beside the old one and takes its place only when every
// file is written, so a failed build leaves the old edition as it was. The same sources give the
// same bytes.

import { chmodSync, existsSync, mkdtempSync, renameSync, rmSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildCanada } from './editions/canada.mjs';
import { buildEurope } from './editions/europe.mjs';
import { buildGermany } from './editions/germany.mjs';
import { buildSpain } from './editions/spain.mjs';
import { buildSwitzerland } from './editions/switzerland.mjs';
import { buildUsa } from './editions/usa.mjs';
import { buildWorld } from './editions/world.mjs';

const editions = { usa: buildUsa, world: buildWorld, europe: buildEurope, canada: buildCanada, germany: buildGermany, spain: buildSpain, switzerland: buildSwitzerland };

const name = process.argv[2];
if (!editions[name]) {
  console.error(`usage: node build.mjs <edition>   (editions: ${Object.keys(editions).join(', ')})`);
  process.exit(2);
}

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const out = join(repository, 'editions', name);
const fresh = mkdtempSync(join(repository, 'editions', `.${name}-`));
chmodSync(fresh, 0o755);
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.on(signal, () => {
    rmSync(fresh, { recursive: true, force: true });
    process.exit(1);
  });
}
try {
  await editions[name](fresh);
} catch (error) {
  rmSync(fresh, { recursive: true, force: true });
  // Faults of the sources end in one line; faults of the builder itself show where they happened.
  const fault = [TypeError, RangeError, ReferenceError, SyntaxError].some((kind) => error instanceof kind);
  console.error(fault ? error.stack : `${name}: ${error.message}`);
  process.exit(1);
}
if (existsSync(out)) {
  const old = `${fresh}.old`;
  renameSync(out, old);
  renameSync(fresh, out);
  rmSync(old, { recursive: true, force: true });
} else {
  renameSync(fresh, out);
}
console.log(`built ${out}`);
