// The browser engines of phones, each driven by its own protocol in the browser that this machine has installed. A
// tab shows the site at a phone's size, and does what the tests ask of it the same way in each engine.

import {execFileSync, spawn} from 'node:child_process';
import {existsSync} from 'node:fs';
import {mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';
import puppeteer from 'puppeteer-core';
import {Builder, Capabilities} from 'selenium-webdriver';
import {Origin, Pointer} from 'selenium-webdriver/lib/input.js';

/** A phone's screen, in the page's pixels. */
const PHONE = {width: 390, height: 844};

/** Runs before a page's own scripts: Chromium's and Firefox's drivers put it there, and the test site for WebKit's. */
const INSTRUMENTS = fileURLToPath(new URL('instruments.js', import.meta.url));

/** Where PATH finds a program, as a user's browsers may be installed anywhere. */
function installed(program) {
  try {
    return execFileSync('which', [program], {encoding: 'utf8'}).trim();
  } catch {
    throw new Error(`${program} is not installed: ./run web-test installs what the tests need`);
  }
}

/** WebKit and Firefox draw WebGL 2 only in a window. */
function display() {
  if (process.env.DISPLAY) return process.env.DISPLAY;
  throw new Error('WebKit and Firefox need an X display: ./run web-test starts one where there is none');
}

/** The programs that the tests start, which must not outlive them however they end. */
const started = new Set();
process.on('exit', () => started.forEach((program) => program.kill()));

function start(program, args, env, errors = 'inherit') {
  const child = spawn(installed(program), args, {env: {...process.env, ...env}, stdio: ['ignore', 'ignore', errors]});
  started.add(child);
  child.on('exit', () => started.delete(child));
  return child;
}

/**
 * A sound server of the test's own, whose only speaker is silent. Firefox starts no sound without one, and neither
 * engine plays through the speakers of the machine that runs the tests.
 */
async function startSoundServer() {
  const folder = await mkdtemp(join(tmpdir(), 'glimmerhaven-sound-'));
  const socket = join(folder, 'native');
  const args = ['--daemonize=no', '--exit-idle-time=-1', '--use-pid-file=no', '--log-level=error', '-n'];
  args.push('--load=module-null-sink', `--load=module-native-protocol-unix socket=${socket} auth-anonymous=1`);
  const server = start('pulseaudio', args, {PULSE_RUNTIME_PATH: folder, PULSE_STATE_PATH: folder});
  await until(() => existsSync(socket), 'the sound server is up');
  return {
    env: {PULSE_SERVER: `unix:${socket}`},
    async stop() {
      server.kill();
      await rm(folder, {recursive: true, force: true});
    },
  };
}

/** Stands in for a browser that never hides a page, and tells the page that it has been hidden or shown. */
function pretendHidden(hidden) {
  Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
  Object.defineProperty(document, 'visibilityState', {value: hidden ? 'hidden' : 'visible', configurable: true});
  document.dispatchEvent(new Event('visibilitychange'));
}

/** Ends a wait for something that does not come. */
async function until(condition, what) {
  for (let tries = 0; !(await condition()); ++tries) {
    if (tries === 200) throw new Error(`gave up waiting until ${what}`);
    await sleep(50);
  }
}

/**
 * A tab of each engine offers these, with points in the page's pixels:
 * - `errors`: what has reached the console as an error, or was thrown
 * - `limits`: the steps that this engine cannot be driven to take as a phone would, and why
 * - `goto(url)`, `evaluate(fn, argument)`, `screenshot(path)` and `setHidden(hidden)`
 * - `touch(type, point)`, where the type is 'start', 'move' or 'end', and an end has no point
 */
class ChromiumTab {
  errors = [];
  limits = {
    sound: 'Chromium lets a page start sound before it is touched, so its first touch has nothing to set free',
    hidden: 'headless Chromium never hides a page, so the test tells the page that it is hidden',
  };

  /** How a page or a context is made a phone. Service workers would answer requests that a test routes. */
  static options(density, serviceWorkers = 'block') {
    return {viewport: PHONE, deviceScaleFactor: density, isMobile: true, hasTouch: true, serviceWorkers};
  }

  /** A tab of a page that Playwright has opened. */
  static async of(page) {
    const tab = new ChromiumTab();
    tab.page = page;
    tab.devtools = await page.context().newCDPSession(page);
    page.on('console', (message) => message.type() === 'error' && tab.errors.push(message.text()));
    page.on('pageerror', (error) => tab.errors.push(error.stack));
    await page.addInitScript({path: INSTRUMENTS});
    return tab;
  }

  goto(url) {
    return this.page.goto(url);
  }

  evaluate(fn, argument) {
    return this.page.evaluate(fn, argument);
  }

  screenshot(path) {
    return this.page.screenshot({path, animations: 'disabled'});
  }

  setHidden(hidden) {
    return this.page.evaluate(pretendHidden, hidden);
  }

  async touch(type, point) {
    const touchType = {start: 'touchStart', move: 'touchMove', end: 'touchEnd'}[type];
    await this.devtools.send('Input.dispatchTouchEvent', {type: touchType, touchPoints: point ? [point] : []});
  }
}

/** Firefox is driven through WebDriver BiDi, which it speaks itself. */
class FirefoxTab {
  errors = [];
  limits = {};

  static async open(browser, density) {
    const tab = new FirefoxTab();
    tab.browser = browser;
    tab.page = await browser.newPage();
    await tab.page.setViewport({...PHONE, deviceScaleFactor: density, isMobile: true, hasTouch: true});
    tab.page.on('console', (message) => message.type() === 'error' && tab.errors.push(message.text()));
    tab.page.on('pageerror', (error) => tab.errors.push(error.stack ?? String(error)));
    await tab.page.evaluateOnNewDocument(await readFile(INSTRUMENTS, 'utf8'));
    return tab;
  }

  goto(url) {
    return this.page.goto(url);
  }

  /**
   * Puppeteer's own calls count as a gesture of the user, which would let sound start before a touch, and Firefox
   * forgets all the page's gestures when such a call ends.
   */
  async evaluate(fn, argument) {
    const command = {
      functionDeclaration: `async (json) => JSON.stringify((await (${fn})(JSON.parse(json))) ?? null)`,
      arguments: [{type: 'string', value: JSON.stringify(argument ?? null)}],
      target: {context: this.page.mainFrame()._id},
      awaitPromise: true,
      userActivation: false,
    };
    const {result} = await this.browser.connection.send('script.callFunction', command, 300_000);
    if (result.type === 'exception') throw new Error(result.exceptionDetails.text);
    return JSON.parse(result.result.value);
  }

  screenshot(path) {
    return this.page.screenshot({path});
  }

  /** A page behind another tab is hidden, as on a phone whose user has gone to another app. */
  async setHidden(hidden) {
    if (hidden) {
      this.cover = await this.browser.newPage();
      await this.cover.bringToFront();
    } else {
      await this.page.bringToFront();
      await this.cover.close();
    }
    await until(() => this.evaluate((value) => document.hidden === value, hidden), 'the page has heard of it');
  }

  async touch(type, point) {
    const {touchscreen} = this.page;
    if (type === 'start') await touchscreen.touchStart(Math.round(point.x), Math.round(point.y));
    if (type === 'move') await touchscreen.touchMove(Math.round(point.x), Math.round(point.y));
    if (type === 'end') await touchscreen.touchEnd();
  }
}

/**
 * WebKit is driven through its WebDriver, which has no way into a page before its scripts, nor to its console. It asks
 * the test site for pages with the instruments in them.
 */
class WebKitTab {
  errors = [];
  limits = {touch: "WebKitGTK turns a finger's actions into a mouse's, so the game hears a mouse"};

  #finger = new Pointer('finger', Pointer.Type.TOUCH);

  static async open(browser, density) {
    if (density !== 1) throw new Error('WebKitGTK draws pages at the density of its display alone');
    const tab = new WebKitTab();
    tab.driver = browser.driver;
    // The window's size includes its toolbar, which also sets its least width.
    const window = tab.driver.manage().window();
    await window.setRect({x: 0, y: 0, ...PHONE});
    const [width, height] = await tab.driver.executeScript(() => [innerWidth, innerHeight]);
    await window.setRect({...PHONE, height: 2 * PHONE.height - height});
    if (width > PHONE.width) tab.limits.size = `its window is no narrower than ${width}, so the phone is that wide`;
    return tab;
  }

  async goto(url) {
    await this.evaluate(() => {}, null); // for the last errors of the page that it leaves
    const address = new URL(url);
    address.searchParams.set('instrumented', '');
    await this.driver.get(address.href);
  }

  /** Each call brings back what the page has reported as an error since the last one. */
  async evaluate(fn, argument) {
    const errors = 'window.instruments?.takeErrors() ?? []';
    const script = `return Promise.resolve((${fn})(arguments[0])).then((result) => [result, ${errors}]);`;
    const [result, reported] = await this.driver.executeScript(script, argument);
    this.errors.push(...reported);
    return result;
  }

  async screenshot(path) {
    const picture = Buffer.from(await this.driver.takeScreenshot(), 'base64');
    await writeFile(path, picture);
    return picture;
  }

  /** A page in a window that is put away is hidden. */
  async setHidden(hidden) {
    const window = this.driver.manage().window();
    if (hidden) {
      this.rect = await window.getRect();
      await window.minimize();
    } else {
      await window.setRect(this.rect);
    }
    // On a busy machine the page may hear of it a few frames later.
    await until(() => this.evaluate((value) => document.hidden === value, hidden), 'the page has heard of it');
  }

  touch(type, point) {
    const finger = this.#finger;
    const at = ({x, y}) => ({x: Math.round(x), y: Math.round(y), duration: 0, origin: Origin.VIEWPORT});
    const actions = {
      start: () => [finger.move(at(point)), finger.press()],
      move: () => [finger.move(at(point))],
      end: () => [finger.release()],
    }[type]();
    return this.driver.actions({async: true}).insert(finger, ...actions).perform();
  }
}

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const {port} = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

const chromiumOptions = () => ({executablePath: installed('chromium'), args: ['--enable-unsafe-swiftshader']});

/**
 * The engines' browsers, with no service workers, as they would answer requests that a test routes. WebKit's and
 * Firefox's let sound start only at a touch, as phones do; Chromium's cannot be made to.
 */
const launchers = {
  async chromium() {
    const browser = await chromium.launch(chromiumOptions());
    return {
      open: async (density) => ChromiumTab.of(await browser.newPage(ChromiumTab.options(density))),
      close: () => browser.close(),
    };
  },

  async firefox() {
    const sound = await startSoundServer();
    const browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: installed('firefox-esr'),
      headless: false,
      env: {...process.env, ...sound.env, DISPLAY: display()},
      extraPrefsFirefox: {
        'dom.serviceWorkers.enabled': false,
        'media.autoplay.default': 1,
        'media.autoplay.block-webaudio': true,
      },
    });
    return {
      open: (density) => FirefoxTab.open(browser, density),
      close: () => browser.close().finally(() => sound.stop()),
    };
  },

  /** Its WebDriver starts one window, and shows one page at a time. */
  async webkit() {
    const sound = await startSoundServer();
    const port = await freePort();
    // Its pages complain on every start of a desktop's services that a phone has no need of.
    const server = start('WebKitWebDriver', [`--port=${port}`], {...sound.env, DISPLAY: display()}, 'ignore');
    const url = `http://127.0.0.1:${port}`;
    await until(() => fetch(`${url}/status`).then((response) => response.ok, () => false), 'its driver is up');
    const args = ['--automation', '--features=-ServiceWorkers', '--media-playback-requires-user-gesture=true'];
    const phoneLike = new Capabilities().setBrowserName('MiniBrowser').set('webkitgtk:browserOptions', {args});
    const driver = await new Builder().usingServer(url).withCapabilities(phoneLike).build();
    await driver.manage().setTimeouts({script: 300_000});
    return {
      driver,
      open(density) {
        return WebKitTab.open(this, density);
      },
      async close() {
        await driver.quit();
        server.kill();
        await sound.stop();
      },
    };
  },
};

/** The engines of the phones' browsers, by the names that the tests give them. */
export const ENGINES = Object.keys(launchers);

/** Starts a browser of one of the ENGINES. Its `open(density)` opens a tab at a phone's size. */
export async function launchBrowser(engine = 'chromium') {
  return {engine, ...(await launchers[engine]())};
}

/** Chromium that keeps its profile in a folder, as an installed site needs, with service workers. */
export function launchProfile(folder) {
  return chromium.launchPersistentContext(folder, {...chromiumOptions(), ...ChromiumTab.options(1, 'allow')});
}

/** A tab of a page that a test has opened in Chromium itself. */
export const tabOf = (page) => ChromiumTab.of(page);
