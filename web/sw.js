// Keeps the page's files, so that after one visit the game starts with no
// network. The build fills in the list and a version that changes with any
// of the files. A new version fetches them all afresh and then waits until
// no page of the old one is open (or one lets it take over between games),
// so a page never mixes the program of one build with the code of another.
'use strict';
const cacheName = 'quorvel-@QUORVEL_PAGE_VERSION@';
const files = [@QUORVEL_PAGE_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(cacheName).then((cache) => cache.addAll(files.map((f) => new Request(f, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys().then((names) =>
      Promise.all(names.filter((n) => n.startsWith('quorvel-') && n !== cacheName).map((n) => caches.delete(n)))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

// The page's own files from the cache, anything else from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  const home = new URL(self.registration.scope).pathname === new URL(request.url).pathname;
  event.respondWith(
    caches
      .open(cacheName)
      .then((cache) => cache.match(home ? 'index.html' : request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(request)));
});
