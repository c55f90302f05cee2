import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open } from './browser.mjs';

let browser;
let page;
let context;
let errors;
let requests;
before(async () => {
  browser = await launch();
  ({ context, page, errors, requests } = await open(browser, { hash: '#srp' }));
});
after(async () => {
  await context.close();
  await browser.close();
});

// The table's rows as their k, found by reading each row's text back into
// the stored half-reaction text it was drawn from.
async function shown() {
  return page.evaluate(() => {
    const plain = (e) => e.replace(/\^/g, '').replace('->', '→').replace(/-/g, '−');
    const byText = new Map(SRP.map(([e], k) => [plain(e), k]));
    const trs = [...document.querySelectorAll('#srpT tr')];
    return {
      head: trs[0].outerHTML,
      ks: trs.slice(1).map((tr) => byText.get(tr.cells[0].textContent) ?? tr.cells[0].textContent),
    };
  });
}

const all = Array.from({ length: 54 }, (_, k) => k);
const HEAD = '<tr><th>Half-reaction (reduction)</th><th>E° / V</th></tr>';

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
  { q: '→', ks: [] },
  { q: 'Cu²⁺', ks: [] },
  { q: 'Cl−', ks: [] },
  { q: 'Fe^3+ + 3e', ks: [32] },
];

for (const f of filters) {
  test(`filter "${f.q}" shows ${f.ks.length === 54 ? 'every row' : `rows [${f.ks}]`}`, async () => {
    // Start from a different filter so the input event has something to change.
    await page.fill('#tq', 'zzz');
    assert.deepEqual((await shown()).ks, []);
    await page.fill('#tq', f.q);
    const got = await shown();
    assert.equal(got.head, HEAD);
    assert.deepEqual(got.ks, f.ks);
  });
}

test('filtering follows each key typed', async () => {
  await page.fill('#tq', '');
  const seen = [];
  for (const key of ['M', 'n', 'O', '4']) {
    await page.locator('#tq').press(key);
    seen.push((await shown()).ks.length);
  }
  // m: the four manganese rows and Mg; mn: 5, 11, 20, 44; mno: 5, 11, 20; mno4: 5, 20.
  assert.deepEqual(seen, [5, 4, 3, 2]);
  for (let i = 0; i < 4; i += 1) await page.locator('#tq').press('Backspace');
  assert.deepEqual((await shown()).ks, all);
});

const values = [
  [0, '+2.866', 'pos'], [2, '+2.01', 'pos'], [9, '+1.33', 'pos'], [12, '+1.18', 'pos'],
  [16, '+0.800', 'pos'], [17, '+0.797', 'pos'], [21, '+0.535', 'pos'], [24, '+0.342', 'pos'],
  [26, '+0.222', 'pos'], [31, '0.00', 'zero'], [32, '−0.037', 'neg'], [33, '−0.126', 'neg'],
  [34, '−0.138', 'neg'], [36, '−0.28', 'neg'], [37, '−0.359', 'neg'], [38, '−0.403', 'neg'],
  [42, '−0.762', 'neg'], [43, '−0.828', 'neg'], [48, '−2.71', 'neg'], [53, '−3.040', 'neg'],
];

test('each row shows its E° with sign, rounding and colour', async () => {
  await page.fill('#tq', '');
  const rows = await page.$$eval('#srpT tr', (trs) => trs.slice(1).map((tr) => ({
    cls: tr.className,
    ev: tr.cells[1].className,
    text: tr.cells[1].textContent,
    color: getComputedStyle(tr.cells[1]).color,
    weight: getComputedStyle(tr.cells[1]).fontWeight,
  })));
  assert.equal(rows.length, 54);
  for (const [k, text, cls] of values) {
    assert.deepEqual([k, rows[k].text, rows[k].cls, rows[k].ev], [k, text, cls, 'ev']);
  }
  const colour = { pos: 'rgb(30, 122, 67)', neg: 'rgb(163, 38, 30)', zero: 'rgb(29, 35, 48)' };
  for (const [k, r] of rows.entries()) {
    assert.equal(r.cls, k < 31 ? 'pos' : k > 31 ? 'neg' : 'zero', `row ${k}`);
    assert.equal(r.color, colour[r.cls], `row ${k}`);
    assert.equal(r.weight, '700');
    assert.match(r.text, k === 31 ? /^0\.00$/ : /^[+−]\d\.\d\d\d?$/, `row ${k}`);
  }
});

const markup = [
  [9, 'Cr<sub>2</sub>O<sub>7</sub><sup>2−</sup> + <b class="cf">14</b>H<sup>+</sup> + <b class="cf">6</b>e<sup>−</sup>'
    + ' → <b class="cf">2</b>Cr<sup>3+</sup> + <b class="cf">7</b>H<sub>2</sub>O'],
  [16, 'Ag<sup>+</sup> + e<sup>−</sup> → Ag'],
  [17, 'Hg<sub>2</sub><sup>2+</sup> + <b class="cf">2</b>e<sup>−</sup> → <b class="cf">2</b>Hg'],
  [31, '<b class="cf">2</b>H<sup>+</sup> + <b class="cf">2</b>e<sup>−</sup> → H<sub>2</sub>'],
  [5, 'MnO<sub>4</sub><sup>−</sup> + <b class="cf">8</b>H<sup>+</sup> + <b class="cf">5</b>e<sup>−</sup>'
    + ' → Mn<sup>2+</sup> + <b class="cf">4</b>H<sub>2</sub>O'],
  [25, 'Hg<sub>2</sub>Cl<sub>2</sub> + <b class="cf">2</b>e<sup>−</sup> → <b class="cf">2</b>Hg + <b class="cf">2</b>Cl<sup>−</sup>'],
  [2, 'S<sub>2</sub>O<sub>8</sub><sup>2−</sup> + <b class="cf">2</b>e<sup>−</sup> → <b class="cf">2</b>SO<sub>4</sub><sup>2−</sup>'],
];

for (const [k, html] of markup) {
  test(`row ${k} is written with its coefficients`, async () => {
    await page.fill('#tq', '');
    const got = await page.$eval(`#srpT tr:nth-child(${k + 2}) td`, (td) => td.innerHTML);
    assert.equal(got, html);
    assert.equal(await page.evaluate((i) => ACTS._t.hrHTML(ACTS._t.HR[i]), k), html);
  });
}

test('the catalogue keeps every row with its electron count', async () => {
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
});

test('no error is logged and no request leaves the page', () => {
  assert.deepEqual(errors, []);
  assert.deepEqual(requests, []);
});
