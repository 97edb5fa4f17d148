import {readFileSync} from 'node:fs';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname} from 'node:path';

const FOLDER = new URL('../../build/web', import.meta.url);
const TYPES = {
  '.html': 'text/html',
  '.css': 'text/css',
  '.js': 'text/javascript',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

const INSTRUMENTS = readFileSync(new URL('instruments.js', import.meta.url), 'utf8');

/** Runs the tests' instruments before anything else in a page. */
function instrumented(page) {
  return Buffer.from(String(page).replace('<head>', () => `<head><script>${INSTRUMENTS}</script>`));
}

/**
 * Serves build/web, or a copy of it, on a free port of this machine, with no compression. A page asked for with
 * `?instrumented` has the tests' instruments in it, for a browser that cannot run them first itself.
 */
export class Site {
  bytesSent = 0;

  /** Requests for paths that match wait until `releaseAll`, and those that match `broken` fail. */
  withheld = null;
  broken = null;

  #waiting = [];
  #server = createServer((request, response) => this.#answer(request, response));
  #folder;

  constructor(folder = FOLDER) {
    this.#folder = folder;
  }

  /** On a free port, unless one is given. */
  async start(port = 0) {
    await new Promise((resolve) => this.#server.listen(port, '127.0.0.1', resolve));
    this.url = `http://127.0.0.1:${this.#server.address().port}/index.html`;
  }

  stop() {
    this.#server.close();
    this.#server.closeAllConnections();
  }

  releaseAll() {
    this.withheld = null;
    for (const resume of this.#waiting.splice(0)) resume();
  }

  async #answer(request, response) {
    const {pathname: path, searchParams} = new URL(request.url, this.url);
    if (this.withheld?.(path)) await new Promise((resume) => this.#waiting.push(resume));
    let bytes = this.broken?.(path) ? null : await readFile(new URL(this.#folder + path)).catch(() => null);
    if (!bytes) return response.writeHead(404).end();
    if (extname(path) === '.html' && searchParams.has('instrumented')) bytes = instrumented(bytes);
    this.bytesSent += bytes.length;
    response.writeHead(200, {'Content-Type': TYPES[extname(path)] ?? 'application/octet-stream'}).end(bytes);
  }
}
