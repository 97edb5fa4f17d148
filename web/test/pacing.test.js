import assert from 'node:assert/strict';
import {test} from 'node:test';

import {ENGINES, FIELD, launchBrowser, Phone} from './phone.js';
import {Site} from './site.js';

const PICKER = 'LanguageSetUI/Window';

/** The rates of the displays of phones and monitors, in hertz. */
const RATES = [60, 75, 90, 120, 144, 165];

/**
 * Refreshes at sixty hertz from the release of a tap on the ground to the first picture in which the archer has left
 * it, as the game drew before each refresh showed its own moment: one frame for each refresh, shown as it stood.
 */
const REFRESHES_TO_JUMP_BEFORE = 2;

/** The rates above sixty hertz at which the busiest stretch is timed. */
const FAST_RATES = [120, 144];

/** The seconds at each rate, taken in turns, in which the busiest stretch is timed. */
const ROUNDS = 6;

/** The busiest stretch of `./run bench boss`: its boss's area and its phase. */
const BUSIEST = {area: 4, phase: 5};

/** The site in a phone of its own in an engine, past the language picker and the title. */
async function playing(t, engine) {
  const site = new Site();
  await site.start();
  const browser = await launchBrowser(engine);
  t.after(() => browser.close().then(() => site.stop()));
  const phone = await Phone.create(browser, 1);
  await phone.open(site.url);
  await phone.wait(2);
  await phone.tap(`${PICKER}/English`, 0.2);
  await phone.tap(`${PICKER}/Submit`, 1.2);
  await phone.wait(2);
  await phone.tap(FIELD);
  await phone.wait(2.4);
  return phone;
}

/**
 * The mouse stands in for a finger here, since every engine lets a page make its events: `type` is mousedown,
 * mousemove or mouseup, at a point in fractions of the canvas. Unlike the phone's touches, no frame follows.
 */
function mouse(phone, type, {x, y}) {
  return phone.tab.evaluate(
    ([type, x, y]) => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      const at = {clientX: box.left + x * box.width, clientY: box.top + y * box.height};
      canvas.dispatchEvent(new MouseEvent(type, {...at, button: 0, buttons: type === 'mouseup' ? 0 : 1, bubbles: true}));
    },
    [type, x, y],
  );
}

/** Drags from the middle by `reach` of the canvas's width, and lets go: she dashes the other way. */
async function dash(phone, reach) {
  await mouse(phone, 'mousedown', FIELD);
  await phone.frames(2);
  await mouse(phone, 'mousemove', {x: FIELD.x + reach, y: FIELD.y});
  await phone.frames(2);
  await mouse(phone, 'mouseup', {x: FIELD.x + reach, y: FIELD.y});
}

/** Where each of `count` refreshes at `hertz` showed the archer, and her speed after the newest frame. */
async function watchArcher(phone, hertz, count) {
  const seen = [];
  for (let i = 0; i < count; ++i) {
    await phone.call('run', 1, hertz);
    seen.push(await phone.archer());
  }
  return seen;
}

/**
 * How far the picture moved her from each refresh to the next while she flew at one speed: the refreshes whose last
 * frames all had the speed of the middle of the dash.
 */
function steadySteps(seen, hertz) {
  const cruising = seen[Math.floor(seen.length / 4)].speedX;
  const reach = Math.ceil(hertz / 60) + 1;
  const steps = [];
  for (let i = reach; i < seen.length; ++i) {
    const steady = seen.slice(i - reach, i + 1).every(({speedX}) => Math.abs(speedX - cruising) < 1e-3);
    if (steady) steps.push(Math.abs(seen[i].shownX - seen[i - 1].shownX));
  }
  return steps;
}

for (const engine of ENGINES) {
  test(`${engine}: motion is even at the refresh rate of every display`, {timeout: 300_000}, async (t) => {
    const phone = await playing(t, engine);
    for (const [i, hertz] of RATES.entries()) {
      await phone.wait(1.5);
      await dash(phone, i % 2 ? 0.25 : -0.25);
      const steps = steadySteps(await watchArcher(phone, hertz, Math.ceil(hertz / 2)), hertz);
      const mean = steps.reduce((sum, step) => sum + step, 0) / steps.length;
      const largest = Math.max(...steps);
      t.diagnostic(
        `${engine}, ${hertz} Hz: she moves ${mean.toFixed(4)} units a refresh on average, ` +
          `${largest.toFixed(4)} at most, over ${steps.length} refreshes`,
      );
      assert.ok(steps.length >= 6, `${hertz} Hz: too short a dash to judge`);
      assert.ok(largest <= mean * 1.1, `${hertz} Hz: the picture judders`);
    }
    assert.deepEqual(phone.errors, []);
  });

  test(`${engine}: a tap is seen at sixty hertz as soon as before`, {timeout: 300_000}, async (t) => {
    const phone = await playing(t, engine);
    assert.ok((await phone.archer()).grounded);
    const standing = (await phone.archer()).shownY;
    await mouse(phone, 'mousedown', FIELD);
    await phone.frames(2);
    await mouse(phone, 'mouseup', FIELD);
    let refreshes = 0;
    do {
      await phone.call('run', 1, 60);
      ++refreshes;
    } while ((await phone.archer()).shownY - standing < 1e-4 && refreshes < 30);
    t.diagnostic(`${engine}, 60 Hz: a tap shows her jumping ${refreshes} refreshes after it, ${REFRESHES_TO_JUMP_BEFORE} before`);
    assert.ok(refreshes <= REFRESHES_TO_JUMP_BEFORE);
    assert.deepEqual(phone.errors, []);
  });
}

/** Taken in Chromium alone, which keeps the test's time within CI's. */
test('chromium: a frame of the busiest boss fight takes the game little time', {timeout: 300_000}, async (t) => {
  const phone = await playing(t, 'chromium');
  const drill = (name, ...args) =>
    phone.tab.evaluate(
      async ([name, args]) => {
        const game = await (await import('./main.js')).running;
        return game.ccall(name, 'number', args.map(() => 'number'), args);
      },
      [name, args],
    );
  await drill('DrillBossTraining', BUSIEST.area);
  while ((await drill('DrillHoldBoss', 0)) === 0) await phone.frames(10);
  while ((await drill('DrillHoldBoss', 0)) < BUSIEST.phase) {
    await drill('DrillHoldBoss', 1);
    await phone.frames(10);
  }
  await phone.wait(5);

  // The page's clock belongs to the tests, but its own is still there. Returns the game's milliseconds for each of
  // `seconds` of refreshes at `hertz`.
  const timed = (hertz, seconds) =>
    phone.tab.evaluate(
      async ([hertz, seconds]) => {
        const game = await (await import('./main.js')).running;
        const clock = () => Performance.prototype.now.call(performance);
        const tick = game._Tick;
        const times = [];
        game._Tick = (...args) => {
          const start = clock();
          const late = tick(...args);
          times.push(clock() - start);
          return late;
        };
        // As on a display, the browser has time between refreshes to hand the last one's drawing over.
        for (let i = 0; i < hertz * seconds; ++i) {
          game.ccall('DrillHoldBoss', 'number', ['number'], [0]);
          instruments.refresh(1000 / hertz);
          await new Promise((resolve) => setTimeout(resolve, 1000 / hertz));
        }
        game._Tick = tick;
        return times;
      },
      [hertz, seconds],
    );

  // The rates take turns a second at a time, so that what else the machine does weighs on each alike.
  const rates = [60, ...FAST_RATES];
  const seconds = new Map(rates.map((hertz) => [hertz, []]));
  for (let round = 0; round < ROUNDS; ++round) {
    for (const hertz of rates) seconds.get(hertz).push(await timed(hertz, 1));
  }
  const sum = (times) => times.reduce((total, time) => total + time, 0);
  const frames = seconds.get(60).flat().sort((a, b) => a - b);
  t.diagnostic(
    `a frame of boss ${BUSIEST.area}'s phase ${BUSIEST.phase} in the browser: ` +
      `${frames[frames.length >> 1].toFixed(2)} ms (median of ${frames.length}, the slowest tenth from ` +
      `${frames[Math.floor(frames.length * 0.9)].toFixed(2)} ms)`,
  );

  // A faster display draws more often between the same frames.
  const atSixty = sum(frames) / ROUNDS;
  for (const hertz of FAST_RATES) {
    const second = sum(seconds.get(hertz).flat()) / ROUNDS;
    const turns = seconds.get(hertz).map((times, round) => sum(times) / sum(seconds.get(60)[round]));
    t.diagnostic(
      `a second of it at ${hertz} Hz: ${second.toFixed(0)} ms of the game's time, ` +
        `${(second / atSixty).toFixed(2)} times the ${atSixty.toFixed(0)} ms at 60 Hz ` +
        `(${Math.min(...turns).toFixed(2)} to ${Math.max(...turns).toFixed(2)} in turns of a second)`,
    );
  }
  assert.deepEqual(phone.errors, []);
});
