import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from '../../page/engine/api.js';

const ONE_SIDE = (el, side) =>
  `${el} appears only on the ${side} side, so the equation cannot be balanced. Check the formulas.`;
const NONE = 'No balanced form exists — check the formulas (and charges).';
const SIGNS =
  'This cannot be balanced with all substances on the sides given (a substance may be on the wrong side, or not take part).';

function run(eq) {
  const { L, R } = BAL.parseEquation(eq);
  return { L, R, res: BAL.balance(L, R) };
}

// Every element's totals and the charge, summed on both sides in BigInt from
// the parsed counts: an independent check that needs no matrix. Only whole
// counts can be summed this way, so the fixture must have them.
function assertBalanced(L, R, coef) {
  assert.equal(coef.length, L.length + R.length);
  const tally = new Map();
  const add = (key, v) => tally.set(key, (tally.get(key) ?? 0n) + v);
  [...L, ...R].forEach((s, j) => {
    const k = BigInt(coef[j]) * (j < L.length ? 1n : -1n);
    for (const [el, n] of Object.entries(s.counts)) {
      assert.ok(Number.isSafeInteger(n), `${s.f} has a whole count of ${el}`);
      add(el, k * BigInt(n));
    }
    add('charge', k * BigInt(s.charge));
  });
  for (const [key, total] of tally) assert.equal(total, 0n, `${key} is balanced`);
}

describe('balance: unique forms', () => {
  const cases = [
    ['H2 + O2 -> H2O', [2, 1, 2], ['H', 'O']],
    ['CH4 + O2 -> CO2 + H2O', [1, 2, 1, 2], ['C', 'H', 'O']],
    ['Fe + O2 -> Fe2O3', [4, 3, 2], ['Fe', 'O']],
    ['C6H12O6 + O2 -> CO2 + H2O', [1, 6, 6, 6], ['C', 'H', 'O']],
    ['Cu + HNO3 -> Cu(NO3)2 + NO + H2O', [3, 8, 3, 2, 4], ['Cu', 'H', 'N', 'O']],
    ['KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2', [2, 16, 2, 2, 8, 5], ['K', 'Mn', 'O', 'H', 'Cl']],
    ['Zn + Ag^+ -> Zn^2+ + Ag', [1, 2, 1, 2], ['Zn', 'Ag']],
    ['Zn + H^+ -> Zn^2+ + H2', [1, 2, 1, 1], ['Zn', 'H']],
    ['Al + H^+ -> Al^3+ + H2', [2, 6, 2, 3], ['Al', 'H']],
    ['MnO4^- + H^+ + e^- -> Mn^2+ + H2O', [1, 8, 5, 1, 4], ['Mn', 'O', 'H']],
    ['CuSO4·5H2O -> CuSO4 + H2O', [1, 1, 5], ['Cu', 'S', 'O', 'H']],
    // the written decimal is the learner's coefficient; balance finds its own
    ['H2 + 0.5O2 -> H2O', [2, 1, 2], ['H', 'O']],
    ['2H2 + O2 -> 2H2O', [2, 1, 2], ['H', 'O']],
    ['D2 + O2 -> D2O', [2, 1, 2], ['D', 'O']],
    ['K4Fe(CN)6 + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O',
      [10, 122, 299, 162, 5, 122, 60, 60, 188], ['K', 'Fe', 'C', 'N', 'Mn', 'O', 'H', 'S']],
  ];
  for (const [eq, coef, els] of cases) {
    test(eq, () => {
      const { L, R, res } = run(eq);
      assert.deepEqual(res, { coef, els });
      assertBalanced(L, R, res.coef);
    });
  }
});

describe('balance: several independent forms', () => {
  const cases = [
    ['H2 + O2 -> H2O + H2O2', 2, ['H', 'O']],
    ['H2 + O2 + N2 -> H2O + NH3', 2, ['H', 'O', 'N']],
    ['O3 + H^+ + e^- -> O2 + H2O', 2, ['O', 'H']],
    ['H2 + O2 + N2 -> H2O + NH3 + NO', 3, ['H', 'O', 'N']],
  ];
  for (const [eq, dim, els] of cases) {
    test(eq, () => assert.deepEqual(run(eq).res, { multi: true, dim, els }));
  }
});

describe('balance: failures, each with its message', () => {
  const cases = [
    ['H2O2 -> H2O + H2', SIGNS, 'the vector has mixed signs'],
    ['NaCl + H2 -> NaCl + HCl', SIGNS, 'the vector has zeros'],
    ['Fe^3+ -> Fe^2+', NONE, 'the charge row leaves no solution'],
    ['H2O -> H2O2', NONE, 'only zero coefficients'],
    ['Na + Cl2 -> NaCl + H2', ONE_SIDE('H', 'right'), 'H only on the right'],
    ['H0 + O2 -> H2O', ONE_SIDE('H', 'right'), 'a count of 0 does not hold the element'],
    ['Na + Cl2 + O2 -> NaCl', ONE_SIDE('O', 'left'), 'the left side is named'],
    ['Na + Cl2 -> NaCl + H2 + O2', ONE_SIDE('H', 'right'), 'the first one-sided element in row order'],
    ['Fe^3+ -> Fe^2+ + O2', ONE_SIDE('O', 'right'), 'the one-side check runs before the null space'],
    ['Zn + Cu^2+ -> Zn^2+', ONE_SIDE('Cu', 'left'), 'charge may stand on one side, elements may not'],
  ];
  for (const [eq, message, why] of cases) {
    test(`${eq}: ${why}`, () => assert.throws(() => run(eq), { name: 'Error', message }));
  }

  test('charge alone may stand on one side', () => {
    assert.deepEqual(run('Fe^3+ + e^- -> Fe^2+').res, { coef: [1, 1, 1], els: ['Fe'] });
  });
});

describe('balance: decimal multipliers are read as the decimal written', () => {
  // Each term is read as a formula on its own, where a leading decimal is
  // the formula's multiplier; in an equation it would be the coefficient.
  const sides = (eq) => eq.split(' -> ').map((side) => side.split(' + ').map((t) => BAL.parseSpecies(t)));
  const cases = [
    // 0.1O2 holds 1/5 O, so five of it make one water's oxygen.
    ['H2 + 0.1O2 -> H2O', [1, 5, 1]],
    ['H2 + 0.3O2 -> H2O', [3, 5, 3]],
    ['H2 + 0.25O2 -> H2O', [1, 2, 1]],
    ['CaSO4·0.5H2O + H2O -> CaSO4·2H2O', [2, 3, 2]],
    ['CaSO4·0.1H2O -> CaSO4 + H2O', [10, 10, 1]],
  ];
  for (const [eq, coef] of cases) {
    test(eq, () => {
      const res = BAL.balance(...sides(eq));
      assert.deepEqual(res.coef, coef);
      for (const c of res.coef) assert.equal(typeof c, 'number');
    });
  }
});

describe('balance: beyond the exact range of doubles', () => {
  const LARGE = 'NaB2 + NaC3 + NaN5 + NaO7 + NaF11 + NaP13 + NaS17 + NaCl19 + NaBr23 + NaI29 + '
    + 'NaSi31 + NaSe37 + NaTe41 + NaAs43 -> Na + NaBCNOFPSClBrISiSeTeAs';

  test('the fourteen-salt equation balances exactly', () => {
    const { L, R, res } = run(LARGE);
    assertBalanced(L, R, res.coef);
    const big = res.coef.map(BigInt);
    assert.equal(big.reduce((a, b) => (b > a ? b : a)), 13082761331670030n);
    assert.ok(big.every((c) => c > 0n));
    // Coefficients that fit stay plain numbers; only the others are BigInt.
    for (const c of res.coef) assert.equal(typeof c, Number.isSafeInteger(Number(c)) ? 'number' : 'bigint');
    assert.ok(res.coef.some((c) => typeof c === 'bigint'));
  });

  test('coefficients past 2^53 from counts that all fit', () => {
    // H: 100000007 x = 100000039 z, O: 100000037 y = 100000049 z.
    const { L, R, res } = run('H100000007 + O100000037 -> H100000039O100000049');
    assertBalanced(L, R, res.coef);
    assert.deepEqual(res.coef, [10000007600001443n, 10000005600000343n, 10000004400000259n]);
    // Each is odd and past 2^53, so no double holds it: doubles would round.
    for (const c of res.coef) assert.notEqual(BigInt(Number(c)), c);
  });

  test('a count longer than a double holds is read exactly', () => {
    // 2^53 + 1 reads as 2^53 in a double, which would give a wrong answer.
    const { res } = run('H9007199254740993 -> H');
    assert.deepEqual(res.coef, [1, 9007199254740993n]);
  });

  test('a charge longer than a double holds is read exactly', () => {
    const { res } = run('Fe^9007199254740993+ + e^- -> Fe');
    assert.deepEqual(res.coef, [1, 9007199254740993n, 1]);
  });

  test('huge counts that cancel give small coefficients', () => {
    const { res } = run('H100000000000000000000 + O2 -> H100000000000000000000O2');
    assert.deepEqual(res.coef, [1, 1, 1]);
  });
});

describe('gcd and lcm', () => {
  const gcds = [
    [0, 0, 0], [7, 0, 7], [0, -7, 7], [-12, 18, 6], [12, -18, 6], [17, 5, 1],
    [0.5, 1, 0.5], [2.5, 1, 0.5], [9007199254740991, 3, 1],
  ];
  for (const [a, b, g] of gcds) test(`gcd(${a}, ${b}) is ${g}`, () => assert.equal(BAL.gcd(a, b), g));

  test('gcd of a non-finite number is NaN rather than a hang', () => {
    assert.ok(Number.isNaN(BAL.gcd(Infinity, 1)));
    assert.ok(Number.isNaN(BAL.gcd(1, NaN)));
  });

  const lcms = [[4, 6, 12], [1, 1, 1], [5, 7, 35], [12, 18, 36], [2 ** 26, 3 ** 16, 2 ** 26 * 3 ** 16]];
  for (const [a, b, l] of lcms) test(`lcm(${a}, ${b}) is ${l}`, () => assert.equal(BAL.lcm(a, b), l));
});
