// Inputs that the fuzzer (fuzz/, `make fuzz`) found to break the engine,
// each kept as a plain case with what it must give now. Most are shrunk
// counterexamples; the long ones stand for inputs whose slowest call gave
// the engine away.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from '../../page/engine/api.js';

const SPLIT = 'Could not split this into two simple half-reactions (for example when one compound contains ' +
  'both the oxidised and the reduced element). Use the ordinary balancer.';
const zeros = (n) => '0'.repeat(n);
const nines = (n) => '9'.repeat(n);
const terms = (n, text) => Array(n).fill(text).join(' + ');
const name = (text) => (text.length > 90 ? `${text.slice(0, 90)}… (${text.length} characters)` : text);

// A count that overflowed a double on the way (a 300-digit count before its
// small multiplier) was kept as Infinity although the count itself fits.
describe('parseSpecies: counts past the double range before their multiplier', () => {
  const cases = [
    [`0.${zeros(22)}1Ac4${zeros(308)}Ac.Ac`, 4e285],
    [`Ac.0.5(Ac2Ac)6${zeros(307)}`, 9e307],
    [`0.25Ac4${zeros(308)}Ac1.Ac1`, 1e308],
    [`0.5Ac2${zeros(308)}(Ac1)`, 1e308],
  ];
  for (const [text, ac] of cases) {
    test(`${name(text)} has Ac ${ac}`, () => assert.equal(BAL.parseSpecies(text).counts.Ac, ac));
  }
  // A decimal that starts a term is its coefficient, so the multiplier
  // stands after a dot here.
  test('the same inside an equation', () => {
    const { R } = BAL.parseEquation(`Ac1 -> Ac0.0.5((Ac)2${zeros(308)}Ac1)Ac.Ac + Ac0000000000000000`);
    assert.equal(R[0].counts.Ac, 1e308);
  });
});

// balance gives BigInt coefficients past 2^53; atomTable threw on them, and
// with number coefficients its doubles rounded the two sides apart.
describe('balance and atomTable past 2^53', () => {
  const big = 8356059943176635n * 10n ** 15n;
  const cases = [
    ['O46Fe10 -> O1Fe1000000000000001 + O', [1000000000000001, 10, 46000000000000036n],
      [['O', 46000000000000046n, 46000000000000046n], ['Fe', 10000000000000010n, 10000000000000010n]]],
    ['N10Na1000000000000000 -> N10Na10 + Na1000000000000000', [1e14, 1e14, 99999999999999],
      [['N', 1e15, 1e15], ['Na', 10n ** 29n, 10n ** 29n]]],
    ['Fe1000000000000000C1000000000000000 -> Fe1000000000000000C1 + C8356059943176635',
      [8356059943176635, 8356059943176635, 999999999999999], [['Fe', big, big], ['C', big, big]]],
  ];
  for (const [eq, coef, rows] of cases) {
    test(eq, () => {
      const { L, R } = BAL.parseEquation(eq);
      const res = BAL.balance(L, R);
      assert.deepEqual(res.coef, coef);
      assert.deepEqual(BAL.atomTable(L, R, coef.slice(0, L.length), coef.slice(L.length)), rows);
    });
  }

  // The whole null space was built to learn that it has several vectors.
  test('five thousand H2 and O2 -> H2O: several forms', () => {
    const { L, R } = BAL.parseEquation(`${terms(5000, 'H2')} + O2 -> H2O`);
    assert.deepEqual(BAL.balance(L, R), { multi: true, dim: 5000, els: ['H', 'O'] });
  });
});

// The half-reaction method summed counts in doubles: a count too long for a
// double reached the elimination as Infinity, and counts or charges past
// 2^53 gave rounded coefficients that no longer balanced. A half that needs
// a fraction of a water gave that fraction as a coefficient.
describe('halfMethod: counts past 2^53 and fractions', () => {
  const cases = [
    [`Fe${nines(400)} + Cu^2+ -> Fe^2+ + Cu`, 'acidic', SPLIT],
    [`Hg + I2^1+ -> Hg2O + I${nines(400)}O0000000000000000`, 'acidic', SPLIT],
    ['MnO + HCu2O2 -> Mn2^0600582207000000+ + H2Cu5O', 'acidic', SPLIT],
    ['I + CO7000000000000000 -> IO + HC', 'acidic', SPLIT],
    ['P + IO5000000000000000 -> P2O + HI', 'basic', SPLIT],
    ['MnO4.0,5O^- + Fe^2+ -> Mn^2+ + Fe^3+', 'acidic', SPLIT],
    // The exact sums still take a half whose fractions cancel. A decimal
    // that starts a term is its coefficient; after a dot it is the
    // formula's multiplier.
    ['Fe^2+ + .0.25O2 -> Fe^3+ + .0.5H2O', 'acidic', [['Fe|2', 1], ['.0,25O2|0', 1], ['H|1', 1]], [['Fe|3', 1], ['.0,5H2O|0', 1]]],
    // Every reactant meets every product; the pairs once searched their
    // halves one by one.
    [`${terms(2000, 'Fe')} + Cu^2+ -> ${terms(2000, 'Fe^2+')} + Cu`, 'acidic', SPLIT],
  ];
  const keyed = (T) => T.map(([sp, n]) => [`${sp.f}|${sp.charge}`, n]);
  for (const [eq, medium, want, right] of cases) {
    test(`${name(eq)} (${medium})`, () => {
      const { L, R } = BAL.parseEquation(eq);
      if (typeof want === 'string') {
        assert.throws(() => BAL.halfMethod(L, R, medium), { message: want });
        return;
      }
      const res = BAL.halfMethod(L, R, medium);
      assert.deepEqual([keyed(res.L), keyed(res.R)], [want, right]);
    });
  }

  test('a species with a count of 0 and one past the double range, given as lists', () => {
    const L = [BAL.parseSpecies(`((Mn1Ac000)1Ac0)0000000000000000Ac9${zeros(308)}((Se)Ac1).Ac1`)];
    const R = [BAL.parseSpecies('(Ac2)^10+'), BAL.parseSpecies('Mn1')];
    for (const medium of ['acidic', 'basic']) assert.throws(() => BAL.halfMethod(L, R, medium), { message: SPLIT });
  });
});
