import {mkdirSync} from 'node:fs';
import {fileURLToPath} from 'node:url';

import {tabOf} from './engines.js';

export {ENGINES, launchBrowser, launchProfile} from './engines.js';

const local = (path) => fileURLToPath(new URL(path, import.meta.url));

/** A point that no button covers in play. */
export const FIELD = {x: 0.5, y: 0.5};

/**
 * The site in a phone with empty storage, in the engine of the browser that it is created in. Points are fractions
 * of the canvas, from its upper left. In Chromium, `page` is Playwright's and `devtools` speaks to the page directly.
 */
export class Phone {
  constructor(engine, tab) {
    this.engine = engine;
    this.tab = tab;
    this.page = tab.page;
    this.devtools = tab.devtools;
  }

  static async create(browser, density = 1) {
    return new Phone(browser.engine, await browser.open(density));
  }

  /** A phone of a page that a test has opened in Chromium itself. */
  static async from(opening) {
    return new Phone('chromium', await tabOf(await opening));
  }

  /** What has reached the console as an error, or was thrown. */
  get errors() {
    return this.tab.errors;
  }

  /** Calls a method of instruments.js in the page. */
  call(method, ...args) {
    return this.tab.evaluate(([method, args]) => instruments[method](...args), [method, args]);
  }

  async open(url) {
    await this.load(url);
    await this.frames(1);
  }

  /** Opens the site up to a game that has started and drawn nothing yet. */
  async load(url) {
    await this.tab.goto(url);
    await this.call('awaitGame');
  }

  frames(count) {
    return this.call('run', count, 60);
  }

  /** Lets time pass in the longest frames that the game takes, since each has to be drawn. */
  wait(seconds) {
    return this.call('run', Math.ceil(seconds * 10), 10);
  }

  widget(path) {
    return this.call('probe', 'ProbeWidget', path);
  }

  archer() {
    return this.call('probe', 'ProbeArcher');
  }

  /** `target` is a point or the path of a widget. */
  press(target) {
    return this.#touch('start', target);
  }

  moveTo(target) {
    return this.#touch('move', target);
  }

  release() {
    return this.#touch('end');
  }

  async tap(target, seconds = 0) {
    await this.press(target);
    await this.wait(seconds);
    await this.release();
  }

  setHidden(hidden) {
    return this.tab.setHidden(hidden);
  }

  /** Saves the screen in build/web-shots, in a folder for each engine. */
  async shot(name) {
    const folder = local(`../../build/web-shots/${this.engine}`);
    mkdirSync(folder, {recursive: true});
    await this.call('painted');
    return this.tab.screenshot(`${folder}/${name}.png`);
  }

  async #touch(type, target) {
    let at;
    if (target) {
      const point = typeof target === 'string' ? await this.widget(target) : target;
      if (!point) throw new Error(`${target} is not on the screen`);
      const box = await this.tab.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
      at = {x: box.x + point.x * box.width, y: box.y + point.y * box.height};
    }
    await this.tab.touch(type, at);
    await this.frames(2);
  }
}
