import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, checkedPage } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const withPage = (opts, fn) => checkedPage(browser, opts, fn);

// Each rung as the classes and texts of its four cells.
function rungs(page) {
  return page.$$eval('#ladder > *', (rows) => rows.map((r) => ({
    cls: r.className,
    cells: [...r.children].map((c) => [c.tagName.toLowerCase(), c.className, c.textContent]),
    bg: getComputedStyle(r).backgroundColor,
  })));
}

const wet = 'displaces H₂ from dilute acids';
const dry = 'does not react with dilute HCl / H₂SO₄';

const rows = [
  { at: 0, name: 'Li first', cells: [['b', '', 'Li'], ['span', 'muted', ''], ['span', 'atag', 'reacts with cold water'], ['span', 'atag yes', wet]] },
  { at: 6, name: 'Mg', cells: [['b', '', 'Mg'], ['span', 'muted', ''], ['span', 'atag', 'reacts with hot water / steam'], ['span', 'atag yes', wet]] },
  { at: 7, name: 'Al', cells: [['b', '', 'Al'], ['span', 'muted', ''], ['span', 'atag', 'reacts with steam (when heated)'], ['span', 'atag yes', wet]] },
  { at: 16, name: 'Pb, last above hydrogen', cells: [['b', '', 'Pb'], ['span', 'muted', ''], ['span', 'atag', 'no reaction with water'], ['span', 'atag yes', wet]] },
  { at: 17, name: 'hydrogen', cls: 'rung h', cells: [['b', '', 'H₂'], ['span', 'muted', '(hydrogen)'], ['span', 'atag', '—'], ['span', 'atag', '']] },
  { at: 18, name: 'Cu, first below hydrogen', cells: [['b', '', 'Cu'], ['span', 'muted', ''], ['span', 'atag', 'no reaction with water'], ['span', 'atag no', dry]] },
  { at: 22, name: 'Au last', cells: [['b', '', 'Au'], ['span', 'muted', ''], ['span', 'atag', 'no reaction with water'], ['span', 'atag no', dry]] },
];

test('the ladder has one row per rung, in the order of the series', () => withPage({}, async (page) => {
  const got = await rungs(page);
  assert.deepEqual(got.map((r) => r.cells[0][2]), [
    'Li', 'K', 'Ba', 'Sr', 'Ca', 'Na', 'Mg', 'Al', 'Mn', 'Zn', 'Cr', 'Fe',
    'Cd', 'Co', 'Ni', 'Sn', 'Pb', 'H₂', 'Cu', 'Hg', 'Ag', 'Pt', 'Au']);
  const water = got.map((r) => r.cells[2][2]);
  assert.equal(water.filter((t) => t === 'reacts with cold water').length, 6);
  assert.equal(water.filter((t) => t === 'reacts with steam (when heated)').length, 5);
  assert.equal(water.filter((t) => t === 'no reaction with water').length, 10);
  assert.equal(got.filter((r) => r.cells[3][1] === 'atag yes').length, 17);
  assert.equal(got.filter((r) => r.cells[3][1] === 'atag no').length, 5);
}));

test('rows read as the series says', () => withPage({}, async (page) => {
  const got = await rungs(page);
  for (const r of rows) {
    assert.equal(got[r.at].cls, r.cls || 'rung', r.name);
    assert.deepEqual(got[r.at].cells, r.cells, r.name);
  }
  // Only hydrogen's row is set apart, on the light blue background.
  assert.equal(got[17].bg, 'rgb(238, 244, 255)');
  assert.deepEqual(got.filter((r) => r.bg !== 'rgba(0, 0, 0, 0)').map((r) => r.cells[0][2]), ['H₂']);
  // Acid verdicts are coloured green and red.
  const colours = await page.$$eval('#ladder .atag.yes, #ladder .atag.no',
    (els) => [...new Set(els.map((e) => `${e.className}=${getComputedStyle(e).color}`))]);
  assert.deepEqual(colours.sort(), ['atag no=rgb(163, 38, 30)', 'atag yes=rgb(30, 122, 67)']);
}));

// Where each cell of a row lands on screen.
function boxes(page, at) {
  return page.$$eval(`#ladder > :nth-child(${at + 1}) > *`, (cells) => cells.map((c) => {
    const b = c.getBoundingClientRect();
    return { top: b.top, bottom: b.bottom, mid: (b.top + b.bottom) / 2, left: b.left, width: b.width };
  }));
}

const widths = [
  { width: 1280, narrow: false },
  { width: 701, narrow: false },
  { width: 700, narrow: true },
  { width: 390, narrow: true },
];

for (const w of widths) {
  test(`at ${w.width}px a row reads ${w.narrow ? 'symbol line, water line, acid line' : 'as one line'}`,
    () => withPage({ width: w.width }, async (page) => {
      for (const at of [0, 17, 22]) {
        const [sym, note, water, acid] = await boxes(page, at);
        // The symbol and the muted cell always share the first line.
        assert.ok(Math.abs(note.mid - sym.mid) < 1, `symbol and note on one line in row ${at}`);
        assert.ok(note.left > sym.left);
        if (w.narrow) {
          assert.ok(water.top >= sym.bottom, `water below the symbol in row ${at}`);
          assert.ok(acid.top >= water.bottom, `acid below the water in row ${at}`);
          assert.equal(water.left, sym.left);
          assert.equal(acid.left, sym.left);
          // Each behaviour spans the whole row, not a column of it.
          assert.ok(water.width > sym.width + note.width);
          assert.equal(acid.width, water.width);
        } else {
          assert.ok(Math.abs(water.mid - sym.mid) < 1 && Math.abs(acid.mid - sym.mid) < 1, `one line in row ${at}`);
          assert.ok(water.left > note.left && acid.left > water.left);
        }
      }
      // Nothing sticks out sideways.
      const over = await page.$eval('#ladder', (l) => l.scrollWidth - l.clientWidth);
      assert.equal(over, 0);
    }));
}
