// Plays the web build in Debian's headless Chromium through puppeteer-core, as a player would:
// the menu appears, New Game, Stage 1, an autosave reaches the browser's storage, the page is
// reloaded, the save is still there, Continue brings the same island back. No console errors.
// Then the storage failing in each way it can (a transaction aborted after its writes, a failed
// write, a refused copy, storage that cannot be reached at all): each is a failed save, the game goes
// on, the stored save stays the previous one and the next save tries again. A phone: the portrait
// notice, the first tap that starts the sound, asks for fullscreen and acts. The exit button's page
// and its way back; then the network off: the page starts again from its offline copy and plays.
// Prints the time to the first menu frame and the CPU share of the resting play scene (the main
// thread and all the browser's processes; VERDALO_WEB_TEST_REST_SECONDS long, 5 by default).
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
const PAUSE = [976, 48];
const EXIT = [572, 444];
const HELP = [1000, 690];
const REST_SECONDS = Number(process.env.VERDALO_WEB_TEST_REST_SECONDS || 5);

fs.mkdirSync(out, { recursive: true });
const profile = path.join(out, 'profile');
fs.rmSync(profile, { recursive: true, force: true });
const problems = [];
const fail = (what) => { problems.push(what); console.log(`web-test: FAIL ${what}`); };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const chromiumArgs = ['--no-sandbox', '--enable-unsafe-swiftshader', '--disable-background-networking',
                      '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'];
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: [...chromiumArgs, '--autoplay-policy=no-user-gesture-required', '--window-size=1024,768'],
  defaultViewport: { width: 1024, height: 768, hasTouch: true },
});
const page = await browser.newPage();
const errors = [];
// Every line the page printed (the game's log comes through the console).
const watch = (target, lines, name) => {
  target.on('console', (m) => {
    lines.push(m.text());
    if (m.type() === 'error') errors.push(`${name}: ${m.text()}`);
    if (process.env.VERDALO_WEB_TEST_VERBOSE) console.log(`  [${name} ${m.type()}] ${m.text()}`);
  });
  target.on('pageerror', (e) => errors.push(`${name}: uncaught: ${e.message}`));
};
const lines = [];
watch(page, lines, 'page');

// The first load holds back the pictures the menu does not show until Stage 1 was clicked: the menu
// must come up without them, and the play scene must wait for them.
let releaseLate = null;
const lateHeld = new Promise((resolve) => { releaseLate = resolve; });
let holdLate = true;
await page.setRequestInterception(true);
const holdBack = async (request) => {
  if (holdLate && request.url().endsWith('/index-late.data')) await lateHeld;
  request.continue();
};
page.on('request', holdBack);

// The first frame the game drew: the page's first WebGL draw call, in ms since navigation start.
const instrument = (target) => target.evaluateOnNewDocument(() => {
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
await instrument(page);
async function firstFrame(timeoutMs, on = page) {
  const start = Date.now();
  while (Date.now() - start < timeoutMs) {
    const at = await on.evaluate(() => window.verdaloFirstDraw);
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
const storage = (on = page) => on.evaluate(() => ({ ...Module.verdaloStorage }));
// The save as the browser's storage holds it (IDBFS's database is named after its mount point).
const storedSave = () => page.evaluate((file) => new Promise((resolve) => {
  const open = indexedDB.open('/libsdl');
  open.onerror = () => resolve(null);
  open.onsuccess = () => {
    const db = open.result;
    const transaction = window.verdaloTransaction || IDBDatabase.prototype.transaction;
    const read = transaction.call(db, ['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get(file);
    read.onsuccess = () => { db.close(); resolve(read.result ? new TextDecoder().decode(read.result.contents) : null); };
    read.onerror = () => { db.close(); resolve(null); };
  };
}), SAVE);
const frames = (on = page) => on.evaluate(() => window.verdaloClears);
const shown = (id, on = page) => on.evaluate((i) => getComputedStyle(document.getElementById(i)).display !== 'none', id);
// A logical point of the 1024 x 768 game in a page of another size: the game letterboxes itself.
const at = ([x, y], width, height) => {
  const scale = Math.min(width / 1024, height / 768);
  return [(width - 1024 * scale) / 2 + x * scale, (height - 768 * scale) / 2 + y * scale];
};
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
// CPU seconds of a process and all its descendants, from /proc (Linux).
function treeCpuSeconds(rootPid) {
  const tick = 100;  // USER_HZ on Linux
  const children = new Map();
  const own = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      own.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / tick);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
    } catch (e) { /* gone meanwhile */ }
  }
  let total = 0;
  const walk = [rootPid];
  while (walk.length) {
    const pid = walk.pop();
    total += own.get(pid) || 0;
    walk.push(...(children.get(pid) || []));
  }
  return total;
}
// Share of one core the page's main thread used over `ms`, from the DevTools performance metrics,
// and that of all the browser's processes.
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
  const browserPid = browser.process().pid;
  const cpuBefore = treeCpuSeconds(browserPid);
  const wallBefore = Date.now();
  await sleep(ms);
  const b = await metric();
  const all = (treeCpuSeconds(browserPid) - cpuBefore) / ((Date.now() - wallBefore) / 1000);
  const frames = (await clears()) - framesBefore;
  await cdp.detach();
  return { share: (b.task - a.task) / (b.time - a.time), fps: frames / (b.time - a.time), all };
}

// A phone (390 x 844, touch) in a browser of its own, which holds the sound back until a gesture:
// upright it asks to be turned; turned, the first tap starts the sound, asks for fullscreen and acts
// (New Game's board opens, so Stage 1 can be tapped); in play a two-finger pinch zooms the map and
// opens no board. Answers a problem, or null.
async function phoneCheck() {
  const phone = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: path.join(out, 'phone-profile'),
    args: [...chromiumArgs, '--autoplay-policy=user-gesture-required'],
    defaultViewport: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
  });
  try {
    const p = await phone.newPage();
    const phoneLines = [];
    watch(p, phoneLines, 'phone');
    await instrument(p);
    // Headless Chromium plays sound without a gesture whatever its autoplay policy: the page's
    // context starts suspended here, as a phone's browser holds it back.
    await p.evaluateOnNewDocument(() => {
      for (const name of ['AudioContext', 'webkitAudioContext']) {
        const Original = window[name];
        if (!Original) continue;
        window[name] = class extends Original {
          constructor(...args) {
            super(...args);
            this.suspend();
          }
        };
      }
    });
    await p.evaluateOnNewDocument(() => {
      window.verdaloFullscreenAsked = 0;
      const ask = Element.prototype.requestFullscreen;
      Element.prototype.requestFullscreen = function (...args) {
        window.verdaloFullscreenAsked++;
        return ask.apply(this, args);
      };
    });
    await p.goto(url, { waitUntil: 'load' });
    await p.waitForFunction(() => window.Module && Module.SDL2 && Module.SDL2.audioContext, { timeout: 60000 });
    await sleep(1500);
    await p.screenshot({ path: path.join(out, 'phone-portrait.png') });
    if (!(await shown('turn', p))) return 'upright, the phone was not asked to be turned';
    await p.setViewport({ width: 844, height: 390, isMobile: true, hasTouch: true, isLandscape: true, deviceScaleFactor: 2 });
    await sleep(700);
    if (await shown('turn', p)) return 'turned, the phone is still asked to be turned';
    if (await p.evaluate(() => Module.SDL2.audioContext.state) !== 'suspended') return 'the phone browser did not hold the sound back';
    if (!(await shown('tap', p))) return 'the phone shows no "Tap to start" while the sound is held back';
    await p.screenshot({ path: path.join(out, 'phone-landscape.png') });
    const [x, y] = at(NEW_GAME, 844, 390);
    await p.touchscreen.tap(x, y);
    await sleep(700);
    if (await p.evaluate(() => Module.SDL2.audioContext.state) !== 'running') return 'the first tap did not start the sound';
    if (await p.evaluate(() => window.verdaloFullscreenAsked) !== 1) return 'the first tap did not ask for fullscreen';
    if (await shown('tap', p)) return '"Tap to start" stayed after the first tap';
    const size = await p.evaluate(() => [innerWidth, innerHeight]);
    const [sx, sy] = at(STAGE_1, size[0], size[1]);
    await p.touchscreen.tap(sx, sy);
    await waitFor('the phone\'s play scene', async () => phoneLines.some((l) => l.includes('DemoPlayScreen] show done')), 20000);
    await sleep(1000);
    await p.screenshot({ path: path.join(out, 'phone-play.png') });
    // Two fingers pinch outwards over the island: the map zooms, and neither finger taps a cell.
    const pinch = await p.target().createCDPSession();
    const [mx, my] = [size[0] / 2, size[1] / 2];
    const fingers = (d) => [{ x: mx - d, y: my, id: 1 }, { x: mx + d, y: my, id: 2 }];
    await pinch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(30) });
    for (let d = 40; d <= 120; d += 10) {
      await pinch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(d) });
      await sleep(60);
    }
    await pinch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await pinch.detach();
    await sleep(1000);
    await p.screenshot({ path: path.join(out, 'phone-pinched.png') });
    if (!phoneLines.some((l) => l.includes('[CameraController] pinch zoom'))) return 'a pinch did not zoom the map';
    if (phoneLines.some((l) => l.includes('[MapController] clicked'))) return 'a pinch\'s finger opened a board';
    // The tutorial's pages are loaded when first shown.
    const [hx, hy] = at(HELP, size[0], size[1]);
    await p.touchscreen.tap(hx, hy);
    await sleep(1500);
    const framesAt = await frames(p);
    await sleep(1000);
    if ((await frames(p)) <= framesAt) return 'the phone\'s game stopped with the tutorial open';
    await p.screenshot({ path: path.join(out, 'phone-tutorial.png') });
    return null;
  } catch (e) {
    return `phone: ${e.message}`;
  } finally {
    await phone.close();
  }
}

// Site data blocked: reading window.indexedDB throws. The page must say that nothing is kept and
// play on, every save reported as failed, and not claim after the exit that the island was saved.
// Answers a problem, or null.
async function unreachableStorageCheck() {
  const context = await browser.createBrowserContext();
  try {
    const p = await context.newPage();
    const blockedLines = [];
    watch(p, blockedLines, 'blocked');
    await instrument(p);
    await p.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', {
        get() { throw new DOMException('The user denied permission to access the database.', 'SecurityError'); },
      });
    });
    await p.goto(url, { waitUntil: 'load' });
    await firstFrame(60000, p);
    if (!(await shown('notice', p))) return 'without storage, the page did not say that nothing is kept';
    await p.mouse.click(...NEW_GAME);
    await sleep(700);
    await p.mouse.click(...STAGE_1);
    await waitFor('a save without storage', async () => (await storage(p)).failures > 0, 30000);
    await sleep(300);
    await p.screenshot({ path: path.join(out, 'storage-blocked.png') });
    if (!blockedLines.some((l) => l.includes('error: save not written'))) return 'without storage, a save was not reported as failed';
    const framesAt = await frames(p);
    await sleep(1000);
    if ((await frames(p)) <= framesAt) return 'without storage, the game stopped';
    // Exit: its save fails, the second press quits, and the page does not claim the island is kept.
    for (const point of [PAUSE, EXIT, EXIT]) {
      await p.mouse.click(...point);
      await sleep(700);
    }
    await waitFor('the page after exiting without storage', () => shown('quit', p), 10000);
    const text = await p.evaluate(() => document.getElementById('quit-text').textContent);
    if (!text.includes('keeps no saves')) return `without storage, the page after exiting says "${text}"`;
    return null;
  } catch (e) {
    return `blocked storage: ${e.message}`;
  } finally {
    await context.close();
  }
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
  const rest = await cpuShare(REST_SECONDS * 1000);
  console.log(`web-test: the resting play scene takes ${(100 * rest.share).toFixed(1)} % of one core ` +
              `on the main thread, ${(100 * rest.all).toFixed(1)} % in all the browser's processes, ` +
              `at ${rest.fps.toFixed(0)} frames a second (${REST_SECONDS} s)`);
  // The other checks run beside the rest of this play-through, each in a page of its own.
  const besides = [phoneCheck(), unreachableStorageCheck()];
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
  if (continued.proficiency <= saved.proficiency) fail('Continue started over instead of going on');
  await page.screenshot({ path: path.join(out, 'continued.png') });

  // The browser's storage failing, each way as a failure behaves; patched into the page's own
  // IndexedDB, so the game's real copy meets it. Each must be a failed save that the game lives
  // through, leave the stored save as it was, and be followed by a save that succeeds again.
  const failures = [
    ['a transaction aborted after its writes (a commit refused for quota)', () => {
      window.verdaloPut = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        const request = window.verdaloPut.apply(this, args);
        const transaction = this.transaction;
        request.addEventListener('success', () => { try { transaction.abort(); } catch (e) { /* done */ } });
        return request;
      };
    }],
    ['a failed write inside the transaction', () => {
      // add() of a key that is there fails its request with a ConstraintError.
      window.verdaloPut = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (value, key) { return this.add(value, key); };
    }],
    ['a connection the browser closed (no transaction can start)', () => {
      window.verdaloTransaction = IDBDatabase.prototype.transaction;
      IDBDatabase.prototype.transaction = function () {
        throw new DOMException('The database connection is closing.', 'InvalidStateError');
      };
    }],
  ];
  const restore = () => {
    if (window.verdaloPut) IDBObjectStore.prototype.put = window.verdaloPut;
    if (window.verdaloTransaction) IDBDatabase.prototype.transaction = window.verdaloTransaction;
    window.verdaloPut = window.verdaloTransaction = undefined;
  };
  let shot = 0;
  for (const [what, patch] of failures) {
    await page.evaluate(patch);
    // A copy that began before the patch may still land: what is stored once none is left is kept.
    await waitFor('the copies in progress', async () => !(await storage()).busy, 10000);
    const kept = await storedSave();
    const consoleErrorsBefore = errors.length;
    const linesBefore = lines.length;
    const before = await storage();
    await waitFor(`the failed save after ${what}`, async () => (await storage()).failures > before.failures, 30000);
    await sleep(300);
    if (shot++ === 0) await page.screenshot({ path: path.join(out, 'autosave-failed.png') });
    if (!lines.slice(linesBefore).some((l) => l.includes('error: save not written') && l.includes("browser's storage"))) {
      fail(`${what} was not reported as a failed save`);
    }
    if ((await storage()).flushes !== before.flushes) fail(`${what} was counted as a save`);
    const framesAt = await frames();
    await sleep(1000);
    if ((await frames()) <= framesAt) fail(`the game stopped after ${what}`);
    if ((await storedSave()) !== kept) fail(`${what} changed the stored save`);
    await page.evaluate(restore);
    const failedAt = (await storage()).failures;
    await waitFor(`a save after ${what}`, async () => (await storage()).flushes > before.flushes, 30000);
    const again = await storedSave();
    if ((await storage()).failures !== failedAt) fail(`the save after ${what} failed as well`);
    if (again === null || again === kept || again !== await readSave()) fail(`the save after ${what} did not reach the storage`);
    errors.length = consoleErrorsBefore;  // the failure's own console lines are expected
  }

  // The exit button saves, then the page says so and offers the way back to the menu.
  await click(PAUSE);
  await click(EXIT);
  await waitFor('the page after the exit button', () => shown('quit'), 10000);
  const quitText = await page.evaluate(() => document.getElementById('quit-text').textContent);
  if (!quitText.includes('Your island is saved')) fail(`the page after exiting says "${quitText}"`);
  await page.screenshot({ path: path.join(out, 'quit.png') });
  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#quit-back')]);
  await firstFrame(60000);
  if (await shown('quit')) fail('the way back did not leave the exit page');

  for (const problem of await Promise.all(besides)) if (problem) fail(problem);

  // Offline: the worker kept every file of the build; with the server stopped and the network off,
  // the page starts again and plays.
  const offline = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const listed = (await (await fetch('sw.js')).text()).match(/const FILES = (\[.*\]);/);
    const names = (await caches.keys()).filter((n) => n.startsWith('verdalo-'));
    const kept = names.length === 1 ? (await (await caches.open(names[0])).keys()).length : 0;
    return { names, kept, files: listed ? JSON.parse(listed[1]).length : -1 };
  });
  if (offline.names.length !== 1 || offline.kept !== offline.files) {
    fail(`the offline copy is not whole: ${JSON.stringify(offline)}`);
  }
  page.off('request', holdBack);
  await page.setRequestInterception(false);
  if (process.env.VERDALO_WEB_TEST_SERVER_PID) process.kill(Number(process.env.VERDALO_WEB_TEST_SERVER_PID));
  await page.setOfflineMode(true);
  const offlineErrors = errors.length;
  const offlineLines = lines.length;
  await page.reload({ waitUntil: 'load' });
  await firstFrame(60000);
  await click(CONTINUE);
  await waitFor('the play scene with the network off',
    async () => lines.slice(offlineLines).some((l) => l.includes('DemoPlayScreen] show done')), 20000);
  await sleep(1500);
  await page.screenshot({ path: path.join(out, 'offline.png') });
  // Only the worker's own look for a newer version may fail.
  errors.splice(offlineErrors, errors.length, ...errors.slice(offlineErrors).filter((e) => !e.includes('sw.js')));
  console.log(`web-test: started and played with the network off (${offline.kept} files kept offline)`);
} catch (e) {
  fail(e.message);
  await page.screenshot({ path: path.join(out, 'failure.png') }).catch(() => {});
}
for (const e of errors) fail(`console error: ${e}`);
await browser.close();
console.log(problems.length === 0 ? 'web-test: PASS' : `web-test: ${problems.length} problem(s)`);
process.exit(problems.length === 0 ? 0 : 1);
