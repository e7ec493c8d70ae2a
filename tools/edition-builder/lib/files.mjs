// Writing edition files so that two runs give the same bytes: line feeds only, no trailing blank
// row, JSON with sorted keys, and a check that no cell of a comma-separated file holds a comma.

import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';

export function writeFile(path, content) {
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, content);
}

export function writeTable(path, rows) {
  for (const [r, row] of rows.entries()) {
    for (const [c, cell] of row.entries()) {
      const text = String(cell);
      if (text.includes(',') || text.includes('\n') || text.includes('\r')) {
        throw new Error(`${path}: row ${r} cell ${c} holds a separator: ${JSON.stringify(text)}`);
      }
      if (text !== text.trim()) {
        throw new Error(`${path}: row ${r} cell ${c} has surrounding blanks: ${JSON.stringify(text)}`);
      }
    }
  }
  writeFile(path, rows.map((row) => row.join(',')).join('\n'));
}

function sortKeys(value) {
  if (Array.isArray(value)) return value.map(sortKeys);
  if (value && typeof value === 'object') {
    return Object.fromEntries(Object.keys(value).sort().map((k) => [k, sortKeys(value[k])]));
  }
  return value;
}

export function writeJson(path, value) {
  writeFile(path, JSON.stringify(sortKeys(value), null, 2) + '\n');
}

// Decimal text in the invariant form the game parses, without exponent or negative zero.
export function decimal(value, places) {
  const fixed = Number(value).toFixed(places);
  const trimmed = fixed.includes('.') ? fixed.replace(/0+$/, '').replace(/\.$/, '') : fixed;
  return trimmed === '-0' ? '0' : trimmed;
}
