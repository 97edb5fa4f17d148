// The page's side of playing offline; the service worker's is in service-worker.js.

/** How long a page waits for a newer build to take over before it plays the one that it has. */
const HAND_OVER_MILLISECONDS = 3000;

/** Asks a newer build, kept whole since the last visit, to take over; the page then starts again on it. */
function handOver(waiting) {
  navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
  waiting.postMessage('take over');
  return new Promise((resolve) => setTimeout(resolve, HAND_OVER_MILLISECONDS));
}

/**
 * Registers the service worker that keeps this build of the game, so that it starts and plays with no network.
 * Resolves to null where the browser runs none, as it does not over plain http.
 */
export async function registerWorker() {
  try {
    const known = await navigator.serviceWorker?.getRegistration();
    if (known?.waiting && navigator.serviceWorker.controller) await handOver(known.waiting);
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
