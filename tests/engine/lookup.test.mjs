// Finding the catalogue's half-reactions by what a learner types into the
// table's filter. Each query names every half-reaction it must find, as the
// table shows it, and finds no other.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from '../../page/engine/api.js';

const HR = BAL.catalogue();
const texts = (q) => BAL.findEntries(q).map((h) => h.text);

const IRON = ['Fe³⁺ + e⁻ → Fe²⁺', 'Fe³⁺ + 3e⁻ → Fe', 'Fe²⁺ + 2e⁻ → Fe'];
const FE3 = IRON.slice(0, 2);
const COPPER = ['Cu⁺ + e⁻ → Cu', 'Cu²⁺ + 2e⁻ → Cu', 'Cu²⁺ + e⁻ → Cu⁺'];
const CU2 = COPPER.slice(1);
const CHLORINE = ['Cl₂ + 2e⁻ → 2Cl⁻', 'Hg₂Cl₂ + 2e⁻ → 2Hg + 2Cl⁻', 'AgCl + e⁻ → Ag + Cl⁻'];
const CU2_CU = ['Cu²⁺ + 2e⁻ → Cu'];
const ZN = ['Zn²⁺ + 2e⁻ → Zn'];
const LEAD = [
  'PbO₂ + SO₄²⁻ + 4H⁺ + 2e⁻ → PbSO₄ + 2H₂O', 'PbO₂ + 4H⁺ + 2e⁻ → Pb²⁺ + 2H₂O',
  'Pb²⁺ + 2e⁻ → Pb', 'PbSO₄ + 2e⁻ → Pb + SO₄²⁻',
];

const CASES = [
  // Formulas as the table shows them, as plain text, and as people type them.
  ['Fe3+', FE3],
  ['Fe³⁺', FE3],
  ['Fe^3+', FE3],
  ['fe 3+', FE3],
  ['FE3+', FE3],
  ['Fe+3', FE3],
  ['Fe3+(aq)', FE3],
  ['Cu2+', CU2],
  ['Cu²⁺', CU2],
  ['Hg₂²⁺', ['Hg₂²⁺ + 2e⁻ → 2Hg']],
  ['Hg2 2+', ['Hg₂²⁺ + 2e⁻ → 2Hg']],
  ['Cr2O7 2-', ['Cr₂O₇²⁻ + 14H⁺ + 6e⁻ → 2Cr³⁺ + 7H₂O']],
  ['MnO₄⁻', ['MnO₄⁻ + 8H⁺ + 5e⁻ → Mn²⁺ + 4H₂O', 'MnO₄⁻ + 2H₂O + 3e⁻ → MnO₂ + 4OH⁻']],
  ['Cl−', CHLORINE],
  ['Cl–', CHLORINE],
  ['Cl-', CHLORINE],
  ['Co', ['Co²⁺ + 2e⁻ → Co']],
  ['Ni', ['Ni²⁺ + 2e⁻ → Ni']],
  ['Fe³⁺ + 3e⁻', ['Fe³⁺ + 3e⁻ → Fe']],
  ['+ e⁻ → Cu', ['Cu⁺ + e⁻ → Cu', 'Cu²⁺ + e⁻ → Cu⁺']],
  // Whole half-reactions and their sides, with any arrow.
  ['Cu2+ -> Cu', CU2_CU],
  ['Cu²⁺ → Cu', CU2_CU],
  ['cu2+->cu', CU2_CU],
  ['Cu2+ = Cu', CU2_CU],
  ['Cu2+ + 2e- -> Cu', CU2_CU],
  ['Cu2+ + 2e -> Cu', CU2_CU],
  ['Cu^2+ + 2e^- -> Cu', CU2_CU],
  ['Cu2+ ->', CU2],
  ['Cu2+ + 3e- -> Cu', []],
  ['Cu2+ -> Cu+', ['Cu²⁺ + e⁻ → Cu⁺']],
  ['Fe3+(aq) -> Fe2+(aq)', ['Fe³⁺ + e⁻ → Fe²⁺']],
  ['H+ + e- -> H2', ['2H⁺ + 2e⁻ → H₂']],
  ['Ag+ + e- ⇌ Ag', ['Ag⁺ + e⁻ → Ag']],
  // Every row is a reduction: the oxidation is not one of them.
  ['Cu -> Cu2+', []],
  ['Zn → Zn²⁺', []],
  // What every row shows.
  ['→', HR.map((h) => h.text)],
  ['->', HR.map((h) => h.text)],
  ['e⁻', HR.map((h) => h.text)],
  // The names of the elements in an entry, and their beginnings.
  ['iron', IRON],
  ['Iron', IRON],
  ['copper', COPPER],
  ['chlorine', CHLORINE],
  ['chlor', CHLORINE],
  ['lead', LEAD],
  ['aluminium', ['Al³⁺ + 3e⁻ → Al']],
  ['aluminum', ['Al³⁺ + 3e⁻ → Al']],
  ['sulphur', [
    'S₂O₈²⁻ + 2e⁻ → 2SO₄²⁻', 'PbO₂ + SO₄²⁻ + 4H⁺ + 2e⁻ → PbSO₄ + 2H₂O',
    'SO₄²⁻ + 4H⁺ + 2e⁻ → H₂SO₃ + H₂O', 'S + 2H⁺ + 2e⁻ → H₂S', 'PbSO₄ + 2e⁻ → Pb + SO₄²⁻',
  ]],
  ['tin', ['Sn⁴⁺ + 2e⁻ → Sn²⁺', 'Sn²⁺ + 2e⁻ → Sn']],
  ['ron', []],
  ['cesium', []],
  // E° values: the table shows +0.342 for copper(II) and −0.762 for zinc.
  ['+0.34', CU2_CU],
  ['0.34', CU2_CU],
  ['0.342', CU2_CU],
  ['0.3419', CU2_CU],
  ['0,34', CU2_CU],
  ['0.34 V', CU2_CU],
  ['−0.34', []],
  ['+0.343', []],
  ['-0.76', ZN],
  ['−0.76', ZN],
  ['0.76', ZN],
  ['+0.76', []],
  ['-.76', ZN],
  ['−0.7', ['Cr³⁺ + 3e⁻ → Cr', 'Zn²⁺ + 2e⁻ → Zn']],
  // Two decimals, as books print them, find what rounds to them as well.
  ['1.36', ['Cl₂ + 2e⁻ → 2Cl⁻']],
  ['0.54', ['I₂ + 2e⁻ → 2I⁻']],
  ['0.5355', ['I₂ + 2e⁻ → 2I⁻']],
  ['2.87', ['F₂ + 2e⁻ → 2F⁻', 'Ca²⁺ + 2e⁻ → Ca']],
  ['+2.87', ['F₂ + 2e⁻ → 2F⁻']],
  ['1.33', ['Cr₂O₇²⁻ + 14H⁺ + 6e⁻ → 2Cr³⁺ + 7H₂O']],
  ['1.330', ['Cr₂O₇²⁻ + 14H⁺ + 6e⁻ → 2Cr³⁺ + 7H₂O']],
  ['0.00', ['2H⁺ + 2e⁻ → H₂']],
  ['-3.04', ['Li⁺ + e⁻ → Li']],
  // Nothing, or what no row holds.
  ['', HR.map((h) => h.text)],
  [' \t ', HR.map((h) => h.text)],
  ['xyz', []],
  ['.', []],
  // A sign and a point are no E°.
  ['+.', []],
  ['−', HR.map((h) => h.text)],
];

describe('findEntries', () => {
  for (const [q, want] of CASES) {
    const many = want.length === HR.length ? 'every row' : want.length;
    test(`${JSON.stringify(q)} finds ${many}`, () => {
      assert.deepEqual(texts(q), want);
    });
  }

  test('the entries found are the catalogue\'s own, in its order', () => {
    const found = BAL.findEntries('2+');
    assert.ok(found.length > 1 && found.every((h) => HR.includes(h)));
    assert.deepEqual(found.map((h) => h.k), [...found.map((h) => h.k)].sort((a, b) => a - b));
  });

  test('a query that is not a text is refused with a message', () => {
    assert.throws(() => BAL.findEntries(3),
      (err) => err.constructor === Error
        && err.message === 'findEntries: the first argument must be a text.');
  });
});
