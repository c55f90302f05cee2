import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from '../../page/engine/api.js';
import { SRP } from '../../page/data/tables.js';

const sp = (s) => BAL.parseSpecies(s);
const eq = (s) => BAL.parseEquation(s);

describe('fHTML', () => {
  const cases = [
    ['H2O', 'H<sub>2</sub>O'],
    ['SO₄²⁻', 'SO<sub>4</sub><sup>2−</sup>'],
    ['NH4+', 'NH<sub>4</sub><sup>+</sup>'],
    ['Cl^-', 'Cl<sup>−</sup>'],
    ['(NH4)2SO4', '(NH<sub>4</sub>)<sub>2</sub>SO<sub>4</sub>'],
    ['K4[Fe(CN)6]', 'K<sub>4</sub>[Fe(CN)<sub>6</sub>]'],
    ['C12H22O11', 'C<sub>12</sub>H<sub>22</sub>O<sub>11</sub>'],
    ['CuSO4·5H2O', 'CuSO<sub>4</sub>·5H<sub>2</sub>O'],
    ['Na2CO3·10H2O', 'Na<sub>2</sub>CO<sub>3</sub>·10H<sub>2</sub>O'],
    ['CaSO4·0.5H2O', 'CaSO<sub>4</sub>·½H<sub>2</sub>O'],
    ['CaSO4·1.5H2O', 'CaSO<sub>4</sub>·1½H<sub>2</sub>O'],
    ['CaSO4·2,5H2O', 'CaSO<sub>4</sub>·2½H<sub>2</sub>O'],
    ['CaSO4·0.25H2O', 'CaSO<sub>4</sub>·0,25H<sub>2</sub>O'],
    ['CaSO4·1,5,5H2O', 'CaSO<sub>4</sub>·1,5,5H<sub>2</sub>O'],
    ['0.5O2', '0,5O<sub>2</sub>'],
    ['2H2O', '2H<sub>2</sub>O'],
    ['CuSO4.5', 'CuSO<sub>4</sub>·5'],
    ['BF3..NH3', 'BF<sub>3</sub>··NH<sub>3</sub>'],
    ['Fe(OH]3', 'Fe(OH]<sub>3</sub>'],
    ['Fe^3+', 'Fe<sup>3+</sup>'],
    ['Fe^10-', 'Fe<sup>10−</sup>'],
    ['e^-', 'e<sup>−</sup>'],
    ['H2O(l)', 'H<sub>2</sub>O'],
  ];
  for (const [input, want] of cases) {
    test(`${input} renders as ${want}`, () => assert.equal(BAL.fHTML(sp(input)), want));
  }

  test('no SRP species renders an ASCII minus, a caret or a count outside sub', () => {
    for (const [text] of SRP) {
      const { L, R } = eq(text);
      for (const s of [...L, ...R]) {
        const h = BAL.fHTML(s);
        assert.doesNotMatch(h.replace(/<\/?(sub|sup)>/g, ''), /[-^]/, h);
        assert.doesNotMatch(h.replace(/<sub>\d+<\/sub>|<sup>\d*[+−]<\/sup>/g, ''), /\d/, h);
      }
    }
  });
});

describe('fText', () => {
  const cases = [
    ['H2O', 'H₂O'],
    ['SO4^2-', 'SO₄²⁻'],
    ['Cr2O7^2-', 'Cr₂O₇²⁻'],
    ['Hg2^2+', 'Hg₂²⁺'],
    ['NH4+', 'NH₄⁺'],
    ['Cl^-', 'Cl⁻'],
    ['Fe^10-', 'Fe¹⁰⁻'],
    ['(NH4)2SO4', '(NH₄)₂SO₄'],
    ['K4[Fe(CN)6]', 'K₄[Fe(CN)₆]'],
    ['C12H22O11', 'C₁₂H₂₂O₁₁'],
    ['CuSO4·5H2O', 'CuSO₄·5H₂O'],
    ['CaSO4·0.5H2O', 'CaSO₄·½H₂O'],
    ['0.5O2', '0,5O₂'],
    ['2H2O', '2H₂O'],
    ['e^-', 'e⁻'],
    ['H2O(l)', 'H₂O'],
  ];
  for (const [input, want] of cases) {
    test(`${input} reads as ${want}`, () => assert.equal(BAL.fText(sp(input)), want));
  }

  // Every species the page writes into a list reads back as itself.
  test('every SRP species reads back through the parser unchanged', () => {
    for (const [text] of SRP) {
      const { L, R } = eq(text);
      for (const s of [...L, ...R]) {
        const t = BAL.fText(s);
        assert.doesNotMatch(t, /[-^<>\u2212]|[A-Za-z)\]]\d/, t);
        const back = sp(t);
        assert.deepEqual([back.f, back.charge, back.counts, Boolean(back.e)], [s.f, s.charge, s.counts, Boolean(s.e)], t);
      }
    }
  });
});

describe('spHTML', () => {
  test('the state follows the formula unless the flag is false', () => {
    assert.equal(BAL.spHTML(sp('Fe^3+(aq)')), 'Fe<sup>3+</sup><span class="st">(aq)</span>');
    assert.equal(BAL.spHTML(sp('Fe^3+(aq)'), true), 'Fe<sup>3+</sup><span class="st">(aq)</span>');
    assert.equal(BAL.spHTML(sp('Fe^3+(aq)'), false), 'Fe<sup>3+</sup>');
    assert.equal(BAL.spHTML(sp('Fe^3+')), 'Fe<sup>3+</sup>');
  });
});

describe('eqHTML', () => {
  const cases = [
    ['H2 + O2 -> H2O', [2, 1], [2], undefined,
      '<b class="cf">2</b>H<sub>2</sub> + O<sub>2</sub> <span class="arr">→</span> <b class="cf">2</b>H<sub>2</sub>O'],
    ['Zn + Ag^+ -> Zn^2+ + Ag', [1, 2], [1, 2], undefined,
      'Zn + <b class="cf">2</b>Ag<sup>+</sup> <span class="arr">→</span> Zn<sup>2+</sup> + <b class="cf">2</b>Ag'],
    ['Cu^2+ + 2e^- -> Cu', [1, 2], [1], undefined,
      'Cu<sup>2+</sup> + <b class="cf">2</b>e<sup>−</sup> <span class="arr">→</span> Cu'],
    ['2H2 + O2 -> 2H2O', undefined, undefined, undefined,
      'H<sub>2</sub> + O<sub>2</sub> <span class="arr">→</span> H<sub>2</sub>O'],
    ['N2(g) + H2(g) -> NH3(g)', undefined, [2], '⇌',
      'N<sub>2</sub><span class="st">(g)</span> + H<sub>2</sub><span class="st">(g)</span> <span class="arr">⇌</span> ' +
      '<b class="cf">2</b>NH<sub>3</sub><span class="st">(g)</span>'],
  ];
  for (const [text, cl, cr, arrow, want] of cases) {
    test(`${text} with ${cl ?? '-'} and ${cr ?? '-'}`, () => {
      const { L, R } = eq(text);
      assert.equal(BAL.eqHTML(L, R, cl, cr, arrow), want);
    });
  }
});

describe('atomTable', () => {
  const cases = [
    ['H2 + O2 -> H2O', [2, 1], [2], [['H', 4, 4], ['O', 2, 2]]],
    ['H2 + O2 -> H2O', undefined, undefined, [['H', 2, 2], ['O', 2, 1]]],
    ['Zn + Ag^+ -> Zn^2+ + Ag', [1, 2], [1, 2], [['Zn', 1, 1], ['Ag', 2, 2], ['charge', 2, 2]]],
    ['Cu^2+ + 2e^- -> Cu', [1, 2], [1], [['Cu', 1, 1], ['charge', 0, 0]]],
    ['Fe^3+ + e^- -> Fe^2+', undefined, undefined, [['Fe', 1, 1], ['charge', 2, 2]]],
    ['Zn + HCl -> ZnCl2 + H2', undefined, [1, 1], [['Zn', 1, 1], ['H', 1, 2], ['Cl', 1, 2]]],
    ['CaSO4·0.5H2O -> CaSO4 + H2O', [2], [2, 1], [['Ca', 2, 2], ['S', 2, 2], ['O', 9, 9], ['H', 2, 2]]],
  ];
  for (const [text, cl, cr, want] of cases) {
    test(`${text} with ${cl ?? '-'} and ${cr ?? '-'}`, () => {
      const { L, R } = eq(text);
      assert.deepEqual(BAL.atomTable(L, R, cl, cr), want);
    });
  }
});

describe('hh', () => {
  test('coefficients above 1 only, no states, a plain arrow', () => {
    const [cu, e, zn] = [sp('Cu^2+(aq)'), sp('e-'), sp('Zn(s)')];
    const zn2 = sp('Zn^2+(aq)');
    assert.equal(BAL.hh([[cu, 1], [zn, 1]], [[sp('Cu(s)'), 1], [zn2, 1]]),
      'Cu<sup>2+</sup> + Zn → Cu + Zn<sup>2+</sup>');
    assert.equal(BAL.hh([[cu, 1], [e, 2]], [[sp('Cu'), 1]]),
      'Cu<sup>2+</sup> + <b class="cf">2</b>e<sup>−</sup> → Cu');
    assert.equal(BAL.hh([[sp('H2O'), 14]], [[sp('OH-'), 3], [sp('H+'), 11]]),
      '<b class="cf">14</b>H<sub>2</sub>O → <b class="cf">3</b>OH<sup>−</sup> + <b class="cf">11</b>H<sup>+</sup>');
  });
});
