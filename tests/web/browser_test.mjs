// The browser build in headless Chromium, as a player uses it: real taps and keys on the page,
// the game's state read through its read-only hook (window.tomequest), a screenshot of every
// step in the output folder. Run by scripts/web_test.sh (node --test) with
//   TOMEQUEST_WEB_DIST        the built page (build/web/dist)
//   TOMEQUEST_ACCOUNT_SERVICE the account service program (a desktop build's)
//   TOMEQUEST_SIM             the desktop's headless runner, for the cross-build run
//   TOMEQUEST_WEB_TEST_OUT    where screenshots and the figures (figures.json) go
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import * as h from './harness.mjs';

const dist = process.env.TOMEQUEST_WEB_DIST || path.join(h.ROOT, 'build/web/dist');
const accountService = process.env.TOMEQUEST_ACCOUNT_SERVICE || path.join(h.ROOT, 'build/release/tomequest-account-service');
const sim = process.env.TOMEQUEST_SIM || path.join(h.ROOT, 'build/release/tomequest-sim');
const out = process.env.TOMEQUEST_WEB_TEST_OUT || path.join(h.ROOT, 'build/web/browser-test');
const golden = path.join(h.ROOT, 'tests/game/golden');
const shot = h.screenshotTo(out);
const figures = {};

// Logical positions (540 x 960) of what the tests press, as the screens draw them.
const at = {
  allowOk: [270, 560], newGame: [270, 668], continueGame: [270, 588],
  battle: [270, 220], firstHeroLevel: [474, 575], firstHeroPicture: [40, 575], settings: [499, 23], box0: [335, 20],
  saveTextButton: [270, 794], exportButton: [270, 312], importBox: [240, 468], importButton: [128, 668],
  tacticsTab: [224, 466], firstBoxPick: [110, 437],
  adTimeBuff: [134, 676], adConsentYes: [175, 548], loginName: [215, 358], loginButton: [413, 358],
};
// The tactics page's ad tab comes after the tabs that the game's progress has shown.
const adTab = (s) => [67 + 118 * (1 + s.Main.sysMenu.Menu2_3 + s.Main.sysMenu.Menu2_4), 520];
// The ad menu's inner panel moves by a random offset each time it opens; its account button:
const accountButton = (offset) => [169 + offset[0], 730 + offset[1]];

const press = (page, name, holdMs) => h.tap(page, ...at[name], holdMs);
const record = (page) => h.hook(page, 'record');
const screens = (page) => h.hook(page, 'screens');
const back = async (page) => { await page.keyboard.press('Escape'); await h.sleep(150); };
// Closes the message or tutorial panel on top, if one shows (Escape, the phone's back key).
async function dismiss(page) {
  const s = await screens(page);
  if (s.Help.popup.visible || s.Help.teach.visible) await back(page);
}

async function freePort() {
  return new Promise((resolve) => {
    const s = net.createServer();
    s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
  });
}

// A page of the game once its first frame is drawn.
async function openGame(context, url, viewport = h.PHONE) {
  const page = await h.openPage(context, url, viewport);
  await h.waitFor(page, 'state', (s) => s.running || s.refused, 'the first screen');
  await h.sleep(200);
  return page;
}

// Types a text into the game field the player just tapped: on a touch screen the page's own
// text field opens for it.
async function enterText(page, text) {
  await page.waitForSelector('#text-field:not([hidden])', { timeout: 5000 });
  await page.$eval('#text-field-input', (el, t) => { el.value = t; }, text);
  await page.click('#text-field-ok');
  await h.sleep(300);
}

async function importText(page, text) {
  await press(page, 'settings');
  await press(page, 'saveTextButton');
  await press(page, 'importBox');
  await enterText(page, text);
  await press(page, 'importButton');
  await h.waitFor(page, 'screens', (s) => s.Main.开始界面Visible, 'the title after the import');
}

async function continueGame(page) {
  await h.waitFor(page, 'screens', (s) => s.Save.continueButtonVisible, 'the continue button');
  await press(page, 'continueGame');
  await h.waitFor(page, 'screens', (s) => !s.Main.开始界面Visible, 'the main screen');
}

// Waits for the next save that reaches IndexedDB after now.
async function nextFlush(page) {
  const before = (await h.hook(page, 'storage')).flushes;
  await h.waitFor(page, 'storage', (s) => s.flushes > before && !s.running, 'a save in IndexedDB', 12000);
}

const bodyOf = (saveText) => JSON.parse(saveText.slice(saveText.startsWith('\ufeff') ? 1 : 0, saveText.lastIndexOf('Check')));

let server;
let service;
let browser;

before(async () => {
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  server = await h.serveBuild(dist);
  // The account service on loopback with a CA of the test's own; Chromium trusts its key.
  const certs = fs.mkdtempSync(path.join(os.tmpdir(), 'tomequest-certs-'));
  const tls = h.makeCertificates(certs);
  const port = await freePort();
  const db = path.join(certs, 'accounts.db');
  const args = ['--db', db, '--listen', `127.0.0.1:${port}`, '--cert', tls.cert, '--key', tls.key,
    '--allow-origin', server.url];
  const start = async () => (await h.startProcess(accountService, args, /serving https/)).child;
  service = { host: `https://127.0.0.1:${port}`, db, child: await start(), dir: certs };
  service.pause = () => new Promise((resolve) => { service.child.once('exit', resolve); service.child.kill(); });
  service.resume = async () => { service.child = await start(); };
  browser = await h.launchBrowser([`--ignore-certificate-errors-spki-list=${tls.spki}`]);
});

after(async () => {
  fs.writeFileSync(path.join(out, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log('figures:', JSON.stringify(figures));
  if (browser) await browser.close();
  if (service) { service.child.kill(); fs.rmSync(service.dir, { recursive: true, force: true }); }
  if (server) server.stop();
});

describe('a player on a phone', { concurrency: false }, () => {
  let context;
  let page;
  let exported;

  before(async () => {
    context = await browser.browser.createBrowserContext();
    await context.overridePermissions(server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  });
  after(async () => context && context.close());

  test('the page opens into the title screen within 3 s', async () => {
    const started = Date.now();
    page = await openGame(context, server.url + '/');
    const firstFrame = await page.evaluate(() => Module.tqFirstFrameAt);
    figures.titleScreenMs = Math.round(firstFrame);
    figures.titleScreenWallMs = Date.now() - started;
    assert.equal(await page.title(), '《神典远征》');
    assert.ok((await screens(page)).Main.开始界面Visible);
    assert.ok(firstFrame < 3000, `first frame ${firstFrame} ms after navigation`);
    await shot(page, 'phone-01-title');
  });

  test('a new game: taps on the battle, a hero level bought', async () => {
    await press(page, 'allowOk');
    await press(page, 'newGame');
    await h.waitFor(page, 'screens', (s) => s.Help.teach.visible, 'the opening tutorial');
    await shot(page, 'phone-02-new-game');
    await dismiss(page);
    for (let i = 0; i < 12; i++) await press(page, 'battle', 30);
    const tapped = await record(page);
    assert.ok(tapped.Exp > 0, `Exp after the taps: ${tapped.Exp}`);
    await h.waitFor(page, 'record', (r) => r.Exp >= 10, 'Exp for a level');
    await press(page, 'firstHeroLevel');
    const levelled = await record(page);
    assert.equal(levelled.HeroLv[1], 2);
    await shot(page, 'phone-03-level-bought');
  });

  test('the save text goes to the clipboard', async () => {
    await press(page, 'settings');
    await press(page, 'saveTextButton');
    await press(page, 'exportButton');
    await h.waitFor(page, 'screens', (s) => s.Help.popup.visible, 'the export message');
    exported = await page.evaluate(() => navigator.clipboard.readText());
    assert.match(exported, /Check[0-9a-f]{32}$/);
    const body = bodyOf(exported);
    const live = await record(page);
    assert.deepEqual(body.HeroLv, live.HeroLv);
    assert.equal(body.VSCode, 34);
    await shot(page, 'phone-04-exported');
    await back(page);  // the message, the save-text panel, the settings
    await back(page);
    await back(page);
    assert.equal((await h.hook(page, 'screens')).Setting.visible, false);
  });

  test('a save text from the desktop imports, and a box opens', async () => {
    // The desktop's runner wrote this text (tests/game/golden); the page takes it as it is.
    await importText(page, fs.readFileSync(path.join(golden, 'later_game.save.txt'), 'utf8'));
    await shot(page, 'phone-05-imported');
    await continueGame(page);
    const before = await record(page);
    assert.equal(before.BossLv >= 25, true);
    assert.ok(before.TreasureHave[0] > 0);
    await dismiss(page);
    await h.waitFor(page, 'screens', (s) => s.Main.boxes[0].visible, 'the box button');
    await press(page, 'box0');
    await h.waitFor(page, 'screens', (s) => s.Treasure.box.visible, 'the box');
    await dismiss(page);  // its tutorial
    const owned = (r) => Object.values(r.TreasureList).reduce((a, b) => a + b, 0);
    await press(page, 'firstBoxPick');
    const picked = await h.waitFor(page, 'record', (r) => owned(r) === owned(before) + 1, 'the picked treasure');
    assert.ok(picked.TreasureHave[0] >= before.TreasureHave[0] - 1);
    await shot(page, 'phone-06-box-opened');
  });

  test('a finger dragged over the hero list scrolls it', async () => {
    await dismiss(page);
    if ((await screens(page)).Treasure.box.visible) await back(page);  // the next box waits
    assert.equal((await screens(page)).Treasure.box.visible, false);
    // Three rows of 82 units up: the first row's place now shows the fourth row.
    const vp = page.viewport();
    const from = h.toPage(vp, 150, 880), to = h.toPage(vp, 150, 634);
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= 12; i++) {
      await page.touchscreen.touchMove(from.x, from.y + ((to.y - from.y) * i) / 12);
      await h.sleep(30);
    }
    await page.touchscreen.touchEnd();
    await h.sleep(300);
    const dragged = await screens(page);
    assert.ok(!dragged.JobPanel.visible, 'the drag pressed nothing');
    await press(page, 'firstHeroPicture');
    const shown = await h.waitFor(page, 'screens', (s) => s.JobPanel.visible, 'the hero panel');
    assert.equal(shown.JobPanel.jobName, '枪兵', 'the fourth hero of the list, not the first');
    await shot(page, 'phone-07-list-scrolled');
    await back(page);
  });

  test('a reload continues the save and credits the time away', async () => {
    await nextFlush(page);
    const saved = await record(page);
    await page.close();
    await h.sleep(7000);  // an absence the game credits (6 s or more)
    // The page's address names the account service, for the login below.
    page = await openGame(context, `${server.url}/?web-host=${encodeURIComponent(service.host)}`);
    await continueGame(page);
    const popup = await h.waitFor(page, 'screens', (s) => s.Help.popup.visible, 'the time-away popup');
    assert.match(popup.Help.popup.text, /^你离开了\d+秒，获得了\d+秒的离线收益/);
    const continued = await record(page);
    assert.equal(continued.BossMaxLv, saved.BossMaxLv);
    assert.deepEqual(continued.HeroLv, saved.HeroLv);
    await shot(page, 'phone-08-time-away');
    await dismiss(page);
  });

  test('the account logs in to the service, which allows the page\'s origin', async () => {
    await press(page, 'tacticsTab');
    await h.tap(page, ...adTab(await screens(page)));
    await press(page, 'adTimeBuff');
    if ((await screens(page)).ADbuff.ADAllowMenu) {
      await press(page, 'adConsentYes');
      await dismiss(page);
      await press(page, 'adTimeBuff');
    }
    const ad = await h.waitFor(page, 'screens', (s) => s.ADbuff.ADMenu, 'the ad menu');
    await h.tap(page, ...accountButton(ad.ADbuff.ADMenuIn));
    const panel = await h.waitFor(page, 'screens', (s) => s.Net.LoginMenu && s.Net.LoginF, 'the account panel');
    const device = panel.Net.IDTxt.split('\n')[1];
    assert.match(device, /^[0-9a-f]{16}$/);
    execFileSync(accountService, ['--db', service.db, 'add', 'player1', device, '5'], { stdio: 'ignore' });
    // With the service gone, the login is a failed connection.
    await service.pause();
    await press(page, 'loginName');
    await enterText(page, 'player1');
    await press(page, 'loginButton');
    const unreachable = await h.waitFor(page, 'screens', (s) => s.Net.LoginMSG === '网络连接失败', 'the failed login', 15000);
    assert.equal(unreachable.Help.popup.text, '网络连接失败，或者土豆服务器崩了');
    await dismiss(page);
    await service.resume();
    // A name outside the service's rules: refused with the service's sentence.
    await press(page, 'loginName');
    await enterText(page, 'no such name!');
    await press(page, 'loginButton');
    const refused = await h.waitFor(page, 'screens', (s) => s.Net.LoginMSG.startsWith('请求无效'), 'the refused login', 15000);
    assert.equal(refused.Net.LoginT, false);
    await press(page, 'loginName');
    await enterText(page, 'player1');
    await press(page, 'loginButton');
    const done = await h.waitFor(page, 'screens', (s) => s.Net.LoginT, 'the login', 15000);
    assert.match(done.Net.LoginMSG, /^已登录，剩余免广告次数5$/);
    assert.equal((await record(page)).UserName, 'player1');
    await shot(page, 'phone-09-logged-in');
    await back(page);  // the account panel, the ad menu
    await back(page);
    const closed = await screens(page);
    assert.ok(!closed.Net.LoginMenu && !closed.ADbuff.ADMenu);
  });

  test('the exported text imports again', async () => {
    await importText(page, exported);
    await continueGame(page);
    const back_ = await record(page);
    const body = bodyOf(exported);
    assert.deepEqual(back_.HeroLv, body.HeroLv);
    assert.equal(back_.BossLv, body.BossLv);
    await shot(page, 'phone-10-reimported');
  });

  test('a save text exported in the browser imports on the desktop', async () => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tomequest-import-'));
    try {
      fs.writeFileSync(path.join(work, 'browser_export.txt'), exported);
      fs.writeFileSync(path.join(work, 'import.script'), ['0 CloseAllowMenu', '0.5 NewGame', '1 CloseTeach',
        '2 ShowSetMenu', '3 ShowSaveTextMenu', '4 InPortSave @browser_export.txt', '6 ContinueGame', ''].join('\n'));
      const dumped = execFileSync(sim, ['--data-dir', work, '--title', '--script', path.join(work, 'import.script'),
        '--seconds', '8', '--no-autosave', '--dump', '-'], { stdio: ['ignore', 'pipe', 'ignore'] }).toString();
      const desktop = JSON.parse(dumped);
      const body = bodyOf(exported);
      assert.deepEqual(desktop.HeroLv, body.HeroLv);
      assert.equal(desktop.BossMaxLv, body.BossMaxLv);
    } finally {
      fs.rmSync(work, { recursive: true, force: true });
    }
  });

  test('the page put in the background pauses the game, and back in front it goes on', async () => {
    // The browser's visibility change, as a phone sends it when another app comes up.
    const setHidden = (hidden) => page.evaluate((on) => {
      Object.defineProperty(document, 'hidden', { value: on, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: on ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await h.waitFor(page, 'record', (r) => r.PlayTime > 0, 'play');
    await setHidden(true);
    await h.sleep(300);
    const hidden = await record(page);
    await h.sleep(2500);
    assert.equal((await record(page)).PlayTime, hidden.PlayTime);
    await setHidden(false);
    await h.waitFor(page, 'record', (r) => r.PlayTime >= hidden.PlayTime + 2, 'play going on again');
  });

  test('a second tab shows that the game already runs', async () => {
    const second = await openGame(context, server.url + '/');
    assert.deepEqual(await h.hook(second, 'state'), { running: false, refused: true, quit: false, importBox: 0, textInput: false });
    await shot(second, 'phone-11-second-tab');
    await second.close();
  });

  test('with the server gone, the page starts from its offline cache and plays', async () => {
    await h.waitFor(page, 'state', () => true, 'the page');
    const registered = await page.evaluate(async () => !!(await navigator.serviceWorker.ready));
    assert.ok(registered);
    await page.close();
    await server.pause();
    try {
      page = await openGame(context, server.url + '/');
      await continueGame(page);
      const r = await record(page);
      assert.ok(r.BossMaxLv >= 1);
      await shot(page, 'phone-12-offline');
    } finally {
      await server.resume();
    }
  });

});

describe('a player at a desktop browser', () => {
  test('Ctrl+V pastes a save text into the import box, and the import replaces the game', async () => {
    const context = await browser.browser.createBrowserContext();
    try {
      await context.overridePermissions(server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      const page = await openGame(context, server.url + '/', h.DESKTOP);
      await page.bringToFront();  // the clipboard and the keys belong to the page in front
      await shot(page, 'desktop-01-title');
      await press(page, 'allowOk');
      await press(page, 'newGame');
      await dismiss(page);
      await press(page, 'settings');
      await press(page, 'saveTextButton');
      await press(page, 'importBox');
      // The click gives the box the keyboard in a frame of its own; a paste before it is only the clipboard's.
      await h.waitFor(page, 'state', (s) => s.textInput, 'the import box taking the keyboard');
      const text = fs.readFileSync(path.join(golden, 'later_game.save.txt'), 'utf8');
      await page.evaluate((t) => navigator.clipboard.writeText(t), text);
      // Ctrl+V as the keyboard sends it, with the browser's paste that it sets off.
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyV', { commands: ['paste'] });
      await page.keyboard.up('Control');
      // The paste reaches the game in a later frame; a busy machine draws those late.
      await h.waitFor(page, 'state', (s) => s.importBox > 0, 'the pasted text in the import box');
      await shot(page, 'desktop-02-pasted');
      await press(page, 'importButton');
      await h.waitFor(page, 'screens', (s) => s.Main.开始界面Visible, 'the title after the import');
      await continueGame(page);
      const r = await record(page);
      assert.deepEqual(r.HeroLv, bodyOf(text).HeroLv);
      await shot(page, 'desktop-03-imported');
    } finally {
      await context.close();
    }
  });
});

describe('the browser build against the desktop build', () => {
  test('the golden script in the page saves the record the desktop runner saves', async () => {
    // The golden run's seed and clock (tests/game/golden_run_test.cpp), in UTC on both sides.
    const args = ['--title', '--script', 'whole_run.script', '--seed', '20261224', '--clock', '2026-06-01T12:00:00',
      '--seconds', '1600', '--no-autosave', '--dump', '-', '--screen', '-'];
    const work = fs.realpathSync(fs.mkdtempSync(path.join(os.tmpdir(), 'tomequest-sim-')));
    let desktop;
    try {
      for (const f of fs.readdirSync(golden)) fs.copyFileSync(path.join(golden, f), path.join(work, f));
      desktop = execFileSync(sim, ['--data-dir', work, ...args],
        { cwd: work, stdio: ['ignore', 'pipe', 'ignore'], env: { ...process.env, TZ: 'UTC' } }).toString();
    } finally {
      fs.rmSync(work, { recursive: true, force: true });
    }
    const context = await browser.browser.createBrowserContext();
    try {
      const simArgs = ['--data-dir', '/sim', ...args.map((a) => (a === 'whole_run.script' ? '/script/whole_run.script' : a))];
      const url = `${server.url}/?script-url=/golden/whole_run.script&sim=${encodeURIComponent(simArgs.join(' '))}`;
      const page = await h.openPage(context, url, h.PHONE, { timezone: 'UTC' });
      const result = await h.waitFor(page, 'simResult', (r) => r !== null, 'the run in the page', 120000);
      assert.equal(result.exitCode, 0, result.output);
      // The record and every screen, with each side's data directory written alike.
      const same = (text, dir) => text.split(dir).join('<data-dir>').trim();
      assert.ok(desktop.length > 10000, 'the desktop run wrote its record and screens');
      assert.equal(same(result.output, '/sim'), same(desktop, work));
    } finally {
      await context.close();
    }
  });
});

describe('saves and closed tabs', () => {
  test('a tab closed while its save is written continues the save or its backup, 20 times out of 20', async () => {
    const context = await browser.browser.createBrowserContext();
    const cdp = await browser.browser.target().createCDPSession();
    let closedMidFlush = 0;
    try {
      let page = await openGame(context, server.url + '/');
      await press(page, 'allowOk');
      await press(page, 'newGame');
      await dismiss(page);
      await importText(page, fs.readFileSync(path.join(golden, 'later_game.save.txt'), 'utf8'));
      await continueGame(page);
      const start = await record(page);
      for (let round = 0; round < 20; round++) {
        // The moment an auto-save's flush to IndexedDB begins, the tab goes.
        const flushing = page.evaluate(() => new Promise((resolve) => {
          const s = Module.tqStorage;
          const flush = s.flush.bind(s);
          s.flush = () => { flush(); resolve(s.running); };
        }));
        const running = await Promise.race([flushing, h.sleep(12000).then(() => null)]);
        assert.notEqual(running, null, `round ${round}: no save within 12 s`);
        await cdp.send('Target.closeTarget', { targetId: page.target()._targetId });
        if (running) closedMidFlush++;
        page = await openGame(context, server.url + '/');
        const title = await screens(page);
        assert.ok(title.Save.continueButtonVisible, `round ${round}: the title offers a new game`);
        await continueGame(page);
        const r = await record(page);
        assert.ok(r.BossMaxLv >= start.BossMaxLv, `round ${round}: boss level ${r.BossMaxLv}`);
        assert.ok(r.PlayTime >= start.PlayTime, `round ${round}: play time ${r.PlayTime}`);
        if (round === 0) await shot(page, 'phone-13-after-closed-tab');
      }
      figures.tabsClosedDuringAFlush = closedMidFlush;
      await page.close();
    } finally {
      await cdp.detach();
      await context.close();
    }
  });
});

describe('the battle screen', () => {
  // App::Frame timed inside the page (performance.now() around the call), software WebGL.
  async function frameTimes(viewport, name) {
    const context = await browser.browser.createBrowserContext();
    try {
      const page = await openGame(context, server.url + '/', viewport);
      await press(page, 'allowOk');
      await press(page, 'newGame');
      await dismiss(page);
      const skip = (await h.hook(page, 'frameTimes')).length;
      const all = await h.waitFor(page, 'frameTimes', (t) => t.length >= skip + 720, '720 frames', 60000);
      const measured = all.slice(skip + 120, skip + 720).sort((a, b) => a - b);
      await shot(page, `${name}-battle`);
      return { median: measured[300], p95: measured[570] };
    } finally {
      await context.close();
    }
  }

  test('a frame takes at most 8 ms at the median, on a phone and on a desktop', async () => {
    const phone = await frameTimes(h.PHONE, 'phone-14');
    const desktop = await frameTimes(h.DESKTOP, 'desktop-04');
    figures.frameMs = { phone, desktop };
    assert.ok(phone.median <= 8, `phone median ${phone.median} ms`);
    assert.ok(desktop.median <= 8, `desktop median ${desktop.median} ms`);
  });
});

describe('the pictures on a phone', () => {
  // The atlases the page has fetched so far.
  const fetched = (page) => page.evaluate(() => performance.getEntriesByType('resource')
    .map((e) => new URL(e.name).pathname).filter((p) => p.includes('/atlas/')).map((p) => p.slice(p.lastIndexOf('/') + 1)));
  const tab = (page, k) => h.tap(page, 45 + 90 * k, 465);

  test('each page brings its atlas when it is first shown, and no plate stands in for a picture', async () => {
    if (!fs.existsSync(path.join(dist, 'atlas'))) return;  // a build without the art sets
    // Eight heroes in the party, the others on the bench, every page open, summons owned.
    const work = fs.realpathSync(fs.mkdtempSync(path.join(os.tmpdir(), 'tomequest-pictures-')));
    const state = { BossLv: 131, BossMaxLv: 500, Round: 2, GameStage: 25, HeroLv: [0, ...Array(40).fill(30)], Exp: 1e9,
      TreasureHave: [3, 0, 0, 0, 0], TreasureAll: [5, 0, 0, 0, 0], YabouLv: [40, ...Array(14).fill(0), 12],
      SummonLv: [0, ...Array(9).fill(1)] };
    fs.writeFileSync(path.join(work, 'state.json'), JSON.stringify(state));
    execFileSync(sim, ['--data-dir', work, '--state', path.join(work, 'state.json'), '--save'], { stdio: 'ignore' });
    const saveText = fs.readFileSync(path.join(work, 'Save/SaveDataV2.sav'), 'utf8');
    fs.rmSync(work, { recursive: true, force: true });
    const context = await browser.browser.createBrowserContext();
    try {
      const page = await openGame(context, server.url + '/');
      assert.deepEqual(await fetched(page), [], 'the title screen needs no atlas');
      await press(page, 'allowOk');
      await press(page, 'newGame');
      await h.waitFor(page, 'screens', (s) => s.Help.teach.visible, 'the opening tutorial');
      await dismiss(page);
      await importText(page, saveText);
      await continueGame(page);
      await dismiss(page);
      const arrived = async (name) => {
        for (let i = 0; i < 50 && !(await fetched(page)).includes(name); i++) await h.sleep(100);
        assert.ok((await fetched(page)).includes(name), `${name} fetched`);
      };
      await arrived('flare-heroes.png');
      await arrived('flare-bosses.png');
      assert.ok(!(await fetched(page)).includes('icons-skills.png'), 'the skill icons wait for the skill page');
      await h.sleep(500);
      await shot(page, 'pictures-01-battle-and-heroes');
      await tab(page, 1);
      await arrived('icons-skills.png');
      await h.sleep(300);
      await shot(page, 'pictures-02-skills');
      await tab(page, 3);
      await arrived('icons-artifacts.png');
      await h.sleep(300);
      await shot(page, 'pictures-03-artifacts');
      await tab(page, 4);
      await arrived('icons-summons.png');
      await h.sleep(300);
      await shot(page, 'pictures-04-summons');
      await press(page, 'box0');
      await arrived('icons-treasures.png');
      await h.sleep(300);
      await shot(page, 'pictures-05-treasure-box');
      figures.atlasesFetched = await fetched(page);
      const { fallbacks } = await h.hook(page, 'pictures');
      assert.equal(fallbacks, 0, 'generated plates drawn where the atlas has pictures');
    } finally {
      await context.close();
    }
  });
});

describe('the download', () => {
  test('the first load stays within 12 MB; the atlases, fetched later, within 8 MB', async () => {
    const size = (f) => fs.statSync(path.join(dist, f)).size;
    const files = fs.readdirSync(dist).filter((f) => fs.statSync(path.join(dist, f)).isFile());
    const total = files.reduce((a, f) => a + size(f), 0);
    const atlasDir = path.join(dist, 'atlas');
    const atlases = fs.existsSync(atlasDir) ? fs.readdirSync(atlasDir).filter((f) => f.endsWith('.png')) : [];
    const atlasBytes = Object.fromEntries(atlases.map((f) => [f, size(path.join('atlas', f))]));
    const atlasTotal = Object.values(atlasBytes).reduce((a, b) => a + b, 0);
    figures.downloadBytes = { wasm: size('tomequest.wasm'), data: size('tomequest.data'), js: size('tomequest.js'),
      other: total - size('tomequest.wasm') - size('tomequest.data') - size('tomequest.js'), total,
      atlases: atlasBytes, atlasTotal };
    assert.ok(total <= 12 * 1024 * 1024, `${total} bytes`);
    assert.ok(atlasTotal <= 8 * 1024 * 1024, `atlases ${atlasTotal} bytes`);
  });
});
