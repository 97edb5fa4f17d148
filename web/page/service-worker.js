// Keeps one build of the site, whole, so that the game starts and plays with no network.
//
// web/pack puts two lines above this: BUILD, a name that changes with the content of the build, and FILES, the path
// and fingerprint of each of its files. A file is kept only if its bytes have that fingerprint, so that a server that
// has moved on to a newer build cannot slip its files into this one. A page is served by one build from its first
// file to its last: a newer build is kept whole while this one plays, and replaces it once no page of this one is
// open.

/* global BUILD, FILES */

const CACHE = `glimmerhaven-${BUILD}`;
const PAGE = 'index.html';

/** What the page asks for at once; the rest follows at its own pace. */
const SHELL = FILES.filter(([path]) => !path.includes('?'));

const scoped = (path) => new URL(path, self.registration.scope).href;
const fingerprints = new Map(FILES.map(([path, fingerprint]) => [scoped(path), fingerprint]));

/** Files on their way into the cache, by address. */
const arriving = new Map();

async function fingerprint(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest.slice(0, 8), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

/** Keeps a response if it is the file that this build expects at that address. */
async function keep(cache, url, response) {
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  const bytes = await response.arrayBuffer();
  if ((await fingerprint(bytes)) !== fingerprints.get(url)) throw new Error(`${url} is not of this build`);
  await cache.put(url, new Response(bytes, {headers: response.headers}));
}

/**
 * Fetches a file of this build into the cache. `response` is for a page, which reads it as it arrives; `kept`
 * resolves when the file is in the cache.
 */
function download(cache, url, forPage) {
  const response = fetch(url, {cache: 'no-cache'});
  const kept = response.then((arrived) => keep(cache, url, forPage ? arrived.clone() : arrived));
  arriving.set(url, kept);
  kept.then(
    () => arriving.delete(url),
    (error) => {
      arriving.delete(url);
      console.warn(error);
    },
  );
  return {response, kept};
}

/** A file whose fingerprint is in its address is the same in every build, and may come from an older cache. */
async function fromOlderBuild(cache, url) {
  if (!new URL(url).search) return false;
  const older = await caches.match(url);
  if (!older) return false;
  await cache.put(url, older);
  return true;
}

/** Brings every file of this build into its cache, one at a time as the page does. */
async function complete() {
  const cache = await caches.open(CACHE);
  for (const url of fingerprints.keys()) {
    if (arriving.has(url)) await arriving.get(url).catch(() => {});
    if ((await cache.match(url)) || (await fromOlderBuild(cache, url))) continue;
    await download(cache, url, false).kept;
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      // A newer build comes whole while the one before still plays, so that it never starts without a file.
      if (self.registration.active) return complete();
      // The first build takes over the page that installed it, and is completed as that page plays.
      const cache = await caches.open(CACHE);
      for (const [path] of SHELL) await download(cache, scoped(path), false).kept;
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      const older = (await caches.keys()).filter((name) => name.startsWith('glimmerhaven-') && name !== CACHE);
      await Promise.all(older.map((name) => caches.delete(name)));
      await self.clients.claim();
    })(),
  );
});

/** A page asks for the rest of the build once it has all that it plays, and is told when all of it is kept. */
self.addEventListener('message', (event) => {
  const [port] = event.ports;
  event.waitUntil(
    complete().then(
      () => port?.postMessage(true),
      (error) => {
        console.warn(error);
        port?.postMessage(false);
      },
    ),
  );
});

async function respond(request) {
  const url = request.mode === 'navigate' ? scoped(PAGE) : request.url;
  const cache = await caches.open(CACHE);
  if (arriving.has(url)) await arriving.get(url).catch(() => {});
  return (await cache.match(url)) ?? download(cache, url, true).response;
}

self.addEventListener('fetch', (event) => {
  const {request} = event;
  const ours = request.mode === 'navigate' || fingerprints.has(request.url);
  if (request.method === 'GET' && ours) event.respondWith(respond(request));
});
