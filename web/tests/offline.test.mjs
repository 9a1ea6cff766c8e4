// The service worker keeps the game: once it has installed, a reload starts the game with the
// server gone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { phone, openPage, waitForFirstFrame, framesAfter, browserAndSite } from './support.mjs';

const env = browserAndSite();

test('the service worker serves a reload with the server stopped', async () => {
  const context = await env.browser.newContext(phone);
  const page = await openPage(context);
  await page.goto(env.site.url);
  await waitForFirstFrame(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
  await env.site.stop();
  env.site = null;
  await page.reload();
  await waitForFirstFrame(page);
  await framesAfter(page, 10);
  assert.deepEqual(page.errors, []);
  await context.close();
});
