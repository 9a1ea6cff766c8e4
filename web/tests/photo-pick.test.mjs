// The photo pick in the browser: a file input opened inside the tap; the chosen picture is checked
// by the game's gates, decoded by the browser and shows on the photo slime. A cancelled chooser
// and a broken file leave the scene as it always does: no slime picture, nothing thrown, and the
// next pick works.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { phone, openPage, framesAfter, pixels, photoButtons, openPhotoScene, stripedPng, pickWith, stripeSamples, browserAndSite } from './support.mjs';

const env = browserAndSite();

// Where the photo slime sits on the phone-sized screen.
const slimeBox = [60, 300, 330, 700];

async function slimeStripes(page) {
  await framesAfter(page, 30);
  return stripeSamples(await pixels(page), slimeBox);
}

test('a picked PNG shows on the photo slime', async () => {
  const context = await env.browser.newContext(phone);
  const page = await openPage(context);
  await openPhotoScene(page, env.site.url);
  assert.equal(await slimeStripes(page), 0);
  await pickWith(page, photoButtons.choose, { name: 'stripes.png', mimeType: 'image/png', buffer: await stripedPng(page) });
  assert.ok(await slimeStripes(page) > 1000, 'the slime wears the picture');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a cancelled pick or a broken file is survived, and the next pick works', async (t) => {
  const png = await (async () => {
    const context = await env.browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(env.site.url + '?nosw');
    const bytes = await stripedPng(page);
    await context.close();
    return bytes;
  })();
  const cases = [
    { name: 'cancelled', files: null, warning: null },
    { name: 'not a picture', files: { name: 'notes.png', mimeType: 'image/png', buffer: Buffer.from('just some words') },
      warning: /Couldn't load texture from \/picked\/.*notes\.png \(.*(PNG|JPEG)/ },
    { name: 'a PNG cut short', files: { name: 'cut.png', mimeType: 'image/png', buffer: png.subarray(0, 200) },
      warning: /Couldn't load texture from \/picked\/.*cut\.png \(the browser could not make a picture of it\)/ },
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      const context = await env.browser.newContext(phone);
      const page = await openPage(context);
      const warnings = [];
      page.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
      await openPhotoScene(page, env.site.url);
      if (c.files) {
        await pickWith(page, photoButtons.choose, c.files);
      } else {
        // Closing the chooser without a file: no file, and the browser fires "cancel" at the input.
        const chooser = page.waitForEvent('filechooser', { timeout: 10000 });
        await page.touchscreen.tap(...photoButtons.choose);
        await (await chooser).setFiles([]);
        await page.evaluate(() => document.querySelector('input[type=file]').dispatchEvent(new Event('cancel')));
      }
      assert.equal(await slimeStripes(page), 0, 'no picture on the slime');
      if (c.warning) assert.ok(warnings.some((w) => c.warning.test(w)), `the loader says why: ${warnings.join(' | ')}`);
      await pickWith(page, photoButtons.gallery, { name: 'stripes.png', mimeType: 'image/png', buffer: png });
      assert.ok(await slimeStripes(page) > 1000, 'a good picture picked next shows');
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }
});
