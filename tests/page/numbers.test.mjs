// Numbers as the page writes them: every E° of the table rounded on the
// decimal it was written with, the typographic minus in the sums of the
// oxidation-number working, and powers of ten as 1.00 × 10ⁿ.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { session, expectEq, read, readAll } from './browser.mjs';

const pages = session();

// Each E° as SRP writes it in its source, "0.5355", "-0.1375", "0.0000".
const source = readFileSync(new URL('../../page/data/tables.js', import.meta.url), 'utf8');
const WRITTEN = [...source.matchAll(/^\s*\["[^"]+", (-?\d+(?:\.\d+)?)\]/gm)].map((m) => m[1]);

// The written decimal to the millivolt by hand, half away from zero, with a
// third decimal only where the source writes more than two; zero unsigned.
function byHand(t) {
  const neg = t.startsWith('-');
  const [int, frac = ''] = t.replace('-', '').split('.');
  const f = frac.padEnd(4, '0');
  let mv = Number(int) * 1000 + Number(f.slice(0, 3)) + (f[3] >= '5' ? 1 : 0);
  const places = frac.replace(/0+$/, '').length > 2 ? 3 : 2;
  if (places === 2) mv /= 10;
  const digits = String(mv).padStart(places + 1, '0');
  const text = `${digits.slice(0, -places)}.${digits.slice(-places)}`;
  return mv === 0 ? text : `${neg ? '−' : '+'}${text}`;
}

describe('E° in the table', () => {
  test('all 54 rows: the written decimal rounded to the millivolt, 0.5355 as +0.536', () =>
    pages.checked({ hash: '#srp' }, async (page) => {
      assert.equal(WRITTEN.length, 54);
      const shown = await readAll(page.locator('#srpT td.ev'));
      assert.deepEqual(shown, WRITTEN.map(byHand));
      assert.equal(shown[WRITTEN.indexOf('0.5355')], '+0.536');
      assert.equal(shown[WRITTEN.indexOf('-0.1375')], '−0.138');
    }));
});

describe('the charge in the oxidation-number sums', () => {
  const cases = [
    ['K2Cr2O7 + FeSO4 + H2SO4 -> Cr2(SO4)3 + Fe2(SO4)3 + K2SO4 + H2O', 'K₂Cr₂O₇',
      'Sum of oxidation numbers = charge (0): 2 × Cr + 2×(+1) + 7×(−2) = 0 → Cr = +6.'],
    ['Cr2O7^2- + Fe^2+ + H^+ -> Cr^3+ + Fe^3+ + H2O', 'Cr₂O₇²⁻',
      'Sum of oxidation numbers = charge (−2): 2 × Cr + 7×(−2) = −2 → Cr = +6.'],
    ['MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O', 'MnO₄⁻',
      'Sum of oxidation numbers = charge (−1): Mn + 4×(−2) = −1 → Mn = +7.'],
    ['NH4^+ + OH^- -> NH3 + H2O', 'NH₄⁺',
      'Sum of oxidation numbers = charge (+1): N + 4×(+1) = +1 → N = −3.'],
  ];
  for (const [typed, species, sum] of cases) {
    test(`${species}: ${sum}`, () => pages.checked({ hash: '#balance' }, async (page) => {
      await page.getByRole('textbox', { name: 'Equation' }).fill(typed);
      const summaries = page.locator('#bOx summary');
      const i = await expectEq(async () => (await readAll(summaries))
        .findIndex((t) => t.startsWith(`${species}:`)) >= 0, true)
        .then(async () => (await readAll(summaries)).findIndex((t) => t.startsWith(`${species}:`)));
      await summaries.nth(i).click();
      const lines = () => readAll(summaries.nth(i).locator('xpath=..').locator('ul > li'));
      await expectEq(async () => (await lines()).filter((t) => t.startsWith('Sum of')), [sum]);
      assert.doesNotMatch((await lines()).join('\n'), /\(-|= -/);
    }));
  }
});

describe('powers of ten', () => {
  test('K of the Daniell cell and Q at pH 3, each as a mantissa × 10 to a power', () =>
    pages.checked({ hash: '#cell' }, async (page) => {
      await expectEq(() => read(page.locator('#cOut ol.steps > li').nth(5)),
        'K = enFE°/RT ≈ 2.11 × 10³⁷ at 25 °C');
      const anode = page.getByLabel('Anode (oxidation)');
      const label = (await anode.locator('option').allTextContents()).find((l) => l.endsWith(') 2H⁺ + 2e⁻ → H₂'));
      await anode.selectOption({ label });
      await page.getByLabel('pH').fill('3');
      await expectEq(() => read(page.locator('#nQ')), '1.00 × 10⁻⁶');
      await page.getByLabel('pH').fill('−1.5');
      await expectEq(() => read(page.locator('#nQ')), '1.00 × 10³');
      const all = await page.locator('#pane-cell').innerText();
      assert.doesNotMatch(all, /\de[+-]\d/, 'no exponent written as e+3 or e-6');
    }));
});
