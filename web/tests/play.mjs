// Plays the browser build in Debian's headless Chromium over the DevTools protocol, as a player
// would: through the canvas with real pointer and touch input, reading what the game shows
// through its probe (scene objects, their labels and places; see BrowserProbe.h).
// Usage: node play.mjs URL ASSETS_DIR [SCREENSHOT.png]. Exits non-zero on the first failed
// check, on any console error or uncaught page error, and prints the measured figures.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [url, assetsDir, screenshotFile] = process.argv.slice(2);
if (!url || !assetsDir) {
  console.error('usage: node play.mjs URL ASSETS_DIR [SCREENSHOT.png]');
  process.exit(2);
}

const figures = {};
const problems = [];

function answerLine(stageFolder) {
  const stage = JSON.parse(fs.readFileSync(path.join(assetsDir, 'stages', stageFolder, 'stage.json'), 'utf8'));
  // Stage files, like the probe, give canvas units from the top-left corner, y down.
  return stage.answerLine;
}

async function probe(page) {
  const text = await page.evaluate(() =>
    typeof Module !== 'undefined' && Module.calledRun ? Module.ccall('pn_probe', 'string') : '{}');
  return JSON.parse(text);
}

function find(state, name) {
  return (state.objects || []).find((o) => o.name === name);
}

// Polls the probe until CHECK(state) holds; fails with WHAT after the limit.
async function waitFor(page, what, check, limitMs = 15000) {
  const start = Date.now();
  let state = {};
  while (Date.now() - start < limitMs) {
    state = await probe(page);
    if (check(state)) return state;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`timed out waiting for ${what}; last saw ${JSON.stringify(state).slice(0, 600)}`);
}

// Canvas units (top-left, y down) to the page's CSS pixels, through the game's own letterbox.
async function toPage(page, state, [x, y]) {
  const box = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const v = state.view;
  const px = v.originX + x * v.scale;
  const py = v.originY + y * v.scale;
  return [box.left + (px * box.width) / v.pixelWidth, box.top + (py * box.height) / v.pixelHeight];
}

const stageReady = (level) => (s) =>
  find(s, 'LevelLabel')?.text === `Level${level}` && (s.objects || []).some((o) => /^CaptionBefore/.test(o.name));
const coins = (s) => Number(find(s, 'CoinText')?.text);

async function strokeWithMouse(page, state, points) {
  const pagePoints = [];
  for (const p of points) pagePoints.push(await toPage(page, state, p));
  await page.mouse.move(...pagePoints[0]);
  await page.mouse.down();
  for (const p of pagePoints.slice(1)) await page.mouse.move(...p, { steps: 3 });
  await page.mouse.up();
}

async function strokeWithTouch(page, state, points) {
  const pagePoints = [];
  for (const p of points) pagePoints.push(await toPage(page, state, p));
  await page.touchscreen.touchStart(...pagePoints[0]);
  for (const p of pagePoints.slice(1)) {
    await page.touchscreen.touchMove(...p);
    await new Promise((resolve) => setTimeout(resolve, 16));
  }
  await page.touchscreen.touchEnd();
}

async function tap(page, name, input) {
  const state = await waitFor(page, `${name} to be shown`, (s) => find(s, name)?.button === true);
  const o = find(state, name);
  const [x, y] = await toPage(page, state, [o.x, o.y]);
  if (input === 'touch') {
    await page.touchscreen.tap(x, y);
  } else {
    await page.mouse.click(x, y);
  }
}

function watchConsole(page, label) {
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`${label}: console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`${label}: page error: ${error.message}`));
}

// Level 1 by INPUT: the answer solves it, Next pays its coins (they fly up to the counter)
// and turns the page to level 2.
async function playLevelOne(page, input) {
  const stroke = input === 'touch' ? strokeWithTouch : strokeWithMouse;
  let state = await waitFor(page, 'level 1', stageReady(1));
  const before = coins(state);
  await stroke(page, state, answerLine('001'));
  state = await waitFor(page, 'the solved picture', (s) => find(s, 'CaptionAfter1') && find(s, 'NextButton')?.button);
  const reward = Number(find(state, 'NextReward')?.text);
  console.log(`${input}: level 1 solved, Next offers ${reward} coins`);
  await tap(page, 'NextButton', input);
  state = await waitFor(page, 'the coins to rise', (s) => coins(s) > before);
  console.log(`${input}: coins rising from ${before} (${coins(state)})`);
  state = await waitFor(page, 'level 2', stageReady(2));
  state = await waitFor(page, `the coins to reach ${before + reward}`, (s) => coins(s) === before + reward);
  console.log(`${input}: Next led to level 2 with ${coins(state)} coins`);
  return coins(state);
}

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'palettenest-chromium-'));
  const args = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    // WebGL on the CPU, as --disable-gpu leaves no other.
    '--enable-unsafe-swiftshader'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
  try {
    // A desktop window, by mouse.
    const page = await browser.newPage();
    watchConsole(page, 'mouse');
    await page.setViewport({ width: 540, height: 960 });
    await page.goto(url, { waitUntil: 'load' });
    await waitFor(page, 'level 1', stageReady(1));
    figures.firstInteractiveMs = Math.round(await page.evaluate(() => performance.now()));
    // Until the program runs: the page, the .wasm and the data downloaded and compiled.
    figures.runtimeReadyMs = Math.round(await page.evaluate(() => Module.runtimeReadyAt));
    const coinsAtLevelTwo = await playLevelOne(page, 'mouse');

    // The idle stage frame's cost, with nothing moving but the stage's own loops.
    await new Promise((resolve) => setTimeout(resolve, 3000));
    figures.idleFrameCostMs = (await probe(page)).frameCostMs;

    // Seconds later the copy in IndexedDB holds everything: without the page's quick copy of
    // the settings, the reload finds the progress there.
    await page.evaluate(() => localStorage.clear());
    await page.reload({ waitUntil: 'load' });
    let state = await waitFor(page, 'level 2 after the reload', stageReady(2));
    if (coins(state) !== coinsAtLevelTwo)
      throw new Error(`the reload lost coins: ${coins(state)} instead of ${coinsAtLevelTwo}`);
    console.log('mouse: progress kept in IndexedDB through a reload');

    await tap(page, 'StageListOpenButton', 'mouse');
    await waitFor(page, 'the stage list', (s) => find(s, 'Day 1') || (s.objects || []).some((o) => o.text === 'Day 1'));
    console.log('mouse: the stage list opened');
    await page.reload({ waitUntil: 'load' });
    await waitFor(page, 'level 2', stageReady(2));
    await tap(page, 'RoomOpenButton', 'mouse');
    await waitFor(page, 'the room', (s) => find(s, 'BuyButton'));
    console.log('mouse: the room opened');
    // Another tab in front hides the page: the game pauses, and resumes when it shows again.
    const other = await browser.newPage();
    await other.bringToFront();
    await waitFor(page, 'the pause while the page is hidden', (s) => s.paused === true);
    await page.bringToFront();
    await waitFor(page, 'the resume when the page shows again', (s) => s.paused === false);
    await other.close();
    console.log('mouse: paused while hidden, resumed when shown');
    await page.close();

    // A phone, by touch, with its own fresh storage.
    const context = await browser.createBrowserContext();
    const phone = await context.newPage();
    watchConsole(phone, 'touch');
    await phone.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await phone.goto(url, { waitUntil: 'load' });
    // Every reload here comes before the copy to IndexedDB (it never starts): what the game
    // has written must still survive a reload that follows at once.
    await waitFor(phone, 'the page to start', (s) => s.scene);
    await phone.evaluate(() => { Module.persistData = () => {}; });
    const phoneCoins = await playLevelOne(phone, 'touch');
    await phone.reload({ waitUntil: 'load' });
    const reloaded = await waitFor(phone, 'level 2 after an immediate reload', stageReady(2));
    if (coins(reloaded) !== phoneCoins)
      throw new Error(`the immediate reload lost coins: ${coins(reloaded)} instead of ${phoneCoins}`);
    console.log('touch: progress kept through an immediate reload');
    // A rotation: the canvas follows the window at the screen's density, the picture
    // letterboxed at the sides.
    await phone.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await waitFor(phone, 'the canvas to follow the rotation', (s) =>
      s.view?.pixelWidth === 844 * 3 && s.view?.pixelHeight === 390 * 3 && s.view.originX > 0);
    console.log('touch: the canvas followed a rotation');
    await phone.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await waitFor(phone, 'the canvas to rotate back', (s) => s.view?.pixelWidth === 390 * 3);
    if (screenshotFile) {
      await phone.screenshot({ path: screenshotFile });
    }
    await context.close();
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

try {
  await main();
} catch (error) {
  problems.push(error.message);
}
console.log(`figures: ${JSON.stringify(figures)}`);
if (problems.length) {
  for (const p of problems) console.error(`FAIL ${p}`);
  process.exit(1);
}
console.log('browser tests passed');
