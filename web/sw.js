// The installed game's offline copy: every file of one build, in a cache named after that build's
// content (web.sh fills in the name and the list). Files are answered from the cache first, so a page
// once loaded starts again with the network off. A new build is a new worker with a new cache: it
// takes over when no page of the old build is open any more (so a running page never mixes the files
// of two builds), and then drops the old cache.
const CACHE = 'verdalo-@BUILD@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  // The page has just downloaded these: the browser's own cache revalidates them instead.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('verdalo-') && name !== CACHE).map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(request, { ignoreSearch: true }).then((kept) => kept || fetch(request))));
});
