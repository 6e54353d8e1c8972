// Plays the web build in Debian's headless Chromium through puppeteer-core, as a player would:
// the menu appears, New Game, Stage 1, an autosave reaches the browser's storage, the page is
// reloaded, the save is still there, Continue brings the same island back. No console errors.
// Prints the time to the first menu frame and the CPU share of the resting play scene.
//   node browser-test.mjs <url> <output-folder>
import puppeteer from 'puppeteer-core';
import fs from 'node:fs';
import path from 'node:path';

const [url, out] = [process.argv[2], process.argv[3]];
const SAVE = '/libsdl/Verdalo/VerdaloIsland/save.json';
// Logical screen positions (the page is 1024 x 768, the game's own size, so no letterboxing).
const NEW_GAME = [512, 474];
const CONTINUE = [512, 404];
const STAGE_1 = [282, 454];

fs.mkdirSync(out, { recursive: true });
const profile = path.join(out, 'profile');
fs.rmSync(profile, { recursive: true, force: true });
const problems = [];
const fail = (what) => { problems.push(what); console.log(`web-test: FAIL ${what}`); };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--enable-unsafe-swiftshader',
         '--window-size=1024,768'],
  defaultViewport: { width: 1024, height: 768, hasTouch: true },
});
const page = await browser.newPage();
const errors = [];
page.on('console', (m) => {
  if (m.type() === 'error') errors.push(m.text());
  if (process.env.VERDALO_WEB_TEST_VERBOSE) console.log(`  [page ${m.type()}] ${m.text()}`);
});
page.on('pageerror', (e) => errors.push(`uncaught: ${e.message}`));

// The first load holds back the pictures the menu does not show until Stage 1 was clicked: the menu
// must come up without them, and the play scene must wait for them.
let releaseLate = null;
const lateHeld = new Promise((resolve) => { releaseLate = resolve; });
let holdLate = true;
await page.setRequestInterception(true);
page.on('request', async (request) => {
  if (holdLate && request.url().endsWith('/index-late.data')) await lateHeld;
  request.continue();
});

// The first frame the game drew: the page's first WebGL draw call, in ms since navigation start.
await page.evaluateOnNewDocument(() => {
  window.verdaloClears = 0;  // one clear a frame: frames drawn
  for (const proto of [WebGLRenderingContext.prototype, WebGL2RenderingContext.prototype]) {
    const clear = proto.clear;
    proto.clear = function (...args) {
      window.verdaloClears++;
      return clear.apply(this, args);
    };
    for (const name of ['drawArrays', 'drawElements']) {
      const original = proto[name];
      proto[name] = function (...args) {
        if (window.verdaloFirstDraw === undefined) window.verdaloFirstDraw = performance.now();
        return original.apply(this, args);
      };
    }
  }
});
async function firstFrame(timeoutMs) {
  const start = Date.now();
  while (Date.now() - start < timeoutMs) {
    const at = await page.evaluate(() => window.verdaloFirstDraw);
    if (at !== undefined) {
      await sleep(500);  // the menu's pictures settle
      return at;
    }
    await sleep(50);
  }
  throw new Error(`no menu frame within ${timeoutMs} ms`);
}
const readSave = () => page.evaluate((file) => {
  try { return FS.readFile(file, { encoding: 'utf8' }); } catch (e) { return null; }
}, SAVE);
const storage = () => page.evaluate(() => ({ ...Module.verdaloStorage }));
async function waitFor(what, check, timeoutMs) {
  const start = Date.now();
  while (Date.now() - start < timeoutMs) {
    const value = await check();
    if (value) return value;
    await sleep(200);
  }
  throw new Error(`timed out waiting for ${what}`);
}
const click = async ([x, y]) => { await page.mouse.click(x, y); await sleep(700); };
// A finger's tap, as on a phone (SDL's touch events).
const tap = async ([x, y]) => { await page.touchscreen.tap(x, y); await sleep(700); };
function summary(text) {
  const save = JSON.parse(text).gameplaySave;
  return { stage: save.stageId, constructions: Object.keys(save.constructionSaveDataMap || {}).length,
           proficiency: Object.values(save.constructionSaveDataMap || {}).reduce((s, c) => s + (c.proficiency || 0), 0) };
}
// Share of one core the page's main thread used over `ms`, from the DevTools performance metrics.
async function cpuShare(ms) {
  const cdp = await page.target().createCDPSession();
  await cdp.send('Performance.enable');
  const metric = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    const get = (n) => metrics.find((m) => m.name === n).value;
    return { task: get('TaskDuration'), time: get('Timestamp') };
  };
  const clears = () => page.evaluate(() => window.verdaloClears);
  const a = await metric();
  const framesBefore = await clears();
  await sleep(ms);
  const b = await metric();
  const frames = (await clears()) - framesBefore;
  await cdp.detach();
  return { share: (b.task - a.task) / (b.time - a.time), fps: frames / (b.time - a.time) };
}

try {
  await page.goto(url, { waitUntil: 'load' });
  console.log(`web-test: first menu frame ${Math.round(await firstFrame(60000))} ms after navigation start`);
  await page.screenshot({ path: path.join(out, 'menu.png') });
  if (await readSave() !== null) fail('a fresh profile already has a save');

  if (await page.evaluate(() => Module.verdaloLateAssets.done)) fail('the menu waited for the late pictures');
  await tap(NEW_GAME);
  await tap(STAGE_1);
  await sleep(1000);
  holdLate = false;
  releaseLate();
  const before = await waitFor('the first autosave in the browser storage', async () => {
    const s = await storage();
    const text = await readSave();
    return s.flushes > 0 && text !== null && JSON.parse(text).gameplaySave ? text : null;
  }, 30000);
  const saved = summary(before);
  console.log(`web-test: autosaved ${JSON.stringify(saved)}`);
  if (saved.stage !== 'STAGEID_1') fail(`the autosave is of stage ${saved.stage}, not STAGEID_1`);
  if (saved.constructions === 0) fail('the autosave holds no constructions');
  const rest = await cpuShare(5000);
  console.log(`web-test: the resting play scene takes ${(100 * rest.share).toFixed(1)} % of one core ` +
              `at ${rest.fps.toFixed(0)} frames a second`);
  const last = await readSave();
  await page.screenshot({ path: path.join(out, 'play.png') });
  if ((await storage()).failures > 0) fail('a save did not reach the browser storage');

  await page.reload({ waitUntil: 'load' });
  await firstFrame(60000);
  const reloaded = await readSave();
  if (reloaded === null) fail('the save did not survive the reload');
  else if (reloaded !== last) fail('the save read after the reload differs from the last one written');
  await page.screenshot({ path: path.join(out, 'menu-after-reload.png') });

  await click(CONTINUE);
  const flushesBefore = (await storage()).flushes;
  const after = await waitFor('an autosave of the continued game', async () => {
    const s = await storage();
    return s.flushes > flushesBefore ? readSave() : null;
  }, 30000);
  const continued = summary(after);
  console.log(`web-test: continued ${JSON.stringify(continued)}`);
  if (continued.stage !== saved.stage) fail(`Continue gave stage ${continued.stage}`);
  if (continued.constructions !== summary(last).constructions) fail('Continue gave another number of constructions');
  // A new game's first autosave would hold what the first one held; a continued one has gone on.
  if (continued.proficiency <= summary(last).proficiency) fail('Continue started over instead of going on');
  await page.screenshot({ path: path.join(out, 'continued.png') });

  // A browser that refuses the copy: the save reports itself failed, as a failed write does.
  const consoleErrorsBefore = errors.length;
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  await page.evaluate(() => { FS.syncfs = (populate, callback) => callback(new Error('refused by the test')); });
  await waitFor('a refused copy', async () => (await storage()).failures > 0, 30000);
  await sleep(200);
  if (!lines.some((l) => l.includes('error: save not written') && l.includes("browser's storage"))) {
    fail('a refused copy was not reported as a failed save');
  }
  errors.length = consoleErrorsBefore;  // the refusal's own console lines are expected
} catch (e) {
  fail(e.message);
  await page.screenshot({ path: path.join(out, 'failure.png') }).catch(() => {});
}
for (const e of errors) fail(`console error: ${e}`);
await browser.close();
console.log(problems.length === 0 ? 'web-test: PASS' : `web-test: ${problems.length} problem(s)`);
process.exit(problems.length === 0 ? 0 : 1);
