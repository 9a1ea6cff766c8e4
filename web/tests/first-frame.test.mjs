// The page starts the game and its first frames show the splash: the pink logo in the middle of
// a light backdrop, the loading bar gone, and nothing in the console.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { phone, openPage, waitForFirstFrame, framesAfter, pixels, pixelAt, browserAndSite } from './support.mjs';

const env = browserAndSite();

function isLogoPink([r, g, b]) {
  return r > 200 && g < 170 && b > 110 && r - g > 60;
}

test('the first frame draws the splash', async () => {
  const context = await env.browser.newContext(phone);
  const page = await openPage(context);
  await page.goto(env.site.url + '?nosw');
  await waitForFirstFrame(page);
  await framesAfter(page, 30);
  assert.equal(await page.locator('#loading').isVisible(), false);
  const img = await pixels(page);
  assert.equal(img.width, phone.viewport.width);
  let pink = 0;
  for (let y = img.height * 0.35; y < img.height * 0.5; y += 2)
    for (let x = img.width * 0.15; x < img.width * 0.85; x += 2) if (isLogoPink(pixelAt(img, x, y))) pink++;
  assert.ok(pink > 300, `the logo's pink shows in the middle (${pink} samples)`);
  const [r, g, b] = pixelAt(img, img.width / 2, 10);
  assert.ok(r > 200 && g > 180 && b > 200, `light backdrop at the top, got ${[r, g, b]}`);
  assert.deepEqual(page.errors, []);
  await context.close();
});
