// The address fragment and the filter box are the only text a user can put
// into the page. Whatever they hold must never become markup or a selector:
// no dialog, no script, no request, no new element, no error, and no change
// but the one the page's own rules make.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { session, once } from './browser.mjs';

// The session records every dialog from before the page loads, so a dialog
// opened by a fragment at load is seen too; each test loads the document
// afresh.
const pages = session();

const noPayload = (fn) => async (page) => {
  await fn(page);
  assert.equal(await page.evaluate(() => window.__hit), undefined, 'no payload ran');
};
const withPage = (hash, fn) => pages.checked({ hash }, noPayload(fn));
const onPane = (hash, fn) => pages.kept({ hash }, noPayload(fn));

// The whole document, with the tab marking and the panes' visibility taken
// out and reported beside it. The scripts' own text is left out: it is not
// what a fragment could change, and an injected script still shows as an
// element.
// The header's layout is chosen at the first frame, so read after one.
const settled = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

async function snapshot(page, { openTabs = true } = {}) {
  await settled(page);
  // Panes draw when first opened: open each once (but the quiz, which deals
  // at random) and come back, so that pages reached in different ways
  // compare alike. Once they are all drawn, opening them again changes
  // nothing, and a caller that has done it once may leave it out.
  if (openTabs) await page.evaluate(() => {
    const on = document.querySelector('.tab.on')?.dataset.tab;
    for (const t of document.querySelectorAll('.tab')) if (t.dataset.tab !== 'quiz') window.ACTS.open(t.dataset.tab);
    if (on) window.ACTS.open(on);
  });
  return page.evaluate(() => {
    const root = document.documentElement.cloneNode(true);
    for (const s of root.querySelectorAll('script')) s.textContent = '';
    for (const t of root.querySelectorAll('.tab')) {
      t.classList.remove('on');
      t.removeAttribute('aria-selected');
      t.removeAttribute('tabindex');
    }
    for (const p of root.querySelectorAll('.pane')) p.removeAttribute('hidden');
    return {
      html: root.outerHTML,
      elements: document.getElementsByTagName('*').length,
      on: [...document.querySelectorAll('.tab.on')].map((t) => t.dataset.tab),
      // The tab that Tab reaches.
      stops: [...document.querySelectorAll('.tab')].filter((t) => t.tabIndex === 0)
        .map((t) => t.dataset.tab),
      shown: [...document.querySelectorAll('.pane')].filter((p) => !p.hidden).map((p) => p.id),
    };
  });
}

// Two snapshots agree; a differing document is shown around its first
// difference rather than whole.
function same(a, b, what) {
  assert.deepEqual([a.on, a.stops, a.shown, a.elements], [b.on, b.stops, b.shown, b.elements], what);
  same.html(a.html, b.html, what);
}
same.html = (x, y, what) => {
  if (x === y) return;
  let i = 0;
  while (x[i] === y[i]) i++;
  assert.fail(`${what}: the document differs at ${i}: ${JSON.stringify(x.slice(i - 40, i + 60))}`
    + ` instead of ${JSON.stringify(y.slice(i - 40, i + 60))}`);
};

// Sets the fragment in the loaded page and waits until its hashchange
// listeners have run.
function setHash(page, frag) {
  return page.evaluate((f) => new Promise((done) => {
    window.addEventListener('hashchange', () => setTimeout(done, 0), { once: true });
    location.hash = f;
  }), frag);
}

const PAYLOADS = [
  '<img src=x onerror=alert(1)>',
  '<img src=x onerror="window.__hit=1">',
  '"><script>alert(1)</script>',
  '"><script>window.__hit=1</script>',
  "'><svg onload=alert(1)>",
  'cell"],.tab,[x="',
  'quiz"], [data-tab="quiz',
  ':not(x)',
  '*',
  '.tab',
  'javascript:alert(1)',
  '\\',
  'cell\\',
  '${alert(1)}',
];

// Fragments that name no pane, so nothing may change at all.
const INERT = [
  ...PAYLOADS,
  ...PAYLOADS.map(encodeURIComponent),
  ...PAYLOADS.map((p) => encodeURIComponent(encodeURIComponent(p))),
  '%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E',
  '%23quiz', 'quiz#quiz', 'Quiz', 'QUIZ', 'pane-quiz', 'quiz%20', '%20quiz', 'quiz%00', 'quiz%0A', 'qu%C4%B1z',
  '%', '%zz', '%E0%A4%A', '%C0%AF', '%FF',
  'a'.repeat(100000),
  '%3C'.repeat(30000),
  '%'.repeat(50000),
  'cell'.repeat(20000),
];

// Fragments that spell a tab key in disguise: they open exactly that tab.
const OPENS = [
  { frag: '%63ell', key: 'cell' },
  { frag: '%68%6F%77', key: 'how' },
  { frag: '%73%72%70', key: 'srp' },
];

const label = (s) => (s.length > 40 ? `${JSON.stringify(s.slice(0, 24))}… (${s.length} chars)` : JSON.stringify(s));

describe('the fragment at load', () => {
  const plain = once(async () => {
    let got;
    await withPage('', async (page) => { got = await snapshot(page); });
    return got;
  });
  for (const frag of INERT) {
    test(`#${label(frag)} leaves the page as opened without a fragment`, async () => {
      const want = await plain();
      await withPage('#' + frag, async (page) => {
        same(await snapshot(page), want, 'opened at the fragment');
      });
    });
  }
  for (const c of OPENS) {
    test(`#${c.frag} opens ${c.key} and changes nothing else`, async () => {
      const want = await plain();
      await withPage('#' + c.frag, async (page) => {
        const got = await snapshot(page);
        assert.deepEqual([got.on, got.stops, got.shown], [[c.key], [c.key], ['pane-' + c.key]]);
        same.html(got.html, want.html, 'opened at the fragment');
      });
    });
  }
});

describe('the fragment changed after load', () => {
  test('names no pane: nothing changes, before or after a tab is opened', () =>
    withPage('', async (page) => {
      for (const start of ['series', 'quiz']) {
        await setHash(page, start);
        const before = await snapshot(page);
        assert.deepEqual(before.on, [start]);
        for (const frag of INERT) {
          await setHash(page, frag);
          same(await snapshot(page, { openTabs: false }), before, `after #${label(frag)}`);
        }
      }
    }));

  test('spells a key in disguise: that tab opens and nothing else changes', () =>
    withPage('', async (page) => {
      const before = await snapshot(page);
      for (const c of OPENS) {
        await setHash(page, c.frag);
        const got = await snapshot(page);
        assert.deepEqual([got.on, got.stops, got.shown], [[c.key], [c.key], ['pane-' + c.key]]);
        same.html(got.html, before.html, `after #${c.frag}`);
        // A payload straight after leaves that tab open.
        await setHash(page, PAYLOADS[0]);
        assert.deepEqual((await snapshot(page)).on, [c.key]);
      }
    }));
});

// What a drawn table may contain: the header row, and rows of half-reaction
// markup, with no other element or attribute.
const ALLOWED = {
  TBODY: [], TR: ['class'], TH: [], TD: ['class'], B: ['class'], SUB: [], SUP: [],
};

async function table(page) {
  await settled(page);
  return page.evaluate((allowed) => {
    const t = document.getElementById('srpT');
    const odd = [...t.querySelectorAll('*')]
      .filter((el) => !(el.tagName in allowed)
        || [...el.attributes].some((a) => !allowed[el.tagName].includes(a.name))
        || (el.tagName === 'B' && el.className !== 'cf'))
      .map((el) => el.outerHTML.slice(0, 80));
    const rest = document.documentElement.cloneNode(true);
    rest.querySelector('#srpT').innerHTML = '';
    rest.querySelector('#srpNone').innerHTML = '';
    for (const s of rest.querySelectorAll('script')) s.textContent = '';
    return {
      head: t.rows[0].outerHTML,
      rows: t.rows.length - 1,
      odd,
      rest: rest.outerHTML,
      value: document.getElementById('tq').value,
      none: document.getElementById('srpNone').textContent,
    };
  }, ALLOWED);
}

const NONE_TEXT = 'No half-reaction matches this filter. Type part of a half-reaction, '
  + 'such as Fe³⁺, Fe3+ or Cu2+ -> Cu (every row is a reduction), the name of an element, '
  + 'such as iron, or an E°, such as −0.76.';
const HEAD = '<tr><th>Half-reaction (reduction)</th><th>E° / V</th></tr>';

// rows: how many half-reactions hold the text literally (carets aside). As a
// regular expression, ".", ".*", "$", "cu|zn" and "[cz]u" would match rows
// and "+", "(", "[", "*", "?", "\" would throw.
const FILTERS = [
  { q: '<script>alert(1)</script>', rows: 0, typed: true },
  { q: '<script>window.__hit=1</script>', rows: 0 },
  { q: '<img src=x onerror=alert(1)>', rows: 0, typed: true },
  { q: '<img src=x onerror="window.__hit=1">', rows: 0 },
  { q: '"><b>x', rows: 0 },
  { q: "'><svg onload=alert(1)>", rows: 0 },
  { q: '</table><img src=x>', rows: 0 },
  { q: '&lt;b&gt;', rows: 0 },
  { q: '$(', rows: 0 },
  { q: '${alert(1)}', rows: 0 },
  { q: '*', rows: 0 },
  { q: '\\', rows: 0 },
  { q: '.', rows: 0 },
  { q: '.*', rows: 0 },
  { q: '$', rows: 0 },
  { q: '(', rows: 0 },
  { q: '[', rows: 0 },
  { q: '?', rows: 0 },
  { q: 'cu|zn', rows: 0 },
  { q: '[cz]u', rows: 0 },
  { q: 'e^-$', rows: 0 },
  { q: '+', rows: 54 },
  { q: '>', rows: 54 },
  { q: '2+', rows: 24 },
  { q: 'h+', rows: 13 },
  { q: '<'.repeat(20000), rows: 0 },
  { q: 'Cu'.repeat(50000), rows: 0 },
];

describe('the filter box', () => {
  for (const c of FILTERS) {
    // One loaded pane for all: each case starts from the empty filter it
    // leaves behind, and compares the page with itself before typing.
    test(`${label(c.q)} shows ${c.rows} rows and nothing else`, () =>
      onPane('#srp', async (page) => {
        const before = await table(page);
        assert.equal(before.rows, 54);
        if (c.typed) {
          await page.getByLabel('Filter').click();
          await page.keyboard.type(c.q);
        } else {
          await page.getByLabel('Filter').fill(c.q);
        }
        const t = await table(page);
        assert.equal(t.value, c.q, 'the box keeps the text as typed');
        assert.equal(t.head, HEAD);
        assert.equal(t.rows, c.rows);
        assert.deepEqual(t.odd, [], 'only half-reaction markup in the table');
        // The message never repeats what was typed.
        assert.equal(t.none, c.rows ? '' : NONE_TEXT);
        same.html(t.rest, before.rest, 'outside the table');
        await page.getByLabel('Filter').fill('');
        assert.equal((await table(page)).rows, 54);
      }));
  }
});
