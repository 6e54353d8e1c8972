// Plays the lemonade stand's page (a game on the framework's kit) in Debian's headless Chromium
// through puppeteer-core, briefly: the first menu frame appears, New Game, a lemonade stand is
// built, the autosave reaches the browser's storage, the page is reloaded, the menu offers Continue
// and Continue brings the street back with its stand; its exit saves and the page says so. No console
// errors.
//   node lemonade-test.mjs <url> <output-folder>
import puppeteer from 'puppeteer-core';
import fs from 'node:fs';
import path from 'node:path';

const [url, out] = [process.argv[2], process.argv[3]];
const SAVE = '/libsdl/LemonadeWorks/LemonadeStand/save.json';
const STAND = 'LEMONADE_STAND';
// Logical screen positions (the page is 1024 x 768, the game's own size, so no letterboxing).
const NEW_GAME = [512, 444];
const CONTINUE = [512, 354];  // shown only when there is a save
const EXIT = [921, 734];      // "Save & exit"
const BUILD_STAND = [932, 225];   // the construction list's second row: the lemonade stand

fs.mkdirSync(out, { recursive: true });
const profile = path.join(out, 'profile');
fs.rmSync(profile, { recursive: true, force: true });
const problems = [];
const fail = (what) => { problems.push(what); console.log(`web-test lemonade: FAIL ${what}`); };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
         '--autoplay-policy=no-user-gesture-required', '--window-size=1024,768'],
  defaultViewport: { width: 1024, height: 768 },
});
const page = await browser.newPage();
const errors = [];
const lines = [];
page.on('console', (m) => {
  lines.push(m.text());
  if (m.type() === 'error') errors.push(m.text());
  if (process.env.VERDALO_WEB_TEST_VERBOSE) console.log(`  [${m.type()}] ${m.text()}`);
});
page.on('pageerror', (e) => errors.push(`uncaught: ${e.message}`));
// The first frame the game drew: the page's first WebGL draw call, in ms since navigation start.
await page.evaluateOnNewDocument(() => {
  for (const proto of [WebGLRenderingContext.prototype, WebGL2RenderingContext.prototype]) {
    for (const name of ['drawArrays', 'drawElements']) {
      const original = proto[name];
      proto[name] = function (...args) {
        if (window.verdaloFirstDraw === undefined) window.verdaloFirstDraw = performance.now();
        return original.apply(this, args);
      };
    }
  }
});

async function waitFor(what, check, timeoutMs) {
  const start = Date.now();
  while (Date.now() - start < timeoutMs) {
    const value = await check();
    if (value) return value;
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}`);
}
const lineSince = (since, part) => lines.slice(since).some((l) => l.includes(part));
async function menu(name) {
  await page.goto(url, { waitUntil: 'load' });
  const at = await waitFor('the first menu frame', () => page.evaluate(() => window.verdaloFirstDraw), 60000);
  await sleep(500);  // the menu's pictures settle
  await page.screenshot({ path: path.join(out, `${name}.png`) });
  return Math.round(at);
}
// The save as the browser's storage holds it (IDBFS's database is named after its mount point).
const storedSave = () => page.evaluate((file) => new Promise((resolve) => {
  const open = indexedDB.open('/libsdl');
  open.onerror = () => resolve(null);
  open.onsuccess = () => {
    const db = open.result;
    if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); resolve(null); return; }
    const read = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get(file);
    read.onsuccess = () => { db.close(); resolve(read.result ? new TextDecoder().decode(read.result.contents) : null); };
    read.onerror = () => { db.close(); resolve(null); };
  };
}), SAVE);
const pageSave = () => page.evaluate((file) => {
  try { return FS.readFile(file, { encoding: 'utf8' }); } catch (e) { return null; }
}, SAVE);
// The kinds of the save's constructions, in the order of their ids.
function kinds(text) {
  const save = JSON.parse(text).gameplaySave || {};
  const map = save.constructionSaveDataMap || {};
  return Object.keys(map).sort().map((id) => map[id].prototypeId);
}

try {
  const first = await menu('menu');
  console.log(`web-test lemonade: first menu frame ${first} ms after navigation start`);
  if (await pageSave() !== null) fail('a fresh browser has a save before any play');

  let since = lines.length;
  await page.mouse.click(...NEW_GAME);
  await waitFor('the play screen', async () => lineSince(since, 'StandardPlayScreen] show done'), 15000);
  await sleep(500);
  since = lines.length;
  await page.mouse.click(...BUILD_STAND);
  await waitFor('the stand built', async () => lineSince(since, 'Constructions change to: Lemon tree,Lemonade stand'), 10000);
  await sleep(300);
  await page.screenshot({ path: path.join(out, 'play.png') });
  // The ten-second autosave, copied into the browser's storage.
  const stored = await waitFor('an autosave holding the stand in the browser storage', async () => {
    const text = await storedSave();
    return text && kinds(text).includes(STAND) ? text : null;
  }, 30000);
  console.log(`web-test lemonade: autosaved ${JSON.stringify(kinds(stored))}`);
  const storage = await page.evaluate(() => ({ ...Module.verdaloStorage }));
  if (storage.flushes < 1 || storage.failures !== 0) fail(`the storage copies: ${JSON.stringify(storage)}`);

  await menu('menu-again');
  const loaded = await pageSave();
  if (loaded !== stored) fail('the reloaded page did not read the stored save back');
  since = lines.length;
  await page.mouse.click(...CONTINUE);
  await waitFor('the continued street with its stand',
    async () => lineSince(since, 'Constructions change to: Lemon tree,Lemonade stand'), 15000);
  if (!lineSince(since, 'starterIndex = -1')) fail('Continue did not load the saved game');
  if (lineSince(since, 'starterIndex = 0')) fail('Continue started a new game');
  await sleep(500);
  await page.screenshot({ path: path.join(out, 'continued.png') });
  console.log('web-test lemonade: continued with the stand after the reload');
  // The exit button saves, and the page says so.
  const flushes = (await page.evaluate(() => Module.verdaloStorage.flushes));
  await page.mouse.click(...EXIT);
  const said = await waitFor('the page shown when the game ended', () => page.evaluate(() =>
    getComputedStyle(document.getElementById('quit')).display !== 'none' && document.getElementById('quit-text').textContent), 10000);
  await page.screenshot({ path: path.join(out, 'ended.png') });
  if (!said.startsWith('Your game is saved.')) fail(`the ended page says "${said}"`);
  if ((await page.evaluate(() => Module.verdaloStorage.flushes)) <= flushes) fail('the exit did not save into the browser storage');
} catch (e) {
  fail(e.message);
}
for (const e of errors) fail(`console error: ${e}`);
await browser.close();
console.log(problems.length === 0 ? 'web-test lemonade: PASS' : `web-test lemonade: ${problems.length} problem(s)`);
process.exit(problems.length === 0 ? 0 : 1);
