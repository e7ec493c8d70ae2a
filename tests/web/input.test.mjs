// Real input through the browser: a finger on a phone and the mouse in a wide desktop window
// answer the consent question through SDL's web events, the answer is stored, and the sound
// starts only after that first touch or click.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, phone, waitForGame } from './browser.mjs';

let server, browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

// Where a clickable of the dump is on the page, in CSS pixels: the dump is in units of the
// 1125-wide reference canvas, origin top-left, and the canvas scales by width.
async function pagePoint(page, clickable) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width };
  });
  const scale = box.width / 1125;
  return { x: box.left + clickable.x * scale, y: box.top + clickable.y * scale };
}

const soundState = (page) => page.evaluate(() => {
  const context = window.Module.SDL2 && window.Module.SDL2.audioContext;
  return context ? context.state : 'none';
});

for (const [how, device, pattern, stored] of [
  ['a finger on a phone', phone, /^Yes/, '1'],
  ['the mouse in a wide window', { viewport: { width: 1280, height: 720 } }, /^No/, '0'],
]) {
  test(`${how} answers the consent question and starts the sound`, async () => {
    const context = await browser.newContext(device);
    const page = await context.newPage();
    await page.goto(`${server.url}?script=scenario/consent_wait.txt`);
    const state = await waitForGame(page, (s) => s.scenario, 'the consent question');
    assert.equal(state.scenario.exitCode, 0, state.log.join('\n'));
    const dump = JSON.parse(await page.evaluate(() => window.Module.geoquiz.readFile('/out/consent.json')));
    const button = dump.clickables.find((c) => pattern.test(c.text));
    assert.ok(button, JSON.stringify(dump.clickables));
    assert.equal(await soundState(page), 'none', 'no sound before the first touch');

    const point = await pagePoint(page, button);
    if (device.hasTouch) await page.touchscreen.tap(point.x, point.y);
    else await page.mouse.click(point.x, point.y);
    await waitForGame(page, (s) => s.menu === 'StartMenu', 'the start menu after the answer', 30000);
    assert.equal(await soundState(page), 'running');
    const prefs = await page.evaluate(async () => {
      await window.Module.geoquiz.synced();
      return window.Module.FS.readdir('/data');
    });
    assert.ok(prefs.length > 2, 'the player\'s folder holds the edition\'s store');
    // The canvas keeps a portrait shape in a wide window.
    const shape = await page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return r.width / r.height;
    });
    assert.ok(shape <= 0.76, `portrait canvas (width/height ${shape})`);
    // The answer came back from IndexedDB on the next visit.
    await page.goto(`${server.url}?script=scenario/start_dump.txt`);
    const again = await waitForGame(page, (s) => s.scenario, 'the next visit');
    assert.equal(again.scenario.exitCode, 0, again.log.join('\n'));
    const start = JSON.parse(await page.evaluate(() => window.Module.geoquiz.readFile('/out/start.json')));
    assert.equal(String(start.prefs.showPersonalAds), stored);
    await context.close();
  });
}
