import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';

import {ENGINES, FIELD, launchBrowser, Phone} from './phone.js';
import {Site} from './site.js';

const MEGABYTE = 1e6;
const PICKER = 'LanguageSetUI/Window';
const SETTINGS = 'MainUI/ConfigWindow/Config_Root';

const manifest = JSON.parse(readFileSync(new URL('../../build/web/manifest.json', import.meta.url)));
const isForLater = (path) => manifest.later.some((file) => path === `/${file.name}`);

/** A test with a site and a phone of its own. Drawing is done in software, so most use few pixels. */
function phoneTest(name, body, {density = 1, engine = 'chromium'} = {}) {
  test(name, {timeout: 300_000}, async (t) => {
    const site = new Site();
    await site.start();
    const browser = await launchBrowser(engine);
    t.after(() => browser.close().then(() => site.stop()));
    await body(await Phone.create(browser, density), site, t);
  });
}

async function passPicker(phone) {
  await phone.tap(`${PICKER}/English`, 0.2);
  await phone.tap(`${PICKER}/Submit`, 1.2);
  await phone.wait(2);
  assert.equal(await phone.widget(PICKER), null);
}

async function passTitle(phone) {
  await phone.tap(FIELD);
  await phone.wait(1.2);
  assert.equal(await phone.widget('Title'), null);
}

/** Drags to the left, which sends the archer to the right and an arrow to the left. */
async function dragAndRelease(phone) {
  await phone.moveTo({x: FIELD.x - 0.25, y: FIELD.y});
  await phone.release();
}

async function dash(phone) {
  await phone.press(FIELD);
  await dragAndRelease(phone);
}

async function land(phone) {
  await phone.wait(1.2);
  assert.ok((await phone.archer()).grounded);
}

async function untilHeard(phone) {
  const deadline = Date.now() + 30_000;
  while ((await phone.call('takePeak')) < 0.01) {
    assert.ok(Date.now() < deadline, 'the game is heard');
    await sleep(50);
  }
}

/** Leaves the game for another app and comes back, in the middle of its music. */
async function leaveAndComeBack(phone) {
  await phone.setHidden(true);
  assert.equal(await phone.frames(5), 0, 'a hidden game stands still');
  await phone.call('takePeak');
  await sleep(300);
  assert.equal(await phone.call('takePeak'), 0, 'a hidden game is silent');
  await phone.setHidden(false);
  assert.equal(await phone.frames(5), 5);
  await untilHeard(phone);
}

for (const engine of ENGINES) {
  const journey = 'a newcomer is heard from the first touch, plays, leaves and comes back, and finds a setting kept';
  phoneTest(`${engine}: ${journey}`, async (phone, site, t) => {
    // Where this engine cannot be driven as a phone would be.
    for (const [step, why] of Object.entries(phone.tab.limits)) t.diagnostic(`${engine}, ${step}: ${why}`);
    await phone.open(site.url);
    await phone.wait(2);
    await phone.shot('picker');
    if (!phone.tab.limits.sound) assert.equal(await phone.call('takePeak'), 0, 'sound waits for a touch');
    await passPicker(phone);
    await untilHeard(phone);
    await phone.shot('title');
    await leaveAndComeBack(phone);
    await passTitle(phone);

    await phone.tap(FIELD);
    assert.ok((await phone.archer()).speedY > 2, 'a tap jumps');
    await phone.wait(0.2);
    await phone.press(FIELD);
    await phone.wait(1.2);
    const charged = await phone.archer();
    assert.equal(charged.charge, 1);
    await dragAndRelease(phone);
    assert.ok((await phone.archer()).arrows < charged.arrows, 'a release shoots');
    await phone.shot('shot');
    await land(phone);
    await dash(phone);
    assert.ok((await phone.archer()).speedX > 2, 'a dash goes against the drag');
    await land(phone);

    await phone.tap('MainUI/PauseButton');
    await phone.tap('MainUI/PauseWindow/Pause_Status_Root/ConfigButton');
    await phone.wait(0.3);
    await phone.tap(`${SETTINGS}/ButtonRoot/B_MoveInvert_Root/Button_MoveInvert`);
    await phone.shot('settings');

    await phone.open(site.url);
    assert.equal(await phone.widget(PICKER), null, 'the language is kept');
    await phone.wait(3.2);
    await passTitle(phone);
    await dash(phone);
    assert.ok((await phone.archer()).speedX < -2, 'the dash is still inverted');
    assert.deepEqual(phone.errors, []);
  }, {engine});
}

for (const engine of ENGINES) {
  phoneTest(`${engine}: a fault in play is outlived, as a shipped game does`, async (phone, site) => {
    await phone.open(site.url);
    await passPicker(phone);
    await passTitle(phone);
    await phone.tab.evaluate(async () => (await (await import('./main.js')).running).ccall('DrillFault'));
    await phone.wait(0.5);
    assert.ok(await phone.tab.evaluate(() => document.getElementById('stopped').hidden), 'the game has not stopped');
    await phone.tap(FIELD);
    assert.ok((await phone.archer()).speedY > 2, 'and it still plays');
    assert.deepEqual(phone.errors, []);
  }, {engine});
}

/**
 * Takes `steps`, but fails as soon as a picture waits for a file that the site holds back, and names its sprites: the
 * game would wait for it until the test timed out.
 */
async function withNothingHeldBackShown(phone, site, steps) {
  let done = false;
  const watching = (async () => {
    while (!done) {
      const lacking = await phone.call('probe', 'ProbeLate');
      const held = lacking.filter(({file}) => site.withheld?.(`/${file.replace(/\.lz4$/, '.webp')}`));
      if (held.length && !done) {
        const names = held.map(({sprite, file}) => `${sprite} (in ${file})`).join(', ');
        throw new Error(`the title shows what is sent after it, since AT_THE_TITLE in web/pack misses it: ${names}`);
      }
      await sleep(50);
    }
  })();
  try {
    await Promise.race([steps(), watching]);
  } finally {
    done = true;
  }
  await watching;
}

phoneTest('the title needs none of the later files, and its music joins in when it arrives', async (phone, site, t) => {
  site.withheld = isForLater;
  await phone.load(site.url);
  await withNothingHeldBackShown(phone, site, async () => {
    await phone.frames(1);
    await passPicker(phone);
  });
  assert.ok(await phone.widget('Title'), 'the title is shown');
  t.diagnostic(`downloaded before the title: ${(site.bytesSent / MEGABYTE).toFixed(2)} MB`);
  assert.ok(site.bytesSent < 5 * MEGABYTE);

  // Once the picker's own sounds have died away.
  do await sleep(300);
  while ((await phone.call('takePeak')) > 0);
  site.releaseAll();
  await untilHeard(phone);
  assert.deepEqual(phone.errors, []);
});

phoneTest('a frame whose picture is late waits for it behind a mark', async (phone, site) => {
  // Every picture is put behind a track that does not come, so each is fetched only when a frame asks for it.
  const isPicture = (file) => file.name.endsWith('.webp');
  const first = manifest.first.filter((file) => !isPicture(file));
  const later = [...manifest.later, ...manifest.first.filter(isPicture)];
  await phone.page.route('**/manifest.json', (route) => route.fulfill({json: {...manifest, first, later}}));
  site.withheld = (path) => path.endsWith('.ogg');
  await phone.open(site.url);

  // The base is built after the first frame.
  site.withheld = () => true;
  const playing = passPicker(phone);
  await phone.page.waitForSelector('#waiting');
  assert.equal(await phone.call('refresh', 100), 0);
  await phone.shot('waiting');
  site.releaseAll();
  await playing;
  assert.ok(await phone.page.isHidden('#waiting'));
  assert.deepEqual(phone.errors, []);
});

phoneTest('the game keeps to sixty frames a second', async (phone, site) => {
  await phone.open(site.url);
  await phone.frames(2);
  const {frames} = await phone.call('probe', 'ProbeFrames');
  assert.equal(await phone.call('run', 40, 120), 40, 'every refresh is drawn');
  assert.equal((await phone.call('probe', 'ProbeFrames')).frames - frames, 20);
});

phoneTest('it fills the safe area at full resolution, and comes back from a lost context', async (phone, site, t) => {
  await phone.devtools.send('Emulation.setSafeAreaInsetsOverride', {insets: {top: 47, bottom: 34}});
  await phone.open(site.url);
  const canvas = phone.page.locator('canvas');
  assert.deepEqual(await canvas.boundingBox(), {x: 0, y: 47, width: 390, height: 763});
  assert.deepEqual(await canvas.evaluate(({width, height}) => [width, height]), [390 * 3, 763 * 3]);
  await phone.wait(1.5);
  await phone.tap(`${PICKER}/English`, 0.2);
  await phone.wait(0.5);
  assert.ok(await phone.widget(`${PICKER}/Submit`), 'touches are measured from the canvas');

  const memory = Object.entries(await phone.call('memory'));
  t.diagnostic(`memory: ${memory.map(([part, bytes]) => `${part} ${Math.round(bytes / MEGABYTE)} MB`).join(', ')}`);
  assert.ok(memory.reduce((sum, [, bytes]) => sum + bytes, 0) < 300 * MEGABYTE);

  const before = await phone.shot('safe-area');
  const context = await canvas.evaluateHandle((it) => it.getContext('webgl2').getExtension('WEBGL_lose_context'));
  await context.evaluate((it) => it.loseContext());
  await phone.page.waitForSelector('#context-lost');
  assert.equal(await phone.frames(5), 0);
  await phone.shot('context-lost');
  await context.evaluate((it) => it.restoreContext());
  await phone.page.waitForSelector('#context-lost', {state: 'hidden'});
  await phone.frames(1);
  const after = await phone.shot('context-restored');
  assert.ok(after.length > before.length * 0.9, 'the picture has as much in it as before');
  assert.deepEqual(phone.errors, []);
}, {density: 3});

phoneTest('a failed download is reported and tried again', async (phone, site) => {
  site.broken = (path) => path.endsWith('.wasm');
  await phone.page.goto(site.url);
  await phone.page.waitForSelector('#download-failed');
  await phone.shot('download-failed');
  site.broken = null;
  await phone.call('awaitGame');
  assert.equal(await phone.frames(1), 1);
  assert.ok(await phone.page.isHidden('#download-failed'));
});

phoneTest('a browser without WebGL 2 is told so', async (phone, site) => {
  await phone.page.addInitScript(() => (HTMLCanvasElement.prototype.getContext = () => null));
  await phone.page.goto(site.url);
  await phone.page.waitForSelector('#no-webgl');
  await phone.shot('no-webgl');
});
