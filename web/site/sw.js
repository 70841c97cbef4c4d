// The page's service worker: every file of the game is cached at the first visit, so that the
// game starts again with no network. Each build stamps its own version here; a new build is a
// new worker, which caches the new files and drops the old ones.
const VERSION = "@BUILD_VERSION@";
const CACHE = "ironhive-" + VERSION;
const FILES = ["./", "index.html", "ironhive.js", "ironhive.wasm", "ironhive.data",
               "manifest.webmanifest", "icon.png", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
        .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
    const url = new URL(event.request.url);
    if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
    // The page's address carries the game's options: the cached page serves them all.
    const key = url.pathname.endsWith("/") ? new Request("./") : event.request;
    event.respondWith(caches.open(CACHE).then((c) => c.match(key, {ignoreSearch: true})
        .then((hit) => hit || fetch(event.request))));
});
