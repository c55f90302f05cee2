// The workbench's one analysis per text: what each kind of text gives, and
// that every section is worked from the same reading and result.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from '../../page/engine/api.js';
import { analyse, LIMITS } from '../../page/engine/workbench.js';

const eq = (T) => T.map(([sp, c]) => `${c} ${BAL.fText(sp)}`).join(' + ');

describe('what a text gives', () => {
  const cases = [
    ['nothing typed', '  ', { kind: 'empty' }],
    ['a text past the limit', 'H'.repeat(LIMITS.text + 1), { kind: 'too large', chars: LIMITS.text + 1 }],
    ['a text the reader refuses', 'H2 + Xx -> H2O', { kind: 'unread', message: 'Unknown element "Xx"' }],
    ['too many species', `${Array.from({ length: 60 }, () => 'H2').join(' + ')} -> `
      + Array.from({ length: 60 }, () => 'H2O').join(' + '), { kind: 'too large', species: 120 }],
  ];
  for (const [name, text, want] of cases) {
    test(name, () => {
      const a = analyse(text, 'acidic');
      for (const [k, v] of Object.entries(want)) assert.deepEqual(a[k], v, k);
    });
  }
});

describe('results', () => {
  const cases = [
    // text, medium, result kind, the result's equation, a half-reaction section
    ['H2 + O2 -> H2O', 'acidic', 'balanced', ['2 H₂ + 1 O₂', '2 H₂O'], true],
    ['NaOH + HCl -> NaCl + H2O', 'acidic', 'balanced', ['1 NaOH + 1 HCl', '1 NaCl + 1 H₂O'], false],
    ['Zn + Cu^2+ -> Zn^2+ + Cu', 'acidic', 'balanced', ['1 Zn + 1 Cu²⁺', '1 Zn²⁺ + 1 Cu'], true],
    ['MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', 'acidic', 'completed',
      ['1 MnO₄⁻ + 5 Fe²⁺ + 8 H⁺', '1 Mn²⁺ + 5 Fe³⁺ + 4 H₂O'], true],
    ['H2 + O2 + H2O2 -> H2O', 'acidic', 'multi', null, true],
  ];
  for (const [text, medium, kind, want, half] of cases) {
    test(`${text} (${medium})`, () => {
      const a = analyse(text, medium);
      assert.equal(a.result.kind, kind);
      if (want) assert.deepEqual([eq(a.result.L), eq(a.result.R)], want);
      assert.equal(a.half !== null, half, 'a half-reaction section where an element changes');
    });
  }

  test('the completion and the half-reaction section are one run of the method', () => {
    const a = analyse('MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', 'acidic');
    assert.equal(a.half.hm.L, a.result.L);
    assert.equal(a.half.hm.R, a.result.R);
  });

  test('the atom check and the electrons count the result, not the typed text', () => {
    const a = analyse('MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', 'acidic');
    assert.deepEqual(a.table.find(([label]) => label === 'H'), ['H', 8, 8]);
    assert.equal(a.redox.n, 5);
  });

  test('where nothing completes the equation the section gets the reason, worked once', () => {
    const a = analyse('Cu + HNO3 -> Cu(NO3)2 + NO + NO2 + H2O', 'acidic');
    assert.equal(a.result.kind, 'multi');
    assert.deepEqual([a.half.kind, a.half.why], ['none', 'many']);
  });

  test('the solution follows hydroxide typed on its own, whatever the selector says', () => {
    const a = analyse('Cl2 + OH^- -> Cl^- + ClO3^- + H2O', 'acidic');
    assert.deepEqual([a.medium, a.mediumBy], ['basic', 'typed']);
    assert.equal(a.half.kind, 'pair');
    assert.deepEqual([eq(a.result.L), eq(a.result.R)], [eq(a.half.hm.L), eq(a.half.hm.R)]);
  });

  test('a completion names what it added and, first, an element on one side only', () => {
    const a = analyse('KMnO4 + HCl -> MnCl2 + Cl2 + H2O', 'acidic');
    assert.equal(a.result.kind, 'completed');
    assert.deepEqual(a.result.oneSide, [{ el: 'K', side: 'left' }]);
    assert.ok(a.result.added.length > 0);
  });

  test("the learner's own coefficients are judged from the same reading", () => {
    assert.equal(analyse('2H2 + O2 -> 2H2O', 'acidic').own.ok, true);
    assert.deepEqual(analyse('H2 + O2 -> 2H2O', 'acidic').own.off, ['H']);
    assert.equal(analyse('H2 + O2 -> H2O', 'acidic').own, null);
  });

  test('every species shown has its oxidation numbers, water added by the method too', () => {
    const a = analyse('MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', 'acidic');
    assert.deepEqual(a.species.map(({ sp }) => BAL.fText(sp)), ['MnO₄⁻', 'Fe²⁺', 'Mn²⁺', 'Fe³⁺', 'H⁺', 'H₂O']);
    assert.equal(a.species[0].ox.on.Mn, 7);
  });
});
