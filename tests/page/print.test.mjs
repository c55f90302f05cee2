// Printing a pane gives that pane alone (under the page's heading), without
// the header's controls or the footer, in black on white; and the print rules
// leave the screen as it was.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { session } from './browser.mjs';

const pages = session();
const withPage = (opts, fn) => pages.checked(opts, fn);

// What the printed page draws: every element that gets a box, sorted into
// the open pane, the heading, and anything else; and every drawn element
// whose text or background is not black on white.
function printed(page, key) {
  return page.evaluate((key) => {
    const pane = document.getElementById('pane-' + key);
    const h1 = document.querySelector('h1');
    const drawn = [...document.body.querySelectorAll('*')].filter((el) => el.getClientRects().length > 0);
    const name = (el) => el.tagName.toLowerCase() + (el.id ? '#' + el.id : '') + (el.className ? '.' + el.className : '');
    const frame = new Set([document.body, document.querySelector('header'), document.querySelector('.hwrap'), document.querySelector('main')]);
    const white = ['rgb(255, 255, 255)', 'rgba(0, 0, 0, 0)'];
    return {
      paneRows: pane.querySelectorAll('tr').length,
      outside: drawn.filter((el) => !pane.contains(el) && !h1.contains(el) && !frame.has(el)).map(name),
      hidden: ['nav.tabs', '#dlBtn', 'footer', '.ctl', '#tq', '#bq', '#bm', '.bex', '#quizNew', '.qfb .btn', '#qAgain']
        .filter((s) => [...document.querySelectorAll(s)].some((el) => el.getClientRects().length > 0)),
      colour: [document.documentElement, ...drawn].filter((el) => {
        const cs = getComputedStyle(el);
        return cs.color !== 'rgb(0, 0, 0)' || !white.includes(cs.backgroundColor)
          || cs.backgroundImage !== 'none' || cs.opacity !== '1';
      }).map(name),
    };
  }, key);
}

// Puts each pane into a state with its typical output before printing.
const panes = [
  { key: 'srp', rows: 55 },
  { key: 'series' },
  { key: 'predict', act: (page) => page.locator('#pane-predict').getByLabel('Metal').selectOption({ label: 'Au' }) },
  { key: 'cell', act: (page) => page.getByLabel('Cathode (reduction)').selectOption({ label: '(−2.71 V) Na⁺ + e⁻ → Na' }) },
  {
    key: 'balance',
    act: (page) => page.getByRole('textbox', { name: 'Equation' }).fill('Cr2O7^2- + I^- -> Cr^3+ + I2'),
  },
  {
    key: 'electrolysis',
    act: (page) => page.getByLabel('Compound').fill('CuSO4'),
  },
  { key: 'how' },
  { key: 'quiz', act: (page) => page.locator('.qo').first().click() },
];

describe('printing a pane', () => {
  for (const c of panes) {
    test(`#${c.key} prints alone, black on white, without controls`, () =>
      withPage({ hash: '#' + c.key }, async (page) => {
        if (c.act) await c.act(page);
        await page.emulateMedia({ media: 'print' });
        const p = await printed(page, c.key);
        assert.deepEqual(p.outside, [], 'nothing outside the pane and the heading');
        assert.deepEqual(p.hidden, [], 'no control is printed');
        assert.deepEqual(p.colour, [], 'all black on white');
        if (c.rows) assert.equal(p.paneRows, c.rows, 'the whole table is printed');
      }));
  }

});

// Every element's full computed style, at screen.
function screenStyles(page) {
  return page.evaluate(() => [...document.querySelectorAll('*')].map((el) => {
    const cs = getComputedStyle(el);
    return [...cs].map((p) => `${p}:${cs.getPropertyValue(p)}`).join(';');
  }));
}

test('print rules change nothing on screen, before or after printing', () =>
  withPage({ hash: '#srp' }, async (page) => {
    // The header's layout is chosen at the first frame: compare after it.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const screen = await screenStyles(page);
    await page.emulateMedia({ media: 'print' });
    const print = await screenStyles(page);
    assert.notDeepEqual(print, screen, 'print media does apply the print rules');
    await page.emulateMedia({ media: 'screen' });
    const again = await screenStyles(page);
    const changed = again.map((s, i) => (s === screen[i] ? null : i)).filter((i) => i !== null);
    assert.deepEqual(changed, []);
  }));
