// The engine's one reaction record: the published operations, which take
// species lists with coefficient lists beside them, give what the engine's
// own operations give on the record read from the same text; and a record
// with any coefficient missing is a skeleton, never a set of amounts.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from '../../page/engine/api.js';
import { readWritten } from '../../page/engine/parse.js';
import { atomTable, eqHTML } from '../../page/engine/notation.js';
import { judge } from '../../page/engine/explain.js';
import { redoxSites } from '../../page/engine/redox.js';
import { netIonic } from '../../page/engine/ionic.js';
import { halfPlan } from '../../page/engine/single.js';
import { analyse } from '../../page/engine/workbench.js';
import { filled, skeleton, withCoefs } from '../../page/engine/reaction.js';

// Written coefficients of every kind: none, some, all, a decimal, a half
// with its electrons; equations that balance, have several forms, or none.
const EQUATIONS = [
  'KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2',
  '2H2 + O2 -> 2H2O',
  'C2H6 + 3.5O2 -> 2CO2 + 3H2O',
  'MnO4^- + 8H^+ + 5e^- -> Mn^2+ + 4H2O',
  'Cu + HNO3 -> Cu(NO3)2 + NO + NO2 + H2O',
  'Fe^3+ -> Fe^2+',
  '2NaCl + 1H2 -> 2NaCl + 2HCl',
  'Cr2O7^2- + I^- -> Cr^3+ + I2',
];

describe('the published operations and the record agree', () => {
  for (const text of EQUATIONS) {
    test(text, () => {
      const rx = readWritten(text);
      const { L, R } = BAL.parseEquation(text);
      const c = BAL.coefs(text);
      assert.deepEqual(BAL.judge(L, R, c.L, c.R), judge(rx));
      // Only the learner's check takes a written fraction.
      if (![...c.L, ...c.R].some(Array.isArray)) {
        assert.equal(BAL.eqHTML(L, R, c.L, c.R), eqHTML(rx));
        assert.equal(BAL.rxHTML(rx), eqHTML(rx));
        assert.equal(BAL.rxHTML(rx, '⇌'), BAL.eqHTML(L, R, c.L, c.R, '⇌'));
        assert.deepEqual(BAL.atomTable(L, R, c.L, c.R), atomTable(rx));
        assert.deepEqual(BAL.halfPlan(L, R, 'basic', c.L, c.R), halfPlan(rx, 'basic'));
      }
      // Without coefficients, a skeleton; with the balancer's, amounts.
      assert.deepEqual(BAL.redoxSites(L, R), redoxSites(skeleton(rx)));
      assert.deepEqual(BAL.netIonic(L, R), netIonic(skeleton(rx)));
      let b = null;
      try {
        b = BAL.balance(L, R);
      } catch {
        // no balanced form: nothing more to compare
      }
      if (b && b.coef) {
        const cl = b.coef.slice(0, L.length);
        const cr = b.coef.slice(L.length);
        assert.deepEqual(BAL.redoxSites(L, R, cl, cr), redoxSites(withCoefs(rx, b.coef)));
        assert.deepEqual(BAL.netIonic(L, R, cl, cr), netIonic(withCoefs(rx, b.coef)));
      }
    });
  }
});

describe('a coefficient not given', () => {
  const partly = readWritten('2H2 + O2 -> 2H2O');

  test('counts as 1 in the atom table, from the record and from the published lists', () => {
    const want = [['H', 4, 4], ['O', 2, 2]];
    assert.deepEqual(atomTable(partly), want);
    const { L, R } = BAL.parseEquation('H2 + O2 -> H2O');
    assert.deepEqual(BAL.atomTable(L, R, [2, null], [2]), want);
  });

  const changes = (r) => r.changes.map((ch) => [ch.el, ch.type, ch.e]);

  test('makes the reaction a skeleton: no electrons counted until every amount is there', () => {
    const without = redoxSites(partly);
    assert.equal(without.n, null);
    assert.deepEqual(changes(without), [['H', 'ox', null], ['O', 'red', null]]);
    const all = redoxSites({ L: filled(partly.L), R: filled(partly.R) });
    assert.equal(all.n, 4);
    assert.deepEqual(changes(all), [['H', 'ox', 4], ['O', 'red', 4]]);
  });

  test('in the published lists counts as 1, amounts too, once both lists are given', () => {
    const { L, R } = BAL.parseEquation('H2 + O2 -> H2O');
    assert.equal(BAL.redoxSites(L, R, [2, null], [2]).n, 4);
    assert.equal(BAL.redoxSites(L, R, [2, null]).n, null);
  });

  test('leaves the ionic totals to the balancer', () => {
    const ni = netIonic(readWritten('2HCl + NaOH -> NaCl + H2O'));
    assert.equal(ni.kind, 'molecular');
    assert.deepEqual(ni.net.L.map(([sp, k]) => [sp.f, k]), [['H', 1], ['OH', 1]]);
    assert.deepEqual(ni.net.R.map(([sp, k]) => [sp.f, k]), [['H2O', 1]]);
    assert.equal(ni.scale, 1);
  });
});

// The workbench reads the learner's coefficients for their own check only:
// written amounts that do not balance are never counted as electrons.
test('the workbench counts no electrons from coefficients that do not balance', () => {
  const a = analyse('2NaCl + 1H2 -> 2NaCl + 2HCl', 'acidic');
  assert.equal(a.result.kind, 'none');
  assert.equal(a.own.ok, false);
  assert.deepEqual(a.redox.changes.map((ch) => [ch.el, ch.type, ch.e]), [['H', 'ox', null]]);
  assert.equal(a.redox.n, null);
});
