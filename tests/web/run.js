#!/usr/bin/env node
// The browser tests, one per command (each a ctest entry):
//   run.js SITE scenario SCRIPT...   harness scripts pass in the page (closing line in the title)
//   run.js SITE pointer              a level of each geometry solved by real mouse events
//   run.js SITE phone                a 390 x 844 @3 touch viewport plays a level with touches
//   run.js SITE reload               a level finished in one page load counts in the next, and
//                                    links that change data leave the player's progress alone
//   run.js SITE wake                 by touch in real time: a new screen at once, no idle steps
//   run.js SITE links                ?play= opens only unlocked levels, asks before dropping one
//   run.js SITE serve                make serve's encodings and caching; the music after the first frame
//   run.js SITE update               a new build reaches a returning player, progress kept
//   run.js SITE back                 the browser's Back closes panels and screens, then leaves
//   run.js SITE compare DESKTOP_BIN  page screenshots match the desktop's headless ones
//   run.js SITE offline              after one visit the page starts with the server gone
//   run.js SITE sound                every sound decodes, from its Ogg or, where Ogg is not
//                                    decodable, from its WAV; sound starts after the first frame
//   run.js SITE shots OUT_DIR        Main, a level and a panel in four languages, as PNGs
// Every test fails on a request to another origin. Exit 77: skipped (tools missing).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const d = require('./driver');

const site = path.resolve(process.argv[2] || path.join(d.REPO, 'build-web'));
const cmd = process.argv[3];
const rest = process.argv.slice(4);

let failures = 0, passes = 0;
function check(ok, what) {
  if (ok) passes++;
  else { failures++; console.log('FAIL: ' + what); }
}
function noForeign(page, what) {
  check(page.foreign.length === 0, what + ': requests to another origin: ' + page.foreign.join(' '));
}

async function scenario(origin, browser) {
  for (const file of rest) {
    const name = path.basename(file);
    const page = await d.open(browser, origin);
    let r;
    try {
      r = await d.runScript(page, origin, 'tests/scenarios/' + name);
    } catch (e) {
      check(false, name + ': ' + e.message + '\n' + page.consoleLines.slice(-20).join('\n'));
      await page.close();
      continue;
    }
    const title = await page.title();
    console.log(name + ': ' + r.summary);
    check(r.status === 0 && / 0 failed$/.test(title), name + ': ' + title + '\n' +
      page.consoleLines.filter((l) => /:\d+: /.test(l)).join('\n'));
    check(title === r.summary, name + ': the title shows the closing line');
    noForeign(page, name);
    await page.close();
  }
}

// One level of each geometry: square, triangle, hexagons in vertical and in horizontal rows
// (two packs of one bundle), isosceles, diamond.
const GEOMETRY_LEVELS = ['0/0/0', '1/0/0', '2/0/0', '2/0/1', '3/0/0', '4/0/0'];

async function playLevel(page, origin, level, pointer) {
  await page.goto(origin + '/index.html?sw=0&fresh=1&clock=2026-12-23T10:00:00&play=' + level, { waitUntil: 'load' });
  await d.waitForGame(page);
  await d.settle(page);
  const after = await d.solveByPointer(page, pointer);
  return after;
}

async function pointer(origin, browser) {
  const page = await d.open(browser, origin);
  for (const level of GEOMETRY_LEVELS) {
    let after;
    try {
      after = await playLevel(page, origin, level, d.mousePointer(page));
    } catch (e) {
      check(false, level + ': ' + e.message);
      continue;
    }
    check(after && after.completed, 'level ' + level + ' solved by mouse: ' + JSON.stringify(after));
    await d.sleep(1600);  // the result panel opens a second after the last drop
    const log = page.consoleLines.join('\n');
    check(!/pageerror/.test(log), level + ': no page error');
    console.log('level ' + level + ': ' + (after && after.completed ? 'completed' : 'NOT completed') + ' (' +
      (after ? after.pieces.length : 0) + ' pieces)');
  }
  noForeign(page, 'pointer');
  await page.close();
}

async function phone(origin, browser) {
  const page = await d.open(browser, origin, { viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true,
    hasTouch: true } });
  const after = await playLevel(page, origin, '2/0/0', d.touchPointer(page));
  check(after && after.completed, 'a level solved with touches at 390 x 844 @3: ' + JSON.stringify(after));
  const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height,
    document.scrollingElement.scrollTop]);
  check(size[0] === 1170 && size[1] === 2532, 'the canvas has the device pixels (1170 x 2532): ' + size);
  check(size[2] === 0, 'the page did not scroll');
  // The bars beside the canvas are the game's navy, not black.
  const bar = readPng(Buffer.from(await page.screenshot({ clip: { x: 0, y: 0, width: 390, height: 4 } })));
  const px = [bar.px[0], bar.px[1], bar.px[2]];
  check(px[2] > 30 && px[2] > px[0], 'the letterbox bar is navy: rgb(' + px + ')');
  // A finger just above the coin button (drawn 37 CSS px tall) still reaches it.
  await page.goto(origin + '/index.html?sw=0&fresh=1&clock=2026-12-23T10:00:00', { waitUntil: 'load' });
  await d.waitForGame(page);
  await d.settle(page);
  const touch = d.touchPointer(page);
  await tapNode(page, touch, 'GuiManager/SignInPanel/BtnCollect');
  await d.settle(page);
  await tapNode(page, touch, 'GuiManager/CoinCollectPanel/BtnCollect');
  await d.sleep(2500);
  const coin = await d.query(page, 'node Main/TopBar/BtnCoin') || await d.query(page, 'node BtnCoin');
  const cssPerUnit = (await d.query(page, 'stats')).letterbox.scale / 3;
  if (coin) {
    check(coin.h * cssPerUnit < 44, 'the coin button is drawn under 44 CSS px tall (' + (coin.h * cssPerUnit).toFixed(1) + ')');
    const [x, y] = await d.toPage(page, coin.x, coin.y + coin.h / 2 + 2 / cssPerUnit);  // 2 CSS px above it
    await touch.down(x, y);
    await d.sleep(40);
    await touch.up(x, y);
    await d.sleep(1200);
    check(!!(await d.query(page, 'node GuiManager/GetCoinPanel')), 'a touch 2 CSS px above the coin button opens the coin panel');
  } else check(false, 'no coin button on the menu');
  fs.mkdirSync(path.join(os.tmpdir(), 'tessera-web'), { recursive: true });
  await page.screenshot({ path: path.join(os.tmpdir(), 'tessera-web', 'phone.png') });
  console.log('phone: ' + (after && after.completed ? 'completed' : 'NOT completed'));
  noForeign(page, 'phone');
  await page.close();
}

// The keys of the save that hold what the player earned.
function earned(save) {
  if (!save) return null;
  return JSON.stringify({ lvDatas: save.lvDatas, experience: save.experience, coin: save.coin,
    lastLevelSave: save.lastLevelSave, lang: save.lang });
}

async function plainLoad(page, origin) {
  await page.goto(origin + '/index.html?sw=0', { waitUntil: 'load' });
  await d.waitForGame(page);
  await d.settle(page);
  return d.query(page, 'save');
}

// A level finished by mouse in one page load counts in the next; then links that change data
// (fresh, script, clock, seed, alone and together) play on throwaway data and leave the
// player's progress as it was.
async function reload(origin, browser) {
  const page = await d.open(browser, origin);
  await page.goto(origin + '/index.html?sw=0&play=0/0/0', { waitUntil: 'load' });
  await d.waitForGame(page);
  await d.settle(page);
  const solved = await d.solveByPointer(page, d.mousePointer(page));
  check(solved && solved.completed, 'level 1-1 solved by mouse on the player\'s own data');
  await d.sleep(3500);  // the result panel records the pass and the experience
  const before = await plainLoad(page, origin);
  check(before && before.lvDatas && before.lvDatas[0] && before.lvDatas[0][0] === 1 && before.experience === 1,
    'the next page load reads the pass back from IndexedDB: ' + JSON.stringify(before && before.lvDatas));
  const links = ['fresh=1', 'script=tests/web/wipe.txt', 'fresh=1&script=tests/web/wipe.txt',
    'clock=2031-05-05T10:00:00', 'seed=7', 'clock=2031-05-05T10:00:00&seed=7&play=0/0/1'];
  for (const link of links) {
    await page.goto(origin + '/index.html?sw=0&' + link, { waitUntil: 'load' });
    await d.waitForGame(page);
    if (/script=/.test(link)) {
      const r = await d.waitFor(page, () => window.tesseraHarness && window.tesseraHarness.done && window.tesseraHarness,
        120000, 'the script').catch((e) => ({ summary: e.message }));
      check(r.status === 0, link + ': the script ran: ' + r.summary);
    }
    await d.settle(page);
    const seen = await d.query(page, 'save');
    check(!seen || !seen.lvDatas || JSON.stringify(seen.lvDatas) !== JSON.stringify(before.lvDatas) ||
      seen.experience !== before.experience, link + ': the page plays on data of its own');
    const after = await plainLoad(page, origin);
    check(earned(after) === earned(before), link + ': the player\'s progress is unchanged: ' + earned(after) +
      ' (was ' + earned(before) + ')');
  }
  console.log('reload: ' + earned(before));
  noForeign(page, 'reload');
  await page.close();
}

// Taps a shown node by touch (press, a short hold, release at the same place), once it shows.
async function tapNode(page, pointer, path) {
  const n = await d.waitFor(page, (p) => {
    const q = 'node ' + p, ptr = Module._malloc(q.length * 4 + 1);
    Module.stringToUTF8(q, ptr, q.length * 4 + 1);
    const r = JSON.parse(Module.UTF8ToString(Module._tessera_query(ptr)));
    Module._free(ptr);
    return r;
  }, 8000, 'the node ' + path, path).catch(() => null);
  if (!n) throw new Error('no shown node ' + path);
  const [x, y] = await d.toPage(page, n.x, n.y);
  await pointer.down(x, y);
  await d.sleep(40);
  await pointer.up(x, y);
}

// Real time from a tap until the new screen is whole on the page: the scene loaded, nothing
// left to start, a frame drawn after that, and `ready` true.
async function timeToScreen(page, pointer, path, scene, ready) {
  const f0 = (await d.query(page, 'stats')).frames;
  const t0 = Date.now();
  await tapNode(page, pointer, path);
  for (;;) {
    const st = await d.query(page, 'stats');
    if (st.scene === scene && !st.pending && st.frames > f0 && (!ready || await ready())) {
      // The frame that shows it: one more drawn after the work was done.
      const f1 = st.frames;
      const t1 = Date.now();
      while ((await d.query(page, 'stats')).frames === f1 && Date.now() - t1 < 6000) await d.sleep(10);
      return Date.now() - t0;
    }
    if (Date.now() - t0 > 15000) throw new Error('no whole ' + scene + ' screen 15 s after the tap on ' + path);
    await d.sleep(10);
  }
}

async function notice(page) {
  return page.evaluate(() => { const n = document.getElementById('notice'); return n && !n.hidden ? n.textContent : ''; });
}

// ?play= on the player's own data: only an unlocked level opens, a bad value is told on the
// page, and an unfinished level is kept or dropped as the player chooses.
async function links(origin, browser) {
  const page = await d.open(browser, origin);
  const mouse = d.mousePointer(page);
  const open = async (q) => {
    await page.goto(origin + '/index.html?sw=0&' + q, { waitUntil: 'load' });
    await d.waitForGame(page);
    await d.settle(page);
    await d.sleep(300);
    return { scene: (await d.query(page, 'stats')).scene, save: await d.query(page, 'save'), notice: await notice(page) };
  };
  for (const [q, told] of [['play=0/0/5', /not unlocked/], ['play=zero', /BUNDLE\/PACK\/LEVEL/], ['play=9/9/9', /does not exist/]]) {
    const r = await open(q);
    check(r.scene === 'Main' && told.test(r.notice), q + ': stays on the menu and says why on the page: ' + r.scene +
      ' "' + r.notice + '"');
    check(!r.save || !r.save.lastLevelSave, q + ': opens nothing: ' + JSON.stringify(r.save && r.save.lastLevelSave));
  }
  let r = await open('play=0/0/0');
  check(r.scene === 'Game' && r.save && r.save.lastLevelSave && r.save.lastLevelSave.bundle === 0,
    'play=0/0/0 opens an unlocked level: ' + r.scene);
  // 0/0/0 is now unfinished: a link to another level offers it first; Discard plays the link.
  r = await open('play=1/0/0');
  const offer = await d.query(page, 'node GuiManager/ContinuePanel/BtnClear');
  check(r.scene === 'Main' && !!offer && /unfinished/.test(r.notice), 'play=1/0/0 over an unfinished level: the offer first');
  if (offer) {
    await tapNode(page, mouse, 'GuiManager/ContinuePanel/BtnClear');
    await d.sleep(1500);
    const save = await d.query(page, 'save');
    check((await d.query(page, 'stats')).scene === 'Game' && save.lastLevelSave && save.lastLevelSave.bundle === 1,
      'Discard drops the unfinished level and opens the linked one: ' + JSON.stringify(save.lastLevelSave));
  }
  // Continue keeps the unfinished level (1/0/0) and forgets the link.
  r = await open('play=0/0/0');
  if (await d.query(page, 'node GuiManager/ContinuePanel/BtnOK')) {
    await tapNode(page, mouse, 'GuiManager/ContinuePanel/BtnOK');
    await d.sleep(1500);
  } else check(false, 'play=0/0/0 over the unfinished 1/0/0: no offer');
  const kept = await d.query(page, 'save');
  check(kept.lastLevelSave && kept.lastLevelSave.bundle === 1 && (await d.query(page, 'stats')).scene === 'Game',
    'Continue keeps the unfinished level: ' + JSON.stringify(kept.lastLevelSave));
  noForeign(page, 'links');
  await page.close();
}

// The browser's Back stays in the game: it closes the top panel, goes back a screen, and
// leaves the page only from the main menu's first view.
async function back(origin, browser) {
  const page = await d.open(browser, origin);
  const mouse = d.mousePointer(page);
  await page.goto(origin + '/manifest.webmanifest', { waitUntil: 'load' });  // the page before
  await page.goto(origin + '/index.html?sw=0&fresh=1&clock=2026-12-23T10:00:00', { waitUntil: 'load' });
  await d.waitForGame(page);
  await d.settle(page);
  await tapNode(page, mouse, 'GuiManager/SignInPanel/BtnCollect');
  await d.settle(page);
  await tapNode(page, mouse, 'GuiManager/CoinCollectPanel/BtnCollect');
  await d.sleep(2500);
  await tapNode(page, mouse, 'Bundle_0');
  await d.settle(page);
  await tapNode(page, mouse, 'Main/Buttons/BtnSetting');
  await d.settle(page);
  const shown = async (path) => !!(await d.query(page, 'node ' + path));
  check(await shown('GuiManager/SettingPanel'), 'the settings panel is open');
  const goBack = async () => { await page.evaluate(() => history.back()); await d.sleep(300); await d.settle(page); };
  await goBack();
  check(!(await shown('GuiManager/SettingPanel')) && await shown('Pack_0') && /index\.html/.test(page.url()),
    'Back closes the top panel and stays: ' + page.url());
  await tapNode(page, mouse, 'Pack_0');
  await d.settle(page);
  await tapNode(page, mouse, 'Level_0');
  await d.settle(page);
  check((await d.query(page, 'stats')).scene === 'Game', 'a level is open');
  await goBack();
  check((await d.query(page, 'stats')).scene === 'Main' && await shown('Level_0'), 'Back from a level goes to its list');
  await goBack();
  await goBack();
  check(await shown('Bundle_0') && /index\.html/.test(page.url()), 'Back goes back one view at a time');
  await page.evaluate(() => history.back());
  await d.sleep(1500);
  check(/manifest\.webmanifest$/.test(page.url()), 'Back on the first view leaves the game: ' + page.url());
  noForeign(page, 'back');
  await page.close();
}

// `make serve` as a web server for the game should be: precompressed copies by Accept-Encoding,
// Cache-Control for an app shell, 304 for what the browser has; and through it the page's first
// frame does not wait for the music, which comes after it.
async function serveTest(origin, browser) {
  const http = require('http');
  const zlib = require('zlib');
  const { spawn } = require('child_process');
  const port = 20000 + Math.floor(Math.random() * 20000);
  const py = fs.existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';
  const server = spawn(py, [path.join(d.REPO, 'scripts', 'serve-web.py'), site, '--port', String(port)], { stdio: ['ignore', 'pipe', 'ignore'] });
  try {
    await new Promise((resolve, reject) => {
      server.stdout.on('data', (b) => { if (/is at/.test(String(b))) resolve(); });
      server.on('exit', (c) => reject(new Error('serve-web.py ended: ' + c)));
    });
    const get = (p, headers) => new Promise((resolve, reject) => {
      http.get({ host: '127.0.0.1', port, path: p, headers }, (res) => {
        const chunks = [];
        res.on('data', (c) => chunks.push(c));
        res.on('end', () => resolve({ status: res.statusCode, h: res.headers, body: Buffer.concat(chunks) }));
      }).on('error', reject);
    });
    const wasm = fs.readFileSync(path.join(site, 'tessera.wasm'));
    const br = await get('/tessera.wasm', { 'Accept-Encoding': 'gzip, deflate, br' });
    check(br.status === 200 && br.h['content-encoding'] === 'br' && br.h['content-type'] === 'application/wasm' &&
      zlib.brotliDecompressSync(br.body).equals(wasm), 'the wasm goes as its brotli copy: ' + br.h['content-encoding'] +
      ' ' + br.body.length + ' of ' + wasm.length + ' bytes');
    check(/no-cache/.test(br.h['cache-control'] || '') && /Accept-Encoding/.test(br.h.vary || ''),
      'Cache-Control and Vary are set: ' + br.h['cache-control'] + ' / ' + br.h.vary);
    const gz = await get('/tessera.wasm', { 'Accept-Encoding': 'gzip' });
    check(gz.h['content-encoding'] === 'gzip' && zlib.gunzipSync(gz.body).equals(wasm), 'gzip when brotli is not accepted');
    const plain = await get('/tessera.wasm', {});
    check(!plain.h['content-encoding'] && plain.body.equals(wasm), 'the file itself without Accept-Encoding');
    const again = await get('/tessera.wasm', { 'Accept-Encoding': 'br', 'If-Modified-Since': br.h['last-modified'] });
    check(again.status === 304 && again.body.length === 0, 'an unchanged file is a 304: ' + again.status);
    const page0 = await get('/', { 'Accept-Encoding': 'br' });
    check(page0.status === 200 && /text\/html/.test(page0.h['content-type']), 'the page at /');
    check((await get('/tessera.wasm.br', {})).status === 404, 'the copies are not served under their own names');

    // The first frame does not wait for the music; the music is fetched after it.
    const page = await d.open(browser, 'http://127.0.0.1:' + port);
    await page.goto('http://127.0.0.1:' + port + '/index.html?sw=0', { waitUntil: 'load' });
    await d.waitForGame(page);
    await d.sleep(3000);
    const t = await page.evaluate(() => {
      const m = performance.getEntriesByType('resource').find((e) => /music\/bg1\.ogg$/.test(e.name));
      return { firstFrame: window.tesseraTimes.firstFrame, music: m ? m.startTime : null };
    });
    check(t.music !== null && t.music >= t.firstFrame, 'the music is fetched after the first frame (' +
      (t.music !== null ? (t.music - t.firstFrame).toFixed(0) + ' ms after' : 'not fetched') + ')');
    await page.close();
  } finally {
    server.kill();
  }
}

// Steps the page runs while nothing should move.
async function idleSteps(page, ms) {
  await d.settle(page);
  const a = (await d.query(page, 'stats')).steps;
  await d.sleep(ms);
  return (await d.query(page, 'stats')).steps - a;
}

// On a phone, by touch, in real time: a new screen comes at once, however long the one before
// it had been still (the loop once slept until its five-second heartbeat), and every screen and
// panel at rest runs no steps.
async function wake(origin, browser) {
  const page = await d.open(browser, origin, { viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true,
    hasTouch: true } });
  const touch = d.touchPointer(page);
  await page.goto(origin + '/index.html?sw=0&fresh=1&clock=2026-12-23T10:00:00', { waitUntil: 'load' });
  await d.waitForGame(page);
  await d.settle(page);
  await tapNode(page, touch, 'GuiManager/SignInPanel/BtnCollect');
  await d.settle(page);
  await tapNode(page, touch, 'GuiManager/CoinCollectPanel/BtnCollect');
  await d.sleep(2500);  // the coins fly to the counter
  const menuSteps = await idleSteps(page, 2500);
  check(menuSteps <= 1, 'the menu at rest runs no steps: ' + menuSteps + ' in 2.5 s');
  await tapNode(page, touch, 'Bundle_0');
  await d.settle(page);
  await tapNode(page, touch, 'Pack_0');
  await d.settle(page, 1500);  // still long enough for the loop to sleep
  const pieces = async () => { const p = await d.query(page, 'pieces'); return p && p.pieces.length > 0; };
  const toLevel = await timeToScreen(page, touch, 'Level_0', 'Game', pieces);
  // Below the heartbeat (5 s) the fault waited for, with room for a loaded machine; not a speed target.
  check(toLevel < 4000, 'tap on a level to its pieces on the board: ' + toLevel + ' ms');
  const after = await d.solveByPointer(page, touch);
  check(after && after.completed, 'the level solved by touch');
  await d.sleep(5000);  // the result panel, its experience bar and buttons
  const resultSteps = await idleSteps(page, 2500);
  check(resultSteps <= 1, 'the result panel at rest runs no steps: ' + resultSteps + ' in 2.5 s');
  await tapNode(page, touch, 'GuiManager/CommentPanel/BtnClose');  // asked after the first levels
  await d.settle(page, 1500);
  const toMenu = await timeToScreen(page, touch, 'GuiManager/ResultPanel/Status/NextNode/BtnHome', 'Main');
  check(toMenu < 4000, 'Home to the whole menu: ' + toMenu + ' ms');
  console.log('wake: level in ' + toLevel + ' ms, menu in ' + toMenu + ' ms; idle steps menu ' + menuSteps +
    ', result ' + resultSteps);
  noForeign(page, 'wake');
  await page.close();
}

function readPng(buf) {
  // PNG decoding through Chromium would be circular; zlib is in node.
  const zlib = require('zlib');
  let pos = 8, w = 0, h = 0, ctype = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos), type = buf.toString('ascii', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') { w = data.readUInt32BE(0); h = data.readUInt32BE(4); ctype = data[9]; if (data[8] !== 8) throw new Error('16-bit PNG'); }
    if (type === 'IDAT') idat.push(data);
    pos += 12 + len;
  }
  const bpp = ctype === 6 ? 4 : ctype === 2 ? 3 : ctype === 4 ? 2 : 1;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const out = Buffer.alloc(w * h * 4);
  const stride = w * bpp;
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < h; y++) {
    const f = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= bpp ? line[i - bpp] : 0, b = prev[i], c = i >= bpp ? prev[i - bpp] : 0;
      let v = line[i];
      if (f === 1) v += a; else if (f === 2) v += b; else if (f === 3) v += (a + b) >> 1;
      else if (f === 4) { const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c); v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c; }
      line[i] = v & 255;
    }
    for (let x = 0; x < w; x++) {
      const o = (y * w + x) * 4;
      if (bpp >= 3) { out[o] = line[x * bpp]; out[o + 1] = line[x * bpp + 1]; out[o + 2] = line[x * bpp + 2]; }
      else { out[o] = out[o + 1] = out[o + 2] = line[x * bpp]; }
      out[o + 3] = 255;
    }
    prev = line;
  }
  return { w, h, px: out };
}

// The share of pixels in a region whose colour differs by more than `tol` in some channel.
function diff(a, b, region, tol) {
  let bad = 0, all = 0;
  for (let y = region.y0; y < region.y1; y++)
    for (let x = region.x0; x < region.x1; x++) {
      const o = (y * a.w + x) * 4;
      all++;
      if (Math.abs(a.px[o] - b.px[o]) > tol || Math.abs(a.px[o + 1] - b.px[o + 1]) > tol ||
          Math.abs(a.px[o + 2] - b.px[o + 2]) > tol) bad++;
    }
  return all ? bad / all : 0;
}

async function compare(origin, browser) {
  const desktop = rest[0];
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'tessera-compare-'));
  const data = path.join(out, 'data');
  const script = path.join(d.REPO, 'tests', 'web', 'compare.txt');
  execFileSync(desktop, ['--headless', '--data-dir', data, '--fresh-data', '--script', script, '--screenshot-dir', out],
    { stdio: ['ignore', 'ignore', 'inherit'] });
  const page = await d.open(browser, origin);
  const r = await d.runScript(page, origin, 'tests/web/compare.txt');
  check(r.status === 0, 'the comparison script in the page: ' + r.summary);
  // The board of a level lies between the top bar and the tray; text may differ slightly.
  const regions = {
    'main.png': [{ name: 'whole screen', x0: 0, y0: 0, x1: 750, y1: 1334, maxShare: 0.06 }],
    'level.png': [{ name: 'whole screen', x0: 0, y0: 0, x1: 750, y1: 1334, maxShare: 0.06 },
                  { name: 'board', x0: 25, y0: 150, x1: 725, y1: 790, maxShare: 0.01 }],
  };
  for (const name of Object.keys(regions)) {
    const webPng = await d.shot(page, name);
    check(!!webPng, name + ' taken in the page');
    if (!webPng) continue;
    fs.writeFileSync(path.join(out, 'web-' + name), webPng);
    const a = readPng(fs.readFileSync(path.join(out, name))), b = readPng(webPng);
    check(a.w === b.w && a.h === b.h, name + ': same size (' + a.w + 'x' + a.h + ' and ' + b.w + 'x' + b.h + ')');
    if (a.w !== b.w || a.h !== b.h) continue;
    for (const reg of regions[name]) {
      const share = diff(a, b, reg, 24);
      console.log(name + ' ' + reg.name + ': ' + (share * 100).toFixed(2) + ' % of pixels differ (at most ' +
        (reg.maxShare * 100) + ' %)');
      check(share <= reg.maxShare, name + ' ' + reg.name + ' differs in ' + (share * 100).toFixed(2) + ' % of pixels');
    }
  }
  console.log('pictures in ' + out);
  noForeign(page, 'compare');
  await page.close();
}

// A new build reaches a returning player: build A is served as a plain server sends it
// (Last-Modified, no Cache-Control), played, then build B replaces it; after the update the
// page is B's, and the progress made on A is still there.
async function update(origin, browser) {
  const { spawn } = require('child_process');
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tessera-update-'));
  const copy = (from, to) => fs.cpSync(from, to, { recursive: true, filter: (f) => !/\.(br|gz)$/.test(f) });
  copy(site, path.join(work, 'A'));
  copy(site, path.join(work, 'B'));
  const b = path.join(work, 'B');
  fs.writeFileSync(path.join(b, 'index.html'), fs.readFileSync(path.join(b, 'index.html'), 'utf8')
    .replace('<title>', '<meta name="tessera-build" content="B">\n<title>'));
  fs.writeFileSync(path.join(b, 'sw.js'), fs.readFileSync(path.join(b, 'sw.js'), 'utf8').replace(/tessera-([0-9a-f]+)/, 'tessera-$1b'));
  // A was built ten days ago and B yesterday: a browser takes a file unchanged for days as fresh
  // for a while (a tenth of its age) when the server sends no Cache-Control.
  const stamp = (dir, daysAgo) => {
    const t = new Date(Date.now() - daysAgo * 86400000);
    for (const f of fs.readdirSync(dir, { recursive: true })) fs.utimesSync(path.join(dir, f), t, t);
  };
  stamp(path.join(work, 'A'), 10);
  stamp(b, 1);
  const live = path.join(work, 'live');
  fs.symlinkSync(path.join(work, 'A'), live);
  const port = 20000 + Math.floor(Math.random() * 20000);
  const py = fs.existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';
  const server = spawn(py, ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', live],
    { stdio: ['ignore', 'ignore', 'pipe'] });
  const at = 'http://127.0.0.1:' + port;
  try {
    await new Promise((resolve) => server.stderr.on('data', () => resolve()) && setTimeout(resolve, 1500));
    const page = await d.open(browser, at);
    const ready = async (version) => d.waitFor(page, async (v) => {
      // Activated: the new worker has put the old build's cache away.
      const keys = (await caches.keys()).filter((k) => /^tessera-/.test(k));
      if (keys.length !== 1 || (v && keys[0] !== v)) return false;
      const reg = await navigator.serviceWorker.getRegistration();
      return !!(reg && reg.active && navigator.serviceWorker.controller);
    }, 60000, 'the service worker of ' + (version || 'A'), version);
    await page.goto(at + '/index.html?play=0/0/0', { waitUntil: 'load' });
    await d.waitForGame(page);
    await ready(null);
    await d.settle(page);
    const solved = await d.solveByPointer(page, d.mousePointer(page));
    check(solved && solved.completed, 'level 1-1 solved on build A');
    await d.sleep(3500);
    const marker = () => page.evaluate(() => !!document.querySelector('meta[name="tessera-build"]'));
    check(!(await marker()), 'build A at first');
    fs.unlinkSync(live);
    fs.symlinkSync(b, live);
    const newVersion = /tessera-([0-9a-f]+b)/.exec(fs.readFileSync(path.join(b, 'sw.js'), 'utf8'))[0];
    await page.goto(at + '/index.html', { waitUntil: 'load' });  // the browser looks for a new worker
    await ready(newVersion);
    await page.goto(at + '/index.html', { waitUntil: 'load' });
    await d.waitForGame(page);
    check(await marker(), 'after the update the page is build B');
    const save = await d.query(page, 'save');
    check(save && save.lvDatas && save.lvDatas[0][0] === 1, 'the progress made on A is kept: ' + JSON.stringify(save && save.lvDatas));
    noForeign(page, 'update');
    await page.close();
  } finally {
    server.kill();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

async function offline(origin, browser, served) {
  const page = await d.open(browser, origin);
  await page.goto(origin + '/index.html', { waitUntil: 'load' });
  await d.waitForGame(page);
  // The service worker has the files once it is active.
  await d.waitFor(page, () => navigator.serviceWorker.controller !== null || navigator.serviceWorker.ready.then(() => true),
    30000, 'the service worker');
  await d.waitFor(page, async () => (await caches.keys()).length > 0 &&
    (await (await caches.open((await caches.keys())[0])).keys()).length > 5, 30000, 'the cache to fill');
  served.server.close();
  served.server.closeAllConnections && served.server.closeAllConnections();
  const page2 = await d.open(browser, origin);
  await page2.goto(origin + '/index.html', { waitUntil: 'load' });
  const ok = await d.waitForGame(page2, 30000).then(() => true, () => false);
  check(ok, 'the page starts offline from the service worker\'s cache');
  console.log('offline: ' + (ok ? 'started without the server' : 'did not start'));
  noForeign(page, 'offline');
  await page.close();
  await page2.close();
}

// The sounds of one level played by mouse, with the music: where the browser decodes Ogg
// Vorbis they come from the package and the page's music/ and no WAV is fetched; where its
// decodeAudioData refuses Ogg (older Safari) each comes from wav/ instead. Either way every
// sound the game played is decoded, and the AudioContext is made only after the first frame.
async function sound(origin, browser) {
  for (const noOgg of [false, true]) {
    const what = noOgg ? 'without Ogg' : 'with Ogg';
    const page = await d.open(browser, origin);
    await page.evaluateOnNewDocument((refuse) => {
      window.audioContextMadeAt = null;
      const Real = window.AudioContext;
      window.AudioContext = function () {
        if (window.audioContextMadeAt === null) window.audioContextMadeAt = performance.now();
        const ctx = new Real();
        if (refuse) {
          const decode = ctx.decodeAudioData.bind(ctx);
          // Ogg files start "OggS"; this browser's decoder takes everything else.
          ctx.decodeAudioData = function (bytes, ok, no) {
            const h = new Uint8Array(bytes, 0, 4);
            if (String.fromCharCode(h[0], h[1], h[2], h[3]) === 'OggS') {
              const e = new DOMException('Unable to decode audio data', 'EncodingError');
              if (no) setTimeout(() => no(e), 0);
              return Promise.reject(e);
            }
            return decode(bytes, ok, no);
          };
        }
        return ctx;
      };
    }, noOgg);
    // What one page load decoded once the sounds it played are in (none still a Promise).
    const decoded = (want) => d.waitFor(page, (names) => {
      const b = TesseraAudio.buffers;
      if (names.some((n) => !(n in b)) || Object.values(b).some((v) => v instanceof Promise)) return null;
      return { decoded: Object.keys(b).filter((n) => b[n] instanceof AudioBuffer).sort(),
        failed: Object.keys(b).filter((n) => !b[n]),
        wav: performance.getEntriesByType('resource').filter((e) => /\/wav\//.test(e.name)).map((e) => e.name.replace(/^.*\//, '')),
        madeAt: window.audioContextMadeAt, firstFrame: window.tesseraTimes.firstFrame };
    }, 20000, what + ': ' + want.join(', ') + ' decoded', want.map((n) => '/assets/sounds/' + n + '.ogg')).catch((e) => ({ error: String(e) }));
    // The menu plays the music; a level played by mouse its effects.
    await page.goto(origin + '/index.html?sw=0&fresh=1', { waitUntil: 'load' });
    await d.waitForGame(page);
    const menu = await decoded(['bg1']);
    const after = await playLevel(page, origin, '0/0/0', d.mousePointer(page));
    check(after && after.completed, what + ': level solved: ' + JSON.stringify(after && after.completed));
    const level = await decoded(['shape-placed', 'success', 'result']);
    for (const [where, r] of [['menu', menu], ['level', level]]) {
      check(r.decoded && r.failed.length === 0, what + ', ' + where + ': every sound decoded: ' + JSON.stringify(r));
      if (!r.decoded) continue;
      const wantWav = noOgg ? r.decoded.map((n) => n.replace(/^.*\//, '').replace(/\.ogg$/, '.wav')).sort() : [];
      check(JSON.stringify(r.wav.sort()) === JSON.stringify(wantWav), what + ', ' + where + ': WAV fetched ' +
        JSON.stringify(r.wav) + ', expected ' + JSON.stringify(wantWav));
      check(r.madeAt !== null && r.madeAt >= r.firstFrame, what + ', ' + where + ': the AudioContext is made after the ' +
        'first frame (' + r.madeAt + ' / ' + r.firstFrame + ')');
    }
    check(!/cannot decode|pageerror/.test(page.consoleLines.join('\n')), what + ': no decode error or page error');
    noForeign(page, 'sound ' + what);
    await page.close();
  }
}

async function shots(origin, browser) {
  const outDir = rest[0] || path.join(os.tmpdir(), 'tessera-web-shots');
  fs.mkdirSync(outDir, { recursive: true });
  for (const lang of ['EN', 'AR', 'TH', 'CN']) {
    const page = await d.open(browser, origin);
    const r = await d.runScript(page, origin, 'tests/web/shots-' + lang + '.txt');
    check(r.status === 0, 'shots ' + lang + ': ' + r.summary + '\n' + page.consoleLines.filter((l) => /:\d+: /.test(l)).join('\n'));
    for (const n of ['main', 'level', 'panel']) {
      const png = await d.shot(page, n + '-' + lang + '.png');
      check(!!png, n + '-' + lang + '.png taken');
      if (png) fs.writeFileSync(path.join(outDir, n + '-' + lang + '.png'), png);
    }
    noForeign(page, 'shots ' + lang);
    await page.close();
  }
  console.log('screenshots in ' + outDir);
}

async function main() {
  d.requireTools(site);
  const served = await d.serve(site);
  const browser = await d.launch();
  try {
    if (cmd === 'scenario') await scenario(served.origin, browser);
    else if (cmd === 'pointer') await pointer(served.origin, browser);
    else if (cmd === 'phone') await phone(served.origin, browser);
    else if (cmd === 'reload') await reload(served.origin, browser);
    else if (cmd === 'wake') await wake(served.origin, browser);
    else if (cmd === 'links') await links(served.origin, browser);
    else if (cmd === 'serve') await serveTest(served.origin, browser);
    else if (cmd === 'update') await update(served.origin, browser);
    else if (cmd === 'back') await back(served.origin, browser);
    else if (cmd === 'compare') await compare(served.origin, browser);
    else if (cmd === 'offline') await offline(served.origin, browser, served);
    else if (cmd === 'sound') await sound(served.origin, browser);
    else if (cmd === 'shots') await shots(served.origin, browser);
    else { console.log('unknown command ' + cmd); failures++; }
  } catch (e) {
    check(false, cmd + ': ' + (e && e.stack || e));
  } finally {
    await d.close(browser);
    served.server.close();
  }
  console.log(passes + ' passed, ' + failures + ' failed');
  process.exit(failures ? 1 : 0);
}

main();
