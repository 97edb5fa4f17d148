// Runs in the page before its own scripts: the test site puts it first in every page. The tests own the display's
// clock, so a slow machine changes no result.

window.instruments = (() => {
  let now = 0;
  let waiting = [];
  let game;
  let drawn = 0;
  let loudest = 0;
  const browserFrame = window.requestAnimationFrame.bind(window);
  performance.now = () => now;
  Date.now = () => now;
  window.requestAnimationFrame = (callback) => waiting.push(callback);

  /** Has `listener` see the arguments and the result of every call of a method. */
  function watch(type, method, listener) {
    const original = type.prototype[method];
    type.prototype[method] = function (...args) {
      const result = original.apply(this, args);
      listener.call(this, args, result);
      return result;
    };
  }

  // The renderer clears once for each frame.
  watch(WebGL2RenderingContext, 'clear', () => ++drawn);

  const texturePixels = new Map();
  const bound = (gl) => gl.getParameter(gl.TEXTURE_BINDING_2D);
  watch(WebGL2RenderingContext, 'texImage2D', function (args) {
    const {width, height} = args.length === 6 ? args[5] : {width: args[3], height: args[4]};
    texturePixels.set(bound(this), width * height);
  });
  watch(WebGL2RenderingContext, 'generateMipmap', function () {
    texturePixels.set(bound(this), (texturePixels.get(bound(this)) * 4) / 3);
  });
  watch(WebGL2RenderingContext, 'deleteTexture', ([texture]) => texturePixels.delete(texture));

  watch(AudioContext, 'createScriptProcessor', (args, mixer) => {
    const listen = ({outputBuffer}) => (loudest = Math.max(loudest, ...outputBuffer.getChannelData(0)));
    // After the game's own handler, which is about to be set.
    setTimeout(() => mixer.addEventListener('audioprocess', listen));
  });

  // For a driver that cannot hear the console.
  const errors = [];
  const showError = console.error;
  console.error = (...args) => {
    errors.push(args.join(' '));
    showError.apply(console, args);
  };
  addEventListener('error', ({error, message}) => errors.push(error?.stack ?? message));
  addEventListener('unhandledrejection', ({reason}) => errors.push(reason?.stack ?? String(reason)));

  const isLate = () => !document.getElementById('waiting').hidden;

  /** Returns the number of frames drawn. */
  function refresh(milliseconds) {
    drawn = 0;
    now += milliseconds;
    for (const callback of waiting.splice(0)) callback(now);
    return drawn;
  }

  return {
    refresh,

    async awaitGame() {
      game = await (await import('./main.js')).running;
    },

    /** Refreshes the display `count` times, waiting out late pictures. Resolves to the number of frames drawn. */
    async run(count, hertz) {
      let frames = 0;
      for (let i = 0; i < count; ++i) {
        frames += refresh(1000 / hertz);
        for (; isLate(); frames += refresh(0)) await new Promise((resolve) => setTimeout(resolve, 5));
      }
      return frames;
    },

    probe: (name, ...texts) => JSON.parse(game.ccall(name, 'string', texts.map(() => 'string'), texts)),

    /** Resolves once the browser has shown what the game last drew, which some show only at their own frames. */
    painted: () => new Promise((resolve) => browserFrame(() => browserFrame(resolve))),

    /** What has been reported as an error since the last call. */
    takeErrors: () => errors.splice(0),

    /** The loudest sample since the last call. */
    takePeak: () => [loudest, (loudest = 0)][0],

    /** In bytes. The screen counts twice, for the picture that is shown and the one that is drawn. */
    memory() {
      const {width, height} = document.getElementById('canvas');
      const pixels = [...texturePixels.values()].reduce((sum, each) => sum + each, 2 * width * height);
      return {wasm: game.HEAP8.length, script: performance.memory.usedJSHeapSize, graphics: pixels * 4};
    },
  };
})();
