// The built browser page in headless Chromium, played as a person would:
// No to the instructions, Done in Setup, one move and the computer's reply,
// Quit, the closing screen, a key, and the offer to play again.
//
//   node --test page_test.js            (the page from ../../build/web/page)
//   QUORVEL_PAGE=DIR node --test page_test.js
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const path = require('path');
const { chromium } = require('playwright-core');
const { decodePng } = require('./png.js');

const pageDir = path.resolve(process.env.QUORVEL_PAGE || path.join(__dirname, '../../build/web/page'));
const failedShot = path.join(pageDir, '..', 'page_test_failed.png');

// 1300 x 1000 fits the 640 x 480 picture twice, centred at (10, 20).
const viewport = { width: 1300, height: 1000 };
const scale = 2, left = 10, top = 20;

const colour = {
  black: 0x000000, blue: 0x0000aa, green: 0x00aa00, cyan: 0x00aaaa, red: 0xaa0000,
  grey: 0xaaaaaa, lightBlue: 0x5555ff, yellow: 0xffff55, white: 0xffffff,
};

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  throw new Error('no chromium on PATH (apt-get install chromium)');
}

// The page's three files from 127.0.0.1 on a free port.
function serve(dir) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.readFile(file, (err, body) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      res.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

test('the page plays a game in headless Chromium', async (t) => {
  for (const f of ['index.html', 'quorvel.js', 'quorvel.wasm'])
    assert.ok(fs.existsSync(path.join(pageDir, f)), `${f} missing in ${pageDir}: run scripts/web.sh`);
  const server = await serve(pageDir);
  const browser = await chromium.launch({ executablePath: findChromium(), headless: true });
  t.after(async () => {
    await browser.close();
    server.close();
  });
  const page = await browser.newPage({ viewport, deviceScaleFactor: 1 });
  const problems = [];
  const logs = [];
  page.on('console', (m) => {
    logs.push(m.text());
    if (m.type() === 'error' || m.type() === 'warning') problems.push(`console ${m.type()}: ${m.text()}`);
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));

  // Never page.evaluate or waitForFunction before the first click: both
  // grant the page user activation and would let sound start unasked.
  const logged = (pattern, timeout = 15000) =>
    page.waitForEvent('console', { predicate: (m) => pattern.test(m.text()), timeout });

  const at = (x, y) => ({ x: left + scale * x + 1, y: top + scale * y + 1 });
  const click = (x, y, options) => page.mouse.click(at(x, y).x, at(x, y).y, options);

  let lastShot = null;
  // The picture as shown: 0xRRGGBB of picture pixel (x, y).
  async function picture() {
    lastShot = await page.screenshot({ clip: { x: left, y: top, width: 640 * scale, height: 480 * scale } });
    const png = decodePng(lastShot);
    return (x, y) => png.rgb(scale * x + 1, scale * y + 1);
  }
  async function waitForPicture(what, ready, timeout = 15000) {
    const end = Date.now() + timeout;
    for (;;) {
      const pic = await picture();
      if (ready(pic)) return pic;
      if (Date.now() > end) {
        fs.writeFileSync(failedShot, lastShot);
        assert.fail(`${what} not shown within ${timeout} ms (screenshot: ${failedShot}); ${problems.join('; ')}`);
      }
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  // Steps in order; after a failed one the rest are skipped, not timed out.
  let failed = false;
  const step = (name, body) =>
    t.test(name, async (st) => {
      if (failed) {
        st.skip('an earlier step failed');
        return;
      }
      try {
        await body(st);
      } catch (e) {
        failed = true;
        throw e;
      }
    });

  // The board point (row, column) of a 12 x 12 board (pitch 36), beside its
  // centre so that the last-move dot does not hide the stone's colour.
  const stoneAt = (pic, row, col) => pic(36 * col + 6, 36 * row);

  await step('first frame, canvas scaled by a whole factor', async (st) => {
    const first = logged(/^quorvel: first frame after \d+ ms$/);
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    const ms = Number(/(\d+) ms/.exec((await first).text())[1]);
    st.diagnostic(`first frame ${ms} ms after the page's start`);
    assert.ok(ms < 10000, `first frame after ${ms} ms`);
    const box = await page.locator('canvas').boundingBox();
    assert.deepStrictEqual(box, { x: left, y: top, width: 640 * scale, height: 480 * scale });
  });

  await step('the opening question, answered No with a quick click', async () => {
    await waitForPicture('the question "Do you want instructions?"', (pic) =>
      pic(150, 330) === colour.lightBlue && pic(400, 372) === colour.cyan && pic(200, 372) === colour.cyan);
    assert.ok(!logs.some((l) => l === 'quorvel: sound on'), 'sound started before any click');
    // Press and release come within milliseconds: the host keeps the press.
    const sound = logged(/^quorvel: sound on$/, 5000);
    await click(420, 390);
    await sound;
  });

  await step('Setup, Done', async () => {
    await waitForPicture('the Setup dialog', (pic) => pic(50, 120) === colour.grey && pic(303, 442) === colour.cyan);
    await click(320, 450);
  });

  await step('a move at point (6, 6) and the computer\'s reply', async () => {
    await waitForPicture('the game screen', (pic) =>
      pic(18, 240) === colour.blue && pic(54, 54) === colour.grey && pic(216, 216) === colour.red);
    // No delay between down and up: the press that ends the click wait is
    // also the one the point wait reads.
    await click(216, 216);
    const yellowPoints = (pic) => {
      const found = [];
      for (let r = 1; r <= 12; ++r)
        for (let c = 1; c <= 12; ++c) if (stoneAt(pic, r, c) === colour.yellow) found.push([r, c]);
      return found;
    };
    const pic = await waitForPicture('the green stone and a yellow reply', (p) =>
      stoneAt(p, 6, 6) === colour.green && yellowPoints(p).length === 1);
    const [[r, c]] = yellowPoints(pic);
    assert.ok(r !== 6 || c !== 6);
  });

  await step('Quit, Yes: the closing text screen', async () => {
    await click(520, 155);
    await waitForPicture('the "Exit to DOS?" box', (pic) => pic(70, 210) === colour.blue && pic(115, 255) === colour.cyan);
    await click(140, 270);
    // Text rows of 16 pixels from y = 40: row 7 holds white text from column 10.
    await waitForPicture('the closing screen', (pic) => {
      if (pic(18, 240) !== colour.black || pic(600, 20) !== colour.black) return false;
      let white = 0;
      for (let y = 136; y < 152; ++y) for (let x = 72; x < 560; ++x) if (pic(x, y) === colour.white) ++white;
      return white > 100;
    });
    assert.ok(!(await page.locator('#end').isVisible()), 'game-over note shown before the key');
  });

  await step('a key ends the program, the page offers another game', async () => {
    const exit = logged(/^quorvel: exit \d+$/, 5000);
    await page.keyboard.press('Enter');
    assert.strictEqual((await exit).text(), 'quorvel: exit 0');
    const end = page.locator('#end');
    assert.ok(await end.isVisible());
    assert.match(await end.innerText(), /The game is over\./);
    const again = page.getByRole('button', { name: 'Play again' });
    const first = logged(/^quorvel: first frame after \d+ ms$/);
    await again.click();
    await first;
    assert.ok(!(await end.isVisible()), 'the new game still shows the note');
  });

  assert.deepStrictEqual(problems, []);
});
