// Shared by the web tests and the web benchmark: serves the web build on 127.0.0.1 and opens it
// in the machine's Chromium (found on PATH, or $CHROMIUM), headless, driven by playwright-core.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.GEOQUIZ_WEB_SITE || path.join(root, 'build/web/site');

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  throw new Error('no Chromium on PATH (scripts/setup.sh --web installs it; or set CHROMIUM)');
}

// Packages an edition folder for the page as test-editions/edition-NAME.js and .data in folder,
// with the emscripten tool the web build uses.
export function packageEdition(editionFolder, name, folder) {
  fs.mkdirSync(folder, { recursive: true });
  const emcc = fs.realpathSync(execFileSync('sh', ['-c', 'command -v emcc'], { encoding: 'utf8' }).trim());
  let packager = path.join(path.dirname(emcc), 'tools/file_packager.py');
  if (!fs.existsSync(packager)) packager = '/usr/share/emscripten/tools/file_packager.py';
  execFileSync('python3', [packager, path.join(folder, `edition-${name}.data`), '--preload',
    `${editionFolder}@/geoquiz/editions/${name}`, `--js-output=${path.join(folder, `edition-${name}.js`)}`], { stdio: 'ignore' });
}

// Starts the page server; resolves to {url, stop}. testEditions: a folder served as test-editions/.
export function serve(testEditions) {
  return new Promise((resolve, reject) => {
    const mounts = ['--mount', `/scenario/=${path.join(root, 'tests/web/scenario')}`];
    if (testEditions) mounts.push('--mount', `/test-editions/=${testEditions}`);
    const server = spawn(process.execPath, [path.join(root, 'scripts/web-serve.mjs'), site, '--port', '0', ...mounts],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.stdout.setEncoding('utf8');
    server.stdout.on('data', (text) => {
      const found = /serving (\S+)/.exec(text);
      if (found) resolve({ url: found[1], stop: () => server.kill('SIGTERM') });
    });
    server.on('exit', (code) => reject(new Error('the page server ended with ' + code)));
  });
}

// Chromium without a GPU: WebGL through SwiftShader; no connections beyond this machine.
export async function launch() {
  if (!fs.existsSync(path.join(site, 'index.html'))) throw new Error(`no web build in ${site}: run scripts/web.sh`);
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'],
  });
}

export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const tablet = { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// Waits until the page's game state satisfies test(state); fails with the page's log otherwise.
export async function waitForGame(page, test, what, timeout = 120000) {
  const started = Date.now();
  for (;;) {
    const state = await page.evaluate(() => {
      const g = window.Module && window.Module.geoquiz;
      if (!g) return null;
      return { firstMenu: g.firstMenu, menu: g.menus.length ? g.menus[g.menus.length - 1].menu : 'none', scenario: g.scenario,
        failure: g.failure, syncs: g.syncs, syncing: g.syncing, frames: g.frames.length, log: g.log.slice(-40) };
    });
    if (state && state.failure) throw new Error(`the page failed while waiting for ${what}: ${state.failure}\n${state.log.join('\n')}`);
    if (state && test(state)) return state;
    if (Date.now() - started > timeout) throw new Error(`timed out waiting for ${what}; page log:\n${state ? state.log.join('\n') : '(no game)'}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}
