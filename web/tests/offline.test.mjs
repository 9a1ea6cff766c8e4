// The service worker keeps the game: once it has installed, a reload starts the game with the
// server gone.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, serve, phone, openPage, waitForFirstFrame, framesAfter } from './support.mjs';

let browser, site;
before(async () => {
  site = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await site?.stop();
});

test('the service worker serves a reload with the server stopped', async () => {
  const context = await browser.newContext(phone);
  const page = await openPage(context);
  await page.goto(site.url);
  await waitForFirstFrame(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
  await site.stop();
  site = null;
  await page.reload();
  await waitForFirstFrame(page);
  await framesAfter(page, 10);
  assert.deepEqual(page.errors, []);
  await context.close();
});
