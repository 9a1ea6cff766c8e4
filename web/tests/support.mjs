// Shared pieces of the browser tests: a local server for the built site, Debian's Chromium driven
// by playwright-core on a phone-sized touch viewport, console errors collected per page, and
// pixels of a screenshot read back for checks.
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

export async function launch() {
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic', '--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({
    executablePath: process.env.GLOOP_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    env: { ...process.env, HOME: home, XDG_CONFIG_HOME: join(home, '.config'),
      XDG_DATA_HOME: join(home, '.local/share'), XDG_CACHE_HOME: join(home, '.cache') },
  });
}

export async function serve() {
  const server = await startServer(siteDir, 0);
  const { port } = server.address();
  return { server, url: `http://127.0.0.1:${port}/`, stop: () => new Promise((ok) => server.close(ok)) };
}

// A page that records every console error and uncaught exception.
export async function openPage(context) {
  const page = await context.newPage();
  page.errors = [];
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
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

// The screenshot's pixels as { width, height, data: RGBA bytes }, decoded by the browser itself.
export async function pixels(page) {
  const png = await page.screenshot();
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
