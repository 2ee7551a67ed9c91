// The service worker: keeps every file of the site, so the game starts and plays offline
// after the first visit. A new build has a new version (a hash of its files) and replaces
// the old cache whole. Files fetched later (the CJK font, when a CJK language is chosen) are
// kept as they come. Requests to other origins are never made by the page and not handled.
'use strict';
var VERSION = 'tessera-@VERSION@';
var FILES = @FILES@;

self.addEventListener('install', function (e) {
  e.waitUntil(caches.open(VERSION).then(function (c) { return c.addAll(FILES); }).then(function () {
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
    return cache.match(req, { ignoreSearch: true }).then(function (hit) {
      if (hit) return hit;
      return fetch(req).then(function (res) {
        if (res.ok && /\/fonts\//.test(new URL(req.url).pathname)) cache.put(req, res.clone());
        return res;
      });
    });
  }));
});
