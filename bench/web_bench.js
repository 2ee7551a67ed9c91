#!/usr/bin/env node
// The browser version's figures, in headless Chromium (WebGL on its software rasteriser):
//   node bench/web_bench.js [SITE] [RUNS] [OTHER_SITE]
// - bytes a first visit downloads, as served and as gzip and brotli would send them;
// - load to first frame: navigation start to the first frame the game drew (RUNS fresh profiles);
// - idle: 10 s on the main menu: frames drawn (must be 0), main-thread busy time, and the CPU
//   time of every Chromium process (renderer, GPU, browser) from /proc;
// - dragging: a piece held and moved for 5 s by mouse events about 100 times a second.
// - the targets, as `make serve` sends the site (scripts/serve-web.py: brotli copies,
//   Cache-Control): bytes on the wire before the first frame, the first frame over an emulated
//   1.6 Mbit/s link, navigation to first frame and to interactive (median of RUNS fresh
//   profiles), the JS heap and wasm memory after start; each beside the peer's figure. With
//   OTHER_SITE (another build, say main's before a change) its visits take turns with SITE's
//   in the same run, so both face the same load, and its figures get a column of their own.
// Run by hand or `make bench-web`; none of it is a test.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const d = require('../tests/web/driver');

const site = path.resolve(process.argv[2] || path.join(d.REPO, 'build-web'));
const runs = +(process.argv[3] || 5);
const other = process.argv[4] ? path.resolve(process.argv[4]) : null;

function median(a) {
  const s = a.slice().sort((x, y) => x - y);
  return s.length ? s[Math.floor((s.length - 1) / 2)] : NaN;
}
function fmt(a, digits = 0) {
  const s = a.slice().sort((x, y) => x - y);
  return s[0].toFixed(digits) + '/' + median(s).toFixed(digits) + '/' + s[s.length - 1].toFixed(digits);
}

// CPU seconds (user + system) of a process and all its descendants.
function treeCpu(rootPid) {
  const hz = 100;
  const procs = {};
  for (const e of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(e)) continue;
    try {
      const stat = fs.readFileSync('/proc/' + e + '/stat', 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      procs[e] = { ppid: f[1], cpu: (+f[11] + +f[12]) / hz };
    } catch (x) { /* gone */ }
  }
  let total = 0;
  const want = new Set([String(rootPid)]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const [pid, p] of Object.entries(procs))
      if (!want.has(pid) && want.has(p.ppid)) { want.add(pid); grew = true; }
  }
  for (const pid of want) if (procs[pid]) total += procs[pid].cpu;
  return total;
}

async function mainThreadBusy(cdp) {
  const m = await cdp.send('Performance.getMetrics');
  const get = (n) => (m.metrics.find((x) => x.name === n) || { value: 0 }).value;
  return get('TaskDuration');
}

async function measure(page, browser, seconds, during) {
  const cdp = await page.target().createCDPSession();
  await cdp.send('Performance.enable');
  const pid = browser.process().pid;
  const f0 = (await d.query(page, 'stats')).frames;
  const busy0 = await mainThreadBusy(cdp), cpu0 = treeCpu(pid), t0 = Date.now();
  await during(seconds * 1000);
  const wall = (Date.now() - t0) / 1000;
  const f1 = (await d.query(page, 'stats')).frames;
  const busy1 = await mainThreadBusy(cdp), cpu1 = treeCpu(pid);
  return { frames: f1 - f0, mainPct: 100 * (busy1 - busy0) / wall, allPct: 100 * (cpu1 - cpu0) / wall, wall };
}

// The peer: the portable puzzle collection's WebAssembly front end (untangle), measured the
// same way when these targets were set. Its sources are not on this machine, so its figures
// from then stand as the anchor.
const PEER = { wireBytes: 57106, firstFrameSlowMs: 800, navFirstFrameMs: 251, navInteractiveMs: 256 };
// This page before it was made lighter (the same bench on the build of then, this machine;
// the heap after a collection).
const BEFORE = { wireBytes: 4040016, jsHeapBytes: 8373408, wasmBytes: 33554432 };
const TARGETS = [
  ['bytes on the wire before the first frame', 'wireBytes', (v) => v <= 800 * 1024, '<= 800 KB'],
  ['first frame over 1.6 Mbit/s (ms)', 'firstFrameSlowMs', (v) => v <= 5000, '<= 5 s'],
  ['navigation to first frame, median (ms)', 'navFirstFrameMs', (v) => v <= 2 * PEER.navFirstFrameMs, '<= 2 x peer'],
  ['navigation to interactive, median (ms)', 'navInteractiveMs', null, ''],
  ['JS heap after start (bytes)', 'jsHeapBytes', (v) => v <= BEFORE.jsHeapBytes, '<= before'],
  ['wasm memory after start (bytes)', 'wasmBytes', (v) => v <= BEFORE.wasmBytes, '<= before'],
];

// One visit through scripts/serve-web.py in a fresh profile (an English player).
async function visit(port, slow) {
  const browser = await d.launch();
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  if (slow) {
    const cdp = await page.target().createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150,
      downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
  }
  const origin = 'http://127.0.0.1:' + port;
  await page.goto(origin + '/index.html?sw=0', { waitUntil: 'load', timeout: 120000 });
  await d.waitForGame(page, 120000);
  let interactive = null;
  for (let i = 0; i < 1500 && interactive === null; i++) {
    interactive = await page.evaluate(() => {
      const p = Module._malloc(16);
      Module.stringToUTF8('stats', p, 16);
      const st = JSON.parse(Module.UTF8ToString(Module._tessera_query(p)));
      Module._free(p);
      return st.pending ? null : performance.now();
    });
    if (interactive === null) await d.sleep(10);
  }
  await d.settle(page);
  const cdp = await page.target().createCDPSession();
  await cdp.send('HeapProfiler.enable');
  await cdp.send('HeapProfiler.collectGarbage');  // the heap that stays, not what waits for a collection
  await d.sleep(200);
  const r = await page.evaluate(() => {
    const first = window.tesseraTimes.firstFrame;
    const nav = performance.getEntriesByType('navigation')[0];
    let bytes = nav ? nav.transferSize : 0;
    for (const e of performance.getEntriesByType('resource')) if (e.responseEnd <= first) bytes += e.transferSize;
    return { first, bytes, heap: performance.memory ? performance.memory.usedJSHeapSize : 0, wasm: Module.HEAP8.length };
  });
  await d.close(browser);
  return { wireBytes: r.bytes, navFirstFrameMs: r.first, navInteractiveMs: interactive, jsHeapBytes: r.heap, wasmBytes: r.wasm };
}

// scripts/serve-web.py serving one site on a port of its own.
async function startServer(dir) {
  const { spawn } = require('child_process');
  const port = 20000 + Math.floor(Math.random() * 20000);
  const py = fs.existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';
  const server = spawn(py, [path.join(d.REPO, 'scripts', 'serve-web.py'), dir, '--port', String(port)],
    { stdio: ['ignore', 'pipe', 'ignore'] });
  await new Promise((resolve) => server.stdout.on('data', (b) => { if (/is at/.test(String(b))) resolve(); }));
  return { server, port };
}

async function targets() {
  const sites = [site].concat(other ? [other] : []);
  const servers = [];
  try {
    for (const s of sites) servers.push(await startServer(s));
    // The sites take turns, visit by visit.
    const fast = sites.map(() => []), slow = [];
    for (let i = 0; i < runs; i++)
      for (let k = 0; k < sites.length; k++) fast[k].push(await visit(servers[k].port, false));
    for (let k = 0; k < sites.length; k++) slow.push(await visit(servers[k].port, true));
    const got = sites.map((s, k) => ({
      wireBytes: median(fast[k].map((x) => x.wireBytes)), firstFrameSlowMs: slow[k].navFirstFrameMs,
      navFirstFrameMs: median(fast[k].map((x) => x.navFirstFrameMs)),
      navInteractiveMs: median(fast[k].map((x) => x.navInteractiveMs)),
      jsHeapBytes: median(fast[k].map((x) => x.jsHeapBytes)), wasmBytes: median(fast[k].map((x) => x.wasmBytes)),
    }));
    console.log('| target | Tessera |' + (other ? ' other build (same run) |' : '') + ' the peer | before | limit | met |');
    console.log('|---|---|' + (other ? '---|' : '') + '---|---|---|---|');
    for (const [name, key, ok, limit] of TARGETS) {
      const v = got[0][key];
      console.log('| ' + name + ' | ' + Math.round(v) + ' | ' + (other ? Math.round(got[1][key]) + ' | ' : '') +
        (PEER[key] !== undefined ? PEER[key] : '-') + ' | ' + (BEFORE[key] !== undefined ? BEFORE[key] : '-') + ' | ' +
        (limit || '-') + ' | ' + (ok ? (ok(v) ? 'yes' : 'NO') : '-') + ' |');
    }
    sites.forEach((s, k) => console.log('navigation to first frame (ms) min/median/max, ' + path.basename(s) + ': ' +
      fmt(fast[k].map((x) => x.navFirstFrameMs)) + '  [' + fast[k].map((x) => x.navFirstFrameMs.toFixed(0)).join(' ') + ']'));
  } finally {
    for (const s of servers) s.server.kill();
  }
}

async function main() {
  d.requireTools(site);
  await targets();
  const served = await d.serve(site);

  // Bytes of a first visit: every file the page fetched.
  {
    const browser = await d.launch();
    const page = await d.open(browser, served.origin);
    for (const k of Object.keys(served.sent)) delete served.sent[k];
    await page.goto(served.origin + '/index.html?sw=0&fresh=1', { waitUntil: 'load' });
    await d.waitForGame(page);
    await d.settle(page);
    let raw = 0, gz = 0, br = 0;
    console.log('file                          bytes     gzip   brotli');
    for (const rel of Object.keys(served.sent).sort()) {
      const body = fs.readFileSync(path.join(site, rel.replace(/^\//, '') || 'index.html'));
      const g = zlib.gzipSync(body, { level: 9 }).length;
      const b = zlib.brotliCompressSync(body, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
      raw += body.length; gz += g; br += b;
      console.log(rel.padEnd(28) + String(body.length).padStart(9) + String(g).padStart(9) + String(b).padStart(9));
    }
    console.log('total'.padEnd(28) + String(raw).padStart(9) + String(gz).padStart(9) + String(br).padStart(9));
    console.log('first visit: ' + (raw / 1048576).toFixed(2) + ' MB as served, ' + (gz / 1048576).toFixed(2) + ' MB gzip, ' +
      (br / 1048576).toFixed(2) + ' MB brotli');
    await page.close();
    await d.close(browser);
  }

  // Load to first frame, each run in a fresh profile (nothing cached).
  const loads = [];
  for (let i = 0; i < runs; i++) {
    const browser = await d.launch();
    const page = await d.open(browser, served.origin);
    await page.goto(served.origin + '/index.html?sw=0&fresh=1', { waitUntil: 'load' });
    loads.push(await d.waitForGame(page));
    await d.close(browser);
  }
  console.log('load to first frame (ms) min/median/max: ' + fmt(loads) + '  [' + loads.map((x) => x.toFixed(0)).join(' ') + ']');

  // Idle on the main menu, and a piece dragged in a level.
  const idle = [], drag = [];
  for (let i = 0; i < Math.max(1, Math.min(runs, 3)); i++) {
    const browser = await d.launch();
    const page = await d.open(browser, served.origin);
    await page.goto(served.origin + '/index.html?sw=0&fresh=1&clock=2026-12-23T10:00:00', { waitUntil: 'load' });
    await d.waitForGame(page);
    await d.settle(page, 1000);
    idle.push(await measure(page, browser, 10, (ms) => d.sleep(ms)));

    await page.goto(served.origin + '/index.html?sw=0&fresh=1&clock=2026-12-23T10:00:00&play=0/0/0', { waitUntil: 'load' });
    await d.waitForGame(page);
    await d.settle(page, 500);
    const pieces = await d.query(page, 'pieces');
    const slot = pieces.pieces[0].slot;
    const [sx, sy] = await d.toPage(page, slot[0], slot[1]);
    await page.mouse.move(sx, sy);
    await page.mouse.down();
    await d.sleep(200);
    drag.push(await measure(page, browser, 5, async (ms) => {
      const end = Date.now() + ms;
      let k = 0;
      while (Date.now() < end) {
        const t = k++ / 50;
        const [x, y] = await d.toPage(page, 375 + 250 * Math.sin(t * 2.1), 800 + 300 * Math.sin(t * 1.3));
        await page.mouse.move(x, y);
        await d.sleep(10);
      }
    }));
    await page.mouse.up();
    await d.close(browser);
  }
  const row = (name, a) => console.log(name.padEnd(10) + ' frames ' + fmt(a.map((x) => x.frames)).padEnd(14) +
    ' main thread % ' + fmt(a.map((x) => x.mainPct), 2).padEnd(20) + ' all processes % ' + fmt(a.map((x) => x.allPct), 2));
  console.log('min/median/max over ' + idle.length + ' runs');
  row('idle 10 s', idle);
  row('drag 5 s', drag);
  served.server.close();
}

main().catch((e) => { console.error(e); process.exit(1); });
