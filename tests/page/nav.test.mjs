import { test } from 'node:test';
import assert from 'node:assert/strict';
import { session, expectEq } from './browser.mjs';

const pages = session();

// Which tab is marked, which panes are visible, and the address fragment.
async function state(page) {
  return page.evaluate(() => ({
    on: [...document.querySelectorAll('.tab.on')].map((t) => t.dataset.tab),
    shown: [...document.querySelectorAll('.pane')].filter((p) => !p.hidden).map((p) => p.id),
    hash: location.hash,
  }));
}

const withPage = (opts, fn) => pages.checked(opts, fn);

const loads = [
  { hash: '', on: 'series', keeps: '' },
  { hash: '#srp', on: 'srp', keeps: '#srp' },
  { hash: '#predict', on: 'predict', keeps: '#predict' },
  { hash: '#%71uiz', on: 'quiz', keeps: '#%71uiz' },
  { hash: '#Series', on: 'series', keeps: '#Series' },
  { hash: '#pane-series', on: 'series', keeps: '#pane-series' },
  { hash: '#foo', on: 'series', keeps: '#foo' },
  { hash: '#', on: 'series', keeps: '' },
  { hash: '#%E0%A4%A', on: 'series', keeps: '#%E0%A4%A' },
  { hash: '#<img src=x onerror=alert(1)>', on: 'series' },
  { hash: '#cell"],.tab,[x="', on: 'series' },
];

for (const c of loads) {
  test(`opened at "${c.hash}" shows ${c.on}`, () => withPage({ hash: c.hash }, async (page) => {
    const s = await state(page);
    assert.deepEqual(s.on, [c.on]);
    assert.deepEqual(s.shown, ['pane-' + c.on]);
    if (c.keeps !== undefined) assert.equal(s.hash, c.keeps);
  }));
}

test('a malformed fragment leaves the Download menu and ACTS working', () =>
  withPage({ hash: '#%E0%A4%A' }, async (page) => {
    await page.getByRole('button', { name: 'Download ▾' }).click();
    assert.equal(await page.locator('#dlMenu').isHidden(), false);
    assert.equal(await page.evaluate(() => typeof window.ACTS.open), 'function');
    await page.evaluate(() => window.ACTS.open('how'));
    assert.deepEqual((await state(page)).shown, ['pane-how']);
  }));

test('opened at #quiz the quiz pane shows a dealt first question', () =>
  withPage({ hash: '#quiz' }, async (page) => {
    assert.deepEqual((await state(page)).shown, ['pane-quiz']);
    assert.match(await page.locator('#quizBody').innerText(), /Question 1 of 10 · Score 0/);
  }));

test('a tab click shows its pane, rewrites the fragment in place and scrolls to the top', () =>
  withPage({ hash: '#srp', height: 400 }, async (page) => {
    const depth = await page.evaluate(() => history.length);
    for (const name of ['Cell calculator', 'Cell calculator']) {
      await page.evaluate(() => window.scrollTo(0, 300));
      await page.getByRole('tab', { name, exact: true }).click();
      const s = await state(page);
      assert.deepEqual(s.on, ['cell']);
      assert.deepEqual(s.shown, ['pane-cell']);
      assert.equal(s.hash, '#cell');
      assert.equal(await page.evaluate(() => window.scrollY), 0);
      assert.equal(await page.evaluate(() => history.length), depth, 'no history entry added');
    }
  }));

test('editing the fragment opens its tab; going back to no fragment keeps the tab', () =>
  withPage({}, async (page) => {
    await page.evaluate(() => { location.hash = 'how'; });
    await page.waitForFunction(() => !document.getElementById('pane-how').hidden);
    assert.deepEqual((await state(page)).on, ['how']);
    // Back to no fragment: once a listener added after the page's own has
    // heard the hashchange, and the task after it has come, the page's own
    // has run.
    await page.evaluate(() => new Promise((done) => {
      window.addEventListener('hashchange', () => setTimeout(done, 0), { once: true });
      history.back();
    }));
    assert.equal(await page.evaluate(() => location.hash), '');
    assert.deepEqual((await state(page)).on, ['how']);
  }));

test('ACTS.open with an unknown key marks no tab and shows no pane', () =>
  withPage({}, async (page) => {
    await page.evaluate(() => window.ACTS.open('nope'));
    const s = await state(page);
    assert.deepEqual(s.on, []);
    assert.deepEqual(s.shown, []);
  }));

test('ACTS.open changes neither the fragment nor the scroll position', () =>
  withPage({ height: 400 }, async (page) => {
    // Room to scroll whatever the height of the pane that opens.
    await page.evaluate(() => { document.body.style.minHeight = '3000px'; window.scrollTo(0, 200); });
    const y = await page.evaluate(() => window.scrollY);
    assert.ok(y > 0);
    await page.evaluate(() => window.ACTS.open('predict'));
    const s = await state(page);
    assert.deepEqual(s.on, ['predict']);
    assert.deepEqual(s.shown, ['pane-predict']);
    assert.equal(s.hash, '');
    assert.equal(await page.evaluate(() => window.scrollY), y);
  }));

test('at 600px the tabs form their own scrolling row below the heading and Download', () =>
  withPage({ width: 600 }, async (page) => {
    assert.equal(await page.locator('h1 span').isHidden(), true);
    const box = async (sel) => page.locator(sel).boundingBox();
    const [h1, dl, nav] = [await box('h1'), await box('#dlBtn'), await box('nav.tabs')];
    assert.ok(nav.y >= h1.y + h1.height - 1, 'tabs below the heading');
    assert.ok(nav.y >= dl.y + dl.height - 1, 'tabs below the Download button');
    const scroll = await page.evaluate(() => {
      const n = document.querySelector('nav.tabs');
      return { sw: n.scrollWidth, cw: n.clientWidth, ox: getComputedStyle(n).overflowX };
    });
    assert.ok(scroll.sw > scroll.cw, 'the six tabs overflow the row');
    assert.equal(scroll.ox, 'auto');
  }));

// At 1280px every tab fits beside the heading once its subtitle is set
// aside; at 1920px the subtitle shows too.
for (const [width, subtitle] of [[1280, false], [1920, true]]) {
  test(`at ${width}px the header is one row`, () =>
    withPage({ width }, async (page) => {
      await expectEq(() => page.locator('h1 span').isVisible(), subtitle);
      const ys = await page.evaluate(() =>
        ['h1', 'nav.tabs', '#dlBtn'].map((s) => document.querySelector(s).getBoundingClientRect())
          .map((r) => Math.round(r.top + r.height / 2)));
      assert.ok(Math.max(...ys) - Math.min(...ys) <= 2, `centres ${ys}`);
    }));
}

for (const width of [390, 800, 1280]) {
  test(`at ${width}px the open Download menu stays on screen`, () =>
    withPage({ width }, async (page) => {
      await page.getByRole('button', { name: 'Download ▾' }).click();
      const r = await page.locator('#dlMenu').boundingBox();
      assert.ok(r.x >= 0 && r.x + r.width <= width, `menu spans ${r.x}..${r.x + r.width}`);
    }));
}

test('aria-selected follows the marked tab, and arrow keys move along the tabs', () =>
  withPage({}, async (page) => {
    const selected = () => page.evaluate(() =>
      [...document.querySelectorAll('[role=tab][aria-selected=true]')].map((t) => t.dataset.tab));
    assert.deepEqual(await selected(), ['series']);
    await page.getByRole('tab', { name: 'Quiz' }).click();
    assert.deepEqual(await selected(), ['quiz']);
    await page.keyboard.press('ArrowRight'); // wraps round to the first tab
    assert.deepEqual(await selected(), ['series']);
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    assert.deepEqual(await selected(), ['how']);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.tab), 'how');
    assert.equal(await page.evaluate(() => location.hash), '#how');
    await page.evaluate(() => window.ACTS.open('srp'));
    assert.deepEqual(await selected(), ['srp']);
  }));

test('the Download button tells whether its menu is open', () =>
  withPage({}, async (page) => {
    const btn = page.getByRole('button', { name: 'Download ▾' });
    assert.equal(await btn.getAttribute('aria-expanded'), 'false');
    await btn.click();
    assert.equal(await btn.getAttribute('aria-expanded'), 'true');
    await page.locator('h2').first().click();
    assert.equal(await btn.getAttribute('aria-expanded'), 'false');
  }));

test('at 390px a tab opened from the fragment is scrolled into the tab bar', () =>
  withPage({ width: 390, hash: '#quiz' }, async (page) => {
    // The marked tab is brought into the bar on the first frame: wait for it.
    const seen = () => page.evaluate(() => {
      const bar = document.querySelector('nav.tabs').getBoundingClientRect();
      const tab = document.querySelector('.tab.on').getBoundingClientRect();
      return { inBar: tab.left >= bar.left - 1 && tab.right <= bar.right + 1, y: window.scrollY };
    });
    await expectEq(seen, { inBar: true, y: 0 });
  }));
