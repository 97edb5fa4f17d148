import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';
import {fileURLToPath, pathToFileURL} from 'node:url';

import {FIELD, launchProfile, Phone} from './phone.js';
import {Site} from './site.js';

const SITE = fileURLToPath(new URL('../../build/web', import.meta.url));
const PACK = fileURLToPath(new URL('../pack', import.meta.url));

/** Resolves once the service worker keeps the whole build, to whether it does. */
const kept = (phone) => phone.page.evaluate(async () => (await import('./main.js')).kept);

test('the site installs on a phone, plays with no network, and takes a new build on a later visit', {timeout: 300_000}, async (t) => {
  // A copy, so that it can be rebuilt.
  const folder = await mkdtemp(join(tmpdir(), 'glimmerhaven-site-'));
  await cp(SITE, folder, {recursive: true});
  let site = new Site(pathToFileURL(folder));
  await site.start();
  // Chromium installs nothing from a profile that it forgets.
  const profile = await mkdtemp(join(tmpdir(), 'glimmerhaven-profile-'));
  const context = await launchProfile(profile);
  t.after(async () => {
    await context.close();
    site.stop();
    await Promise.all([folder, profile].map((made) => rm(made, {recursive: true, force: true})));
  });

  const phone = await Phone.from(context.pages()[0] ?? context.newPage());
  await phone.open(site.url);
  const {installabilityErrors} = await phone.devtools.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, [], 'Chromium would install it');
  assert.equal(await kept(phone), true, 'the whole build is kept once it has downloaded');

  // Cut the network: the server is gone, and the page comes back from the service worker alone.
  const {port} = new URL(site.url);
  site.stop();
  const sent = site.bytesSent;
  await phone.page.reload();
  await phone.call('awaitGame');
  await phone.frames(1);
  await phone.tap('LanguageSetUI/Window/English', 0.2);
  await phone.tap('LanguageSetUI/Window/Submit', 1.2);
  await phone.wait(3);
  await phone.tap(FIELD);
  await phone.wait(1.2);
  assert.equal(await phone.widget('Title'), null, 'the title leads into the game');
  await phone.tap(FIELD);
  await phone.wait(0.5);
  assert.ok(!(await phone.archer()).grounded, 'the archer jumps');
  assert.equal(site.bytesSent, sent);
  assert.deepEqual(phone.errors, []);

  // A new build on the same address.
  const page = join(folder, 'index.html');
  await writeFile(page, (await readFile(page, 'utf8')).replace('<title>GlimmerHaven', '<title>GlimmerHaven rebuilt'));
  execFileSync('/usr/bin/python3', [PACK, '--restamp', folder]);
  site = new Site(pathToFileURL(folder));
  await site.start(Number(port));

  // The visit after the rebuild plays the build it has, and fetches the new one while it plays.
  await phone.page.reload();
  await phone.call('awaitGame');
  await phone.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    while (!registration.waiting) await new Promise((resolve) => setTimeout(resolve, 100));
  });
  const rebuilt = (page) => page.evaluate(() => document.title.includes('rebuilt')).catch(() => false);
  assert.equal(await rebuilt(phone.page), false, 'a page keeps its build to the end');
  await phone.page.close();

  // A later visit starts on the new build: the browser lets the old one go once its pages have closed.
  let next;
  let visit = 0;
  while (!next || !(await rebuilt(next.page))) {
    assert.ok(++visit <= 6, 'a later visit has the new build');
    await next?.page.close();
    await sleep(1000);
    next = await Phone.from(context.newPage());
    await next.page.goto(site.url);
    for (let tries = 0; tries < 20 && !(await rebuilt(next.page)); ++tries) await sleep(250);
  }
  t.diagnostic(`the new build came on visit ${visit}`);
  await next.call('awaitGame');
  assert.equal(await kept(next), true);
  assert.deepEqual(next.errors, []);
});
