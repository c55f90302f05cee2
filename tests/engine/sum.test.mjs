import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from '../../page/engine/api.js';

const NO_TRANSFER = 'These two half-reactions cannot be added: one must give electrons and the other take them.';
const NOT_WHOLE = 'Coefficients must be positive whole numbers.';

// A half-reaction as the engine takes it, from its text and the coefficients
// written in it.
function half(text) {
  const { L, R } = BAL.parseEquation(text);
  const c = BAL.coefs(text);
  const side = (S, cs) => S.map((sp, i) => [sp, cs[i] ?? 1]);
  return { L: side(L, c.L), R: side(R, c.R) };
}

const show = (T) => T.map(([sp, c]) => `${c} ${sp.f}${sp.charge ? (sp.charge > 0 ? '+' : '') + sp.charge : ''}`);
const brief = (s) => ({ L: show(s.L), R: show(s.R), n: s.n, ka: s.ka, kb: s.kb });

describe('the engine object', () => {
  test('the thirteen operations in their order, then coefs, sumHalves and electrode, then the workbench\'s four, then fText and spKey, then analyse, then the ionic and by-site five, then the four of the one-couple method, then catalogue and cell, then findEntries, then predict, then rxHTML, then electrolysis\'s five', () => {
    assert.deepEqual(Object.keys(BAL), [
      'parseEquation', 'parseSpecies', 'balance', 'eqHTML', 'atomTable', 'oxNums', 'fmtON', 'halfMethod',
      'fHTML', 'spHTML', 'hh', 'gcd', 'lcm', 'coefs', 'sumHalves', 'electrode', 'judge', 'whyNot', 'forms', 'redoxOf',
      'fText', 'spKey', 'analyse', 'splitIons', 'oxSites', 'netIonic', 'redoxSites', 'fromNet',
      'mediumOf', 'halfReaction', 'checkHalf', 'halfPlan', 'catalogue', 'cell', 'findEntries', 'predict', 'rxHTML',
      'molarMass', 'electrodeHalf', 'faraday', 'electrolysis', 'electrolytes',
    ]);
  });
});

// The one identity callers key their tables by: formula and exact charge,
// never the state, and never a charge rounded to a double.
describe('spKey', () => {
  const key = (t) => BAL.spKey(BAL.parseSpecies(t));
  const cases = [
    ['the same ion in another state or spelling', 'Fe^3+(aq)', 'Fe3+', true],
    ['water as liquid and as gas', 'H2O(l)', 'H2O(g)', true],
    ['an ion and its neutral formula', 'Fe^3+', 'Fe', false],
    ['two charges past 2^53 that round to one double', 'Fe^9007199254740993+', 'Fe^9007199254740992+', false],
    ['two formulas with one charge', 'MnO4^-', 'MnO4^2-', false],
  ];
  for (const [name, a, b, same] of cases) {
    test(name, () => assert.equal(key(a) === key(b), same));
  }
});

describe('sumHalves', () => {
  const cases = [
    ['a reduction and an oxidation of two electrons each',
      'Cu^2+ + 2e^- -> Cu', 'Zn -> Zn^2+ + 2e^-',
      { L: ['1 Cu+2', '1 Zn'], R: ['1 Cu', '1 Zn+2'], n: 2, ka: 1, kb: 1 }],
    ['the smallest multipliers that equalise five and one electrons',
      'MnO4^- + 8H^+ + 5e^- -> Mn^2+ + 4H2O', 'Fe^2+ -> Fe^3+ + e^-',
      { L: ['1 MnO4-1', '8 H+1', '5 Fe+2'], R: ['1 Mn+2', '4 H2O', '5 Fe+3'], n: 5, ka: 1, kb: 5 }],
    ['the oxidation first: the order follows the first half',
      '2I^- -> I2 + 2e^-', 'MnO4^- + 4H^+ + 3e^- -> MnO2 + 2H2O',
      { L: ['6 I-1', '2 MnO4-1', '8 H+1'], R: ['3 I2', '2 MnO2', '4 H2O'], n: 6, ka: 3, kb: 2 }],
    ['what stands on both sides cancels, the states aside',
      'O2(g) + 4H^+ + 4e^- -> 2H2O(l)', '4OH^- -> O2 + 2H2O + 4e^-',
      { L: ['4 H+1', '4 OH-1'], R: ['4 H2O'], n: 4, ka: 1, kb: 1 }],
  ];
  for (const [name, a, b, want] of cases) {
    test(name, () => assert.deepEqual(brief(BAL.sumHalves(half(a), half(b))), want));
  }

  test('a half given as a pair [L, R] sums like one given as { L, R }', () => {
    const a = half('Ag^+ + e^- -> Ag');
    const b = half('Cu -> Cu^2+ + 2e^-');
    assert.deepEqual(brief(BAL.sumHalves([a.L, a.R], [b.L, b.R])), brief(BAL.sumHalves(a, b)));
  });

  test('the first record met stands for its substance, and the inputs stay as they were', () => {
    const a = half('Ag^+ + e^- -> Ag');
    const b = half('Cu -> Cu^2+ + 2e^-');
    const before = JSON.stringify([a, b]);
    const s = BAL.sumHalves(a, b);
    assert.equal(s.L[0][0], a.L[0][0]);
    assert.equal(s.R[1][0], b.R[0][0]);
    assert.equal(JSON.stringify([a, b]), before);
  });

  test('coefficients and multipliers past 2^53 stay exact', () => {
    const big = 10n ** 18n + 1n;
    const [fe3, e, fe2, zn, zn2] = ['Fe^3+', 'e^-', 'Fe^2+', 'Zn', 'Zn^2+'].map(BAL.parseSpecies);
    const a = { L: [[fe3, big], [e, big]], R: [[fe2, big]] };
    const b = { L: [[zn, 3]], R: [[zn2, 3], [e, 6]] };
    // 10^18 + 1 shares no factor with 6: the electrons meet at 6 (10^18 + 1).
    const s = BAL.sumHalves(a, b);
    assert.deepEqual([s.n, s.ka, s.kb], [6n * big, 6, big]);
    assert.deepEqual(s.L.map(([, c]) => c), [6n * big, 3n * big]);
    assert.deepEqual(s.R.map(([, c]) => c), [6n * big, 3n * big]);
  });

  test('charges that round to the same double are different substances and do not cancel', () => {
    const [p, q, e, cu, zn] = ['Fe^9007199254740993+', 'Fe^9007199254740992+', 'e', 'Cu', 'Zn'].map(BAL.parseSpecies);
    const s = BAL.sumHalves({ L: [[p, 1], [e, 1]], R: [[cu, 1]] }, { L: [[zn, 1]], R: [[q, 1], [e, 1]] });
    assert.deepEqual([s.L.map(([sp]) => sp), s.R.map(([sp]) => sp)], [[p, zn], [cu, q]]);
  });

  const failures = [
    ['both halves take electrons', 'Cu^2+ + 2e^- -> Cu', 'Zn^2+ + 2e^- -> Zn', NO_TRANSFER],
    ['both halves give electrons', 'Cu -> Cu^2+ + 2e^-', 'Zn -> Zn^2+ + 2e^-', NO_TRANSFER],
    ['a half without electrons', 'Cu^2+ + 2e^- -> Cu', 'H^+ + OH^- -> H2O', NO_TRANSFER],
    ['electrons that cancel inside a half', 'Cu^2+ + 2e^- -> Cu + 2e^-', 'Zn -> Zn^2+ + 2e^-', NO_TRANSFER],
  ];
  for (const [name, a, b, message] of failures) {
    test(`${name}: ${message}`, () => assert.throws(() => BAL.sumHalves(half(a), half(b)), { message }));
  }

  for (const c of [0, -2, 1.5, NaN, '2', null, 2 ** 53]) {
    test(`a coefficient ${String(c)} is refused: ${NOT_WHOLE}`, () => {
      const a = half('Ag^+ + e^- -> Ag');
      a.L[0][1] = c;
      assert.throws(() => BAL.sumHalves(a, half('Cu -> Cu^2+ + 2e^-')), { message: NOT_WHOLE });
    });
  }
});
