// The page's side of playing offline; the service worker's is in service-worker.js.

/**
 * Registers the service worker that keeps this build of the game, so that it starts and plays with no network.
 * Resolves to null where the browser runs none, as it does not over plain http.
 */
export async function registerWorker() {
  try {
    return (await navigator.serviceWorker?.register('service-worker.js')) ?? null;
  } catch (error) {
    console.warn(error);
    return null;
  }
}

/**
 * Once the page has downloaded the whole game, has the worker keep what did not pass through it on the way, and
 * resolves to whether all of it is kept.
 */
export async function keepAll(registration, downloaded) {
  await downloaded;
  if (!registration) return false;
  const worker = (await navigator.serviceWorker.ready).active;
  const channel = new MessageChannel();
  const kept = new Promise((resolve) => (channel.port1.onmessage = (event) => resolve(event.data)));
  worker.postMessage('keep', [channel.port2]);
  return kept;
}
