// The table of standard reduction potentials: its filter, its figures and
// how each half-reaction is written.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { session, once, readAll } from './browser.mjs';

const pages = session();
// The tests share one loaded pane; each sets the filter it reads under.
const onPane = async (fn) => {
  await readWhole();
  return pages.kept({ hash: '#srp' }, fn);
};

// The rows shown, each as its place in the whole table, found by its text.
let whole;
const readWhole = once(() => pages.kept({ hash: '#srp' }, async (page) => {
  await page.getByLabel('Filter').fill('');
  whole = await readAll(page.locator('#srpT td:first-child'));
}));
const filterBox = (page) => page.getByLabel('Filter');
async function shown(page) {
  const texts = await readAll(page.locator('#srpT td:first-child'));
  return {
    head: await readAll(page.locator('#srpT th')),
    ks: texts.map((t) => (whole.includes(t) ? whole.indexOf(t) : t)),
  };
}

const all = Array.from({ length: 54 }, (_, k) => k);
const HEAD = ['Half-reaction (reduction)', 'E° / V'];
const NONE = 'No half-reaction matches this filter. Type part of a half-reaction, such as Fe³⁺, '
  + 'Fe3+ or Cu2+ -> Cu (every row is a reduction), the name of an element, such as iron, '
  + 'or an E°, such as −0.76.';

const filters = [
  { q: '', ks: all },
  { q: '   ', ks: all },
  { q: 'Cu', ks: [22, 24, 28] },
  { q: '  Cu\t', ks: [22, 24, 28] },
  { q: 'cu2+', ks: [24, 28] },
  { q: 'Cu^2+', ks: [24, 28] },
  { q: 'MnO4', ks: [5, 20] },
  { q: 'Cl', ks: [8, 25, 26] },
  { q: 'o2', ks: [1, 3, 4, 7, 10, 11, 19, 20, 23, 36] },
  { q: 'e-', ks: all },
  { q: '->', ks: all },
  { q: '^', ks: all },
  { q: '+ e-', ks: [16, 18, 22, 26, 28, 39, 48, 52, 53] },
  { q: '→', ks: all },
  { q: 'Cu²⁺', ks: [24, 28] },
  { q: 'Cl−', ks: [8, 25, 26] },
  { q: 'Fe^3+ + 3e', ks: [32] },
];

for (const f of filters) {
  test(`filter "${f.q}" shows ${f.ks.length === 54 ? 'every row' : `rows [${f.ks}]`}`, () => onPane(async (page) => {
    // Start from a different filter so the input event has something to change.
    await filterBox(page).fill('zzz');
    assert.deepEqual((await shown(page)).ks, []);
    await filterBox(page).fill(f.q);
    const got = await shown(page);
    assert.deepEqual(got.head, HEAD);
    assert.deepEqual(got.ks, f.ks);
  }));
}

// What a learner types, and the rows it must show and no others, each read
// off the table as its half-reaction and its E°. A function stands for the
// rows whose half-reaction shows the text.
const FE3 = [['Fe³⁺ + e⁻ → Fe²⁺', '+0.771'], ['Fe³⁺ + 3e⁻ → Fe', '−0.037']];
const CU2_CU = [['Cu²⁺ + 2e⁻ → Cu', '+0.342']];
const ZN = [['Zn²⁺ + 2e⁻ → Zn', '−0.762']];
const showing = (text) => (half) => half.includes(text);
const typed = [
  { q: 'Fe3+', rows: FE3 },
  { q: 'Fe³⁺', rows: FE3 },
  { q: 'fe 3+', rows: FE3 },
  { q: 'Fe+3', rows: FE3 },
  { q: 'H⁺', rows: showing('H⁺') },
  { q: '→ H₂', rows: showing('→ H₂') },
  { q: '2Cl⁻', rows: showing('2Cl⁻') },
  { q: 'Cu2+ -> Cu', rows: CU2_CU },
  { q: 'Cu²⁺ + 2e⁻ → Cu', rows: CU2_CU },
  { q: 'Cu -> Cu2+', rows: [] },
  { q: 'iron', rows: [...FE3, ['Fe²⁺ + 2e⁻ → Fe', '−0.447']] },
  { q: 'copper', rows: [['Cu⁺ + e⁻ → Cu', '+0.521'], ...CU2_CU, ['Cu²⁺ + e⁻ → Cu⁺', '+0.153']] },
  { q: 'chlorine', rows: [
    ['Cl₂ + 2e⁻ → 2Cl⁻', '+1.358'], ['Hg₂Cl₂ + 2e⁻ → 2Hg + 2Cl⁻', '+0.268'],
    ['AgCl + e⁻ → Ag + Cl⁻', '+0.222'],
  ] },
  { q: 'ron', rows: [] },
  { q: '+0.34', rows: CU2_CU },
  { q: '0.34', rows: CU2_CU },
  { q: '−0.34', rows: [] },
  { q: '-0.76', rows: ZN },
  { q: '−0.76', rows: ZN },
  { q: '+0.76', rows: [] },
  { q: '1.36', rows: [['Cl₂ + 2e⁻ → 2Cl⁻', '+1.358']] },
];

for (const t of typed) {
  const many = Array.isArray(t.rows) ? t.rows.length : 'its';
  test(`typed "${t.q}", the table shows ${many} rows`, () =>
    onPane(async (page) => {
      const rows = async () => {
        const [halves, values] = await Promise.all(['first-child', 'nth-of-type(2)']
          .map((at) => readAll(page.locator(`#srpT td:${at}`))));
        return halves.map((h, i) => [h, values[i]]);
      };
      await filterBox(page).fill('');
      const every = await rows();
      const want = Array.isArray(t.rows) ? t.rows : every.filter(([h]) => t.rows(h));
      assert.ok(want.length < every.length, 'the filter leaves some rows out');
      await filterBox(page).fill(t.q);
      assert.deepEqual(await rows(), want);
      assert.equal((await readAll(page.locator('#srpNone')))[0], want.length ? '' : NONE);
    }));
}

test('filtering follows each key typed', () => onPane(async (page) => {
  await filterBox(page).fill('');
  const seen = [];
  for (const key of ['M', 'n', 'O', '4']) {
    await filterBox(page).press(key);
    seen.push((await shown(page)).ks.length);
  }
  // m: the four manganese rows and Mg; mn: 5, 11, 20, 44; mno: 5, 11, 20; mno4: 5, 20.
  assert.deepEqual(seen, [5, 4, 3, 2]);
  for (let i = 0; i < 4; i += 1) await filterBox(page).press('Backspace');
  assert.deepEqual((await shown(page)).ks, all);
}));

// Row (its place in the table, most positive first) and its E° as shown.
const values = [
  [0, '+2.866'], [2, '+2.01'], [9, '+1.33'], [12, '+1.18'],
  [16, '+0.800'], [17, '+0.797'], [21, '+0.536'], [24, '+0.342'],
  [26, '+0.222'], [31, '0.00'], [32, '−0.037'], [33, '−0.126'],
  [34, '−0.138'], [36, '−0.28'], [37, '−0.359'], [38, '−0.403'],
  [42, '−0.762'], [43, '−0.828'], [48, '−2.71'], [53, '−3.040'],
];

// Positive E° in green, negative in red, zero in the ink, all in bold.
test('each row shows its E° with sign, rounding and colour', () => onPane(async (page) => {
  await filterBox(page).fill('');
  const rows = await page.locator('#srpT td:nth-of-type(2)').evaluateAll((tds) => tds.map((td) => ({
    text: td.textContent,
    color: getComputedStyle(td).color,
    weight: getComputedStyle(td).fontWeight,
  })));
  assert.equal(rows.length, 54);
  for (const [k, text] of values) assert.deepEqual([k, rows[k].text], [k, text]);
  const colour = { pos: 'rgb(30, 122, 67)', neg: 'rgb(163, 38, 30)', zero: 'rgb(29, 35, 48)' };
  for (const [k, r] of rows.entries()) {
    const sign = k < 31 ? 'pos' : k > 31 ? 'neg' : 'zero';
    assert.equal(r.color, colour[sign], `row ${k}`);
    assert.equal(r.weight, '700');
    assert.match(r.text, k === 31 ? /^0\.00$/ : /^[+−]\d\.\d\d\d?$/, `row ${k}`);
    if (sign !== 'zero') assert.equal(r.text[0], sign === 'pos' ? '+' : '−', `row ${k}`);
  }
}));

// Half-reactions as written in the table, with the coefficients drawn as
// coefficients (blue and bold), subscripts and charges aside.
const written = [
  ['Cr₂O₇²⁻ + 14H⁺ + 6e⁻ → 2Cr³⁺ + 7H₂O', ['14', '6', '2', '7']],
  ['Ag⁺ + e⁻ → Ag', []],
  ['Hg₂²⁺ + 2e⁻ → 2Hg', ['2', '2']],
  ['2H⁺ + 2e⁻ → H₂', ['2', '2']],
  ['MnO₄⁻ + 8H⁺ + 5e⁻ → Mn²⁺ + 4H₂O', ['8', '5', '4']],
  ['Hg₂Cl₂ + 2e⁻ → 2Hg + 2Cl⁻', ['2', '2', '2']],
  ['S₂O₈²⁻ + 2e⁻ → 2SO₄²⁻', ['2', '2']],
];

for (const [text, coefs] of written) {
  test(`${text} is written with its coefficients`, () => onPane(async (page) => {
    await filterBox(page).fill('');
    const row = page.locator('#srpT tr', { has: page.locator('td') }).nth(whole.indexOf(text));
    assert.ok(whole.includes(text), `the table has ${text}`);
    assert.deepEqual(await readAll(row.locator('td').first()), [text]);
    const drawn = await row.locator('td').first().locator('*').evaluateAll((els) => els
      .filter((el) => {
        const cs = getComputedStyle(el);
        return cs.color === 'rgb(31, 79, 209)' && Number(cs.fontWeight) >= 700;
      })
      .map((el) => el.textContent));
    assert.deepEqual(drawn, coefs);
  }));
}

test('the catalogue keeps every row with its electron count', () => onPane(async (page) => {
  const got = await page.evaluate(() => ACTS._t.HR.map((h, i) => ({
    i, k: h.k, e: h.e === SRP[i][0], v: h.v === SRP[i][1], n: h.n,
    eLeft: h.L.filter((s) => s.e).length, eRight: h.R.filter((s) => s.e).length,
  })));
  assert.equal(got.length, 54);
  for (const h of got) {
    assert.deepEqual([h.k, h.e, h.v, h.eLeft, h.eRight], [h.i, true, true, 1, 0]);
  }
  const n = Object.fromEntries(got.map((h) => [h.k, h.n]));
  assert.deepEqual([n[0], n[5], n[9], n[10], n[14], n[16], n[18], n[32]], [2, 5, 6, 4, 3, 1, 1, 3]);
}));
