// Cross-promotion in the browser: the link list, texts and pictures come through fetch (answered
// here by page.route on a made-up https host); the tiles show in the ads lab and a tap on one opens
// its address in a new tab inside the tap. A failing or oversized answer leaves its tile hidden,
// says why in the log, and the game plays on.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { phone, openPage, framesAfter, pixels, siteDir, browserAndSite } from './support.mjs';

const env = browserAndSite();

const host = 'https://promo.gloop.test/';
const sprite = (name) => readFileSync(join(siteDir, '..', 'assets', 'Sprites', name + '.png'));
const links = {
  links: ['painter', 'quest', 'guess'].map((name) => ({
    name, TextUrl: host + name + '.txt', ImageUrl: host + name + '.png', Link: host + name + '.html',
  })),
};
const goodAnswers = {
  'links.json': { body: JSON.stringify(links), contentType: 'application/json' },
  'painter.txt': { body: 'Slime Painter', contentType: 'text/plain' },
  'quest.txt': { body: 'Slime Quest', contentType: 'text/plain' },
  'guess.txt': { body: 'Guess it!', contentType: 'text/plain' },
  'painter.png': { body: sprite('ModePainter'), contentType: 'image/png' },
  'quest.png': { body: sprite('ModeQuest'), contentType: 'image/png' },
  'guess.png': { body: sprite('ModeGuess'), contentType: 'image/png' },
};

// The ads lab with the link list at `host`links.json, every answer from `answers` (a missing name
// is a 404); returns the page and the names asked for.
async function adsLab(context, answers) {
  const asked = [];
  await context.route((url) => url.href.startsWith(host), async (route) => {
    const name = route.request().url().slice(host.length);
    asked.push(name);
    const a = answers[name];
    const headers = { 'access-control-allow-origin': '*' };
    if (!a) return route.fulfill({ status: 404, headers, body: 'no such thing' });
    return route.fulfill({ status: a.status || 200, headers, contentType: a.contentType, body: a.body });
  });
  const page = await openPage(context);
  page.warnings = [];
  page.on('console', (m) => { if (m.type() === 'warning') page.warnings.push(m.text()); });
  await page.goto(env.site.url + '?nosw&ads=offline&scene=AdsLab&promo=' + encodeURIComponent(host + 'links.json'));
  await page.waitForFunction(() => window.gloopScene === 'AdsLab', null, { timeout: 30000 });
  await framesAfter(page, 90);
  return { page, asked };
}

// Where the three tiles sit on the phone-sized screen (the lab's "More from us" panel).
const tiles = [[85, 665], [195, 665], [305, 665]];

// Samples around a tile that are not the panel's cream: the tile's picture shows there.
function tileShows(img, [cx, cy]) {
  let n = 0;
  for (let y = cy - 35; y <= cy + 35; y += 3)
    for (let x = cx - 35; x <= cx + 35; x += 3) {
      const i = (y * img.width + x) * 4;
      const [r, g, b] = [img.data[i], img.data[i + 1], img.data[i + 2]];
      if (!(r > 225 && g > 215 && b > 205)) n++;
    }
  return n;
}

test('the link list, texts and pictures come through fetch, and a tapped tile opens its address', async () => {
  const context = await env.browser.newContext(phone);
  const { page, asked } = await adsLab(context, goodAnswers);
  assert.deepEqual(asked.sort(), Object.keys(goodAnswers).sort(), 'each address once');
  const img = await pixels(page);
  for (const t of tiles) assert.ok(tileShows(img, t) > 150, `a picture shows on the tile at ${t}`);
  const opened = context.waitForEvent('page', { timeout: 10000 });
  await page.touchscreen.tap(...tiles[1]);
  const tab = await opened;
  await tab.waitForLoadState('commit').catch(() => {});
  assert.equal(tab.url(), host + 'quest.html');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a failing or oversized answer hides its tile, says why, and the game plays on', async (t) => {
  const cases = [
    { name: 'the server fails', answers: { ...goodAnswers, 'quest.png': { status: 500, body: 'down', contentType: 'text/plain' } },
      hidden: [1], why: /quest\.png could not be fetched \(answered 500\)/ },
    { name: 'a picture over the size cap', answers: { ...goodAnswers, 'painter.png': { body: Buffer.alloc(3 << 20, 7), contentType: 'image/png' } },
      hidden: [0], why: /painter\.png could not be fetched \(larger than \d+ bytes\)/ },
    { name: 'no link list', answers: {}, hidden: [0, 1, 2], why: /the link list at .* could not be fetched \(answered 404\)/ },
    { name: 'a link list that is not one', answers: { 'links.json': { body: 'a'.repeat(1000), contentType: 'text/plain' } },
      hidden: [0, 1, 2], why: /has no list of links/ },
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      const context = await env.browser.newContext(phone);
      const { page } = await adsLab(context, c.answers);
      const img = await pixels(page);
      tiles.forEach((tile, i) => {
        const shows = tileShows(img, tile) > 150;
        assert.equal(shows, !c.hidden.includes(i), `tile ${i} ${shows ? 'shows' : 'is hidden'}`);
      });
      assert.ok(page.warnings.some((w) => c.why.test(w)), `the log says why: ${page.warnings.filter((w) => /promotion/.test(w)).join(' | ')}`);
      const frames = await page.evaluate(() => window.gloopFrames);
      await framesAfter(page, 30);
      assert.ok(await page.evaluate(() => window.gloopFrames) >= frames + 30, 'the game plays on');
      // The browser itself notes each answer that failed; nothing else may be an error.
      assert.deepEqual(page.errors.filter((e) => !/^Failed to load resource/.test(e)), []);
      await context.close();
    });
  }
});
