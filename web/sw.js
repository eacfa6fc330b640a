// Keeps the page's files, so that after one visit the game starts with no
// network. The build fills in the list, each file with its SHA-256, and a
// version that changes with any of them. A new version takes its files and
// then waits until no page of the old one is open (or one lets it take over
// between games), so a page never mixes the program of one build with the
// code of another.
'use strict';
const version = '@QUORVEL_PAGE_VERSION@';
const files = [
  @QUORVEL_PAGE_FILES@
];
// Each copy of the game on a site keeps its own caches, named by its
// scope: a build under /a/ never deletes the files of one under /b/.
const scope = self.registration.scope;
const cachePrefix = `quorvel ${scope} `;
const cacheName = cachePrefix + version;

async function sha256(response) {
  const digest = await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer());
  return Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
}

// A file as the page just loaded it, from the browser's HTTP cache, when
// that copy is this build's; otherwise afresh. The page itself was loaded
// as the scope or as index.html.
async function take(cache, [name, want]) {
  const cached = name === 'index.html' ? [scope, name] : [name];
  for (const url of cached) {
    const hit = await fetch(new Request(url, { cache: 'only-if-cached', mode: 'same-origin' })).catch(() => null);
    if (hit && hit.ok && (await sha256(hit)) === want) return cache.put(name, hit);
  }
  const fresh = await fetch(new Request(name, { cache: 'reload' }));
  if (!fresh.ok || (await sha256(fresh)) !== want) throw new Error(`${name} is not this build's`);
  return cache.put(name, fresh);
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => Promise.all(files.map((f) => take(cache, f)))));
});

// The older builds of this scope go; so do the caches of builds from before
// the caches were named by scope.
self.addEventListener('activate', (event) => {
  const old = (n) => (n.startsWith(cachePrefix) && n !== cacheName) || /^quorvel-[0-9a-f]{16}$/.test(n);
  event.waitUntil(caches.keys().then((names) => Promise.all(names.filter(old).map((n) => caches.delete(n)))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

// The page's own files from the cache, anything else from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  const home = new URL(scope).pathname === new URL(request.url).pathname;
  event.respondWith(
    caches
      .open(cacheName)
      .then((cache) => cache.match(home ? 'index.html' : request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(request)));
});
