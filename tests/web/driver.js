// Drives the system's Chromium (headless, WebGL on its software rasteriser) against the
// browser build: serves the site from loopback, opens pages, collects the console, fails on
// any request to another origin, and turns the game's design units into page coordinates.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

let puppeteer;
try {
  puppeteer = require('puppeteer-core');
} catch (e) {
  puppeteer = null;
}

const REPO = path.resolve(__dirname, '..', '..');
const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.woff2': 'font/woff2', '.ogg': 'audio/ogg', '.wav': 'audio/wav', '.txt': 'text/plain; charset=utf-8',
};

function findChromium() {
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      const p = execFileSync('sh', ['-c', 'command -v ' + name], { encoding: 'utf8' }).trim();
      if (p) return p;
    } catch (e) { /* not there */ }
  }
  return null;
}

// Skips (exit 77, which ctest reports as skipped) when the tools are genuinely missing.
function requireTools(site) {
  const missing = [];
  if (!puppeteer) missing.push('puppeteer-core (scripts/install-deps.sh installs it into tests/web)');
  if (!findChromium()) missing.push('chromium');
  if (!fs.existsSync(path.join(site, 'tessera.wasm'))) missing.push('the browser build in ' + site + ' (make web)');
  if (missing.length) {
    console.log('SKIPPED: missing ' + missing.join(', '));
    process.exit(77);
  }
}

// A static server on 127.0.0.1 for the site, and the repository's scripts under /tests/scenarios/
// and /tests/web/ (scripts are served beside the page). Counts bytes sent per file.
function serve(site) {
  const sent = {};
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    let rel = decodeURIComponent(url.pathname);
    let root = site;
    if (rel.startsWith('/tests/scenarios/') || rel.startsWith('/tests/web/')) {
      root = path.join(REPO, 'tests');
      rel = rel.slice('/tests'.length);
    }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.normalize(path.join(root, rel));
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const body = fs.readFileSync(file);
    sent[rel] = (sent[rel] || 0) + body.length;
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Content-Length': body.length, 'Cache-Control': 'no-cache' });
    res.end(body);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ server, sent, origin: 'http://127.0.0.1:' + server.address().port });
    });
  });
}

// Chromium with a fresh profile (or the one given, to see what a reload keeps).
async function launch(profileDir) {
  const args = ['--headless=new', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
    '--disable-default-apps', '--disable-extensions', '--mute-audio', '--autoplay-policy=no-user-gesture-required',
    '--disable-features=Translate,MediaRouter,OptimizationHints', '--hide-scrollbars'];
  // Chromium's sandbox refuses to start as root; users are not root.
  if (typeof process.getuid === 'function' && process.getuid() === 0) args.push('--no-sandbox');
  const userDataDir = profileDir || fs.mkdtempSync(path.join(os.tmpdir(), 'tessera-chromium-'));
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args, userDataDir,
    ignoreDefaultArgs: ['--headless'], protocolTimeout: 600000 });
  browser.profileDir = userDataDir;
  browser.ownProfile = !profileDir;
  return browser;
}

async function close(browser) {
  await browser.close();
  if (browser.ownProfile) fs.rmSync(browser.profileDir, { recursive: true, force: true });
}

// A page that records its console and every request, and fails on one to another origin.
async function open(browser, origin, opts = {}) {
  const page = await browser.newPage();
  if (opts.viewport) await page.setViewport(opts.viewport);
  else await page.setViewport({ width: 750, height: 1334, deviceScaleFactor: 1 });
  page.consoleLines = [];
  page.foreign = [];
  page.requests = [];
  page.on('console', (m) => page.consoleLines.push(m.text()));
  page.on('pageerror', (e) => page.consoleLines.push('pageerror: ' + e.message));
  page.on('request', (r) => {
    const u = r.url();
    page.requests.push(u);
    if (!u.startsWith('data:') && !u.startsWith('blob:') && new URL(u).origin !== origin) page.foreign.push(u);
  });
  return page;
}

async function waitFor(page, fn, timeoutMs, what, arg) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const v = await page.evaluate(fn, arg).catch(() => null);
    if (v) return v;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await new Promise((r) => setTimeout(r, 50));
  }
}

async function waitForGame(page, timeoutMs = 60000) {
  return waitFor(page, () => window.tesseraTimes && window.tesseraTimes.firstFrame, timeoutMs, 'the first frame');
}

async function query(page, what) {
  const s = await page.evaluate((w) => {
    const p = Module._malloc(w.length * 4 + 1);
    Module.stringToUTF8(w, p, w.length * 4 + 1);
    const r = Module.UTF8ToString(Module._tessera_query(p));
    Module._free(p);
    return r;
  }, what);
  return JSON.parse(s);
}

// Design units (750 x 1334, y up) -> CSS pixels of the page.
async function toPage(page, x, y) {
  const st = await query(page, 'stats');
  const dpr = await page.evaluate(() => window.devicePixelRatio || 1);
  const lb = st.letterbox;
  return [(lb.offX + x * lb.scale) / dpr, (lb.offY + (1334 - y) * lb.scale) / dpr];
}

async function sleep(ms) { return new Promise((r) => setTimeout(r, ms)); }

// Waits until the game has run no frame for a while (it is idle: nothing drawn, and no timed
// task stepped, such as a view that waits before it slides in).
async function settle(page, quietMs = 400, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  let last = (await query(page, 'stats')).steps, since = Date.now();
  while (Date.now() < end) {
    await sleep(50);
    const f = (await query(page, 'stats')).steps;
    if (f !== last) { last = f; since = Date.now(); } else if (Date.now() - since >= quietMs) return;
  }
}

// Plays the level on screen through the page's own pointer input: for each piece, a press on
// its tray slot, a few moves, the finger moved to where the piece lands on its solution
// cell, a release. `pointer` is {down, move, up} in page pixels (mouse or touch).
async function solveByPointer(page, pointer) {
  const state = await query(page, 'pieces');
  if (!state) throw new Error('there is no level on the board');
  for (const p of state.pieces) {
    if (p.onGrid) continue;
    const [sx, sy] = await toPage(page, p.slot[0], p.slot[1]);
    await pointer.down(sx, sy);
    await sleep(150);  // the pickup animation
    let fx = p.slot[0], fy = p.slot[1] + 40;
    const [mx, my] = await toPage(page, fx, fy);
    await pointer.move(mx, my);
    await sleep(60);
    const drop = await query(page, 'drop ' + p.index + ' ' + fx + ' ' + fy);
    const steps = 8;
    for (let i = 1; i <= steps; i++) {
      const x = fx + (drop[0] - fx) * i / steps, y = fy + (drop[1] - fy) * i / steps;
      const [px, py] = await toPage(page, x, y);
      await pointer.move(px, py);
      await sleep(16);
    }
    const [ux, uy] = await toPage(page, drop[0], drop[1]);
    await pointer.up(ux, uy);
    await sleep(350);  // the piece flies onto its cells
  }
  return query(page, 'pieces');
}

function mousePointer(page) {
  return {
    down: async (x, y) => { await page.mouse.move(x, y); await page.mouse.down(); },
    move: (x, y) => page.mouse.move(x, y),
    up: async (x, y) => { await page.mouse.move(x, y); await page.mouse.up(); },
  };
}

function touchPointer(page) {
  let cdp = null;
  const send = async (type, x, y) => {
    if (!cdp) cdp = await page.target().createCDPSession();
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  };
  return {
    down: (x, y) => send('touchStart', x, y),
    move: (x, y) => send('touchMove', x, y),
    up: (x, y) => send('touchEnd', x, y),
  };
}

// Opens the page with a harness script and waits for its closing line.
async function runScript(page, origin, script, params = {}, timeoutMs = 300000) {
  const q = new URLSearchParams(Object.assign({ script, fresh: '1', sw: '0' }, params));
  await page.goto(origin + '/index.html?' + q.toString(), { waitUntil: 'load' });
  return waitFor(page, () => window.tesseraHarness && window.tesseraHarness.done && window.tesseraHarness, timeoutMs,
    'the script ' + script + ' to finish');
}

async function shot(page, name) {
  const url = await page.evaluate((n) => window.tesseraShots && window.tesseraShots[n], name);
  if (!url) return null;
  return Buffer.from(url.slice(url.indexOf(',') + 1), 'base64');
}

module.exports = {
  REPO, requireTools, serve, launch, close, open, waitFor, waitForGame, query, toPage, settle, sleep,
  solveByPointer, mousePointer, touchPointer, runScript, shot, findChromium,
};
