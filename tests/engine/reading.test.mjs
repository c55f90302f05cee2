// How the reader takes what learners write: a complex's charge after its
// bracket, a charge after a space, the caret with the sign first, decimal
// and fraction coefficients, the compact "==>", the note on a one-element
// ion with a charge no element takes, and the limit on nesting.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from '../../page/engine/api.js';

const MSG = {
  space: (t) => `A space stands between two numbers in "${t}": write a count without spaces and a charge with its sign.`,
  deep: 'Brackets nest more than 64 deep; no formula needs that many.',
  zero: (c) => `A coefficient cannot divide by zero: ${c}`,
};

// A species as [f, counts as ordered pairs, charge, state], or 'e'.
const brief = (sp) => (sp.e ? 'e' : [sp.f, Object.entries(sp.counts), sp.charge, sp.state]);
const nest = (n, core) => `${'('.repeat(n)}${core}${')'.repeat(n)}`;

describe('formulas', () => {
  const FeCN6 = [['Fe', 1], ['C', 6], ['N', 6]];
  const CuNH34 = [['Cu', 1], ['N', 4], ['H', 12]];
  const cases = [
    // digits and a sign after the bracket of a complex: its charge
    ['[Fe(CN)6]4-', '[Fe(CN)6]', FeCN6, -4, ''],
    ['[Cu(NH3)4]2+', '[Cu(NH3)4]', CuNH34, 2, ''],
    ['[Co(NH3)6]3+(aq)', '[Co(NH3)6]', [['Co', 1], ['N', 6], ['H', 18]], 3, 'aq'],
    ['[Cu(NH3)4]2−', '[Cu(NH3)4]', CuNH34, -2, ''],
    ['(Cu(NH3)4)2+', '(Cu(NH3)4)', CuNH34, 2, ''],
    // inside, without a sign, or marked by the caret, digits stay a count
    ['K4[Fe(CN)6]', 'K4[Fe(CN)6]', [['K', 4], ['Fe', 1], ['C', 6], ['N', 6]], 0, ''],
    ['[Fe(CN)6]4', '[Fe(CN)6]4', [['Fe', 4], ['C', 24], ['N', 24]], 0, ''],
    ['[Fe(CN)6]4^-', '[Fe(CN)6]4', [['Fe', 4], ['C', 24], ['N', 24]], -1, ''],
    ['[Fe(CN)6]^4-', '[Fe(CN)6]', FeCN6, -4, ''],
    // a round bracket that does not open the formula holds a group
    ['Al(OH)4-', 'Al(OH)4', [['Al', 1], ['O', 4], ['H', 4]], -1, ''],
    ['Fe(OH)2+', 'Fe(OH)2', [['Fe', 1], ['O', 2], ['H', 2]], 1, ''],
    // a charge after a space; counts are never joined across one
    ['SO4 2-', 'SO4', [['S', 1], ['O', 4]], -2, ''],
    ['SO4 2-(aq)', 'SO4', [['S', 1], ['O', 4]], -2, 'aq'],
    ['Cr2O7\u00a02−', 'Cr2O7', [['Cr', 2], ['O', 7]], -2, ''],
    ['Fe 3+', 'Fe', [['Fe', 1]], 3, ''],
    ['[Fe(CN)6] 3-', '[Fe(CN)6]', FeCN6, -3, ''],
    ['C6 H12 O6', 'C6H12O6', [['C', 6], ['H', 12], ['O', 6]], 0, ''],
    // the caret with the sign first, or a run of one sign
    ['Fe^+3', 'Fe', [['Fe', 1]], 3, ''],
    ['MnO4^-1', 'MnO4', [['Mn', 1], ['O', 4]], -1, ''],
    ['Fe^+++', 'Fe', [['Fe', 1]], 3, ''],
    ['O^--(aq)', 'O', [['O', 1]], -2, 'aq'],
    ['Fe^{+3}', 'Fe', [['Fe', 1]], 3, ''],
    ['Cu^+2 ', 'Cu', [['Cu', 1]], 2, ''],
  ];
  for (const [input, f, counts, charge, state] of cases) {
    test(`${input} reads as ${f} ${charge}`, () => {
      const sp = BAL.parseSpecies(input);
      assert.deepEqual(brief(sp), [f, counts, charge, state]);
      assert.equal(sp.note, undefined);
    });
  }

  test('e^-1 is the electron', () => assert.equal(brief(BAL.parseSpecies('e^-1')), 'e'));

  const failures = [
    ['SO4 2', MSG.space('SO4 2')],
    ['CuSO4 5H2O', MSG.space('CuSO4 5H2O')],
    ['H2 2O', MSG.space('H2 2O')],
    ['SO4 2 (aq)', MSG.space('SO4 2')],
    ['Fe+3', 'Unexpected "+" in Fe+3'],
    ['Fe^+-3', 'Unexpected "^" in Fe^+-3'],
    [nest(65, 'H'), MSG.deep],
    [`[${nest(64, 'H')}]2+`, MSG.deep],
    [`${nest(64, 'H')})`, 'Unbalanced brackets'],
  ];
  for (const [input, message] of failures) {
    test(`${JSON.stringify(input.length > 40 ? `${input.slice(0, 40)}…` : input)} fails: ${message}`, () => {
      assert.throws(() => BAL.parseSpecies(input), { message });
    });
  }

  test('64 levels of brackets still read', () => {
    assert.deepEqual(BAL.parseSpecies(nest(64, 'H2')).counts, { H: 2 });
    assert.deepEqual(BAL.parseSpecies(`${'['.repeat(64)}H${']2'.repeat(64)}`).counts, { H: 2 ** 64 });
  });
});

describe('a one-element ion with a charge its element never takes', () => {
  // The note on `sym` `d` `sign`, as I 3 '-': the one-atom reading with its
  // superscript charge `sup`, the element's limit, and the other reading.
  const note = (sym, d, sign, sup, limit, other, word) => {
    const q = sign === '-' ? '−' : '+';
    return `${sym}${d}${sign} is read as ${sym}${sup}, one ${sym} atom with charge ${d}${q}, `
      + `but ${sym} takes no oxidation state ${limit}. `
      + `For ${sym}${other}, ${word} ${sym} atoms with charge 1${q}, write ${sym}${d}^${sign}.`;
  };
  const noted = [
    ['I3-', 'I', -3, note('I', 3, '-', '³⁻', 'below −1', '₃⁻', 'three')],
    ['Br3-(aq)', 'Br', -3, note('Br', 3, '-', '³⁻', 'below −1', '₃⁻', 'three')],
    ['O3-', 'O', -3, note('O', 3, '-', '³⁻', 'below −2', '₃⁻', 'three')],
    ['H2+', 'H', 2, note('H', 2, '+', '²⁺', 'above +1', '₂⁺', 'two')],
    ['H3+', 'H', 3, note('H', 3, '+', '³⁺', 'above +1', '₃⁺', 'three')],
    ['Na2+', 'Na', 2, note('Na', 2, '+', '²⁺', 'above +1', '₂⁺', 'two')],
    ['F2+', 'F', 2, note('F', 2, '+', '²⁺', 'above 0', '₂⁺', 'two')],
  ];
  for (const [input, f, charge, text] of noted) {
    test(`${input}: read as one atom, with a note`, () => {
      const sp = BAL.parseSpecies(input);
      assert.deepEqual([sp.f, sp.charge], [f, charge]);
      assert.equal(sp.note, text);
    });
  }

  // Charges the element takes, the other reading written out, and charges
  // given by the caret or a space, where nothing was left to guess.
  for (const input of ['O2-', 'N3-', 'S2-', 'P3-', 'C4-', 'Fe3+', 'Hg2+', 'Mn7+', 'Cl-', 'I-', 'I1-', 'He2+', 'I3^-',
    'I^3-', 'I 3-', 'I³⁻', 'O22-']) {
    test(`${input}: no note`, () => assert.equal(BAL.parseSpecies(input).note, undefined));
  }

  test('the note stays with its species in an equation', () => {
    const { L, R } = BAL.parseEquation('I3- + 2e- -> 3I-');
    assert.equal(L[0].note, note('I', 3, '-', '³⁻', 'below −1', '₃⁻', 'three'));
    assert.equal(R[0].note, undefined);
  });
});

describe('equations', () => {
  const side = (S) => S.map((sp) => (sp.e ? 'e' : sp.charge ? `${sp.f} ${sp.charge}` : sp.f)).join(', ');
  const cases = [
    ['H2+Cl2==>HCl', 'H2, Cl2', 'HCl'],
    ['Zn+CuSO4==>ZnSO4+Cu', 'Zn, CuSO4', 'ZnSO4, Cu'],
    ['Zn + CuSO4 ==> ZnSO4 + Cu', 'Zn, CuSO4', 'ZnSO4, Cu'],
    ['Cu2++2Cl-==>CuCl2', 'Cu 2, Cl -1', 'CuCl2'],
    // "-->" after a space is an arrow, and a charge may end just before it
    ['Fe3+ + e- --> Fe2+', 'Fe 3, e', 'Fe 2'],
    ['Ag+ + e-->Ag', 'Ag 1, e', 'Ag'],
    ['SO4 2- + Ba 2+ -> BaSO4', 'SO4 -2, Ba 2', 'BaSO4'],
    ['[Fe(CN)6]3- + e- -> [Fe(CN)6]4-', '[Fe(CN)6] -3, e', '[Fe(CN)6] -4'],
    ['Cu2+ + 4NH3 -> [Cu(NH3)4]2+', 'Cu 2, NH3', '[Cu(NH3)4] 2'],
    ['C2H6 + 3.5O2 -> 2CO2 + 3H2O', 'C2H6, O2', 'CO2, H2O'],
    ['C2H6+3.5O2=2CO2+3H2O', 'C2H6, O2', 'CO2, H2O'],
    ['H2+½O2=H2O', 'H2, O2', 'H2O'],
    ['H2 +½O2 -> H2O', 'H2, O2', 'H2O'],
    ['CaSO4·0.5H2O + 1.5H2O -> CaSO4·2H2O', 'CaSO4.0,5H2O, H2O', 'CaSO4.2H2O'],
  ];
  for (const [input, l, r] of cases) {
    test(`${input} reads as ${l} -> ${r}`, () => {
      const { L, R } = BAL.parseEquation(input);
      assert.deepEqual([side(L), side(R)], [l, r]);
    });
  }

  test('Ag++e-->Ag still fails: without whitespace "-->" is a charge and an arrow', () => {
    assert.throws(() => BAL.parseEquation('Ag++e-->Ag'), { message: 'Unexpected "+" in Ag++e' });
  });

  test('a coefficient that divides by zero is refused, and the term marked', () => {
    assert.throws(() => BAL.parseEquation('H2 + 1/0 O2 -> H2O'), (err) => {
      assert.equal(err.message, MSG.zero('1/0'));
      assert.deepEqual(err.at, [5, 11]);
      return true;
    });
    assert.throws(() => BAL.parseEquation('H2+1/00O2=H2O'), { message: MSG.zero('1/00') });
  });

  test('counts joined across a space fail with the term marked', () => {
    assert.throws(() => BAL.parseEquation('2 SO4 2 + Ba -> BaSO4'), (err) => {
      assert.equal(err.message, MSG.space('SO4 2'));
      assert.deepEqual(err.at, [0, 7]);
      return true;
    });
  });

  test('nesting past 64 in one term of a long paste fails at once', () => {
    const text = `${'H2 + '.repeat(2000)}${nest(1000, 'H')} -> H2`;
    assert.throws(() => BAL.parseEquation(text), { message: MSG.deep });
  });
});

describe('the learner\'s decimal and fraction coefficients', () => {
  const ethane = { L: [2, 7], R: [4, 6] };
  const cases = [
    ['C2H6 + 3.5O2 -> 2CO2 + 3H2O', [null, [7n, 2n]], [2, 3], ethane],
    ['C2H6 + 3.5 O2 -> 2CO2 + 3H2O', [null, [7n, 2n]], [2, 3], ethane],
    ['C2H6 + 3,5O2 -> 2CO2 + 3H2O', [null, [7n, 2n]], [2, 3], ethane],
    ['C2H6 + 7/2 O2 -> 2CO2 + 3H2O', [null, [7n, 2n]], [2, 3], ethane],
    ['C2H6 + 7⁄2O2 -> 2CO2 + 3H2O', [null, [7n, 2n]], [2, 3], ethane],
    ['½C2H6 + 1¾O2 -> CO2 + 1.5H2O', [[1n, 2n], [7n, 4n]], [null, [3n, 2n]], ethane],
    ['H2 + ½O2 -> H2O', [null, [1n, 2n]], [null], { L: [2, 1], R: [2] }],
    ['CH4 + 1½O2 -> CO + 2H2O', [null, [3n, 2n]], [null, 2], { L: [2, 3], R: [2, 4] }],
    ['⅓O3 -> ½O2', [[1n, 3n]], [[1n, 2n]], { L: [2], R: [3] }],
    // a decimal that is whole is a whole coefficient
    ['2.0H2 + 1.00O2 -> 14/7 H2O', [2, 1], [2], null],
  ];
  for (const [input, cl, cr, whole] of cases) {
    test(`${input}: balances${whole ? `, ${JSON.stringify(whole)} in whole numbers` : ''}`, () => {
      const own = BAL.coefs(input);
      assert.deepEqual(own, { L: cl, R: cr });
      const { L, R } = BAL.parseEquation(input);
      const j = BAL.judge(L, R, own.L, own.R);
      assert.deepEqual({ ok: j.ok, off: j.off, whole: j.whole }, { ok: true, off: [], whole });
      for (const [label, a, b] of j.rows) assert.equal(a, b, label);
    });
  }

  test('coefficients that do not balance give their totals', () => {
    const text = 'C2H6 + 3O2 -> 2CO2 + 1.5H2O';
    const { L, R } = BAL.parseEquation(text);
    const own = BAL.coefs(text);
    const j = BAL.judge(L, R, own.L, own.R);
    assert.deepEqual([j.ok, j.off, j.rows], [false, ['H', 'O'], [['C', 2, 2], ['H', 6, 3], ['O', 6, 5.5]]]);
    assert.deepEqual(j.whole, { L: [2, 6], R: [4, 3] });
  });

  test('thirds are judged exactly', () => {
    const { L, R } = BAL.parseEquation('H2 + O2 -> H2O');
    assert.equal(BAL.judge(L, R, [[2n, 3n], [1n, 3n]], [[2n, 3n]]).ok, true);
    assert.deepEqual(BAL.judge(L, R, [[2n, 3n], [1n, 3n]], [[1n, 3n]]).off, ['H', 'O']);
  });

  test('the oxidising agent is O2, not a species made of the coefficient', () => {
    const { L, R } = BAL.parseEquation('C2H6 + 3.5O2 -> 2CO2 + 3H2O');
    const rx = BAL.redoxOf(L, R);
    assert.deepEqual([rx.oxAgents.map((sp) => sp.f), rx.redAgents.map((sp) => sp.f)], [['O2'], ['C2H6']]);
  });

  test('judge takes fractions only as coefs gives them', () => {
    const { L, R } = BAL.parseEquation('H2 + O2 -> H2O');
    const message = 'judge: the third argument must be a list of coefficients, one per species.';
    for (const bad of [[[1n, 0n], 1], [[1, 2], 1], [[-1n, 2n], 1], [[1n], 1]]) {
      assert.throws(() => BAL.judge(L, R, bad, [1]), { message }, JSON.stringify(bad, (k, v) => String(v)));
    }
    assert.throws(() => BAL.atomTable(L, R, [[1n, 2n], 1], [1]), {
      message: 'atomTable: the third argument must be nothing or a list of coefficients, one per species.',
    });
  });
});
