// The page at the widths and heights people use it at: phones, tablets,
// laptops, a 1280×720 screen zoomed to 200% (640×360), a full-HD screen;
// with the page's own tabs and with one tab more.
import { test, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { session, expectEq, pagePath, pageURL } from './browser.mjs';

const SIZES = [
  { width: 320, height: 568 },
  { width: 390, height: 844 },
  { width: 601, height: 800 },
  { width: 700, height: 800 },
  { width: 800, height: 800 },
  { width: 1000, height: 800 },
  { width: 1100, height: 800 },
  { width: 1220, height: 800 },
  { width: 1280, height: 720 },
  { width: 1920, height: 1080 },
  { width: 640, height: 360 },
];

// The built page with one tab (and its pane) more than it has, placed before
// "How to use them", to show that nothing depends on the number of tabs.
function withExtraTab(html) {
  const label = html.includes('>Balance equations</button>') ? 'Oxidation numbers' : 'Balance equations';
  const tab = '<button type="button" class="tab" data-tab="extra" role="tab" id="tab-extra" '
    + `aria-controls="pane-extra" aria-selected="false">${label}</button>\n`;
  const pane = '<section class="pane" id="pane-extra" role="tabpanel" aria-labelledby="tab-extra" hidden>'
    + `<div class="sec"><h2>${label}</h2></div></section>\n`;
  const out = html
    .replace('<button type="button" class="tab" data-tab="how"', tab + '<button type="button" class="tab" data-tab="how"')
    .replace('<section class="pane" id="pane-how"', pane + '<section class="pane" id="pane-how"');
  assert.ok(out.includes('id="tab-extra"') && out.includes('id="pane-extra"'), 'the extra tab is in place');
  return out;
}

const pages = session();
const dir = mkdtempSync(join(tmpdir(), 'corvantis-tabs-'));
const more = join(dir, 'more-tabs.html');
writeFileSync(more, withExtraTab(readFileSync(pagePath, 'utf8')));
const moreURL = pathToFileURL(more).href;
after(() => { rmSync(dir, { recursive: true, force: true }); });

const TABS = (readFileSync(pagePath, 'utf8').match(/ class="tab( on)?" data-tab=/g) || []).length;
const PAGES = [
  { name: `the page's ${TABS} tabs`, url: () => pageURL, tabs: TABS },
  { name: `${TABS + 1} tabs`, url: () => moreURL, tabs: TABS + 1 },
];

// Where a tab stands in the tab bar: whether it lies wholly inside the part
// of the bar that is seen (not under a scroll cue) and is the element drawn
// at both its ends.
function tabView(page, i) {
  return page.evaluate((i) => {
    const tab = document.querySelectorAll('.tab')[i];
    const bar = document.querySelector('nav.tabs').getBoundingClientRect();
    let left = bar.left;
    let right = bar.right;
    for (const cue of document.querySelectorAll('.tscroll')) {
      if (cue.hidden) continue;
      const c = cue.getBoundingClientRect();
      if (c.left <= bar.left + 1) left = Math.max(left, c.right);
      else right = Math.min(right, c.left);
    }
    const r = tab.getBoundingClientRect();
    const y = r.top + r.height / 2;
    const hit = (x) => tab.contains(document.elementFromPoint(x, y));
    return {
      inView: r.left >= left - 1 && r.right <= right + 1 && r.right <= innerWidth + 1,
      drawn: hit(r.left + 3) && hit(r.right - 3),
      beyond: r.right > right + 1,
      fwd: !document.querySelector('.tscroll.fwd').hidden,
    };
  }, i);
}

// Elements that stick out of the right edge of the screen, and scrolling
// boxes whose content is wider than they are, except the tab bar.
function overflow(page) {
  return page.evaluate(() => {
    const bar = document.querySelector('nav.tabs');
    const name = (el) => el.tagName.toLowerCase() + (el.id ? '#' + el.id : '') + (el.className ? '.' + el.className : '');
    const bad = [];
    if (document.scrollingElement.scrollWidth > innerWidth) bad.push('page scrolls sideways');
    for (const el of document.querySelectorAll('body *')) {
      if (bar.contains(el) || !el.getClientRects().length) continue;
      const r = el.getBoundingClientRect();
      if (r.right > innerWidth + 0.5 || r.left < -0.5) bad.push(`${name(el)} spans ${r.left}..${r.right}`);
      const ox = getComputedStyle(el).overflowX;
      if (ox !== 'visible' && el.scrollWidth > el.clientWidth + 1) bad.push(`${name(el)} scrolls ${el.scrollWidth} > ${el.clientWidth}`);
    }
    return bad;
  });
}

const keys = (page) => page.evaluate(() => [...document.querySelectorAll('.tab')].map((t) => t.dataset.tab));

for (const p of PAGES) {
  describe(`the tab bar, ${p.name}`, () => {
    for (const size of SIZES) {
      test(`${size.width}×${size.height}: the marked tab is in view, and every tab is reached by keyboard and by pointer`, () =>
        pages.checked({ ...size, url: p.url(), hash: '#quiz' }, async (page) => {
          const all = await keys(page);
          assert.equal(all.length, p.tabs);
          const quiz = all.indexOf('quiz');
          await expectEq(async () => (await tabView(page, quiz)).inView, true, { message: 'the tab opened from the fragment' });
          assert.equal(await page.locator('.tab.on').getAttribute('data-tab'), 'quiz');

          // Keyboard: each tab that the arrow keys reach comes wholly into view.
          await page.keyboard.press('Home');
          await page.getByRole('tab', { name: 'Activity series' }).focus();
          for (let i = 1; i < all.length; i++) {
            await page.keyboard.press('ArrowRight');
            await expectEq(() => page.evaluate(() => document.activeElement.dataset.tab), all[i]);
            const v = await tabView(page, i);
            assert.ok(v.inView && v.drawn, `${all[i]} after ArrowRight: ${JSON.stringify(v)}`);
          }
          // Shift+Tab from the Download button comes back to the marked tab.
          await page.keyboard.press('Tab');
          await page.keyboard.press('Shift+Tab');
          assert.equal(await page.evaluate(() => document.activeElement.dataset.tab), all.at(-1));
          await page.keyboard.press('Home');
          assert.equal((await tabView(page, 0)).inView, true, 'the first tab after Home');

          // Pointer: a tab out of sight has a cue on its side, and the cue
          // brings it wholly into view, one tab after another.
          for (let i = 0; i < all.length; i++) {
            let v = await tabView(page, i);
            for (let clicks = 0; !v.inView && clicks < all.length; clicks++) {
              assert.ok(v.beyond && v.fwd, `${all[i]} is out of view without a cue: ${JSON.stringify(v)}`);
              await page.locator('.tscroll.fwd').click();
              v = await tabView(page, i);
            }
            assert.ok(v.inView && v.drawn, `${all[i]}: ${JSON.stringify(v)}`);
          }
          assert.equal(await page.locator('.tscroll.fwd').isHidden(), true, 'no cue once at the end');
          for (let clicks = 0; await page.locator('.tscroll.back').isVisible(); clicks++) {
            assert.ok(clicks < all.length, 'the back cue reaches the start');
            await page.locator('.tscroll.back').click();
          }
          assert.equal((await tabView(page, 0)).inView, true, 'the first tab after the back cue');
        }));
    }
  });
}

describe('header and reflow', () => {
  for (const size of SIZES) {
    test(`${size.width}×${size.height}: no pane needs sideways scrolling, and the header keeps to its share`, () =>
      pages.checked(size, async (page) => {
        // Settled: the layout of the header is chosen after the first layout.
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        const header = await page.evaluate(() => {
          const h = document.querySelector('header.top');
          return { height: h.getBoundingClientRect().height, position: getComputedStyle(h).position };
        });
        // A header that stays on screen takes at most a sixth of it; on a short
        // screen it scrolls away with the page and is still no taller.
        assert.ok(header.height <= size.height / 6, `header ${header.height}px of ${size.height}px`);
        if (size.height <= 500) assert.equal(header.position, 'static');
        else assert.equal(header.position, 'sticky');

        for (const key of await keys(page)) {
          await page.evaluate((k) => window.ACTS.open(k), key);
          assert.deepEqual(await overflow(page), [], `#${key}`);
        }
        // The widest outputs: the longest overall reaction, an answered quiz.
        await page.evaluate(() => window.ACTS.open('cell'));
        await page.getByLabel('Cathode (reduction)').selectOption({ label: '(+1.507 V) MnO₄⁻ + 8H⁺ + 5e⁻ → Mn²⁺ + 4H₂O' });
        await page.getByLabel('Anode (oxidation)').selectOption({ label: '(+1.498 V) Au³⁺ + 3e⁻ → Au' });
        assert.deepEqual(await overflow(page), [], 'the calculator with permanganate and gold');
        await page.evaluate(() => window.ACTS.open('quiz'));
        await page.locator('.qo').first().click();
        assert.deepEqual(await overflow(page), [], 'an answered question');
        await page.evaluate(() => window.ACTS.open('series'));
        await page.getByRole('button', { name: 'Download ▾' }).click();
        assert.deepEqual(await overflow(page), [], 'the open Download menu');
      }));
  }

  test('while scrolling, the header stays at the top of a tall screen and scrolls away on a short one', async () => {
    for (const size of [{ width: 1280, height: 720 }, { width: 640, height: 360 }]) {
      await pages.checked(size, async (page) => {
        await page.evaluate(() => window.scrollTo(0, 600));
        const top = await page.evaluate(() => document.querySelector('header.top').getBoundingClientRect().bottom);
        if (size.height > 500) assert.ok(top > 0, `header bottom at ${top}`);
        else assert.ok(top <= 0, `header bottom at ${top}`);
      });
    }
  });
});
