// The album in the browser: a snapshot of the photo slime starts a download of its PNG and is kept
// in the page's IndexedDB pictures folder, so after a reload the album still shows it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { phone, openPage, framesAfter, pixels, photoButtons, openPhotoScene, stripedPng, pickWith, stripeSamples, browserAndSite } from './support.mjs';

const env = browserAndSite();

const pngSignature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

// The pictures in the album's folder, as the game's file system sees them.
const albumFiles = (page) => page.evaluate(() => {
  try {
    return FS.readdir('/pictures/Gloop').filter((n) => !n.startsWith('.'));
  } catch (e) {
    return [];
  }
});

test('a snapshot downloads as PNG and the album still shows it after a reload', async () => {
  const context = await env.browser.newContext({ ...phone, acceptDownloads: true });
  const page = await openPage(context);
  await openPhotoScene(page, env.site.url);
  await pickWith(page, photoButtons.choose, { name: 'stripes.png', mimeType: 'image/png', buffer: await stripedPng(page) });
  await framesAfter(page, 30);
  await page.touchscreen.tap(...photoButtons.ok);
  await framesAfter(page, 30);
  const download = page.waitForEvent('download', { timeout: 15000 });
  await page.touchscreen.tap(...photoButtons.snap);
  const file = await download;
  assert.match(file.suggestedFilename(), /\.png$/);
  const bytes = readFileSync(await file.path());
  assert.deepEqual([...bytes.subarray(0, 8)], pngSignature, 'the download is a PNG');
  assert.deepEqual(await albumFiles(page), [file.suggestedFilename()]);
  // The album finds its newest picture through the store, which records it a frame later: once
  // that is written, the copies to IndexedDB that follow have it all.
  await page.waitForFunction((name) => {
    try {
      return new TextDecoder().decode(FS.readFile('/libsdl/Gloop/Gloop/prefs.json')).includes(name);
    } catch (e) {
      return false;
    }
  }, file.suggestedFilename(), { timeout: 10000 });
  await page.evaluate(() => Module.syncSaves());
  await page.waitForFunction(() => !Module.savesPending(), null, { timeout: 10000 });

  await page.reload();
  await openPhotoScene(page, env.site.url);
  assert.deepEqual(await albumFiles(page), [file.suggestedFilename()], 'the picture outlived the reload');
  await page.touchscreen.tap(...photoButtons.myPictures);
  // The snapshot showed the striped slime; the album's picture of it shows the stripes again.
  let stripes = 0;
  for (let tries = 0; tries < 8 && stripes <= 300; tries++) {
    await framesAfter(page, 20);
    stripes = stripeSamples(await pixels(page), [40, 150, 350, 650]);
  }
  assert.ok(stripes > 300, `the album shows the snapshot (${stripes})`);
  assert.deepEqual(page.errors, []);
  await context.close();
});
