// Keeps the page's files so the game plays without a network after the first
// visit. Each build has its own cache; a new build's worker replaces the old
// cache once it has the new files. Generated from web/sw.js at build time.
"use strict";
const cacheName = "vanto14-@VANTO14_PAGE_VERSION@";
const files = [
@VANTO14_PAGE_FILES@];
// Kept only once the page first fetches them (the file readers, which a
// visit that only plays never needs), and from then on served from the cache.
const keptOnUse = [
@VANTO14_PAGE_KEPT_ON_USE@];

// On the first visit the page has just fetched these very files, so they are
// taken from the browser's HTTP cache where it has them and nothing is
// fetched twice. A new build's worker fetches them afresh instead: the HTTP
// cache may still hold the previous build's files.
self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => {
        const mode = names.some((name) => name.startsWith("vanto14-")) ? "reload" : "force-cache";
        // The page is kept under the address it was visited at, the folder.
        const requests = files.map((file) => new Request(file === "index.html" ? "./" : file, { cache: mode }));
        return caches.open(cacheName).then((cache) => cache.addAll(requests));
      })
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The build's own files from the cache; the network only for what it lacks.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const url = new URL(event.request.url);
  const page = url.pathname.endsWith("/index.html");
  const keep = url.origin === location.origin &&
    keptOnUse.some((file) => new URL(file, location.href).pathname === url.pathname);
  event.respondWith(
    caches.open(cacheName).then((cache) => cache.match(page ? "./" : event.request, { ignoreSearch: true })
      .then((cached) => cached || fetch(event.request).then((response) => {
        if (keep && response.ok) event.waitUntil(cache.put(url.pathname, response.clone()));
        return response;
      }))));
});
