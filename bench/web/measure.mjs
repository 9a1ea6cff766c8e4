// Measures the web build against its goals and prints one line per figure (medians of a few runs):
//   wasm + js gzipped, data before the first frame and in all, first frame from a local server
//   cold and from the service worker, main-thread time of a classic frame with two fingers down
//   (pixel ratio 1), and peak memory of the classic scene at pixel ratio 3.
// Usage: node bench/web/measure.mjs [site folder]   (default build-web/site; needs scripts/setup)
import { readFileSync, statSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.argv[2] || resolve(here, '../../build-web/site');
process.env.GLOOP_WEB_SITE = site;
const { launch, serve, phone, openPage, waitForFirstFrame, framesAfter, touchDrag } =
  await import(resolve(here, '../../web/tests/support.mjs'));

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const kb = (n) => (n / 1024).toFixed(0) + ' KB';
const mb = (n) => (n / 1048576).toFixed(1) + ' MB';

function sizes() {
  const code = ['gloop.js', 'gloop.wasm'].map((f) => gzipSync(readFileSync(resolve(site, f)), { level: 9 }).length);
  // The data index and the first package come before the first frame; the second during it.
  const index = JSON.parse(readFileSync(resolve(site, 'gloop-data.json'), 'utf8'));
  const packs = index.packages.map((p) => statSync(resolve(site, p.file)).size);
  const indexBytes = statSync(resolve(site, 'gloop-data.json')).size;
  console.log(`wasm + js, gzip: ${kb(code[0] + code[1])}`);
  console.log(`data before the first frame: ${mb(indexBytes + packs[0])}; all data: ${mb(indexBytes + packs[0] + packs[1])}`);
}

async function firstFrames(browser, url) {
  const cold = [], warm = [];
  for (let i = 0; i < 3; i++) {
    const context = await browser.newContext(phone);
    const page = await openPage(context);
    let t = Date.now();
    await page.goto(url);
    await waitForFirstFrame(page);
    cold.push(Date.now() - t);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    t = Date.now();
    await page.reload();
    await waitForFirstFrame(page);
    warm.push(Date.now() - t);
    await context.close();
  }
  console.log(`first frame, cold: ${median(cold)} ms; from the service worker: ${median(warm)} ms`);
}

// Main-thread time per animation frame, read from the browser's own task timing.
async function classicFrame(browser, url) {
  const context = await browser.newContext(phone);
  const page = await openPage(context);
  await page.goto(url + '?nosw&scene=ClassicMode');
  await waitForFirstFrame(page);
  await framesAfter(page, 60);
  const left = [], right = [];
  for (let i = 0; i <= 200; i++) {
    left.push([110 + 40 * Math.sin(i / 9), 380 + 60 * Math.cos(i / 13)]);
    right.push([280 + 40 * Math.cos(i / 11), 420 + 60 * Math.sin(i / 7)]);
  }
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const before = await cdp.send('Performance.getMetrics');
  const framesBefore = await page.evaluate(() => window.gloopFrames);
  const lift = await touchDrag(page, [left, right]);
  const after = await cdp.send('Performance.getMetrics');
  const framesAfterDrag = await page.evaluate(() => window.gloopFrames);
  await lift();
  const metric = (m, name) => m.metrics.find((x) => x.name === name).value;
  const busy = (metric(after, 'ScriptDuration') + metric(after, 'LayoutDuration') + metric(after, 'RecalcStyleDuration') -
    metric(before, 'ScriptDuration') - metric(before, 'LayoutDuration') - metric(before, 'RecalcStyleDuration')) * 1000;
  const frames = framesAfterDrag - framesBefore;
  console.log(`classic frame, two fingers, pixel ratio 1: ${(busy / frames).toFixed(2)} ms of main-thread script per frame (${frames} frames)`);
  await context.close();
}

async function peakMemory(browser, url) {
  const context = await browser.newContext({ ...phone, deviceScaleFactor: 3 });
  const page = await openPage(context);
  await page.goto(url + '?nosw&scene=ClassicMode');
  await waitForFirstFrame(page);
  await framesAfter(page, 120);
  const cdp = await context.newCDPSession(page);
  const heap = await cdp.send('Runtime.getHeapUsage');
  const wasm = await page.evaluate(() => (window.Module && Module.HEAP8 ? Module.HEAP8.length : wasmMemory.buffer.byteLength));
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  console.log(`classic scene, pixel ratio 3: wasm memory ${mb(wasm)} + JS heap ${mb(heap.usedSize)}; canvas ${canvas[0]} x ${canvas[1]}`);
  await context.close();
}

sizes();
const server = await serve();
const browser = await launch();
try {
  await firstFrames(browser, server.url);
  await classicFrame(browser, server.url);
  await peakMemory(browser, server.url);
} finally {
  await browser.close();
  await server.stop();
}
