// The web build's own <coroutine> and <charconv> (cmake/web-include), compiled with the same
// Emscripten and flags and run in Node.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { root } from './browser.mjs';

test('the standard library pieces the web build supplies behave as the standard says', () => {
  const out = path.join(root, 'build/web/shim-check');
  fs.mkdirSync(out, { recursive: true });
  execFileSync('em++', ['-std=c++20', '-O2', '-mtail-call', '-fexceptions', '-isystem', path.join(root, 'cmake/web-include'),
    path.join(root, 'tests/web/shims/ShimCheck.cpp'), '-o', path.join(out, 'shim-check.js')],
  { env: { ...process.env, NODE_PATH: process.env.NODE_PATH || '/usr/share/nodejs' }, stdio: ['ignore', 'ignore', 'inherit'] });
  let output = '';
  try {
    output = execFileSync(process.execPath, ['--no-experimental-fetch', path.join(out, 'shim-check.js')], { encoding: 'utf8' });
  } catch (error) {
    assert.fail(String(error.stdout) + String(error.stderr));
  }
  assert.equal(output.trim(), '');
});
