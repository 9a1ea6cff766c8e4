// A browser without wasm SIMD gets the scalar build of the game, which plays as the other does; a
// browser with SIMD never downloads it, not even for its offline copy.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { phone, openPage, waitForFirstFrame, framesAfter, assertTwoFingerDents, browserAndSite } from './support.mjs';

const env = browserAndSite();

// A browser from before wasm SIMD: a module with a SIMD instruction (they all start with the
// byte 0xfd) does not validate.
function noWasmSimd() {
  const validate = WebAssembly.validate;
  WebAssembly.validate = (bytes) => !new Uint8Array(bytes).includes(0xfd) && validate(bytes);
}

// The game files a page asked the server for.
function gameRequests(page) {
  const urls = [];
  page.on('request', (r) => {
    const path = new URL(r.url()).pathname;
    if (/gloop\.(js|wasm)$/.test(path)) urls.push(path);
  });
  return urls;
}

test('without wasm SIMD the page plays the scalar build', async () => {
  const context = await env.browser.newContext(phone);
  await context.addInitScript(noWasmSimd);
  const page = await openPage(context);
  const requested = gameRequests(page);
  await page.goto(env.site.url + '?nosw&scene=ClassicMode');
  await waitForFirstFrame(page);
  await framesAfter(page, 60);
  assert.deepEqual(requested.sort(), ['/scalar/gloop.js', '/scalar/gloop.wasm']);
  await assertTwoFingerDents(page);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('with wasm SIMD neither the page nor its offline copy fetch the scalar build', async () => {
  const context = await env.browser.newContext(phone);
  const page = await openPage(context);
  const requested = gameRequests(page);
  await page.goto(env.site.url);
  await waitForFirstFrame(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const kept = await page.evaluate(async () => {
    const cache = await caches.open((await caches.keys()).find((k) => k.startsWith('gloop-')));
    return (await cache.keys()).map((r) => new URL(r.url).pathname);
  });
  assert.ok(kept.includes('/gloop.wasm'), 'the offline copy holds the SIMD build');
  assert.ok(!kept.some((p) => p.startsWith('/scalar/')), `nothing of the scalar build is kept (${kept})`);
  assert.ok(!requested.some((p) => p.startsWith('/scalar/')), `the page did not download it (${requested})`);
  assert.deepEqual(page.errors, []);
  await context.close();
});
