// The consent question and the analytics upload go through the browser's fetch: an edition that
// names a consent service and an analytics endpoint (answered here by the test, not the network)
// is asked once per start, and the events of an earlier visit are posted as one JSON array.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, phone, waitForGame, packageEdition, root } from './browser.mjs';

const consentHost = 'http://consent.test';
const endpoint = 'http://analytics.test/events';
let server, browser, folder;

before(async () => {
  // The United States edition with both services named.
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'geoquiz-web-services-'));
  const edition = path.join(folder, 'services');
  fs.cpSync(path.join(root, 'editions/usa'), edition, { recursive: true });
  const manifest = JSON.parse(fs.readFileSync(path.join(edition, 'edition.json'), 'utf8'));
  manifest.settings.consentHost = consentHost;
  manifest.settings.analyticsEndpoint = endpoint;
  fs.writeFileSync(path.join(edition, 'edition.json'), JSON.stringify(manifest, null, 2));
  packageEdition(edition, 'services', path.join(folder, 'packages'));
  server = await serve(path.join(folder, 'packages'));
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.stop();
  if (folder) fs.rmSync(folder, { recursive: true, force: true });
});

const cors = { 'Access-Control-Allow-Origin': '*', 'Access-Control-Allow-Headers': 'Content-Type', 'Access-Control-Allow-Methods': 'GET, POST' };

// Answers the two services in the browser; returns what they were asked.
async function answerServices(context, consentAnswer) {
  const asked = { consent: [], posts: [] };
  await context.route(`${consentHost}/**`, (route) => {
    asked.consent.push(route.request().url());
    route.fulfill({ status: 200, headers: cors, contentType: 'application/json', body: consentAnswer });
  });
  await context.route(endpoint, (route) => {
    if (route.request().method() === 'POST') asked.posts.push(route.request().postData());
    route.fulfill({ status: 204, headers: cors, body: '' });
  });
  return asked;
}

test('a consent service that answers "not required" lets a first visit start on the start menu', async () => {
  const context = await browser.newContext(phone);
  const asked = await answerServices(context, '{"is_request_in_eea_or_unknown":false}');
  const page = await context.newPage();
  await page.goto(`${server.url}?edition=services`);
  const state = await waitForGame(page, (s) => s.firstMenu, 'the first menu');
  assert.equal(state.firstMenu.menu, 'StartMenu', state.log.join('\n'));
  assert.deepEqual(asked.consent, [`${consentHost}/getconfig/pubvendors`]);
  await context.close();
});

test('the events of a level played on one visit are posted on the next', async () => {
  const context = await browser.newContext(phone);
  const asked = await answerServices(context, '{"is_request_in_eea_or_unknown":true}');
  const page = await context.newPage();
  await page.goto(`${server.url}?edition=services&script=scenario/progress_play.txt`);
  const played = await waitForGame(page, (s) => s.scenario, 'the level');
  assert.equal(played.scenario.exitCode, 0, played.log.join('\n'));
  await page.evaluate(() => window.Module.geoquiz.synced());
  const recorded = await page.evaluate(() => window.Module.FS.readdir('/data/com.example.geoquiz.usa'));
  assert.ok(recorded.includes('analytics.jsonl'), recorded.join(' '));

  const before = asked.posts.length;
  await page.goto(`${server.url}?edition=services`);
  await waitForGame(page, (s) => s.firstMenu, 'the next visit');
  const started = Date.now();
  while (asked.posts.length === before && Date.now() - started < 20000) await new Promise((r) => setTimeout(r, 100));
  assert.ok(asked.posts.length > before, 'the earlier visit\'s events were posted');
  const events = asked.posts.flatMap((body) => JSON.parse(body));
  const names = events.map((e) => e.name);
  assert.ok(names.some((n) => /^start/.test(n)) && names.some((n) => /^end/.test(n)), names.join(' '));
  await context.close();
});
