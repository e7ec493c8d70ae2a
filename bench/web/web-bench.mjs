// Web benchmarks in headless Chromium at phone size (390 x 844 CSS pixels, ratio 3): the time
// from asking for the page to the first menu drawn, and the time of one frame on the start menu,
// each against the bare SDL page (bench/web/BareSdl.cpp) in the same run. Medians of ROUNDS
// fresh browser profiles (default 5). Needs scripts/web.sh first.
//
//     node bench/web/web-bench.mjs [ROUNDS]
import { serve, launch, phone, waitForGame } from '../../tests/web/browser.mjs';

const rounds = Number(process.argv[2] || 5);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const settle = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const server = await serve();
const browser = await launch();
const results = { gameRuntime: [], gameLoad: [], bareLoad: [], gameFrame: [], bareFrame: [], gameRate: [], bareRate: [], firstMenu: new Set() };
try {
  for (let round = 0; round < rounds; round++) {
    // The game: a first visit, from the request to the first menu drawn.
    let context = await browser.newContext(phone);
    let page = await context.newPage();
    await page.goto(server.url);
    const loaded = await waitForGame(page, (s) => s.firstMenu, 'the first menu');
    results.gameLoad.push(loaded.firstMenu.at);
    results.gameRuntime.push(await page.evaluate(() => window.Module.geoquiz.runtimeAt));
    results.firstMenu.add(loaded.firstMenu.menu);
    // Its start menu in real time: each frame's updates and drawing.
    await page.goto(`${server.url}?script=scenario/look_start.txt`);
    await waitForGame(page, (s) => s.scenario, 'the start menu');
    await page.evaluate(() => { window.Module.geoquiz.frames.length = 0; });
    await settle(3000);
    const frames = await page.evaluate(() => window.Module.geoquiz.frames.slice());
    results.gameFrame.push(median(frames));
    results.gameRate.push(frames.length / 3);
    await context.close();

    // The bare SDL page: the same window and renderer, one present, then clear and present.
    context = await browser.newContext(phone);
    page = await context.newPage();
    await page.goto(`${server.url}bench/bare.html`);
    await page.waitForFunction(() => window.Module && window.Module.bare.firstPresent !== null, null, { timeout: 60000 });
    results.bareLoad.push(await page.evaluate(() => window.Module.bare.firstPresent));
    await page.evaluate(() => { window.Module.bare.frames.length = 0; });
    await settle(3000);
    const bareFrames = await page.evaluate(() => window.Module.bare.frames.slice());
    results.bareFrame.push(median(bareFrames));
    results.bareRate.push(bareFrames.length / 3);
    await context.close();
  }
} finally {
  await browser.close();
  server.stop();
}

const line = (label, game, bare) =>
  console.log(`${label.padEnd(38)} ${median(game).toFixed(1).padStart(8)} ms   bare SDL ${median(bare).toFixed(2).padStart(7)} ms   ratio ${(median(game) / median(bare)).toFixed(1)}x`);
console.log(`web benchmark, headless Chromium (SwiftShader), 390x844 at ratio 3, medians of ${rounds} rounds`);
line(`page request to first menu (${[...results.firstMenu].join(', ')})`, results.gameLoad, results.bareLoad);
console.log(`   of which packages, WebAssembly and the stored progress until main() starts: ${median(results.gameRuntime).toFixed(0)} ms`);
line('frame on the start menu (its own code)', results.gameFrame, results.bareFrame);
// The browser shows a frame only when the software GPU finished the last one: frames per second
// tell the whole cost, the frame's own time only what the game's code spent on it.
console.log(`frames shown per second on the start menu: ${median(results.gameRate).toFixed(0)}   bare SDL ${median(results.bareRate).toFixed(0)}   ratio ${(median(results.bareRate) / median(results.gameRate)).toFixed(1)}x`);
