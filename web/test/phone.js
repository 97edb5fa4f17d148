import {execFileSync} from 'node:child_process';
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';

const WIDTH = 390;
const HEIGHT = 844;

const local = (path) => fileURLToPath(new URL(path, import.meta.url));

/** A point that no button covers in play. */
export const FIELD = {x: 0.5, y: 0.5};

const chromiumOptions = () => ({
  executablePath: execFileSync('which', ['chromium'], {encoding: 'utf8'}).trim(),
  args: ['--enable-unsafe-swiftshader'],
});

export function launchBrowser() {
  return chromium.launch(chromiumOptions());
}

/** A phone's browser that keeps its profile in a folder, as an installed site needs, with service workers. */
export function launchProfile(folder) {
  return chromium.launchPersistentContext(folder, {...chromiumOptions(), ...Phone.options(1, 'allow')});
}

/** The site in an emulated phone with empty storage. Points are fractions of the canvas, from its upper left. */
export class Phone {
  /** What has reached the console as an error, or was thrown. */
  errors = [];

  /** How a page or a context is made a phone. Service workers would answer requests that a test routes. */
  static options(deviceScaleFactor, serviceWorkers = 'block') {
    return {viewport: {width: WIDTH, height: HEIGHT}, deviceScaleFactor, isMobile: true, hasTouch: true, serviceWorkers};
  }

  static create(browser, deviceScaleFactor) {
    return Phone.from(browser.newPage(Phone.options(deviceScaleFactor)));
  }

  /** A phone of a page that a test has made itself. */
  static async from(opening) {
    const phone = new Phone();
    phone.page = await opening;
    phone.devtools = await phone.page.context().newCDPSession(phone.page);
    phone.page.on('console', (message) => message.type() === 'error' && phone.errors.push(message.text()));
    phone.page.on('pageerror', (error) => phone.errors.push(error.stack));
    await phone.page.addInitScript({path: local('instruments.js')});
    return phone;
  }

  /** Calls a method of instruments.js in the page. */
  call(method, ...args) {
    return this.page.evaluate(([method, args]) => instruments[method](...args), [method, args]);
  }

  async open(url) {
    await this.page.goto(url);
    await this.call('awaitGame');
    await this.frames(1);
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
    return this.#touch('touchStart', target);
  }

  moveTo(target) {
    return this.#touch('touchMove', target);
  }

  release() {
    return this.#touch('touchEnd');
  }

  async tap(target, seconds = 0) {
    await this.press(target);
    await this.wait(seconds);
    await this.release();
  }

  /** Headless Chromium never hides a page, so this says that it has. */
  setHidden(hidden) {
    return this.page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', {value, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  /** Saves the screen in build/web-shots. */
  shot(name) {
    return this.page.screenshot({path: local(`../../build/web-shots/${name}.png`), animations: 'disabled'});
  }

  async #touch(type, target) {
    const touchPoints = [];
    if (target) {
      const point = typeof target === 'string' ? await this.widget(target) : target;
      if (!point) throw new Error(`${target} is not on the screen`);
      const box = await this.page.locator('canvas').boundingBox();
      touchPoints.push({x: box.x + point.x * box.width, y: box.y + point.y * box.height});
    }
    await this.devtools.send('Input.dispatchTouchEvent', {type, touchPoints});
    await this.frames(2);
  }
}
