import {addBundle, addFile, Pictures} from './content.js';
import {Downloads} from './downloads.js';
import {keepAll, registerWorker} from './offline.js';

/** The mixer's rate. The browser resamples to the device's. */
const SAMPLE_RATE = 44100;

const element = (id) => document.getElementById(id);
const bytesOf = async (blob) => new Uint8Array(await blob.arrayBuffer());

const canvas = element('canvas');
const downloads = new Downloads((failing) => (element('download-failed').hidden = !failing));

function showError(error) {
  console.error(error);
  element('reason').textContent = error?.message ?? error;
  element('stopped').hidden = false;
}

/** Wraps a call into the game, which is not entered again after an error. */
function guarded(action) {
  return (...args) => {
    try {
      if (element('stopped').hidden) action(...args);
    } catch (error) {
      showError(error);
    }
  };
}

function hasWebGl2() {
  const gl = document.createElement('canvas').getContext('webgl2');
  gl?.getExtension('WEBGL_lose_context')?.loseContext();
  return Boolean(gl);
}

async function downloadWithProgress(files) {
  const draw = () => (element('progress').value = Downloads.progress(files));
  const timer = setInterval(draw, 50);
  await Promise.all(files.map((file) => downloads.get(file.name)));
  clearInterval(timer);
  draw();
}

/** One file at a time, which leaves room for any that a frame is waiting for. */
async function downloadInBackground(game, files) {
  for (const {name} of files) {
    const blob = await downloads.get(name);
    if (name.endsWith('.ogg')) addFile(game, name, await bytesOf(blob));
  }
}

/** A browser lets sound start only when a finger lifts, and may suspend it again at any time. */
function createSound() {
  const sound = new AudioContext({sampleRate: SAMPLE_RATE});
  addEventListener('pointerup', () => sound.resume());
  addEventListener('touchend', () => sound.resume());
  document.addEventListener('visibilitychange', () => (document.hidden ? sound.suspend() : sound.resume()));
  return sound;
}

async function createGame(manifest, sound) {
  const {default: instantiate} = await import(URL.createObjectURL(await downloads.get('glimmerhaven.js')));
  const game = await instantiate({
    canvas,
    wasmBinary: await bytesOf(await downloads.get('glimmerhaven.wasm')),
    locateFile: (name) => name,
    printErr: console.info,
    pictures: new Pictures(downloads, showError),
    SDL2: {audioContext: sound},
  });
  addBundle(game, manifest.bundle, await bytesOf(await downloads.get('content.bin')));
  game.callMain();
  return game;
}

/**
 * Draws every refresh of the display, and the game runs sixty frames a second among them. Each refresh is timed by
 * the moment that the browser gives it, which every engine takes from the display, and not by when the call comes.
 */
function play(game) {
  let started = false;
  let last = 0;
  const tick = guarded((moment) => {
    last = Math.max(last, moment);
    const late = game._Tick(last);
    element('waiting').hidden = !late;
    started ||= !late;
    element('loading').hidden = started;
  });
  requestAnimationFrame(function loop(moment) {
    tick(moment);
    requestAnimationFrame(loop);
  });

  // A hidden page gets no frames, but the game must hear of it in order to save.
  document.addEventListener('visibilitychange', () => tick(performance.now()));
}

function surviveContextLoss(game) {
  const setLost = guarded((lost) => {
    element('context-lost').hidden = !lost;
    game._SetContextLost(lost);
  });
  canvas.addEventListener('webglcontextlost', (event) => {
    event.preventDefault(); // Asks for the context back.
    setLost(true);
  });
  canvas.addEventListener('webglcontextrestored', () => setLost(false));
}

/** Whether the whole game is kept for playing offline, once it is. */
let keeping = Promise.resolve(false);

async function start() {
  // First, so that most files pass through the worker and are kept on their way.
  const registration = await registerWorker();
  const manifest = await downloads.readManifest();
  await downloadWithProgress(manifest.first);
  const game = await createGame(manifest, createSound());
  surviveContextLoss(game);
  play(game);
  const downloaded = downloadInBackground(game, manifest.later);
  downloaded.catch(showError);
  keeping = keepAll(registration, downloaded).catch((error) => {
    console.warn(error);
    return false;
  });
  return game;
}

// The last of these is Safari's pinch, which ignores the viewport's settings.
for (const gesture of ['contextmenu', 'dblclick', 'gesturestart']) {
  addEventListener(gesture, (event) => event.preventDefault());
}

element('no-webgl').hidden = hasWebGl2();

/** Resolves to the running game, for the tests. */
export const running = element('no-webgl').hidden ? start().catch(showError) : null;

/** Resolves to whether the whole game is kept for playing offline, for the tests. */
export const kept = running?.then(() => keeping);
