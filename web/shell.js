// The page's loader: reads the query (the harness's script, fresh, clock, seed and play),
// fetches the wasm (compiled while it arrives) and the packed assets with a progress bar,
// loads the web fonts, then starts the game. Everything comes from this page's own origin.
(function () {
  'use strict';
  var bar = document.getElementById('progress');
  var status = document.getElementById('status');
  var loading = document.getElementById('loading');
  var query = new URLSearchParams(location.search);

  var failed = false;
  function fail(why) {
    failed = true;
    status.textContent = why;
    bar.style.background = '#d55e00';
    loading.classList.remove('gone');
  }

  // Offline play: the service worker keeps every file of the site after the first visit. It
  // is registered once the first frame is up: its install fetches the whole site, which must
  // not compete with what the first frame waits for.
  function registerWorker() {
    if ('serviceWorker' in navigator && query.get('sw') !== '0') {
      navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('[Page] no service worker: ' + e); });
    }
  }


  // Only files of this site: a script named by the query may not lead anywhere else.
  function sameOrigin(path) {
    var u = new URL(path, location.href);
    if (u.origin !== location.origin) throw new Error('not a file of this site: ' + path);
    return u.href;
  }

  // The bar counts what must arrive before the first frame, by the sizes the build wrote here
  // (as the files are, before any compression on the wire), and never goes back.
  var SIZES = @SIZES@;
  var loaded = {}, shown = 0;
  function progress() {
    var got = 0, all = 0;
    for (var k in SIZES) { got += Math.min(loaded[k] || 0, SIZES[k]); all += SIZES[k]; }
    var pct = all > 0 ? Math.floor(100 * got / all) : 0;
    if (pct <= shown) return;
    shown = pct;
    bar.style.width = pct + '%';
    loading.setAttribute('aria-valuenow', String(pct));
  }
  function arrived(name) {
    loaded[name] = SIZES[name] || 0;
    progress();
  }
  // Reads a response whole, counting what arrives (keep: false counts and drops it).
  function readWithProgress(name, res, keep) {
    if (!res.body || !res.body.getReader) return res.arrayBuffer().then(function (b) { arrived(name); return b; });
    var reader = res.body.getReader(), chunks = [], got = 0;
    function pump() {
      return reader.read().then(function (r) {
        if (r.done) {
          arrived(name);
          if (!keep) return null;
          var out = new Uint8Array(got), at = 0;
          chunks.forEach(function (c) { out.set(c, at); at += c.length; });
          return out.buffer;
        }
        if (keep) chunks.push(r.value);
        got += r.value.length;
        loaded[name] = got;
        progress();
        return pump();
      });
    }
    return pump();
  }
  function fetchWithProgress(name) {
    return fetch(name).then(function (res) {
      if (!res.ok) throw new Error(name + ': ' + res.status);
      return readWithProgress(name, res, true);
    });
  }
  // The wasm is compiled as it streams in when the server says it is wasm (application/wasm);
  // from a server that does not, it is compiled once it is all there.
  function compileWasm(name) {
    return fetch(name).then(function (res) {
      if (!res.ok) throw new Error(name + ': ' + res.status);
      var type = res.headers.get('Content-Type') || '';
      if (WebAssembly.compileStreaming && res.body && type.split(';')[0].trim() === 'application/wasm') {
        var compiled = WebAssembly.compileStreaming(res.clone());
        return Promise.all([compiled, readWithProgress(name, res, false)]).then(function (r) { return r[0]; });
      }
      return readWithProgress(name, res, true).then(function (b) { return WebAssembly.compile(b); });
    });
  }

  // The fonts hold only the characters the game's texts and numbers use (the build cuts them).
  var fonts = [['Tessera Sans', 'sans.woff2'], ['Tessera Arabic', 'arabic.woff2'],
               ['Tessera Thai', 'thai.woff2'], ['Tessera Hebrew', 'hebrew.woff2']];
  function loadFonts() {
    if (typeof FontFace === 'undefined') return Promise.resolve();
    return Promise.all(fonts.map(function (f) {
      var face = new FontFace(f[0], 'url(fonts/' + f[1] + ')');
      document.fonts.add(face);
      return face.load().catch(function (e) { console.warn('[Text] font ' + f[1] + ' not loaded: ' + e); })
        .then(function () { arrived('fonts/' + f[1]); });
    }));
  }

  var args = [];
  var script = query.get('script');
  var scriptText = null;
  // fresh, script, clock and seed run on a throwaway folder in memory (the game picks it), so
  // a link never touches the player's own saved progress.
  if (query.get('fresh') === '1') args.push('--data-dir', '/tessera-scratch', '--fresh-data');
  if (query.get('clock')) args.push('--clock', query.get('clock'));
  if (query.get('seed')) args.push('--seed', query.get('seed'));
  if (query.get('play')) args.push('--play', query.get('play'));
  var scriptName = script ? '/harness/' + (script.split('/').pop() || 'script.txt') : null;
  if (script) args.push('--script', scriptName);

  window.tesseraTimes = { start: performance.now() };
  // The game's script starts once the data and the fonts are in; the wasm may still be
  // compiling then (the game waits for it where it would instantiate it).
  var wasm = compileWasm('tessera.wasm');
  wasm.catch(function () {});  // reported where it is awaited
  var jobs = [fetchWithProgress('tessera.data'), loadFonts()];
  if (script) {
    jobs.push(Promise.resolve().then(function () { return fetch(sameOrigin(script)); }).then(function (r) {
      if (!r.ok) throw new Error('script ' + script + ': ' + r.status);
      return r.text();
    }).then(function (t) { scriptText = t; }));
  }

  // "Starting" once everything is in, the wasm too (it may still stream after the rest).
  Promise.all([wasm].concat(jobs)).then(function () { if (!failed) status.textContent = 'Starting…'; }, function () {});
  Promise.all(jobs).then(function (r) {
    window.tesseraTimes.ready = performance.now();
    window.Module = {
      arguments: args,
      instantiateWasm: function (imports, receive) {
        wasm.then(function (module) {
          return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
        }).catch(function (e) {
          console.error('[Page] ' + e);
          fail('The game could not be loaded: ' + e.message);
          if (script) document.title = '0 passed, 1 failed';
        });
        return {};  // the exports come through receive
      },
      getPreloadedPackage: function (name) { return name.indexOf('tessera.data') >= 0 ? r[0] : null; },
      locateFile: function (p) { return p; },
      print: function (t) { console.log(t); },
      // The engine's log lines at their own level ("[info] ...", "[warn] ...", "[error] ...").
      printErr: function (t) {
        if (/^\[info\] /.test(t)) console.info(t);
        else if (/^\[error\] /.test(t)) console.error(t);
        else console.warn(t);
      },
      preRun: [function () {
        if (scriptText !== null) {
          try { FS.mkdir('/harness'); } catch (e) {}
          FS.writeFile(scriptName, scriptText);
        }
      }],
      onFirstFrame: function () {
        window.tesseraTimes.firstFrame = performance.now();
        if (!failed) loading.classList.add('gone');
        setTimeout(registerWorker, 0);
      },
      onFailed: fail,
      // A message for the player (a link that cannot be followed); a tap or ten seconds hide it.
      onNotice: function (text) {
        var n = document.getElementById('notice');
        n.textContent = text;
        n.hidden = false;
        clearTimeout(n.timer);
        n.timer = setTimeout(function () { n.hidden = true; }, 10000);
        n.onclick = function () { n.hidden = true; };
      },
      onAbort: function (what) { fail('The game stopped: ' + what); },
    };
    var s = document.createElement('script');
    s.src = 'tessera.js';
    s.onload = function () { arrived('tessera.js'); };
    s.onerror = function () { fail('tessera.js could not be loaded.'); };
    document.body.appendChild(s);
  }).catch(function (e) {
    console.error('[Page] ' + e);
    fail('The game could not be loaded: ' + e.message);
    if (script) document.title = '0 passed, 1 failed';
  });
})();
