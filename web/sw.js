// The service worker: keeps every file of the site, so the game starts and plays offline
// after the first visit. A new build has a new version (a hash of its files) and replaces
// the old cache whole; the player's progress is in IndexedDB, which an update leaves alone.
// Files fetched later (the CJK font, when a CJK language is chosen; the WAV sounds, by a
// browser that decodes no Ogg Vorbis) are kept as they come. Requests to other origins are never made by the page and not handled.
'use strict';
var VERSION = 'tessera-@VERSION@';
var FILES = @FILES@;

// Each file is asked of the server again ('no-cache': a conditional request, so an unchanged
// file costs a 304 and the browser's copy): the HTTP cache alone would hand a new worker the
// old build's files whenever the server sends no Cache-Control, and the update would never come.
self.addEventListener('install', function (e) {
  e.waitUntil(caches.open(VERSION).then(function (c) {
    return c.addAll(FILES.map(function (f) { return new Request(f, { cache: 'no-cache' }); }));
  }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (e) {
  e.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k !== VERSION && k.indexOf('tessera-') === 0; })
      .map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (e) {
  var req = e.request;
  if (req.method !== 'GET' || new URL(req.url).origin !== self.location.origin) return;
  // The page's query (a harness script, a level) does not make it another file.
  e.respondWith(caches.open(VERSION).then(function (cache) {
    // The page itself is kept once, as index.html, whichever address opened it.
    var url = new URL(req.url);
    var key = req.mode === 'navigate' || /\/$/.test(url.pathname) ? new URL('index.html', self.location.href).href : req;
    return cache.match(key, { ignoreSearch: true }).then(function (hit) {
      if (hit) return hit;
      return fetch(req).then(function (res) {
        if (res.ok && /\/(fonts|wav)\//.test(new URL(req.url).pathname)) cache.put(req, res.clone());
        return res;
      });
    });
  }));
});
