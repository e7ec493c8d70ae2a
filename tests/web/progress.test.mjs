// The web build in headless Chromium at phone size: a scenario script plays a level through the
// game's own scenario driver, the page is loaded again, and a second script finds the progress
// that the first stored (IndexedDB), then the page is looked at as a player sees it.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serve, launch, phone, tablet, waitForGame, root } from './browser.mjs';

const out = process.env.GEOQUIZ_WEB_OUT || path.join(root, 'build/web/test-out');
let server, browser;

before(async () => {
  fs.mkdirSync(out, { recursive: true });
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

async function runScript(page, script) {
  await page.goto(`${server.url}?script=scenario/${script}`);
  const state = await waitForGame(page, (s) => s.scenario, `the script ${script}`);
  assert.equal(state.scenario.exitCode, 0, `${script} failed:\n${state.log.join('\n')}`);
  // Every write reached IndexedDB before the page may go.
  state.syncs = await page.evaluate(() => window.Module.geoquiz.synced());
  return state;
}

async function readDump(page, name) {
  return JSON.parse(await page.evaluate((file) => window.Module.geoquiz.readFile(file), '/out/' + name));
}

test('a level played in the page is still won after a reload', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const played = await runScript(page, 'progress_play.txt');
  assert.ok(played.syncs > 0, 'the store was copied into IndexedDB');
  const end = await readDump(page, 'end.json');
  assert.equal(end.menu, 'EndMenu');
  assert.equal(String(end.prefs['LevelLimit:Standard:Locations:name']), '2');

  await runScript(page, 'progress_check.txt');
  const level = await readDump(page, 'level-menu.json');
  assert.equal(level.menu, 'SelectDifficultyMenu');
  assert.ok(level.texts.some((t) => /Level 2/.test(t.text)), 'the level menu shows level 2');
  await context.close();
});

test('a fresh profile starts without progress (the store is the page\'s own)', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(`${server.url}?script=scenario/progress_check.txt`);
  const state = await waitForGame(page, (s) => s.scenario, 'the check script');
  // A new browser profile has not even answered the consent question.
  assert.notEqual(state.scenario.exitCode, 0);
  assert.ok(state.log.some((line) => /progress_check.txt:2: .*seen: AdPersonalizationMenu/.test(line)), state.log.join('\n'));
  await context.close();
});

for (const [name, device, query] of [
  ['phone', phone, '&insets=47,0,34,0'],
  ['tablet', tablet, ''],
]) {
  test(`the page at ${name} size fills the screen at the device's pixel ratio`, async () => {
    const context = await browser.newContext(device);
    const page = await context.newPage();
    for (const look of ['start', 'quiz']) {
      await runScript(page, `look_${look}.txt${query}`);
      const frames = await page.evaluate(() => window.Module.geoquiz.frames.length);
      await waitForGame(page, (s) => s.frames > frames + 10, 'frames in real time');
      await page.screenshot({ path: path.join(out, `${look}-${name}.png`) });
    }
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { width: c.width, height: c.height };
    });
    assert.equal(canvas.width, device.viewport.width * device.deviceScaleFactor);
    assert.equal(canvas.height, device.viewport.height * device.deviceScaleFactor);
    await context.close();
  });
}

test('the game speaks the browser\'s language', async () => {
  const context = await browser.newContext({ ...phone, locale: 'de-DE' });
  const page = await context.newPage();
  const state = await runScript(page, 'look_start.txt');
  assert.ok(state.log.some((line) => /Current Language: German/.test(line)), state.log.join('\n'));
  await context.close();
});

test('a notched phone\'s safe area moves the start menu below the notch', async () => {
  const settingsY = async (query) => {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await runScript(page, `safe_area.txt${query}`);
    const dump = await readDump(page, 'safe.json');
    await context.close();
    const button = dump.clickables.find((c) => c.name === 'SettingsButton');
    assert.ok(button, JSON.stringify(dump.clickables.map((c) => c.name)));
    return button.y;
  };
  const plain = await settingsY('');
  const notched = await settingsY('&insets=47,0,34,0');
  // 47 CSS pixels of a 390-wide page are 136 units of the 1125-wide reference canvas.
  assert.ok(notched - plain > 100 && notched - plain < 170, `moved ${notched - plain} units`);
});

test('the world edition\'s globe is drawn and a country tapped on it in the page', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await runScript(page, 'look_globe.txt&edition=world');
  const frames = await page.evaluate(() => window.Module.geoquiz.frames.length);
  await waitForGame(page, (s) => s.frames > frames + 10, 'frames in real time');
  await page.screenshot({ path: path.join(out, 'globe-phone.png') });
  await context.close();
});
