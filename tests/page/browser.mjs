// Opens the built page in Debian's Chromium through playwright-core.
import assert from 'node:assert/strict';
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

// A fresh page that records every error it logs and every request that
// would leave the file it was opened from.
export async function open(browser, { hash = '', width = 1280, height = 900, url = pageURL } = {}) {
  const context = await browser.newContext({ viewport: { width, height }, acceptDownloads: true });
  const page = await context.newPage();
  const errors = [];
  const requests = [];
  page.on('pageerror', (err) => errors.push(String(err)));
  page.on('console', (msg) => { if (msg.type() === 'error') errors.push(msg.text()); });
  page.on('request', (req) => { if (!req.url().startsWith(url)) requests.push(req.url()); });
  await page.goto(url + hash);
  return { context, page, errors, requests };
}

// Runs fn on a fresh page, then checks that the page logged no error and
// sent no request out of its file.
export async function checkedPage(browser, opts, fn) {
  const { context, page, errors, requests } = await open(browser, opts);
  try {
    await fn(page, context);
    assert.deepEqual(errors, [], 'no error is logged');
    assert.deepEqual(requests, [], 'no request leaves the page');
  } finally {
    await context.close();
  }
}

// Reads the page until it gives the expected value, then asserts: the test
// waits for the page instead of sleeping, and a failure shows the last value
// read beside the expected one.
export async function expectEq(read, expected, { timeout = 5000, message } = {}) {
  const until = Date.now() + timeout;
  for (;;) {
    const actual = await read();
    try {
      assert.deepStrictEqual(actual, expected, message);
      return;
    } catch (err) {
      if (Date.now() > until) throw err;
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// The visible text of a locator, as a person reads it, waited for.
export function expectText(locator, expected, opts) {
  return expectEq(() => locator.innerText(), expected, opts);
}
