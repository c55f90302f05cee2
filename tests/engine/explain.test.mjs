// The operations that explain an equation to a learner: their own
// coefficients judged, why an equation fails, the independent reactions of
// an equation with several forms, and what is oxidised and reduced.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from '../../page/engine/api.js';

const eq = (text) => BAL.parseEquation(text);
// Terms as text: 2H2, MnO4^-1, e^-1.
const term = ([sp, c]) => `${c === 1 ? '' : c}${sp.f}${sp.charge ? `^${sp.charge}` : ''}`;
const reaction = (r) => `${r.L.map(term).join(' + ')} -> ${r.R.map(term).join(' + ')}`;
const balances = (r) => BAL.judge(r.L.map((t) => t[0]), r.R.map((t) => t[0]), r.L.map((t) => t[1]), r.R.map((t) => t[1])).ok;

describe('judge: the learner\'s own coefficients', () => {
  const cases = [
    ['2H2 + O2 -> 2H2O', [2, 1], [2], { ok: true, off: [], g: 1 }],
    ['4H2 + 2O2 -> 4H2O', [4, 2], [4], { ok: true, off: [], g: 2 }],
    ['2H2 + 2O2 -> 2H2O', [2, 2], [2], { ok: false, off: ['O'], g: 2 }],
    ['2H2 + O2 -> H2O', [2, null], [null], { ok: false, off: ['H', 'O'], g: 1 }],
    ['Fe^3+ + 2e^- -> Fe^2+', [null, 2], [null], { ok: false, off: ['charge'], g: 1 }],
    ['Cu + 2Ag^+ -> Cu^2+ + 2Ag', [null, 2], [null, 2], { ok: true, off: [], g: 1 }],
    ['CaSO4·0.5H2O + 1.5H2O -> CaSO4·2H2O', [null, [3n, 2n]], [null], { ok: true, off: [], g: 1 }],
    ['CaSO4·0.5H2O + H2O -> CaSO4·2H2O', [null, null], [null], { ok: false, off: ['O', 'H'], g: 1 }],
  ];
  for (const [text, cl, cr, want] of cases) {
    test(text, () => {
      const { L, R } = eq(text);
      const j = BAL.judge(L, R, cl, cr);
      assert.deepEqual({ ok: j.ok, off: j.off, g: j.g }, want);
    });
  }
  test('the rows give both totals of each element and the charge', () => {
    const { L, R } = eq('2H2 + 2O2 -> 2H2O');
    assert.deepEqual(BAL.judge(L, R, [2, 2], [2]).rows, [['H', 4, 4], ['O', 4, 2]]);
  });
  test('coefficients past 2^53 are judged exactly', () => {
    const { L, R } = eq('H2 + O2 -> H2O');
    const k = 2n ** 60n;
    assert.deepEqual(BAL.judge(L, R, [2n * k, k], [2n * k]).g, k);
    assert.deepEqual(BAL.judge(L, R, [2n * k, k], [2n * k + 1n]).off, ['H', 'O']);
  });
});

describe('whyNot: what to do when balance fails', () => {
  const cases = [
    ['H2 + O2 -> H2O', null],
    ['H2 + O2 -> H2O + H2O2', null],
    ['Na + Cl2 -> NaCl + H2', { kind: 'side', side: [{ el: 'H', side: 'right' }] }],
    ['Cr2O7^2- + I^- -> Cr^3+ + I2', { kind: 'side', side: [{ el: 'O', side: 'left' }] }],
    ['MnO4^- + H2O2 -> Mn^2+ + O2', { kind: 'side', side: [{ el: 'H', side: 'left' }] }],
    ['Fe^3+ -> Fe^2+', { kind: 'none', charge: true, e: { side: 'left', n: 1 } }],
    ['Fe^2+ -> Fe^3+', { kind: 'none', charge: true, e: { side: 'right', n: 1 } }],
    ['H2O -> H2O2', { kind: 'none', charge: false, e: null }],
    ['NaCl + H2 -> NaCl + HCl', { kind: 'sign', zero: [1, 3], neg: [], moved: null }],
    // the smaller set of species is the one to move: H2, not the other two
    ['H2O2 -> H2O + H2', { kind: 'sign', zero: [], neg: [2], moved: 'H2O2 + H2 -> 2H2O' }],
    ['H2O + H2 -> H2O2', { kind: 'sign', zero: [], neg: [1], moved: '2H2O -> H2O2 + H2' }],
  ];
  for (const [text, want] of cases) {
    test(text, () => {
      const { L, R } = eq(text);
      const w = BAL.whyNot(L, R);
      assert.deepEqual(w && w.moved ? { ...w, moved: reaction(w.moved) } : w, want);
      if (w && w.moved) assert.ok(balances(w.moved), 'the moved equation balances');
    });
  }
});

describe('forms: the independent reactions of several forms', () => {
  const cases = [
    ['H2 + O2 -> H2O + H2O2', ['2H2 + O2 -> 2H2O', 'H2 + O2 -> H2O2']],
    ['H2 + O2 + N2 -> H2O + NH3', ['2H2 + O2 -> 2H2O', '3H2 + N2 -> 2NH3']],
    ['O3 + H^+ + e^- -> O2 + H2O', ['2O3 -> 3O2', 'O3 + 6H^1 + 6e^-1 -> 3H2O']],
    ['C + O2 -> CO + CO2', ['2C + O2 -> 2CO', 'C + O2 -> CO2']],
    // the plain basis would move CO to the right (O2 + 2C -> 2CO); the
    // reactions with the fewest species keep every species on its side
    ['CO + O2 + C -> CO2', ['2CO + O2 -> 2CO2', 'O2 + C -> CO2']],
    ['NH3 + O2 -> NO + NO2 + N2O + H2O', ['4NH3 + 5O2 -> 4NO + 6H2O', '4NH3 + 7O2 -> 4NO2 + 6H2O', '2NH3 + 2O2 -> N2O + 3H2O']],
    ['H2 + O2 -> H2O', null],
  ];
  for (const [text, want] of cases) {
    test(text, () => {
      const { L, R } = eq(text);
      const fs = BAL.forms(L, R);
      assert.deepEqual(fs && fs.map(reaction), want);
      if (fs) {
        assert.equal(fs.length, BAL.balance(L, R).dim, 'one reaction per dimension');
        for (const f of fs) assert.ok(balances(f), `${reaction(f)} balances`);
      }
    });
  }
  test('more forms than are worth listing give none', () => {
    const { L, R } = eq(`${Array.from({ length: 20 }, () => 'H2').join(' + ')} -> H2O + O2`);
    assert.equal(BAL.forms(L, R), null);
  });
});

describe('redoxOf: what is oxidised and reduced', () => {
  // [equation, oxidised, reduced, oxidising agents, reducing agents, electrons]
  const cases = [
    ['Fe + O2 -> Fe2O3', ['Fe 0 +3'], ['O 0 −2'], ['O2'], ['Fe'], 12],
    ['Cu + HNO3 -> Cu(NO3)2 + NO + H2O', ['Cu 0 +2'], ['N +5 +2'], ['HNO3'], ['Cu'], 6],
    ['KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2', ['Cl −1 0'], ['Mn +7 +2'], ['KMnO4'], ['HCl'], 10],
    ['Cl2 + OH^- -> Cl^- + ClO3^- + H2O', ['Cl 0 +5'], ['Cl 0 −1'], ['Cl2'], ['Cl2'], 5],
    ['NH4NO3 -> N2O + H2O', ['N −3 +1'], ['N +5 +1'], ['NH4NO3'], ['NH4NO3'], 4],
    ['IO3^- + I^- + H^+ -> I2 + H2O', ['I −1 0'], ['I +5 0'], ['IO3'], ['I'], 5],
    // Fe3O4 is FeO·Fe2O3: its two sites are reduced, not an average +8/3.
    ['Fe3O4 + CO -> Fe + CO2', ['C +2 +4'], ['Fe +2 0', 'Fe +3 0'], ['Fe3O4'], ['CO'], 8],
    ['K4Fe(CN)6 + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O',
      ['Fe +2 +3', 'C +2 +4', 'N −3 +5'], ['Mn +7 +2'], ['KMnO4'], ['K4Fe(CN)6'], 610],
    ['AgNO3 + NaCl -> AgCl + NaNO3', [], [], [], [], null],
  ];
  const change = (c) => `${c.el} ${BAL.fmtON(c.from)} ${BAL.fmtON(c.to)}`;
  for (const [text, ox, red, oxA, redA, n] of cases) {
    test(text, () => {
      const { L, R } = eq(text);
      const { coef } = BAL.balance(L, R);
      const r = BAL.redoxOf(L, R, coef.slice(0, L.length), coef.slice(L.length));
      assert.deepEqual([r.ox.map(change), r.red.map(change), r.oxAgents.map((s) => s.f), r.redAgents.map((s) => s.f), r.n, r.unknown],
        [ox, red, oxA, redA, n, []]);
    });
  }
  test('without coefficients the changes show and no electron count', () => {
    const { L, R } = eq('Cr2O7^2- + I^- -> Cr^3+ + I2');
    const r = BAL.redoxOf(L, R);
    assert.deepEqual([r.ox.map(change), r.red.map(change), r.n], [['I −1 0'], ['Cr +6 +3'], null]);
  });
  test('an element the rules cannot place is named, not guessed', () => {
    const { L, R } = eq('Fe(C5H5)2 -> Fe + C5H5');
    assert.deepEqual(BAL.redoxOf(L, R).unknown, ['Fe', 'C']);
  });
});
