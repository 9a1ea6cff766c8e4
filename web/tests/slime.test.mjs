// Classic play in the browser: two fingers dragged over the slime dent it under both of them
// (and only there), and a tap starts the sound that a phone's browser holds back until a gesture.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { phone, openPage, waitForFirstFrame, framesAfter, assertTwoFingerDents, browserAndSite } from './support.mjs';

const env = browserAndSite();

async function classic(context) {
  const page = await openPage(context);
  await page.goto(env.site.url + '?nosw&scene=ClassicMode');
  await waitForFirstFrame(page);
  await framesAfter(page, 60);
  return page;
}

test('a two-finger drag dents the slime in two places', async () => {
  const context = await env.browser.newContext(phone);
  const page = await classic(context);
  await assertTwoFingerDents(page);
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
  const context = await env.browser.newContext(phone);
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
