// An operation called with the wrong kind of argument fails with an Error
// that says what it takes, never with a TypeError from inside it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from '../../page/engine/api.js';

const { L, R } = BAL.parseEquation('H2 + O2 -> H2O');
const sp = L[0];

const cases = [
  ['balance', [], 'balance: the first argument must be a list of species, as parseEquation gives it.'],
  ['balance', ['H2 + O2', 'H2O'], 'balance: the first argument must be a list of species, as parseEquation gives it.'],
  ['balance', [L, [null]], 'balance: the second argument must be a list of species, as parseEquation gives it.'],
  ['eqHTML', [L, R, [2], [2]], 'eqHTML: the third argument must be nothing or a list of coefficients, one per species.'],
  ['atomTable', [L, R, [2, 1], ['2']], 'atomTable: the fourth argument must be nothing or a list of coefficients, one per species.'],
  ['oxNums', ['H2O'], 'oxNums: the first argument must be a species, as parseSpecies gives it.'],
  ['oxNums', [{ f: 'H2O' }], 'oxNums: the first argument must be a species, as parseSpecies gives it.'],
  ['fmtON', ['+2'], 'fmtON: the first argument must be a number or nothing.'],
  ['halfMethod', [L, 'H2O'], 'halfMethod: the second argument must be a list of species, as parseEquation gives it.'],
  ['fHTML', [undefined], 'fHTML: the first argument must be a species, as parseSpecies gives it.'],
  ['spHTML', [42, true], 'spHTML: the first argument must be a species, as parseSpecies gives it.'],
  ['hh', [[sp], []], 'hh: the first argument must be a list of terms, each a species and its coefficient.'],
  ['gcd', ['4', 6], 'gcd: the first argument must be a number.'],
  ['lcm', [4], 'lcm: the second argument must be a number.'],
  ['coefs', [undefined], 'Give the equation as text.'],
  ['sumHalves', [{ L: [[sp, 1]], R: [] }, null], 'sumHalves: the second argument must be a half-reaction: { L, R } or [L, R], each a list of terms.'],
  ['sumHalves', [[L, R], [[], []]], 'sumHalves: the first argument must be a half-reaction: { L, R } or [L, R], each a list of terms.'],
  ['judge', [L, R, null, [1]], 'judge: the third argument must be a list of coefficients, one per species.'],
  ['whyNot', [{}, R], 'whyNot: the first argument must be a list of species, as parseEquation gives it.'],
  ['forms', [L, R, '12'], 'forms: the third argument must be nothing or a number.'],
  ['redoxOf', [L, 'x'], 'redoxOf: the second argument must be a list of species, as parseEquation gives it.'],
  ['fText', ['Cu^2+'], 'fText: the first argument must be a species, as parseSpecies gives it.'],
  ['spKey', ['Cu^2+'], 'spKey: the first argument must be a species, as parseSpecies gives it.'],
  ['splitIons', ['NaCl'], 'splitIons: the first argument must be a species, as parseSpecies gives it.'],
  ['oxSites', [null], 'oxSites: the first argument must be a species, as parseSpecies gives it.'],
  ['netIonic', [L, R, [1, 1], [1, 2]], 'netIonic: the fourth argument must be nothing or a list of coefficients, one per species.'],
  ['redoxSites', ['H2 + O2', R], 'redoxSites: the first argument must be a list of species, as parseEquation gives it.'],
  ['fromNet', [L, R, { L: [] }], 'fromNet: the third argument must be an equation: { L, R } or [L, R], each a list of terms.'],
];
for (const [op, args, message] of cases) {
  test(`${op}(${args.map((a) => JSON.stringify(a) ?? String(a)).join(', ').slice(0, 60)})`, () => {
    assert.throws(() => BAL[op](...args), (err) => {
      assert.equal(err.constructor, Error);
      assert.equal(err.message, message);
      return true;
    });
  });
}

test('the right kinds still pass', () => {
  assert.equal(BAL.eqHTML(L, R, [2, 1], [2]), '<b class="cf">2</b>H<sub>2</sub> + O<sub>2</sub> <span class="arr">→</span> <b class="cf">2</b>H<sub>2</sub>O');
  assert.equal(BAL.fmtON(null), '?');
  assert.equal(BAL.judge(L, R, [2n, null], [2]).ok, true);
});
