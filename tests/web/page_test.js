// The built browser page in headless Chromium, played as a person would:
// No to the instructions, Done in Setup, one move and the computer's reply,
// Quit, the closing screen, a key, and the offer to play again. Then the
// picture on a phone and on laptop screens, and the page with no network.
//
//   node --test page_test.js            (the page from ../../build/web/page)
//   QUORVEL_PAGE=DIR node --test page_test.js
//   QUORVEL_SCRIPT=FILE node --test ...  the quorvel-script to compare with
//                                        (../../build/web-tools/quorvel-script)
//   QUORVEL_SHOTS=DIR node --test ...   also keeps a screenshot of each screen size
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');
const { decodePng } = require('./png.js');

const pageDir = path.resolve(process.env.QUORVEL_PAGE || path.join(__dirname, '../../build/web/page'));
const failedShot = path.join(pageDir, '..', 'page_test_failed.png');
const shotsDir = process.env.QUORVEL_SHOTS;
const scriptTool = path.resolve(
  process.env.QUORVEL_SCRIPT || path.join(__dirname, '../../build/web-tools/quorvel-script'));

// 1300 x 1000 fits the 640 x 480 picture twice, centred at (10, 20).
const viewport = { width: 1300, height: 1000 };
const scale = 2, left = 10, top = 20;

const colour = {
  black: 0x000000, blue: 0x0000aa, green: 0x00aa00, cyan: 0x00aaaa, red: 0xaa0000,
  grey: 0xaaaaaa, lightBlue: 0x5555ff, yellow: 0xffff55, white: 0xffffff,
};
// Scaled by a fraction, a pixel may take a little of its neighbours.
const near = (c, want, by = 24) =>
  [16, 8, 0].every((shift) => Math.abs(((c >> shift) & 255) - ((want >> shift) & 255)) <= by);

// Where the picture goes on an output of W x H device pixels, by the rule
// both hosts share: the largest whole scale k when it fills at least 90 %
// of the limiting side, otherwise the picture fills that side; centred.
// Exact numbers: the host rounds each to a whole pixel.
function ruleFit(W, H) {
  const s = Math.min(W / 640, H / 480), k = Math.floor(s);
  const f = k >= 1 && k >= 0.9 * s ? k : s;
  const w = 640 * f, h = 480 * f;
  return { x: (W - w) / 2, y: (H - h) / 2, w, h };
}

// The command buttons and Setup's Done, as the game draws them.
const commandButtons = [
  ['Quit', 490, 140], ['Back', 490, 193], ['Help', 490, 246], ['Instr', 490, 299],
  ['New', 570, 140], ['Setup', 570, 193], ['Demo', 570, 246], ['About', 570, 299],
];
// A box drawn as the game draws buttons: its face of colour `face` at both
// bottom corners, its shadow of `shadow` below and right of it, and caption
// strokes of `caption` inside the face.
function boxShown(pic, x1, y1, x2, y2, shift, face, shadow, caption) {
  if (!near(pic(x1 + 3, y2 - 2), face) || !near(pic(x2 - 3, y2 - 2), face)) return false;
  if (!near(pic(x2 + shift - 2, y2 + shift - 2), shadow) || !near(pic(x1 + shift + 2, y2 + shift - 1), shadow))
    return false;
  let strokes = 0;
  for (let y = y1; y <= y2; ++y) for (let x = x1; x <= x2; ++x) if (near(pic(x, y), caption, 64)) ++strokes;
  return strokes >= 20;
}
const panelShown = (pic) =>
  commandButtons.every(([, x, y]) =>
    boxShown(pic, x + 5, y + 2, x + 55, y + 27, 5, colour.lightBlue, colour.black, colour.black));
const doneShown = (pic) => boxShown(pic, 295, 435, 355, 465, 7, colour.cyan, colour.blue, colour.blue);
const questionShown = (pic) =>
  pic(150, 330) === colour.lightBlue && pic(400, 372) === colour.cyan && pic(200, 372) === colour.cyan;
const setupShown = (pic) => near(pic(50, 120), colour.grey) && near(pic(303, 442), colour.cyan);
const gameShown = (pic) =>
  near(pic(18, 240), colour.blue) && near(pic(54, 54), colour.grey) && near(pic(216, 216), colour.red);

// The board point (row, column) of a 12 x 12 board (pitch 36), beside its
// centre so that the last-move dot does not hide the stone's colour.
const stoneAt = (pic, row, col) => pic(36 * col + 6, 36 * row);
const stonesOf = (pic, c) => {
  const found = [];
  for (let r = 1; r <= 12; ++r) for (let k = 1; k <= 12; ++k) if (near(stoneAt(pic, r, k), c)) found.push([r, k]);
  return found;
};
const movedAndAnswered = (p) => near(stoneAt(p, 6, 6), colour.green) && stonesOf(p, colour.yellow).length === 1;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  throw new Error('no chromium on PATH (apt-get install chromium)');
}

// The page's files from 127.0.0.1 on a free port, at / and, as two copies
// of the game on one site, at /a/ and /b/. Never fresh from a browser's
// HTTP cache (no-cache: each load asks the server), so that with no
// network only the page's own copy can answer; a service worker may take
// what the page loaded from that cache. A name in `held` is answered once
// its promise resolves (a slow connection), one in `replaced` with other
// contents (a new build; "b/sw.js" only under /b/), one in `missing` not
// at all (404). Every path asked for is noted in `fetched`.
function serve(dir) {
  const types = {
    '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
    '.txt': 'text/plain; charset=utf-8', '.webmanifest': 'application/manifest+json',
  };
  const held = {}, replaced = {}, missing = new Set(), fetched = [], served = [];
  const server = http.createServer(async (req, res) => {
    const asked = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    fetched.push(asked);
    res.on('finish', () => served.push(asked));
    const name = asked.replace(/^\/[ab]\//, '/');
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    if (held[name.slice(1)]) await held[name.slice(1)];
    if (missing.has(name.slice(1))) {
      res.writeHead(404).end();
      return;
    }
    const other = replaced[asked.slice(1)] || replaced[name.slice(1)];
    (other ? (f, done) => done(null, other) : fs.readFile)(file, (err, body) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      res.end(body);
    });
  });
  Object.assign(server, { held, replaced, missing, fetched, served });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Once the page's scope has a service worker that has taken its files.
const workerReady = (page) => page.evaluate(() => Promise.race([
  navigator.serviceWorker.ready.then(async (r) => {
    const sw = r.active;
    while (sw.state !== 'activated') await new Promise((done) => sw.addEventListener('statechange', done, { once: true }));
    return true;
  }),
  new Promise((r) => setTimeout(() => r(false), 15000))]));

let server, browser, home;
// Chromium's emulated device scale lays a page out in CSS pixels and
// scales the result, which no real screen does: a canvas placed on device
// pixels between two CSS pixels is then resampled. A browser started at
// the scale draws as a real screen of it does, so each scale has its own.
const browsers = new Map();
async function browserAt(ratio) {
  if (!browsers.has(ratio))
    browsers.set(ratio, await chromium.launch({
      executablePath: findChromium(), headless: true, args: ratio === 1 ? [] : [`--force-device-scale-factor=${ratio}`],
    }));
  return browsers.get(ratio);
}
test.before(async () => {
  for (const f of ['index.html', 'quorvel.js', 'quorvel.wasm', 'sw.js'])
    assert.ok(fs.existsSync(path.join(pageDir, f)), `${f} missing in ${pageDir}: run scripts/web.sh`);
  assert.ok(fs.existsSync(scriptTool), `${scriptTool} missing: run scripts/web.sh`);
  server = await serve(pageDir);
  home = `http://127.0.0.1:${server.address().port}/`;
  browser = await browserAt(1);
});
test.after(async () => {
  for (const b of browsers.values()) await b.close();
  server?.close();
});

// What a test sees of a page: console problems, the picture through the
// canvas's place on the screen, and presses by mouse or by touch.
function watch(page, { ratio = 1, touch = false } = {}) {
  const w = { problems: [], logs: [] };
  page.on('console', (m) => {
    w.logs.push(m.text());
    if (m.type() === 'error' || m.type() === 'warning') w.problems.push(`console ${m.type()}: ${m.text()}`);
  });
  page.on('pageerror', (e) => w.problems.push(`page error: ${e.message}`));
  w.logged = (pattern, timeout = 15000) =>
    page.waitForEvent('console', { predicate: (m) => pattern.test(m.text()), timeout });
  // The canvas's box in device pixels.
  w.box = async () => {
    const b = await page.locator('canvas').boundingBox();
    return { x: b.x * ratio, y: b.y * ratio, w: b.width * ratio, h: b.height * ratio };
  };
  let lastShot = null;
  // The picture as shown: 0xRRGGBB at the middle of picture pixel (x, y).
  w.picture = async () => {
    const fit = await w.box();
    lastShot = await page.screenshot();
    const png = decodePng(lastShot);
    return (x, y) =>
      png.rgb(Math.floor(fit.x + ((x + 0.5) * fit.w) / 640), Math.floor(fit.y + ((y + 0.5) * fit.h) / 480));
  };
  w.waitForPicture = async (what, ready, timeout = 15000) => {
    const end = Date.now() + timeout;
    for (;;) {
      const pic = await w.picture();
      if (ready(pic)) return pic;
      if (Date.now() > end) {
        fs.writeFileSync(failedShot, lastShot);
        assert.fail(`${what} not shown within ${timeout} ms (screenshot: ${failedShot}); ${w.problems.join('; ')}`);
      }
      await new Promise((r) => setTimeout(r, 100));
    }
  };
  w.keepShot = (name) => {
    if (shotsDir && lastShot) fs.writeFileSync(path.join(shotsDir, `${name}.png`), lastShot);
  };
  // A left click, or a tap, on picture pixel (x, y).
  w.press = async (x, y) => {
    const fit = await w.box();
    const cx = (fit.x + ((x + 0.5) * fit.w) / 640) / ratio, cy = (fit.y + ((y + 0.5) * fit.h) / 480) / ratio;
    if (touch) await page.touchscreen.tap(cx, cy);
    else await page.mouse.click(cx, cy);
  };
  return w;
}

// The canvas where the rule puts the picture on this page's viewport: its
// backing store the fit's device pixels, its box exactly those pixels on
// whole device pixels, and the screen showing the canvas's pixels one to
// one (nothing resampled, so nothing blurred).
async function checkPlacement(page, w, ratio) {
  const vp = page.viewportSize();
  const want = ruleFit(Math.floor(vp.width * ratio), Math.floor(vp.height * ratio));
  const box = await w.box();
  const [width, height] = await page.locator('canvas').evaluate((c) => [c.width, c.height]);
  const about = (got, exact, what) => assert.ok(Math.abs(got - exact) < 1 + 1e-6, `${what} ${got}, the rule ${exact}`);
  about(width, want.w, 'canvas width');
  about(height, want.h, 'canvas height');
  about(box.x, want.x, 'left edge');
  about(box.y, want.y, 'top edge');
  for (const [got, exact, what] of [[box.w, width, 'width'], [box.h, height, 'height'],
    [box.x, Math.round(box.x), 'left edge'], [box.y, Math.round(box.y), 'top edge']])
    assert.ok(Math.abs(got - exact) < 0.05, `the box's ${what} is ${got} device pixels, not ${exact}`);
  // The canvas and the screenshot are read one after the other: a frame
  // the game draws between them (a touch that answered a question) makes
  // them differ once, so they are read again; a picture shown resampled
  // differs every time.
  const ox = Math.round(box.x), oy = Math.round(box.y);
  let differ = 0;
  for (let attempt = 0; attempt < 20; ++attempt) {
    const shown = await page.locator('canvas').evaluate((c) => c.toDataURL());
    const canvas = decodePng(Buffer.from(shown.split(',')[1], 'base64'));
    const screen = decodePng(await page.screenshot());
    differ = 0;
    for (let y = 0; y < height; ++y)
      for (let x = 0; x < width; ++x) if (canvas.rgb(x, y) !== screen.rgb(ox + x, oy + y)) ++differ;
    if (differ === 0) break;
    await new Promise((r) => setTimeout(r, 100));
  }
  assert.strictEqual(differ, 0, `${differ} of the canvas's ${width * height} pixels shown otherwise, each time`);
  // Nothing of the page over the picture: the manual's link and the mute
  // note are in a bar.
  const link = page.locator('#bar');
  if (await link.isVisible()) {
    const l = await link.boundingBox();
    const apart = l.x * ratio >= box.x + box.w || (l.x + l.width) * ratio <= box.x ||
      l.y * ratio >= box.y + box.h || (l.y + l.height) * ratio <= box.y;
    assert.ok(apart, 'the bar covers the picture');
  }
  return { width, height };
}

// The canvas holds exactly what the scripted host shows in a window of the
// page's size, where a game has gone the same way: both hosts scale by one
// rule, and the page's changed bands add up to the whole picture.
async function sameAsScriptedHost(page, ratio, script) {
  const vp = page.viewportSize();
  const W = Math.floor(vp.width * ratio), H = Math.floor(vp.height * ratio);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvel-page-'));
  try {
    const shotFile = path.join(dir, 'shot.png');
    fs.writeFileSync(path.join(dir, 'run.script'), `${script}\nshot ${shotFile}\n`);
    execFileSync(scriptTool, ['--window', `${W}x${H}`, path.join(dir, 'run.script')], { stdio: 'pipe' });
    const window = decodePng(fs.readFileSync(shotFile));
    const box = await page.locator('canvas').boundingBox();
    const [width, height, shown] = await page.locator('canvas').evaluate((c) => [c.width, c.height, c.toDataURL()]);
    const canvas = decodePng(Buffer.from(shown.split(',')[1], 'base64'));
    const ox = Math.round(box.x * ratio), oy = Math.round(box.y * ratio);
    let differ = 0, first = null;
    for (let y = 0; y < height; ++y)
      for (let x = 0; x < width; ++x)
        if (canvas.rgb(x, y) !== window.rgb(ox + x, oy + y)) {
          ++differ;
          first = first || [x, y];
        }
    assert.strictEqual(differ, 0, `${differ} canvas pixels differ from the scripted host's, the first at ${first}`);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}
// The way to the game screen: No to the instructions, Done in Setup.
const toGameScreen = 'wait 1300\nclick 420 390\nwait 500\nclick 320 450\nwait 1000';

// Steps in order; after a failed one the rest are skipped, not timed out.
function stepper(t) {
  let failed = false;
  return (name, body) =>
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
}

test('the page plays a game in headless Chromium', async (t) => {
  const page = await browser.newPage({ viewport, deviceScaleFactor: 1 });
  t.after(() => page.close());
  const w = watch(page);
  const { logged, waitForPicture, problems, logs } = w;
  const click = w.press;
  const step = stepper(t);
  // Whatever the page's Content-Security-Policy refuses, from its start.
  await page.addInitScript(() => {
    window.refused = [];
    document.addEventListener('securitypolicyviolation', (e) =>
      window.refused.push(`${e.violatedDirective} ${e.blockedURI || 'inline'}`));
  });
  const refused = () => page.evaluate(() => window.refused);

  // Never page.evaluate or waitForFunction before the first click: both
  // grant the page user activation and would let sound start unasked.
  await step('first frame, canvas scaled by a whole factor', async (st) => {
    const first = logged(/^quorvel: first frame after \d+ ms$/);
    await page.goto(home);
    const ms = Number(/(\d+) ms/.exec((await first).text())[1]);
    st.diagnostic(`first frame ${ms} ms after the page's start`);
    assert.ok(ms < 10000, `first frame after ${ms} ms`);
    const box = await page.locator('canvas').boundingBox();
    assert.deepStrictEqual(box, { x: left, y: top, width: 640 * scale, height: 480 * scale });
  });

  await step('the opening question, answered No with a quick click', async () => {
    await waitForPicture('the question "Do you want instructions?"', questionShown);
    assert.ok(!logs.some((l) => l === 'quorvel: sound on'), 'sound started before any click');
    // The game has polled for a second: no call on the sound came of it.
    assert.deepStrictEqual(problems, [], 'console problems before the first click');
    // Press and release come within milliseconds: the host keeps the press.
    const sound = logged(/^quorvel: sound on$/, 5000);
    await click(420, 390);
    await sound;
  });

  await step('Setup, Done', async () => {
    await waitForPicture('the Setup dialog', (pic) => pic(50, 120) === colour.grey && pic(303, 442) === colour.cyan);
    assert.deepStrictEqual(await checkPlacement(page, w, 1), { width: 640 * scale, height: 480 * scale });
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

  // M during play: the bar says muted and a tone goes silent; M again
  // sounds. It is no key: the closing screen below still waits for one.
  await step('M mutes and sounds again, as the bar says', async () => {
    const gainOf = (hz) => page.evaluate(async (hz) => {
      const q = Module.qv;
      q.hz = hz;
      q.setGain();
      await new Promise((r) => setTimeout(r, 50));
      return q.gain.gain.value;
    }, hz);
    // The bar itself shows only where the picture leaves room for it.
    const saysMuted = () => page.locator('#muted').evaluate((e) => !e.hidden);
    assert.ok(!(await saysMuted()), 'muted before M');
    await page.keyboard.press('m');
    assert.ok(await saysMuted(), 'the bar does not say muted');
    assert.ok(await gainOf(440) < 1e-4, 'a tone sounds while muted');
    await page.keyboard.press('m');
    assert.ok(!(await saysMuted()), 'the bar still says muted');
    assert.ok(Math.abs(await gainOf(440) - 0.08) < 1e-3, 'a tone is not at full loudness after M again');
    await gainOf(0);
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

  await step('a shift, control, alt or lock key alone is no key', async () => {
    for (const key of ['Shift', 'Control', 'Alt', 'Meta', 'CapsLock', 'CapsLock', 'NumLock', 'NumLock'])
      await page.keyboard.press(key);
    await page.waitForTimeout(500);
    assert.ok(!logs.some((text) => /^quorvel: exit/.test(text)), 'the program ended without a key');
  });

  await step('the Content-Security-Policy refused nothing while the game ran', async () => {
    assert.match(await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content'),
      /default-src 'self'; script-src 'self' 'sha256-[^']+' 'wasm-unsafe-eval'/);
    assert.deepStrictEqual(await refused(), []);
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
    assert.deepStrictEqual(await refused(), [], 'refused in the new game');
  });

  assert.deepStrictEqual(problems, []);
});

// The policy's hashes are those of the page's one inline script and style:
// an edit of either without the hash stops the page.
test('the Content-Security-Policy\'s hashes match the inline script and style', () => {
  const html = fs.readFileSync(path.join(pageDir, 'index.html'), 'utf8');
  const policy = /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(html)[1];
  for (const [tag, directive] of [['script', 'script-src'], ['style', 'style-src']]) {
    const inline = [...html.matchAll(new RegExp(`<${tag}>([\\s\\S]*?)</${tag}>`, 'g'))];
    assert.strictEqual(inline.length, 1, `one inline ${tag}`);
    const hash = `'sha256-${require('crypto').createHash('sha256').update(inline[0][1]).digest('base64')}'`;
    const said = policy.split(';').map((d) => d.trim()).find((d) => d.startsWith(directive + ' '));
    assert.ok(said && said.split(' ').includes(hash), `${directive} wants ${hash} (web/index.html): ${said}`);
  }
});

// A file of the program that does not come, or comes damaged: the page
// names it and offers a reload, which starts the game once the file is
// right. No service worker: the page alone.
test('a failed download names its file and offers a reload', async (t) => {
  const wasm = fs.readFileSync(path.join(pageDir, 'quorvel.wasm'));
  const heal = () => {
    server.missing.clear();
    delete server.replaced['quorvel.wasm'];
  };
  const cases = [
    ['quorvel.wasm missing', () => server.missing.add('quorvel.wasm'),
      /quorvel\.wasm could not be downloaded \(the server answered 404\)/],
    ['quorvel.wasm cut short', () => { server.replaced['quorvel.wasm'] = wasm.subarray(0, wasm.length >> 1); },
      /quorvel\.wasm is damaged/],
    ['quorvel.js missing', () => server.missing.add('quorvel.js'), /quorvel\.js could not be downloaded/],
  ];
  for (const [what, spoil, says] of cases)
    await t.test(what, async (st) => {
      const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, serviceWorkers: 'block' });
      st.after(async () => {
        heal();
        await context.close();
      });
      const page = await context.newPage();
      const w = watch(page);
      spoil();
      await page.goto(home);
      const end = page.locator('#end');
      await end.waitFor({ state: 'visible' });
      assert.match(await end.innerText(), says);
      assert.ok(!(await page.locator('#loading').isVisible()), 'the loading note stays');
      heal();
      const first = w.logged(/^quorvel: first frame after \d+ ms$/);
      await page.getByRole('button', { name: 'Reload' }).click();
      await first;
      assert.ok(!(await end.isVisible()), 'the note stays after the reload');
    });
});

// The Options window over the game screen: the page window's grey where
// the board's margin and the panel were, and the red title.
const optionsShown = (pic) => {
  if (!near(pic(460, 440), colour.grey) || !near(pic(460, 130), colour.grey)) return false;
  let red = 0;
  for (let y = 98; y < 140; ++y) for (let x = 230; x < 390; ++x) if (near(pic(x, y), colour.red)) ++red;
  return red >= 100;
};

// The bar's Options control asks for the window as F2 does: the same
// window, pixel for pixel. The picture leaves room beside it for the bar.
// The page opened, the question answered No, Setup's Done: the game screen.
async function openToGameScreen(page, w) {
  const first = w.logged(/^quorvel: first frame after \d+ ms$/);
  await page.goto(home);
  await first;
  await w.waitForPicture('the question', questionShown);
  await w.press(420, 390);
  await w.waitForPicture('Setup', setupShown);
  await w.press(320, 450);
  await w.waitForPicture('the game screen', gameShown);
}

test('the Options control opens the Options window as F2 does', async (t) => {
  const page = await browser.newPage({ viewport: { width: 1600, height: 600 }, deviceScaleFactor: 1 });
  t.after(() => page.close());
  const w = watch(page);
  const step = stepper(t);
  const canvasPixels = () => page.locator('canvas').evaluate((c) => c.toDataURL());
  let afterF2;

  await step('to the game screen', async () => {
    await openToGameScreen(page, w);
  });

  await step('F2, then Done', async () => {
    await page.keyboard.press('F2');
    await w.waitForPicture('the Options window after F2', optionsShown);
    afterF2 = await canvasPixels();
    // Not where Setup's Done was pressed: soon after it that would be the
    // second click of a double click, spent with it.
    await w.press(345, 462);
    await w.waitForPicture('the game screen after Done', (pic) => gameShown(pic) && !optionsShown(pic));
  });

  await step('the Options control, beside the manual\'s link', async () => {
    const options = page.getByRole('button', { name: 'Options (F2)' });
    assert.ok(await options.isVisible(), 'no Options control where the picture leaves room');
    assert.ok(await page.locator('#manual').isVisible(), 'the Options control without the manual\'s link');
    // The bar at its widest, the mute note in it, still beside the picture.
    await page.keyboard.press('m');
    await checkPlacement(page, w, 1);
    await page.keyboard.press('m');
    await options.click();
    await w.waitForPicture('the Options window after the control', optionsShown);
    assert.strictEqual(await canvasPixels(), afterF2, 'the control\'s window differs from F2\'s');
    // The control kept no focus: Enter is a key for the game, not a second request.
    await w.press(300, 440);
    await w.waitForPicture('the game screen after Done', (pic) => gameShown(pic) && !optionsShown(pic));
    await page.keyboard.press('Enter');
    await page.waitForTimeout(300);
    assert.ok(!optionsShown(await w.picture()), 'Enter pressed the Options control again');
  });

  assert.deepStrictEqual(w.problems, []);
});

// A game finished on the page offers its record in the bar, as a copy and
// a download; the downloaded record dropped on the page replays from its
// first stone, Ctrl+Y steps it forward; a damaged one is named in the bar
// with its line, and the replay stays.
test('a finished game\'s record is offered, and a dropped record replays', async (t) => {
  const context = await browser.newContext({ viewport: { width: 1600, height: 600 }, deviceScaleFactor: 1,
                                             acceptDownloads: true });
  t.after(() => context.close());
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: home });
  const page = await context.newPage();
  await page.addInitScript(() => {
    if (!localStorage.getItem('quorvel.settings'))
      localStorage.setItem('quorvel.settings', 'player-2 = human\nremember-setup = yes\nkeep-game = no\n');
  });
  const w = watch(page);
  const step = stepper(t);
  let text;

  await step('two humans: Green\'s five along row 1', async () => {
    await openToGameScreen(page, w);
    for (let c = 1; c <= 5; ++c) {
      await w.press(36 * c, 36);
      await w.waitForPicture(`Green at 1 ${c}`, (pic) => near(stoneAt(pic, 1, c), colour.green));
      if (c === 5) break;
      // A press during the stone's flash began before the board waited.
      await page.waitForTimeout(600);
      await w.press(36 * c, 72);
      await w.waitForPicture(`Yellow at 2 ${c}`, (pic) => near(stoneAt(pic, 2, c), colour.yellow));
      await page.waitForTimeout(600);
    }
    assert.ok(await page.locator('#record').isHidden(), 'a record offered before the game ended');
    // The win's message answered, then the Back it offers declined.
    await page.waitForTimeout(1500);
    await w.press(300, 300);
    await page.waitForTimeout(500);
    await w.press(300, 300);
    await page.locator('#record').waitFor({ state: 'visible', timeout: 15000 });
  });

  await step('the download is the record, and the copy too', async () => {
    const download = page.waitForEvent('download');
    await page.locator('#download-record').click();
    text = fs.readFileSync(await (await download).path(), 'utf8');
    assert.match(text, /^# VGA-Quorvel game record, version 2\n/);
    assert.match(text, /\ngreen 1 5\n/);
    assert.match(text, /\nresult = green-wins\n/);
    await page.locator('#copy-record').click();
    await page.locator('#record-note', { hasText: 'Record copied.' }).waitFor({ timeout: 5000 });
    assert.strictEqual(await page.evaluate(() => navigator.clipboard.readText()), text);
  });

  const drop = async (name, content) => {
    const data = await page.evaluateHandle(([n, c]) => {
      const d = new DataTransfer();
      d.items.add(new File([c], n, { type: 'text/plain' }));
      return d;
    }, [name, content]);
    await page.dispatchEvent('canvas', 'drop', { dataTransfer: data });
  };

  await step('the record dropped on the page replays', async () => {
    await drop('game.txt', text);
    await w.waitForPicture('the replay\'s first stone alone', (pic) => near(stoneAt(pic, 1, 1), colour.green) &&
      stonesOf(pic, colour.green).length === 1 && stonesOf(pic, colour.yellow).length === 0);
    await page.keyboard.press('Control+y');
    await w.waitForPicture('the replay\'s second stone', (pic) => near(stoneAt(pic, 2, 1), colour.yellow) &&
      stonesOf(pic, colour.green).length === 1);
  });

  await step('a damaged record is named in the bar, and the replay stays', async () => {
    const before = await page.locator('canvas').evaluate((c) => c.toDataURL());
    await drop('damaged.txt', text.replace('\nyellow 2 1\n', '\nyellow 1 1\n'));
    await page.locator('#record-note', { hasText: /^damaged\.txt: line \d+: a stone on an occupied point$/ })
      .waitFor({ timeout: 15000 });
    assert.strictEqual(await page.locator('canvas').evaluate((c) => c.toDataURL()), before);
  });

  assert.deepStrictEqual(w.problems, []);
});

// The keyboard as the pointer: the arrows go from place to place of the
// wait, Enter and Space press there. The keys the game takes never scroll
// the page, and the keys' place is drawn, as the page cannot move the
// mouse's cursor.
test('the keyboard alone answers the question and Setup and plays a move', async (t) => {
  const page = await browser.newPage({ viewport, deviceScaleFactor: 1 });
  t.after(() => page.close());
  const w = watch(page);
  const step = stepper(t);
  const keys = async (...names) => {
    for (const k of names) {
      await page.keyboard.press(k);
      await page.waitForTimeout(60);
    }
  };

  await step('the question by keys, and Setup', async () => {
    const first = w.logged(/^quorvel: first frame after \d+ ms$/);
    await page.goto(home);
    await first;
    await w.waitForPicture('the question', questionShown);
    // Heard after the game's own listener: whether it took the key.
    await page.evaluate(() => {
      window.taken = [];
      window.addEventListener('keydown', (e) => window.taken.push(`${e.code} ${e.defaultPrevented}`));
    });
    // From the middle of the picture No is to the right, and nothing
    // beyond it.
    await keys('ArrowRight', 'ArrowRight', 'Enter');
    await w.waitForPicture('Setup', setupShown);
    await page.waitForTimeout(600);
    await keys('ArrowDown', 'Space');
    await w.waitForPicture('the game screen', gameShown);
  });

  await step('a move by keys and its reply, the page never scrolled', async () => {
    await page.waitForTimeout(600);
    // From Done left to the point (12, 8), up to (6, 8).
    await keys('ArrowLeft', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'Enter');
    await w.waitForPicture('the green stone on (6, 8) and a reply',
      (pic) => near(stoneAt(pic, 6, 8), colour.green) && stonesOf(pic, colour.yellow).length === 1);
    const seen = await page.evaluate(() => ({
      taken: window.taken, scroll: [scrollX, scrollY, document.scrollingElement.scrollTop],
    }));
    assert.deepStrictEqual(seen.scroll, [0, 0, 0]);
    assert.ok(seen.taken.length >= 13 && seen.taken.every((k) => k.endsWith(' true')), seen.taken.join(', '));
    // Drawn at (6, 8) once the click loop shows the pointer again.
    const drawnAt = () => {
      const all = [...document.querySelectorAll('body > svg')].filter((e) => e.style.display === 'block');
      return all.length === 1 ? [parseFloat(all[0].style.left), parseFloat(all[0].style.top)] : null;
    };
    await page.waitForFunction(drawnAt, null, { timeout: 15000 });
    assert.deepStrictEqual(await page.evaluate(drawnAt), [left + scale * (8 * 36 + 0.5), top + scale * (6 * 36 + 0.5)]);
  });

  assert.deepStrictEqual(w.problems, []);
});

// For a screen reader: the canvas has a name and a description, the note
// that the game cannot run is gone from the page, and what the game shows
// is read out: the question, each move and capture, the refused fork and
// the win, each in its live region (polite or assertive). Two humans.
test('a screen reader hears what the screen says', async (t) => {
  const page = await browser.newPage({ viewport, deviceScaleFactor: 1 });
  t.after(() => page.close());
  const w = watch(page);
  const step = stepper(t);
  // Every line the live regions are given, with its region.
  await page.addInitScript(() => {
    window.heard = [];
    new MutationObserver((changes) => {
      for (const c of changes)
        for (const n of c.addedNodes)
          if (c.target.id === 'said' || c.target.id === 'said-now') window.heard.push([c.target.id, n.textContent]);
    }).observe(document, { childList: true, subtree: true });
  });
  let next = 0;
  // Waits for a line (a text, or a pattern) said after the last one waited
  // for; gives its region.
  const said = async (text) => {
    const end = Date.now() + 15000;
    for (;;) {
      const heard = await page.evaluate(() => window.heard);
      const at = heard.findIndex(([, line], i) => i >= next && (text.test ? text.test(line) : line === text));
      if (at >= 0) {
        next = at + 1;
        return heard[at][0];
      }
      if (Date.now() > end) assert.fail(`"${text}" not said; heard: ${heard.slice(next).map(([r, l]) => `${r}: ${l}`).join(' | ')}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  };
  const tree = (id) => page.locator(`#${id}`).ariaSnapshot();
  // A move on point (row, column) of the 12 x 12 board, said with the turn
  // that follows it.
  const play = async (row, col, side) => {
    await w.press(36 * col, 36 * row);
    assert.strictEqual(await said(`${side} ${row} ${col}`), 'said');
    await said(`${side === 'Green' ? 'Yellow' : 'Green'}'s Turn`);
  };

  await step('the canvas named and described, the question said at once', async () => {
    const first = w.logged(/^quorvel: first frame after \d+ ms$/);
    await page.goto(home);
    await first;
    assert.strictEqual(await page.getByRole('img', { name: 'VGA-Quorvel game board' }).count(), 1);
    const description = await page.locator('canvas').evaluate((c) =>
      c.getAttribute('aria-describedby').split(' ').map((id) => document.getElementById(id).textContent).join(' '));
    assert.match(description, /Click or tap a point/);
    assert.strictEqual(await said('Do you want instructions? Yes or No'), 'said-now');
    assert.match(await tree('said-now'), /Do you want instructions\? Yes or No/);
    const whole = await page.locator('body').ariaSnapshot();
    assert.match(whole, /img "VGA-Quorvel game board"/);
    assert.doesNotMatch(whole, /needs a browser/);
    assert.match(await tree('said'), /^- status:/);
  });

  await step('a move, and a capture', async () => {
    await w.press(420, 390);
    assert.strictEqual(await said(/^Setup\. Boardsize 12, Player 2 Computer, /), 'said');
    await w.waitForPicture('Setup', setupShown);
    await w.press(235, 275);
    await said('Player 2 Human');
    await w.press(320, 450);
    await said('Green\'s Turn');
    await play(2, 1, 'Green');
    assert.match(await tree('said'), /Green 2 1/);
    await play(2, 2, 'Yellow');
    await play(4, 1, 'Green');
    await play(2, 3, 'Yellow');
    await w.press(36 * 4, 36 * 2);
    await said('Green 2 4');
    assert.strictEqual(await said('Green takes a pair at 2 3 and 2 2'), 'said');
    await said('Yellow\'s Turn');
    assert.match(await tree('said'), /Green takes a pair at 2 3 and 2 2/);
  });

  await step('a refused fork', async () => {
    for (const [row, col, side] of [[10, 2, 'Yellow'], [5, 5, 'Green'], [10, 4, 'Yellow'], [5, 6, 'Green'],
      [10, 6, 'Yellow'], [5, 7, 'Green'], [10, 8, 'Yellow'], [6, 5, 'Green'], [12, 12, 'Yellow']])
      await play(row, col, side);
    await w.press(36 * 5, 36 * 7);
    await said('Green 7 5');
    assert.strictEqual(await said('Illegal Fork'), 'said-now');
    assert.match(await tree('said-now'), /Illegal Fork/);
    await w.press(560, 100);  // on the logo: the message ends
    // A press begun before the board is back would answer nothing.
    await w.waitForPicture('the panel back after the message', panelShown);
  });

  await step('five in a row: the win', async () => {
    await play(5, 8, 'Green');
    await play(12, 1, 'Yellow');
    await w.press(36 * 9, 36 * 5);
    await said('Green 5 9');
    assert.strictEqual(await said('Green Wins!'), 'said-now');
    assert.match(await tree('said-now'), /Green Wins!/);
  });

  assert.deepStrictEqual(w.problems, []);
});

// With the system's wish for less motion a new stone shows in its colour
// at once: never dark in any shot from the first that shows it.
test('with prefers-reduced-motion a new stone does not flash', async (t) => {
  const context = await browser.newContext({ viewport, reducedMotion: 'reduce' });
  t.after(() => context.close());
  const page = await context.newPage();
  const w = watch(page);
  await openToGameScreen(page, w);
  await w.press(216, 216);
  const seen = [];
  for (let end = Date.now() + 5000; Date.now() < end && seen.length < 8;) {
    const c = stoneAt(await w.picture(), 6, 6);
    if (seen.length > 0 || !near(c, colour.grey)) seen.push(c);
  }
  assert.ok(seen.length > 0, 'the stone never came');
  assert.ok(seen.every((c) => near(c, colour.green)), `the stone in shots: ${seen.map((c) => c.toString(16))}`);
  assert.deepStrictEqual(w.problems, []);
});

// Without WebAssembly the page says that it needs it, and nothing else.
test('where the game cannot run the page says so', async (t) => {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, serviceWorkers: 'block' });
  t.after(() => context.close());
  const page = await context.newPage();
  await page.addInitScript(() => { delete window.WebAssembly; });
  await page.goto(home);
  const note = page.locator('#unable');
  assert.ok(await note.isVisible(), 'no note that the game cannot run');
  assert.match(await page.locator('body').ariaSnapshot(), /needs a browser with canvas and WebAssembly/);
  await page.waitForTimeout(500);
  assert.ok(!(await page.locator('#loading').isVisible()), 'a loading note for a game that cannot load');
  assert.ok(!(await page.locator('#end').isVisible()), 'another note over it');
});

// A phone ends pages it is not showing: the page keeps an unfinished game
// unless the player says otherwise, and a reload in mid-game comes back to
// it after the opening question, without Setup, as it was.
test('a phone reload in mid-game comes back to the same game', async (t) => {
  const ratio = 3;
  const context = await (await browserAt(ratio)).newContext({
    viewport: { width: 844, height: 390 }, deviceScaleFactor: ratio, hasTouch: true, isMobile: true });
  t.after(() => context.close());
  const page = await context.newPage();
  const w = watch(page, { ratio, touch: true });
  const step = stepper(t);
  const canvasPixels = () => page.locator('canvas').evaluate((c) => c.toDataURL());
  let before;

  await step('a move and its reply', async () => {
    await openToGameScreen(page, w);
    await w.press(216, 216);
    await w.waitForPicture('the green stone and a yellow reply', movedAndAnswered);
    // The click loop waits again with the reply's dot: the record is written.
    await page.waitForTimeout(500);
    before = await canvasPixels();
    assert.match(await page.evaluate(() => localStorage.getItem('quorvel.game')), /^# VGA-Quorvel game record, version 2\n(?!none)/);
  });

  await step('the reload, the question, and the same game', async () => {
    const first = w.logged(/^quorvel: first frame after \d+ ms$/);
    await page.reload();
    await first;
    await w.waitForPicture('the question after the reload', questionShown);
    await w.press(420, 390);
    // The board's margin and the two stones (gameShown wants (6, 6) vacant).
    await w.waitForPicture('the game as it was, without Setup',
      (pic) => near(pic(18, 240), colour.blue) && movedAndAnswered(pic));
    await page.waitForTimeout(500);
    assert.strictEqual(await canvasPixels(), before, 'the game came back otherwise than it was');
  });

  assert.deepStrictEqual(w.problems, []);
});

// On a touch screen a second finger held down is the right button: two
// fingers silence the start tune (Music chosen in Setup), and the ready
// tune after it, with the game going on.
test('two fingers held silence a tune', async (t) => {
  const context = await browser.newContext({ viewport, hasTouch: true });
  t.after(() => context.close());
  const page = await context.newPage();
  const w = watch(page, { touch: true });
  const step = stepper(t);
  const at = (x, y) => ({ x: left + (x + 0.5) * scale, y: top + (y + 0.5) * scale });

  await step('Music in Setup, Done: the start tune plays', async () => {
    const first = w.logged(/^quorvel: first frame after \d+ ms$/);
    await page.goto(home);
    await first;
    await w.waitForPicture('the question', questionShown);
    await w.press(420, 390);
    await w.waitForPicture('Setup', setupShown);
    // Every tone the page is told of, in order (the sound is on: a touch
    // let it in).
    await page.evaluate(() => {
      const q = Module.qv, setGain = q.setGain;
      q.heard = [];
      q.setGain = () => {
        if (q.heard[q.heard.length - 1] !== q.hz) q.heard.push(q.hz);
        setGain();
      };
    });
    await w.press(235, 375);  // Sound: Beeps -> Music
    await w.press(320, 450);
    await page.waitForFunction(() => Module.qv.heard.filter((hz) => hz > 0).length >= 3);
  });

  await step('two fingers on the margin: the tunes stop, the game screen comes', async () => {
    const cdp = await context.newCDPSession(page);
    const notesBefore = await page.evaluate(() => Module.qv.heard.filter((hz) => hz > 0).length);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at(20, 300), at(20, 400)] });
    await page.waitForFunction(() => Module.qv.hz === 0);
    await w.waitForPicture('the game screen', gameShown);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    const heard = await page.evaluate(() => Module.qv.heard);
    const notes = heard.filter((hz) => hz > 0).length;
    // The start tune has 44 notes; the one sounding when the fingers came,
    // and perhaps the next, are heard.
    assert.ok(notes <= notesBefore + 2, `${notes - notesBefore} notes after the fingers came (${heard})`);
    assert.strictEqual(heard[heard.length - 1], 0, 'a tone still sounds');
  });

  assert.deepStrictEqual(w.problems, []);
});

// Every screen the player may have: the whole picture is there (the
// command panel and Setup's Done are found in a screenshot), scaled by the
// rule, and a press lands where it was made. The phone is held upright,
// turned and turned back, and is played by touch.
const screens = [
  {
    name: 'a phone, 390 x 844 upright, turned to 844 x 390, played by touch',
    context: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
    turned: { width: 844, height: 390 },
  },
  { name: 'a laptop window of 1366 x 657', context: { viewport: { width: 1366, height: 657 } } },
  {
    name: 'a laptop window of 1536 x 760 at 125 %',
    context: { viewport: { width: 1536, height: 760 }, deviceScaleFactor: 1.25 },
  },
];

for (const screen of screens)
  test(`the picture fits ${screen.name}`, async (t) => {
    const ratio = screen.context.deviceScaleFactor || 1;
    const context = await (await browserAt(ratio)).newContext(screen.context);
    t.after(() => context.close());
    const page = await context.newPage();
    const w = watch(page, { ratio, touch: !!screen.context.hasTouch });
    const step = stepper(t);
    const size = () => `${page.viewportSize().width}x${page.viewportSize().height}`;
    const turn = async (to) => {
      await page.setViewportSize(to);
      const vp = page.viewportSize(), want = ruleFit(Math.floor(vp.width * ratio), Math.floor(vp.height * ratio));
      const end = Date.now() + 5000;
      while (Math.abs((await w.box()).h - want.h) >= 1 && Date.now() < end) await new Promise((r) => setTimeout(r, 50));
    };

    await step('the question, answered No', async () => {
      const first = w.logged(/^quorvel: first frame after \d+ ms$/);
      await page.goto(home);
      await first;
      await w.waitForPicture('the question "Do you want instructions?"', (pic) =>
        near(pic(150, 330), colour.lightBlue) && near(pic(400, 372), colour.cyan) && near(pic(200, 372), colour.cyan));
      // The first touch comes before any page.evaluate, which would lend
      // the page activation.
      if (screen.context.hasTouch) {
        // A finger held down: whether or not it counts as activation yet,
        // no poll of the game tries the sound (which warned at every poll);
        // the sound is on once the finger lifts.
        const vp = page.viewportSize();
        const fit = ruleFit(Math.floor(vp.width * ratio), Math.floor(vp.height * ratio));
        const at = { x: (fit.x + (420.5 * fit.w) / 640) / ratio, y: (fit.y + (390.5 * fit.h) / 480) / ratio };
        const cdp = await context.newCDPSession(page);
        const sound = w.logged(/^quorvel: sound on$/, 5000);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
        await page.waitForTimeout(300);
        assert.deepStrictEqual(w.problems, [], 'console problems while the finger is down');
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await sound;
      }
      await checkPlacement(page, w, ratio);
      // The page does not scroll: nothing lies outside the viewport.
      const [sw, sh, iw, ih] = await page.evaluate(() => [
        document.documentElement.scrollWidth, document.documentElement.scrollHeight, innerWidth, innerHeight]);
      assert.ok(sw <= iw && sh <= ih, `the page is ${sw} x ${sh} in a viewport of ${iw} x ${ih}`);
      if (!screen.context.hasTouch) await w.press(420, 390);
    });

    await step('Setup\'s Done on the screen, then pressed', async () => {
      await w.waitForPicture('Setup with its Done', (pic) => setupShown(pic) && doneShown(pic));
      w.keepShot(`setup-${size()}`);
      if (screen.turned) {
        await turn(screen.turned);
        await w.waitForPicture('Setup with its Done, turned', (pic) => setupShown(pic) && doneShown(pic));
        await checkPlacement(page, w, ratio);
        w.keepShot(`setup-${size()}`);
      }
      await w.press(320, 450);
    });

    await step('the command panel on the screen', async () => {
      await w.waitForPicture('the game screen with its eight buttons', (pic) => gameShown(pic) && panelShown(pic));
      await checkPlacement(page, w, ratio);
      await sameAsScriptedHost(page, ratio, toGameScreen);
      w.keepShot(`game-${size()}`);
      if (screen.turned) {
        await turn(screen.context.viewport);
        await w.waitForPicture('the game screen, turned back', (pic) => gameShown(pic) && panelShown(pic));
        await checkPlacement(page, w, ratio);
      }
    });

    await step('a press on point (6, 6) places a stone, the computer replies', async () => {
      await w.press(216, 216);
      await w.waitForPicture('the green stone and a yellow reply', movedAndAnswered);
      w.keepShot(`move-${size()}`);
    });

    assert.deepStrictEqual(w.problems, []);
  });

// A first visit on a slow connection shows a note until the picture comes;
// after it, the page starts and plays with the network cut off, its icons,
// manifest and manual included.
test('after one visit the page plays with no network', async (t) => {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  t.after(() => context.close());
  const page = await context.newPage();
  const w = watch(page);
  const step = stepper(t);

  await step('a loading note until the first frame', async () => {
    let release;
    server.held['quorvel.wasm'] = new Promise((r) => { release = r; });
    t.after(() => release());
    const first = w.logged(/^quorvel: first frame after \d+ ms$/);
    await page.goto(home);
    const note = page.locator('#loading');
    assert.match(await note.innerText(), /Loading/);
    assert.ok(await note.isVisible(), 'no loading note while the program loads');
    delete server.held['quorvel.wasm'];
    release();
    await first;
    assert.ok(!(await note.isVisible()), 'the loading note stays after the first frame');
    // The tab's icon and the manual's link.
    assert.strictEqual(await page.locator('link[rel="icon"][sizes="32x32"]').getAttribute('href'), 'icon-32.png');
    assert.ok((await page.locator('a[href="Quorvel.txt"]').count()) > 0, 'no link to the manual');
    // Ready for offline play once the service worker has kept every file.
    assert.ok(await workerReady(page), 'no service worker took the page within 15 s');
  });

  await step('with no network: the page starts, keeps its files, and plays', async () => {
    await context.setOffline(true);
    const first = w.logged(/^quorvel: first frame after \d+ ms$/);
    await page.reload();
    await first;
    // Every file the build made, as the build made it.
    const files = fs.readdirSync(pageDir);
    const got = await page.evaluate(async (names) => {
      const out = {};
      for (const n of names) {
        try {
          const r = await fetch(n);
          out[n] = r.ok ? Array.from(new Uint8Array(await r.arrayBuffer())) : r.status;
        } catch (e) {
          out[n] = String(e);
        }
      }
      return out;
    }, files.filter((f) => f !== 'sw.js'));
    for (const [name, body] of Object.entries(got))
      assert.ok(Array.isArray(body) && Buffer.from(body).equals(fs.readFileSync(path.join(pageDir, name))),
        `${name} offline: ${Array.isArray(body) ? 'other bytes' : body}`);
    // The manifest: an installable page's fields, and icons of the sizes it says.
    const manifest = JSON.parse(Buffer.from(got['manifest.webmanifest']).toString());
    assert.strictEqual(manifest.display, 'standalone');
    assert.strictEqual(manifest.orientation, 'landscape');
    assert.ok(manifest.name && manifest.start_url);
    const sizes = manifest.icons.map((i) => i.sizes);
    assert.ok(sizes.includes('192x192') && sizes.includes('512x512'), `icons ${sizes}`);
    for (const icon of manifest.icons) {
      const png = decodePng(Buffer.from(got[icon.src]));
      assert.strictEqual(`${png.width}x${png.height}`, icon.sizes, icon.src);
    }

    await w.waitForPicture('the question, offline', questionShown);
    await w.press(420, 390);
    await w.waitForPicture('Setup, offline', setupShown);
    await w.press(320, 450);
    await w.waitForPicture('the game screen, offline', gameShown);
    await w.press(216, 216);
    await w.waitForPicture('the green stone and a yellow reply, offline', movedAndAnswered);
  });

  await step('a new build waits for the game to end and comes with the next one', async () => {
    await context.setOffline(false);
    const worker = fs.readFileSync(path.join(pageDir, 'sw.js'), 'utf8');
    assert.match(worker, /const version = '[0-9a-f]{16}'/);
    server.replaced['sw.js'] = worker.replace(/const version = '[0-9a-f]{16}'/, "const version = 'next'");
    const next = `quorvel ${home} next`;
    t.after(() => delete server.replaced['sw.js']);
    const waiting = await page.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      await r.update();
      for (let i = 0; i < 150 && !r.waiting; ++i) await new Promise((done) => setTimeout(done, 100));
      return !!r.waiting;
    });
    assert.ok(waiting, 'the new build is not waiting');
    const kept = await page.evaluate(() => caches.keys());
    assert.ok(kept.some((k) => k !== next), `the new build took over a game (${kept})`);
    await w.press(520, 155);
    await w.waitForPicture('the "Exit to DOS?" box', (pic) =>
      near(pic(70, 210), colour.blue) && near(pic(115, 255), colour.cyan));
    await w.press(140, 270);
    await w.waitForPicture('the closing screen', (pic) =>
      pic(18, 240) === colour.black && pic(600, 20) === colour.black);
    // The right button, held as a hand holds it, leaves the closing screen.
    const exit = w.logged(/^quorvel: exit 0$/, 5000);
    const box = await w.box();
    await page.mouse.click(box.x + box.w / 2, box.y + box.h / 2, { button: 'right', delay: 100 });
    await exit;
    const first = w.logged(/^quorvel: first frame after \d+ ms$/);
    await page.getByRole('button', { name: 'Play again' }).click();
    await first;
    assert.deepStrictEqual(await page.evaluate(() => caches.keys()), [next]);
    assert.ok(await page.evaluate(() => !!navigator.serviceWorker.controller), 'the page has no worker');
  });

  assert.deepStrictEqual(w.problems, []);
});

// Two copies of the game on one site, of two builds, under /a/ and /b/:
// the first visit asks the server for each file once (the worker takes
// what the page loaded), and neither worker deletes the other's files, so
// each copy starts with no network after a visit to the other.
test('two copies of the game on one site keep their own files', async (t) => {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  t.after(() => context.close());
  const page = await context.newPage();
  const w = watch(page);
  const step = stepper(t);
  const worker = fs.readFileSync(path.join(pageDir, 'sw.js'), 'utf8');
  server.replaced['b/sw.js'] = worker.replace(/const version = '[0-9a-f]{16}'/, "const version = 'b'");
  t.after(() => delete server.replaced['b/sw.js']);
  const visit = async (url) => {
    const first = w.logged(/^quorvel: first frame after \d+ ms$/);
    await page.goto(url);
    await first;
    await w.waitForPicture(`the question at ${url}`, questionShown);
  };

  await step('the first visit to /a/ asks for each file once', async () => {
    server.fetched.length = 0;
    server.served.length = 0;
    // The browser asks for the tab's icon on its own schedule; were the
    // worker to install before that answer is in the HTTP cache, it would
    // fetch the icon itself. The worker's script waits for the icon here,
    // so that what is checked is the worker taking what the page loaded.
    let release;
    server.held['sw.js'] = new Promise((r) => (release = r));
    const iconServed = (async () => {
      for (let end = Date.now() + 15000; Date.now() < end && !server.served.includes('/a/icon-32.png');)
        await new Promise((r) => setTimeout(r, 50));
      delete server.held['sw.js'];
      release();
    })();
    await visit(home + 'a/');
    await iconServed;
    assert.ok(server.served.includes('/a/icon-32.png'), 'the browser never asked for the tab\'s icon');
    assert.ok(await workerReady(page), 'no service worker took /a/ within 15 s');
    const counts = {};
    for (const p of server.fetched) counts[p] = (counts[p] || 0) + 1;
    const twice = Object.entries(counts).filter(([, n]) => n > 1);
    assert.deepStrictEqual(twice, [], `asked for more than once: ${twice.map(([p, n]) => `${p} ${n} times`)}`);
    const asked = Object.keys(counts).map((p) => (p === '/a/' ? 'index.html' : p.replace(/^\/a\//, ''))).sort();
    assert.deepStrictEqual(asked, fs.readdirSync(pageDir).sort());
  });

  await step('a visit to /b/, then each starts with no network', async () => {
    await visit(home + 'b/');
    assert.ok(await workerReady(page), 'no service worker took /b/ within 15 s');
    await context.setOffline(true);
    await visit(home + 'a/');
    await visit(home + 'b/');
    const names = await page.evaluate(() => caches.keys());
    assert.deepStrictEqual(names.sort(), [`quorvel ${home}a/ `, `quorvel ${home}b/ b`].map((n, i) =>
      i === 0 ? n + /const version = '([0-9a-f]{16})'/.exec(worker)[1] : n).sort());
  });

  assert.deepStrictEqual(w.problems, []);
});
