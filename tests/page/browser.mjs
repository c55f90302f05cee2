// Opens the built page in Debian's Chromium through playwright-core.
import assert from 'node:assert/strict';
import { after } from 'node:test';
import { chromium } from 'playwright-core';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const pagePath = fileURLToPath(new URL('../../build/corvantis.html', import.meta.url));
export const pageURL = pathToFileURL(pagePath).href;

export async function launch() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
    ],
  });
}

// Every page the tests open draws from a seeded Math.random, started afresh
// with each document, so a run repeats exactly. PAGE_TEST_SEED picks another
// seed; a failing test names the seed it ran under.
export const SEED = Number(process.env.PAGE_TEST_SEED ?? 20240611) >>> 0;

// mulberry32: small, fast and good enough to deal quizzes from.
function seedRandom(seed) {
  let a = seed >>> 0;
  Math.random = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = Math.imul(a ^ (a >>> 15), a | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
}

function noteSeed(err) {
  if (err && typeof err === 'object' && !String(err.message).includes('PAGE_TEST_SEED')) {
    err.message += `\n(the page's Math.random was seeded with PAGE_TEST_SEED=${SEED})`;
  }
  return err;
}

// fn's result, computed at the first call; later calls wait for the same.
export function once(fn) {
  let p = null;
  return () => (p ??= fn());
}

// Runs fn, naming the seed in whatever it throws.
async function seeded(fn) {
  try {
    return await fn();
  } catch (err) {
    throw noteSeed(err);
  }
}

// Records every error the page logs and every request that would leave the
// file it was opened from.
function watch(page, log) {
  page.on('pageerror', (err) => log.errors.push(String(err)));
  page.on('console', (msg) => { if (msg.type() === 'error') log.errors.push(msg.text()); });
  page.on('request', (req) => {
    const url = req.url();
    if (!url.startsWith(log.url) && url !== 'about:blank') log.requests.push(url);
  });
}

// A fresh page in a context of its own, seeded (the benchmarks' way in).
export async function open(browser, { hash = '', width = 1280, height = 900, url = pageURL } = {}) {
  const context = await browser.newContext({ viewport: { width, height }, acceptDownloads: true });
  await context.addInitScript(seedRandom, SEED);
  const page = await context.newPage();
  const log = { url, errors: [], requests: [] };
  watch(page, log);
  await page.goto(url + hash);
  return { context, page, errors: log.errors, requests: log.requests };
}

// One browser, one context and one tab for a whole test file: a new context
// and a new tab cost far more than loading the page again in the same tab.
// Call at the top of the file (const pages = session()); the browser starts
// with the first test that needs it and ends with the file.
//   pages.checked(opts, fn)  loads the page afresh at opts (hash, width,
//     height, url), runs fn(page) and gives its result, then checks that the
//     page opened no dialog, logged no error and sent no request out of its
//     file;
//   pages.kept(opts, fn)  the same on the page as the last test left it when
//     that test too was run with pages.kept at the same opts: for tests that
//     set up all they read.
export function session() {
  const s = { browser: null, context: null, page: null };
  const log = { url: pageURL, errors: [], requests: [], dialogs: [] };
  let loaded = null; // the opts the page was last loaded at, as a key

  // Started by the first test that needs it (Node 20 does not run a file's
  // before hooks one after another).
  s.ready = once(async () => {
    s.browser = await launch();
    s.context = await s.browser.newContext({ viewport: { width: 1280, height: 900 }, acceptDownloads: true });
    await s.context.addInitScript(seedRandom, SEED);
    // Every dialog is seen (Playwright would otherwise dismiss it silently).
    s.context.on('dialog', (d) => { log.dialogs.push(d.message()); d.dismiss().catch(() => {}); });
    s.page = await s.context.newPage();
    watch(s.page, log);
  });
  after(async () => { await s.browser?.close(); });

  async function load({ hash = '', width = 1280, height = 900, url = pageURL } = {}) {
    await s.ready();
    const { page } = s;
    await page.emulateMedia({ media: 'screen' });
    const size = page.viewportSize();
    if (size.width !== width || size.height !== height) await page.setViewportSize({ width, height });
    // Through a blank page, so that a change of fragment alone loads anew.
    await page.goto('about:blank');
    log.url = url;
    log.errors.length = 0;
    log.requests.length = 0;
    log.dialogs.length = 0;
    await page.goto(url + hash);
    // The header fits its tabs on the first frame; tests start after it.
    await page.evaluate(() => new Promise((r) => {
      requestAnimationFrame(() => requestAnimationFrame(r));
    }));
    loaded = JSON.stringify([hash, width, height, url]);
    return page;
  }

  async function run(page, fn) {
    let failed = false;
    try {
      return await seeded(async () => {
        const result = await fn(page, s.context);
        assert.deepEqual(log.dialogs, [], 'no dialog opens');
        assert.deepEqual(log.errors, [], 'no error is logged');
        assert.deepEqual(log.requests, [], 'no request leaves the page');
        return result;
      });
    } catch (err) {
      failed = true;
      if (log.errors.length) err.message += `\npage errors: ${log.errors.join('; ')}`;
      throw err;
    } finally {
      // Whatever a failed test left behind is not handed on.
      if (failed) loaded = null;
    }
  }

  // A page loaded for one test is not handed to the tests that share one.
  s.checked = async (opts, fn) => {
    try {
      return await run(await load(opts), fn);
    } finally {
      loaded = null;
    }
  };
  s.kept = async (opts, fn) => {
    const o = { hash: '', width: 1280, height: 900, url: pageURL, ...opts };
    const key = JSON.stringify([o.hash, o.width, o.height, o.url]);
    return run(loaded === key ? s.page : await load(o), fn);
  };
  return s;
}

// Reads the page until it gives the expected value, then asserts: the test
// waits for the page instead of sleeping, and a failure shows the last value
// read beside the expected one.
export async function expectEq(read, expected, { timeout = 5000, message } = {}) {
  const until = Date.now() + timeout;
  for (;;) {
    // A read that fails (nothing drawn yet, two elements where one is
    // meant) is waited past like a wrong value.
    try {
      assert.deepStrictEqual(await read(), expected, message);
      return;
    } catch (err) {
      if (Date.now() > until) throw err;
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// The visible text of a locator, as a person reads it, waited for.
export function expectText(locator, expected, opts) {
  const timeout = opts?.timeout ?? 5000;
  return expectEq(() => locator.innerText({ timeout }), expected, opts);
}

// The text of each element a locator matches as a person reads it off the
// screen: sub- and superscripts as the small figures they are drawn as
// (H<sub>2</sub>O as H₂O, Cu<sup>2+</sup> as Cu²⁺), white space as one space.
export function readAll(locator) {
  return locator.evaluateAll((els) => {
    const SUB = { 0: '₀', 1: '₁', 2: '₂', 3: '₃', 4: '₄', 5: '₅', 6: '₆', 7: '₇', 8: '₈', 9: '₉' };
    const SUP = {
      0: '⁰', 1: '¹', 2: '²', 3: '³', 4: '⁴', 5: '⁵', 6: '⁶', 7: '⁷', 8: '⁸', 9: '⁹', '+': '⁺', '−': '⁻', '-': '⁻',
    };
    const text = (node) => {
      if (node.nodeType === Node.TEXT_NODE) return node.data;
      if (node.nodeType !== Node.ELEMENT_NODE || getComputedStyle(node).display === 'none') return '';
      const inner = [...node.childNodes].map(text).join('');
      const map = node.tagName === 'SUB' ? SUB : node.tagName === 'SUP' ? SUP : null;
      return map ? [...inner].map((c) => map[c] ?? c).join('') : inner;
    };
    return els.map((el) => text(el).replace(/\s+/g, ' ').trim());
  });
}

export async function read(locator) {
  const all = await readAll(locator);
  assert.equal(all.length, 1, `one element to read, not ${all.length}`);
  return all[0];
}
