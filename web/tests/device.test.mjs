// The phone's services in the browser: a squish buzzes through navigator.vibrate, and the memory
// the browser reports through navigator.deviceMemory decides whether rewarded videos are played
// (a phone below the games' floor gets the reward at once instead of a video it could not hold).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { phone, openPage, waitForFirstFrame, framesAfter, pixels, touchDrag, changedNear, browserAndSite } from './support.mjs';

const env = browserAndSite();

// A phone's navigator: each buzz is recorded, and the memory is `gb` gigabytes.
function phoneNavigator(gb) {
  window.gloopBuzzes = [];
  Object.defineProperty(Navigator.prototype, 'vibrate', {
    configurable: true,
    value: (ms) => {
      window.gloopBuzzes.push(ms);
      return true;
    },
  });
  Object.defineProperty(Navigator.prototype, 'deviceMemory', { configurable: true, get: () => gb });
}

async function scene(context, name) {
  const page = await openPage(context);
  await page.goto(env.site.url + '?nosw&ads=offline&scene=' + name);
  await waitForFirstFrame(page);
  await page.waitForFunction((n) => window.gloopScene === n, name, { timeout: 30000 });
  await framesAfter(page, 60);
  return page;
}

test('squishing the slime buzzes the phone', async () => {
  const context = await env.browser.newContext(phone);
  await context.addInitScript(phoneNavigator, 4);
  const page = await scene(context, 'ClassicMode');
  const path = [];
  for (let i = 0; i <= 20; i++) path.push([150 + 3 * i, 420 + 4 * i]);
  const lift = await touchDrag(page, [path]);
  await page.waitForFunction(() => window.gloopBuzzes.length > 0, null, { timeout: 10000 });
  await lift();
  assert.ok((await page.evaluate(() => window.gloopBuzzes)).every((ms) => ms > 0 && ms <= 200), 'short buzzes');
  assert.deepEqual(page.errors, []);
  await context.close();
});

// The ads lab's "Watch a video" with the browser reporting `gb` of memory: is the reward line
// changed within a second (granted without a video)?
async function rewardAtOnce(gb) {
  const context = await env.browser.newContext(phone);
  await context.addInitScript(phoneNavigator, gb);
  const page = await scene(context, 'AdsLab');
  const before = await pixels(page);
  await page.touchscreen.tap(195, 380);
  await framesAfter(page, 60);
  const changed = changedNear(before, await pixels(page), [245, 318], 40);
  assert.deepEqual(page.errors, []);
  await context.close();
  return changed > 40;
}

test('the memory the browser reports decides whether a rewarded video plays', async () => {
  assert.equal(await rewardAtOnce(1), true, 'a 1 GB phone gets the reward at once');
  assert.equal(await rewardAtOnce(8), false, 'an 8 GB phone waits for the video');
});
