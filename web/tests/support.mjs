// Shared pieces of the browser tests: a local server for the built site, Debian's Chromium driven
// by playwright-core on a phone-sized touch viewport, console errors collected per page, and
// pixels of a screenshot read back for checks.
import assert from 'node:assert/strict';
import { before, after } from 'node:test';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from '../tools/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const siteDir = process.env.GLOOP_WEB_SITE || resolve(here, '../../build-web/site');
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, hasTouch: true, isMobile: true };

// Chromium's own files (crash reports, certificate store) go to a temporary home, never ours.
const home = mkdtempSync(join(tmpdir(), 'gloop-web-test-'));
process.on('exit', () => rmSync(home, { recursive: true, force: true }));

export async function launch(extraArgs = []) {
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic', '--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  args.push(...extraArgs);
  return chromium.launch({
    executablePath: process.env.GLOOP_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    // Playwright lets pages start sound without a gesture; the tests keep the phone's rule.
    ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required'],
    env: { ...process.env, HOME: home, XDG_CONFIG_HOME: join(home, '.config'),
      XDG_DATA_HOME: join(home, '.local/share'), XDG_CACHE_HOME: join(home, '.cache') },
  });
}

export async function serve() {
  const server = await startServer(siteDir, 0);
  const { port } = server.address();
  const stop = () => new Promise((ok) => {
    server.close(ok);
    server.closeAllConnections();
  });
  return { server, url: `http://127.0.0.1:${port}/`, stop };
}

// One browser and one local server of the site for a test file: started before its tests, closed
// after them. Its fields are set once `before` has run.
export function browserAndSite() {
  const shared = { browser: null, site: null };
  before(async () => {
    shared.site = await serve();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.site?.stop();
  });
  return shared;
}

// The game's warnings about its own data: an asset the data packages lack or that does not load.
const assetTrouble = /missing asset|not a readable|does not decode|cannot read|no resource/;

// A page that records every console error, uncaught exception and asset the game could not use.
export async function openPage(context) {
  const page = await context.newPage();
  page.errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error' || (m.type() === 'warning' && assetTrouble.test(m.text()))) page.errors.push(m.text());
  });
  page.on('pageerror', (e) => page.errors.push(e.message));
  return page;
}

export async function waitForFirstFrame(page, timeout = 60000) {
  await page.waitForFunction(() => window.gloopFirstFrameAt !== undefined, null, { timeout });
}

// Game frames drawn so far (the page counts them for tests and measurements).
export async function framesAfter(page, count) {
  const start = await page.evaluate(() => window.gloopFrames || 0);
  await page.waitForFunction((n) => (window.gloopFrames || 0) >= n, start + count, { timeout: 30000 });
}

// The screenshot's pixels as { width, height, data: RGBA bytes }, decoded by the browser itself;
// `clip` ({ x, y, width, height }) takes a part of the page only.
export async function pixels(page, clip) {
  const png = await page.screenshot(clip ? { clip } : {});
  const decoded = await page.evaluate(async (b64) => {
    const blob = await (await fetch('data:image/png;base64,' + b64)).blob();
    const bmp = await createImageBitmap(blob);
    const c = new OffscreenCanvas(bmp.width, bmp.height);
    const g = c.getContext('2d');
    g.drawImage(bmp, 0, 0);
    return { width: bmp.width, height: bmp.height, data: Array.from(g.getImageData(0, 0, bmp.width, bmp.height).data) };
  }, png.toString('base64'));
  return decoded;
}

export function pixelAt(img, x, y) {
  const i = (Math.round(y) * img.width + Math.round(x)) * 4;
  return img.data.slice(i, i + 4);
}

// Fingers on the touch screen through the browser's own input pipeline: `paths` holds one list of
// [x, y] points per finger; all fingers go down together, move step by step and stay down.
export async function touchDrag(page, paths) {
  const cdp = await page.context().newCDPSession(page);
  const points = (step) => paths.map((p, id) => ({ x: p[step][0], y: p[step][1], id, radiusX: 8, radiusY: 8, force: 1 }));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(0) });
  for (let i = 1; i < paths[0].length; i++) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points(i) });
    await page.waitForTimeout(16);
  }
  return async () => cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// Pixels that differ by more than `threshold` (sum over RGB) within `radius` of [x, y].
export function changedNear(before, after, [cx, cy], radius, threshold = 30) {
  let changed = 0;
  for (let y = cy - radius; y <= cy + radius; y += 2)
    for (let x = cx - radius; x <= cx + radius; x += 2) {
      const a = pixelAt(before, x, y), b = pixelAt(after, x, y);
      if (Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]) > threshold) changed++;
    }
  return changed;
}

// The photo slime's scene with no ad break in the way, once its data is in and its choose-photo
// card is up. Its buttons on the phone-sized screen:
export const photoButtons = { choose: [195, 502], myPictures: [195, 568], ok: [195, 594], snap: [195, 760], gallery: [70, 765] };
export async function openPhotoScene(page, url) {
  await page.goto(url + '?nosw&ads=offline&scene=SlimeImageMode');
  await waitForFirstFrame(page);
  await page.waitForFunction(() => window.gloopScene === 'SlimeImageMode', null, { timeout: 30000 });
  // The scene's ad break (its panel, shown while no ad fills) is over once the card's green
  // "Choose a photo" button shows.
  for (let tries = 0; ; tries++) {
    await framesAfter(page, 15);
    const [r, g, b] = pixelAt(await pixels(page, { x: 120, y: 520, width: 1, height: 1 }), 0, 0);
    if (g > 180 && g - r > 50 && g - b > 10) break;
    if (tries > 60) throw new Error('the choose-photo card never showed');
  }
  await framesAfter(page, 10);
}

// A PNG the browser draws: magenta and cyan stripes, colours that nothing in the scene has.
export async function stripedPng(page, width = 320, height = 480) {
  const b64 = await page.evaluate(async ([w, h]) => {
    const c = new OffscreenCanvas(w, h);
    const g = c.getContext('2d');
    for (let x = 0; x < w; x += 40) {
      g.fillStyle = (x / 40) % 2 ? '#00e5ff' : '#ff00d4';
      g.fillRect(x, 0, 40, h);
    }
    const bytes = new Uint8Array(await (await c.convertToBlob({ type: 'image/png' })).arrayBuffer());
    let s = '';
    for (const b of bytes) s += String.fromCharCode(b);
    return btoa(s);
  }, [width, height]);
  return Buffer.from(b64, 'base64');
}

// Taps `at` and answers the file chooser it opens with `files` (an empty list cancels it).
export async function pickWith(page, at, files) {
  const chooser = page.waitForEvent('filechooser', { timeout: 10000 });
  await page.touchscreen.tap(...at);
  await (await chooser).setFiles(files);
}

// Samples within the box [x0, y0, x1, y1] that are magenta or cyan like stripedPng's.
export function stripeSamples(img, [x0, y0, x1, y1]) {
  let n = 0;
  for (let y = y0; y < y1; y += 3)
    for (let x = x0; x < x1; x += 3) {
      const [r, g, b] = pixelAt(img, x, y);
      if ((r > 180 && g < 90 && b > 150) || (r < 90 && g > 170 && b > 200)) n++;
    }
  return n;
}

// Two fingers dragged down over the classic slime (left and right of its middle) dent it under both
// of them and leave it as it was between them.
export async function assertTwoFingerDents(page) {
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
  const underLeft = changedNear(before, during, left[left.length - 1], 40);
  const underRight = changedNear(before, during, right[right.length - 1], 40);
  const between = changedNear(before, during, [195, 600], 25);
  assert.ok(underLeft > 80, `the slime moved under the left finger (${underLeft})`);
  assert.ok(underRight > 80, `the slime moved under the right finger (${underRight})`);
  assert.ok(between < Math.min(underLeft, underRight) / 4, `far from both fingers it stayed (${between})`);
}
