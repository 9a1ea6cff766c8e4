// Classic play in the browser: two fingers dragged over the slime dent it under both of them
// (and only there), and a tap starts the sound that a phone's browser holds back until a gesture.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, serve, phone, openPage, waitForFirstFrame, framesAfter, pixels, touchDrag, changedNear } from './support.mjs';

let browser, site;
before(async () => {
  site = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await site?.stop();
});

async function classic(context) {
  const page = await openPage(context);
  await page.goto(site.url + '?nosw&scene=ClassicMode');
  await waitForFirstFrame(page);
  await framesAfter(page, 60);
  return page;
}

test('a two-finger drag dents the slime in two places', async () => {
  const context = await browser.newContext(phone);
  const page = await classic(context);
  const before = await pixels(page);
  const left = [], right = [];
  for (let i = 0; i <= 12; i++) {
    left.push([110, 380 + 5 * i]);
    right.push([280, 380 + 5 * i]);
  }
  const lift = await touchDrag(page, [left, right]);
  await framesAfter(page, 3);
  const during = await pixels(page);
  await lift();
  const leftEnd = left[left.length - 1], rightEnd = right[right.length - 1];
  const underLeft = changedNear(before, during, leftEnd, 40);
  const underRight = changedNear(before, during, rightEnd, 40);
  const between = changedNear(before, during, [195, 600], 25);
  assert.ok(underLeft > 80, `the slime moved under the left finger (${underLeft})`);
  assert.ok(underRight > 80, `the slime moved under the right finger (${underRight})`);
  assert.ok(between < Math.min(underLeft, underRight) / 4, `far from both fingers it stayed (${between})`);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A phone's rule for sound, which headless Chromium does not apply on its own: an audio context
// starts suspended, and resume() works only while a gesture's user activation is live (touchend,
// pointerup, mousedown, keydown grant it; touchstart does not).
function phoneAudioRule() {
  const Real = window.AudioContext || window.webkitAudioContext;
  class GatedAudioContext extends Real {
    constructor(...args) {
      super(...args);
      super.suspend();
    }
    resume() {
      if (navigator.userActivation.isActive) return super.resume();
      return new Promise(() => {});  // stays pending, as a browser holding the sound back does
    }
  }
  window.AudioContext = GatedAudioContext;
  window.webkitAudioContext = GatedAudioContext;
}

test('sound starts after a tap, not before', async () => {
  const context = await browser.newContext(phone);
  await context.addInitScript(phoneAudioRule);
  const page = await classic(context);
  const state = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  assert.equal(await state(), 'suspended', 'the browser holds the sound back before any gesture');
  await page.touchscreen.tap(195, 300);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 5000 });
  assert.equal(await state(), 'running');
  assert.deepEqual(page.errors, []);
  await context.close();
});
