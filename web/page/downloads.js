const RETRY_MILLISECONDS = 2000;

/** Fetches each file once. A download that fails is tried again until it succeeds. */
export class Downloads {
  #files = new Map();
  #started = new Map();
  #failing = new Set();
  #showFailure;

  /** `showFailure` is told whether any download is failing. */
  constructor(showFailure) {
    this.#showFailure = showFailure;
  }

  /** Resolves to the site's manifest, which web/pack describes. */
  async readManifest() {
    const manifest = await this.#persist(async () => (await request('manifest.json', {cache: 'no-cache'})).json());
    for (const file of [...manifest.first, ...manifest.later]) this.#files.set(file.name, file);
    return manifest;
  }

  /** Resolves to a Blob. */
  get(name) {
    if (!this.#started.has(name)) this.#started.set(name, this.#persist(() => receive(this.#files.get(name))));
    return this.#started.get(name);
  }

  /** How much of these files has arrived, from 0 to 1. */
  static progress(files) {
    const total = (key) => files.reduce((sum, file) => sum + (file[key] ?? 0), 0);
    return total('received') / total('size');
  }

  async #persist(attempt) {
    try {
      for (;;) {
        try {
          return await attempt();
        } catch (error) {
          console.warn(error);
          this.#failing.add(attempt);
          this.#showFailure(true);
          await new Promise((resolve) => setTimeout(resolve, RETRY_MILLISECONDS));
        }
      }
    } finally {
      this.#failing.delete(attempt);
      this.#showFailure(this.#failing.size > 0);
    }
  }
}

async function request(url, options) {
  const response = await fetch(url, options);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  return response;
}

async function receive(file) {
  const reader = (await request(`${file.name}?${file.version}`)).body.getReader();
  const chunks = [];
  file.received = 0;
  for (let chunk; (chunk = (await reader.read()).value); ) {
    chunks.push(chunk);
    file.received += chunk.length;
  }
  if (file.received !== file.size) throw new Error(`${file.name}: ${file.received} bytes instead of ${file.size}`);
  return new Blob(chunks, {type: file.name.endsWith('.js') ? 'text/javascript' : ''});
}
