// What the browser tests share: the served build, Chromium, taps in the game's logical
// coordinates and the page's read-only hook (window.tomequest).
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
export const PHONE = { width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const DESKTOP = { width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: false };
const LOGICAL = { width: 540, height: 960 };

export function chromiumPath() {
  return process.env.TOMEQUEST_CHROMIUM || '/usr/bin/chromium';
}

// Starts a child process and resolves once a line of its output matches `ready`.
export function startProcess(command, args, ready, options = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'pipe'], ...options });
    let seen = '';
    const timer = setTimeout(() => reject(new Error(`${command}: not ready within 20 s:\n${seen}`)), 20000);
    const look = (chunk) => {
      seen += chunk.toString();
      const m = seen.match(ready);
      if (m) { clearTimeout(timer); resolve({ child, match: m }); }
    };
    child.stdout.on('data', look);
    child.stderr.on('data', look);
    child.on('exit', (code) => { clearTimeout(timer); reject(new Error(`${command} ended (${code}):\n${seen}`)); });
  });
}

// The page's static server (tools/web/serve.py) on a free loopback port; the golden files of
// the whole-run test are served under /golden for the cross-build run. pause() stops it (the
// network is gone for the page) and resume() starts it again on the same port.
export async function serveBuild(dist) {
  const start = async (port) => {
    const { child, match } = await startProcess('python3', [path.join(ROOT, 'tools/web/serve.py'), dist,
      '--port', String(port), '--mount', `/golden=${path.join(ROOT, 'tests/game/golden')}`],
    /serving .* on (http:\/\/[0-9.]+:([0-9]+))\//, { env: { ...process.env, TOMEQUEST_SERVE_QUIET: '1' } });
    child.stdout.removeAllListeners('data');
    child.stderr.removeAllListeners('data');
    child.removeAllListeners('exit');
    return { child, url: match[1], port: Number(match[2]) };
  };
  let running = await start(0);
  const stop = () => new Promise((resolve) => {
    if (running.child.exitCode !== null) { resolve(); return; }
    running.child.once('exit', resolve);
    running.child.kill();
  });
  return {
    url: running.url,
    stop,
    pause: stop,
    resume: async () => { running = await start(running.port); },
  };
}

export async function launchBrowser(extraArgs = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tomequest-chromium-'));
  const args = ['--disable-gpu', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
    '--disable-renderer-backgrounding', '--disable-background-timer-throttling', ...extraArgs];
  // Chromium refuses to start as root with its sandbox; nobody else needs it off.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, userDataDir: profile });
  return { browser, close: async () => { await browser.close(); fs.rmSync(profile, { recursive: true, force: true }); } };
}

export async function openPage(browser, url, viewport = PHONE, { timezone } = {}) {
  const page = await browser.newPage();
  if (timezone) await page.emulateTimezone(timezone);
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  await page.setViewport(viewport);
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

export const hook = (page, fn, ...args) => page.evaluate((f, a) => window.tomequest && window.tomequest[f](...a), fn, args);

// Waits until `test(value)` holds for the hook's `fn`, and returns the value.
export async function waitFor(page, fn, test, what, timeout = 15000) {
  const end = Date.now() + timeout;
  let value;
  for (;;) {
    value = await hook(page, fn).catch(() => undefined);
    if (value !== undefined && value !== null && test(value)) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}; last ${fn}: ${JSON.stringify(value)?.slice(0, 400)}`);
    await sleep(100);
  }
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The page position of a logical point: the 540 x 960 screen scaled to fit and centred.
export function toPage(viewport, x, y) {
  const s = Math.min(viewport.width / LOGICAL.width, viewport.height / LOGICAL.height);
  return { x: (viewport.width - LOGICAL.width * s) / 2 + x * s, y: (viewport.height - LOGICAL.height * s) / 2 + y * s };
}

// A tap (touch screens) or a click at a logical point, held for `holdMs`.
export async function tap(page, x, y, holdMs = 80) {
  const viewport = page.viewport();
  const p = toPage(viewport, x, y);
  if (viewport.hasTouch) {
    await page.touchscreen.touchStart(p.x, p.y);
    await sleep(holdMs);
    await page.touchscreen.touchEnd();
  } else {
    await page.mouse.move(p.x, p.y);
    await page.mouse.down();
    await sleep(holdMs);
    await page.mouse.up();
  }
  await sleep(120);  // the next frames apply it
}

export function screenshotTo(dir) {
  fs.mkdirSync(dir, { recursive: true });
  return async (page, name) => page.screenshot({ path: path.join(dir, `${name}.png`) });
}

// A CA and a certificate for 127.0.0.1 signed by it, made with the openssl command; returns
// the files and the base64 SHA-256 of the certificate's public key that Chromium is told to
// trust (--ignore-certificate-errors-spki-list).
export function makeCertificates(dir) {
  const run = (...args) => execFileSync('openssl', args, { cwd: dir, stdio: ['ignore', 'pipe', 'pipe'] });
  run('req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:P-256', '-nodes', '-days', '2',
    '-keyout', 'ca.key', '-out', 'ca.pem', '-subj', '/CN=tomequest test CA',
    '-addext', 'basicConstraints=critical,CA:TRUE', '-addext', 'keyUsage=critical,keyCertSign');
  run('req', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:P-256', '-nodes', '-keyout', 'server.key',
    '-out', 'server.csr', '-subj', '/CN=127.0.0.1');
  fs.writeFileSync(path.join(dir, 'ext.cnf'), 'subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n');
  run('x509', '-req', '-in', 'server.csr', '-CA', 'ca.pem', '-CAkey', 'ca.key', '-CAcreateserial', '-days', '2',
    '-extfile', 'ext.cnf', '-out', 'server.pem');
  const pub = run('x509', '-in', 'server.pem', '-pubkey', '-noout');
  const der = execFileSync('openssl', ['pkey', '-pubin', '-outform', 'der'], { input: pub });
  const spki = execFileSync('openssl', ['dgst', '-sha256', '-binary'], { input: der }).toString('base64');
  return { cert: path.join(dir, 'server.pem'), key: path.join(dir, 'server.key'), spki };
}
