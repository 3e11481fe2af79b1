// Keeps the site for use with no network: every file is cached on the first visit and
// served from the cache after, the cache named by the suite's version and the site's contents.
"use strict";
const CACHE = "hradla-@PROJECT_VERSION@-/* the site's revision */";
const FILES = [/* the site's files */];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith("hradla-") && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const url = new URL(event.request.url);
  url.hash = "";
  event.respondWith(caches.match(url.href, { ignoreSearch: true }).then((hit) => hit || fetch(event.request)));
});
