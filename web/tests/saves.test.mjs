// Saves in the browser: the answer to the consent question reaches IndexedDB and survives a
// reload, so the question does not come back.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { phone, openPage, waitForFirstFrame, framesAfter, pixels, pixelAt, browserAndSite } from './support.mjs';

const env = browserAndSite();

// The consent panel's cream card covers the middle of the screen while it is up.
async function consentShown(page) {
  await framesAfter(page, 45);
  const img = await pixels(page);
  const [r, g, b] = pixelAt(img, 195, 300);
  return r > 235 && g > 225 && b > 225;
}

test('"I agree", reload, and the consent panel does not come back', async () => {
  const context = await env.browser.newContext(phone);
  const page = await openPage(context);
  await page.goto(env.site.url + '?nosw&scene=MainMenu');
  await waitForFirstFrame(page);
  assert.equal(await consentShown(page), true, 'a first start asks');
  const synced = await page.evaluate(() => window.gloopSavesSynced || 0);
  await page.touchscreen.tap(267, 549);
  await page.waitForFunction((n) => (window.gloopSavesSynced || 0) > n, synced, { timeout: 10000 });
  assert.equal(await consentShown(page), false, 'the panel went away');
  await page.reload();
  await waitForFirstFrame(page);
  assert.equal(await consentShown(page), false, 'the answer was kept');
  assert.deepEqual(page.errors, []);
  await context.close();
});
