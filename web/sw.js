// The service worker of the page: keeps the page's files in the browser, so
// that after one visit Linguatrix starts without a network. The build writes
// the version (a checksum of the files) and the file list into this script
// (web/finish_site.py); a new build is a new script, which the browser fetches
// on the next visit with a network, and it replaces the kept files whole.
'use strict';
var VERSION = '@VERSION@';
var FILES = ['@FILES@'];
var CACHE = 'linguatrix-' + VERSION;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // Past any HTTP cache, so that the files are those of this build.
    return cache.addAll(FILES.map(function (name) { return new Request(name, { cache: 'reload' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

// The files of older builds go once this one is complete.
self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('linguatrix-') === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The kept files first; the folder itself is index.html; anything else (and
// whatever is missing) from the network.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  var url = new URL(request.url);
  var scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || url.pathname.indexOf(scope.pathname) !== 0) return;
  var name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (FILES.indexOf(name) < 0) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(name).then(function (kept) { return kept || fetch(request); });
  }));
});
