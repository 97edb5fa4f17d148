// The game's side of this is in src/platform/host/browser.

const FOLDER = '/content/';

/** Puts a file where the game looks for its content. */
export function addFile(game, path, bytes) {
  const file = FOLDER + path;
  game.FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
  game.FS.writeFile(file, bytes, {canOwn: true});
}

/** Adds the files that lie one after another in `bytes`; `entries` has the path and size of each. */
export function addBundle(game, entries, bytes) {
  let offset = 0;
  for (const [path, size] of entries) addFile(game, path, bytes.subarray(offset, (offset += size)));
}

/** Has the browser decode the game's textures, off the main thread. They are kept compressed, and decoded at need. */
export class Pictures {
  #downloads;
  #onError;

  /** By the game's name for the file; null while it is on its way. */
  #decoded = new Map();

  constructor(downloads, onError) {
    this.#downloads = downloads;
    this.#onError = onError;
  }

  prepare(file) {
    if (!this.#decoded.has(file)) this.#decode(file).catch(this.#onError);
    return this.#decoded.get(file) !== null;
  }

  upload(file, gl) {
    const bitmap = this.#decoded.get(file);
    this.#decoded.delete(file);
    // A bitmap is meant to keep its own alpha mode, but not every browser ignores this switch.
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA8, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    bitmap.close();
  }

  async #decode(file) {
    this.#decoded.set(file, null);
    const webp = await this.#downloads.get(file.replace(/\.lz4$/, '.webp'));
    this.#decoded.set(file, await createImageBitmap(webp, {premultiplyAlpha: 'premultiply'}));
  }
}
