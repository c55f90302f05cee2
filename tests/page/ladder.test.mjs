// The activity series' ladder: a row per rung, read as a learner reads it,
// and laid out for the width of the screen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { session } from './browser.mjs';

const pages = session();
const withPage = (opts, fn) => pages.checked(opts, fn);

const GREEN = 'rgb(30, 122, 67)';
const RED = 'rgb(163, 38, 30)';

// Each rung as its four cells' texts, the colour of its acid verdict and
// its row's background.
function rungs(page) {
  return page.locator('#ladder > *').evaluateAll((rows) => rows.map((r) => {
    const [sym, note, water, acid] = [...r.children];
    return {
      cells: [sym, note, water, acid].map((c) => c.textContent),
      acid: acid.textContent ? getComputedStyle(acid).color : null,
      bold: Number(getComputedStyle(sym).fontWeight) >= 700,
      bg: getComputedStyle(r).backgroundColor,
    };
  }));
}

const wet = 'displaces H₂ from dilute acids';
const dry = 'does not react with dilute HCl / H₂SO₄';

const rows = [
  { name: 'Li first', cells: ['Li', '', 'reacts with cold water', wet], acid: GREEN },
  { name: 'Mg', cells: ['Mg', '', 'reacts with hot water / steam', wet], acid: GREEN },
  { name: 'Al', cells: ['Al', '', 'reacts with steam (when heated)', wet], acid: GREEN },
  { name: 'Pb, last above hydrogen', cells: ['Pb', '', 'no reaction with water', wet], acid: GREEN },
  { name: 'hydrogen', cells: ['H₂', '(hydrogen)', '—', ''], acid: null },
  { name: 'Cu, first below hydrogen', cells: ['Cu', '', 'no reaction with water', dry], acid: RED },
  { name: 'Au last', cells: ['Au', '', 'no reaction with water', dry], acid: RED },
];

test('the ladder has one row per rung, in the order of the series', () => withPage({}, async (page) => {
  const got = await rungs(page);
  assert.deepEqual(got.map((r) => r.cells[0]), [
    'Li', 'K', 'Ba', 'Sr', 'Ca', 'Na', 'Mg', 'Al', 'Mn', 'Zn', 'Cr', 'Fe',
    'Cd', 'Co', 'Ni', 'Sn', 'Pb', 'H₂', 'Cu', 'Hg', 'Ag', 'Pt', 'Au']);
  const water = got.map((r) => r.cells[2]);
  assert.equal(water.filter((t) => t === 'reacts with cold water').length, 6);
  assert.equal(water.filter((t) => t === 'reacts with steam (when heated)').length, 5);
  assert.equal(water.filter((t) => t === 'no reaction with water').length, 10);
  assert.equal(got.filter((r) => r.cells[3] === wet && r.acid === GREEN).length, 17);
  assert.equal(got.filter((r) => r.cells[3] === dry && r.acid === RED).length, 5);
}));

test('rows read as the series says', () => withPage({}, async (page) => {
  const got = await rungs(page);
  for (const r of rows) {
    const row = got.find((g) => g.cells[0] === r.cells[0]);
    assert.deepEqual({ cells: row.cells, acid: row.acid, bold: row.bold }, { cells: r.cells, acid: r.acid, bold: true }, r.name);
  }
  // Only hydrogen's row is set apart, on the light blue background.
  assert.deepEqual(got.filter((r) => r.bg !== 'rgba(0, 0, 0, 0)').map((r) => [r.cells[0], r.bg]), [['H₂', 'rgb(238, 244, 255)']]);
}));

// Where each cell of a rung's row lands on screen.
function boxes(page, sym) {
  const row = page.locator('#ladder > *').filter({ has: page.getByText(sym, { exact: true }) });
  return row.locator('> *').evaluateAll((cells) => cells.map((c) => {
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
      for (const at of ['Li', 'H₂', 'Au']) {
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
