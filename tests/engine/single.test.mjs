import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from '../../page/engine/api.js';

// A term as the engine's own text notation writes it, with its coefficient.
function txt(sp) {
  if (sp.e) return 'e^-';
  const q = Math.abs(sp.charge);
  return sp.f + (sp.charge ? `^${q > 1 ? q : ''}${sp.charge > 0 ? '+' : '-'}` : '');
}
const terms = (T) => T.map(([sp, n]) => `${n} ${txt(sp)}`);
// Step markup read as text: counts and charges flattened, coefficients bare.
const plain = (h) => h.replace(/<[^>]+>/g, '');

const parse = (eq) => BAL.parseEquation(eq);

// Each row: the skeleton of one couple, the solution, the completed sides
// (worked by hand), the electrons and the kind of change.
const COUPLES = [
  ['MnO4^- -> Mn^2+', 'acidic', ['1 MnO4^-', '8 H^+', '5 e^-'], ['1 Mn^2+', '4 H2O'], 5, 'red'],
  ['Cr2O7^2- -> Cr^3+', 'acidic', ['1 Cr2O7^2-', '14 H^+', '6 e^-'], ['2 Cr^3+', '7 H2O'], 6, 'red'],
  ['C2O4^2- -> CO2', 'acidic', ['1 C2O4^2-'], ['2 CO2', '2 e^-'], 2, 'ox'],
  ['H2O2 -> O2', 'acidic', ['1 H2O2'], ['1 O2', '2 H^+', '2 e^-'], 2, 'ox'],
  ['NO3^- -> NO', 'acidic', ['1 NO3^-', '4 H^+', '3 e^-'], ['1 NO', '2 H2O'], 3, 'red'],
  ['MnO4^- -> MnO2', 'acidic', ['1 MnO4^-', '4 H^+', '3 e^-'], ['1 MnO2', '2 H2O'], 3, 'red'],
  ['MnO4^- -> Mn^2+', 'basic', ['1 MnO4^-', '4 H2O', '5 e^-'], ['1 Mn^2+', '8 OH^-'], 5, 'red'],
  ['Cr2O7^2- -> Cr^3+', 'basic', ['1 Cr2O7^2-', '7 H2O', '6 e^-'], ['2 Cr^3+', '14 OH^-'], 6, 'red'],
  ['C2O4^2- -> CO2', 'basic', ['1 C2O4^2-'], ['2 CO2', '2 e^-'], 2, 'ox'],
  ['H2O2 -> O2', 'basic', ['1 H2O2', '2 OH^-'], ['1 O2', '2 H2O', '2 e^-'], 2, 'ox'],
  ['NO3^- -> NO', 'basic', ['1 NO3^-', '2 H2O', '3 e^-'], ['1 NO', '4 OH^-'], 3, 'red'],
  ['MnO4^- -> MnO2', 'basic', ['1 MnO4^-', '2 H2O', '3 e^-'], ['1 MnO2', '4 OH^-'], 3, 'red'],
  // The water of the couple itself stays (H2O2 → H2O); water whose
  // hydrogen is reduced is written as H+ first.
  ['H2O2 -> H2O', 'acidic', ['1 H2O2', '2 H^+', '2 e^-'], ['2 H2O'], 2, 'red'],
  ['H2O -> H2', 'basic', ['2 H2O', '2 e^-'], ['1 H2', '2 OH^-'], 2, 'red'],
  // Water, H+ already written are the method's own to place.
  ['MnO4^- + H^+ -> Mn^2+ + H2O', 'acidic', ['1 MnO4^-', '8 H^+', '5 e^-'], ['1 Mn^2+', '4 H2O'], 5, 'red'],
  // Two elements oxidised in one compound: Fe +2 → +3 and 2 S −1 → +6.
  ['FeS2 -> Fe^3+ + SO4^2-', 'acidic', ['1 FeS2', '8 H2O'], ['1 Fe^3+', '2 SO4^2-', '16 H^+', '15 e^-'], 15, 'ox'],
];

describe('halfReaction: one couple completed', () => {
  for (const [eq, medium, L, R, n, type] of COUPLES) {
    test(`${eq} (${medium})`, () => {
      const { L: l, R: r } = parse(eq);
      const h = BAL.halfReaction(l, r, medium);
      assert.deepEqual([terms(h.L), terms(h.R)], [L, R]);
      assert.deepEqual([h.n, h.type, h.medium], [n, type, medium]);
      const cl = h.L.map(([, c]) => c);
      const cr = h.R.map(([, c]) => c);
      const rows = BAL.atomTable(h.L.map(([sp]) => sp), h.R.map(([sp]) => sp), cl, cr);
      for (const [label, a, b] of rows) assert.equal(a, b, `${label} balances`);
    });
  }

  test('the steps of MnO4^- -> MnO2 in basic solution', () => {
    const { L, R } = parse('MnO4^- -> MnO2');
    const h = BAL.halfReaction(L, R, 'basic');
    assert.deepEqual(h.steps.map((s) => [s.t, s.list ? s.list.map(plain) : plain(s.h)]), [
      ['Find what changes', 'Mn is reduced (+7 → +4), so this is a reduction: electrons are taken, on the left.'],
      ['Balance in acidic solution', [
        'Reduction half: MnO4− → MnO2 (atoms other than O and H balanced)',
        'Add 2 H₂O to the right to balance O: MnO4− → MnO2 + 2H2O',
        'Add 4 H⁺ to the left to balance H: MnO4− + 4H+ → MnO2 + 2H2O',
        'Add 3 e⁻ to the left to balance charge: MnO4− + 4H+ + 3e− → MnO2 + 2H2O']],
      ['Convert to basic solution', [
        'Add 4 OH⁻ to both sides: MnO4− + 4H+ + 4OH− + 3e− → MnO2 + 4OH− + 2H2O',
        '4 H⁺ and 4 OH⁻ on the left make 4 H₂O: MnO4− + 4H2O + 3e− → MnO2 + 4OH− + 2H2O',
        'Take 2 H₂O from both sides: MnO4− + 2H2O + 3e− → MnO2 + 4OH−']],
    ]);
  });

  test('an oxidation in basic solution gains its water on the right', () => {
    const { L, R } = parse('H2O2 -> O2');
    const h = BAL.halfReaction(L, R, 'basic');
    assert.deepEqual(h.steps.at(-1).list.map(plain), [
      'Add 2 OH⁻ to both sides: H2O2 + 2OH− → O2 + 2H+ + 2OH− + 2e−',
      '2 H⁺ and 2 OH⁻ on the right make 2 H₂O: H2O2 + 2OH− → O2 + 2H2O + 2e−',
    ]);
    assert.equal(plain(h.steps[0].h), 'O is oxidised (−1 → 0), so this is an oxidation: electrons are given, on the right.');
  });

  test('what the caller wrote comes back as the caller\'s records', () => {
    const { L, R } = parse('MnO4^-(aq) + H^+(aq) -> Mn^2+(aq) + H2O(l)');
    const h = BAL.halfReaction(L, R, 'acidic');
    assert.equal(h.L[0][0], L[0]);
    assert.equal(h.L[1][0], L[1]);
    assert.equal(h.R.find(([sp]) => sp.f === 'H2O')[0].state, 'l');
  });

  const failures = [
    ['SO4^2- -> HSO4^-', 'No element changes oxidation number between the two sides, so this is no half-reaction.'],
    ['MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', 'Something is oxidised and something reduced here: that is a whole reaction, '
      + 'not one half-reaction.'],
    ['OH^- -> H2O', 'A half-reaction needs a substance on each side besides water, H⁺, OH⁻ and electrons.'],
    // The chlorine of CuCl comes from nowhere the method can take it.
    ['Cu^2+ -> CuCl', 'This couple cannot be completed with water, H⁺ and electrons alone: check the formulas.'],
  ];
  for (const [eq, message] of failures) {
    test(`${eq} fails with its reason`, () => {
      const { L, R } = parse(eq);
      assert.throws(() => BAL.halfReaction(L, R, 'acidic'), { name: 'Error', message });
    });
  }
});

describe('checkHalf: a half-reaction the learner wrote', () => {
  // Each row: the typed half; ok and the rows off; the change; where the
  // electrons stand, how many and whether that side is right; the answer.
  const cases = [
    ['MnO4^- + 8H^+ + 5e^- -> Mn^2+ + 4H2O', true, [], ['red', 'Mn', 7, 2], ['left', 5, true],
      [['1 MnO4^-', '8 H^+', '5 e^-'], ['1 Mn^2+', '4 H2O']]],
    // Atoms balance; three electrons leave the charge off by two.
    ['MnO4^- + 8H^+ + 3e^- -> Mn^2+ + 4H2O', false, ['charge'], ['red', 'Mn', 7, 2], ['left', 3, true],
      [['1 MnO4^-', '8 H^+', '5 e^-'], ['1 Mn^2+', '4 H2O']]],
    ['Zn -> Zn^2+ + 2e^-', true, [], ['ox', 'Zn', 0, 2], ['right', 2, true], [['1 Zn'], ['1 Zn^2+', '2 e^-']]],
    // An oxidation with its electron taken: the wrong side.
    ['Fe^2+ + e^- -> Fe^3+', false, ['charge'], ['ox', 'Fe', 2, 3], ['left', 1, false],
      [['1 Fe^2+'], ['1 Fe^3+', '1 e^-']]],
    // Hydroxide written: the answer is completed in basic solution.
    ['MnO4^- + 2H2O + 3e^- -> MnO2 + 4OH^-', true, [], ['red', 'Mn', 7, 4], ['left', 3, true],
      [['1 MnO4^-', '2 H2O', '3 e^-'], ['1 MnO2', '4 OH^-']]],
    ['Cl2 + e^- -> Cl^-', false, ['Cl'], ['red', 'Cl', 0, -1], ['left', 1, true], [['1 Cl2', '2 e^-'], ['2 Cl^-']]],
  ];
  for (const [eq, ok, off, change, electrons, answer] of cases) {
    test(eq, () => {
      const { L, R } = parse(eq);
      const own = BAL.coefs(eq);
      const c = BAL.checkHalf(L, R, own.L, own.R);
      assert.deepEqual([c.ok, c.off], [ok, off]);
      assert.deepEqual([c.type, c.el, c.from, c.to], change);
      assert.deepEqual([c.side, c.n, c.sideOk], electrons);
      assert.deepEqual([terms(c.answer.L), terms(c.answer.R)], answer);
    });
  }

  test('a fraction written before the electron still places it and counts it', () => {
    for (const [eq, side, n, sideOk] of [
      ['Fe^3+ + 1/2e^- -> Fe^2+', 'left', 0.5, true],
      ['Cu^2+ + 2.5e^- -> Cu', 'left', 2.5, true],
      ['Zn -> Zn^2+ + 1.5e^-', 'right', 1.5, true],
    ]) {
      const c = BAL.analyse(eq).half.check;
      assert.deepEqual([c.ok, c.side, c.n, c.sideOk], [false, side, n, sideOk], eq);
    }
  });

  test('no coefficients written reads each as one', () => {
    const { L, R } = parse('Ag^+ + e^- -> Ag');
    const c = BAL.checkHalf(L, R);
    assert.deepEqual([c.ok, c.side, c.n, c.sideOk], [true, 'left', 1, true]);
    assert.deepEqual(c.rows, [['Ag', 1, 1], ['charge', 0, 0]]);
  });
});

describe('mediumOf: the solution a typed equation implies', () => {
  const cases = [
    ['Cl2 + OH^- -> Cl^- + ClO3^- + H2O', 'basic'],
    ['MnO4^- + I^- + H2O -> MnO2 + I2 + OH^-', 'basic'],
    ['MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O', 'acidic'],
    ['MnO4^- + Fe^2+ + H3O^+ -> Mn^2+ + Fe^3+ + H2O', 'acidic'],
    // OH inside a formula is no hydroxide ion of its own.
    ['Fe(OH)2 + O2 + H2O -> Fe(OH)3', null],
    ['NaOH + HCl -> NaCl + H2O', null],
    ['H^+ + OH^- -> H2O', null],
    ['MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', null],
  ];
  for (const [eq, medium] of cases) {
    test(eq, () => {
      const { L, R } = parse(eq);
      assert.equal(BAL.mediumOf(L, R), medium);
    });
  }
});

describe('halfPlan: what the method makes of an equation', () => {
  const fOf = (x) => (x ? txt(x) : undefined);
  const cases = [
    ['MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', 'pair'],
    ['Fe + O2 -> Fe2O3', 'pair'],
    ['MnO4^- -> Mn^2+', 'single'],
    ['Zn -> Zn^2+ + 2e^-', 'typed'],
    ['AgNO3 + NaCl -> AgCl + NaNO3', 'none', 'not-redox'],
    // N at −3 and +5 in one compound meet at +1.
    ['NH4NO3 -> N2O + H2O', 'none', 'one-compound', 'NH4NO3'],
    ['CuS + O2 -> Cu + SO2', 'none', 'one-compound', 'CuS'],
    // Not in water: NaCl is the product of both halves.
    ['Na + Cl2 -> NaCl', 'none', 'one-product', 'NaCl'],
    ['Fe^2+ + Sn^2+ + MnO4^- -> Fe^3+ + Sn^4+ + Mn^2+', 'none', 'many'],
    ['Cr2O7^2- + Fe^2+ -> CrCl3 + Fe^3+', 'none', 'one-side', undefined, 'Cl'],
  ];
  for (const [eq, kind, why, sp, el] of cases) {
    test(`${eq}: ${why ?? kind}`, () => {
      const { L, R } = parse(eq);
      const p = BAL.halfPlan(L, R, 'acidic');
      assert.deepEqual([p.kind, p.why, fOf(p.sp), p.el], [kind, why, sp, el]);
    });
  }

  test('the changes of a compound that holds both halves are named', () => {
    const { L, R } = parse('NH4NO3 -> N2O + H2O');
    const p = BAL.halfPlan(L, R, 'acidic');
    assert.deepEqual([p.ox, p.red], [[{ el: 'N', from: -3, to: 1 }], [{ el: 'N', from: 5, to: 1 }]]);
  });

  test('a single couple follows the solution asked for', () => {
    const { L, R } = parse('MnO4^- -> MnO2');
    const p = BAL.halfPlan(L, R, 'basic');
    assert.deepEqual([terms(p.half.L), terms(p.half.R)], [['1 MnO4^-', '2 H2O', '3 e^-'], ['1 MnO2', '4 OH^-']]);
  });
});

// A molecular equation in water is worked on its net ionic skeleton, its
// halves written with ions, and carried back to the compounds written.
describe('halfPlan: molecular equations through their ions', () => {
  const KCR = 'K2Cr2O7 + FeSO4 + H2SO4 -> Cr2(SO4)3 + Fe2(SO4)3 + K2SO4';
  // Each row: the equation, the solution asked for, the one the net ionic
  // equation implies, the molecular result, the net ionic result, and the
  // halves [L, R] of the oxidation and of the reduction.
  const cases = [
    [`${KCR} + H2O`, 'acidic', 'acidic',
      [['1 K2Cr2O7', '6 FeSO4', '7 H2SO4'], ['1 Cr2(SO4)3', '3 Fe2(SO4)3', '1 K2SO4', '7 H2O']],
      [['1 Cr2O7^2-', '6 Fe^2+', '14 H^+'], ['2 Cr^3+', '6 Fe^3+', '7 H2O']],
      [['1 Fe^2+'], ['1 Fe^3+', '1 e^-']], [['1 Cr2O7^2-', '14 H^+', '6 e^-'], ['2 Cr^3+', '7 H2O']]],
    // Without the water: it joins where the net ionic equation has it.
    [KCR, 'basic', 'acidic',
      [['1 K2Cr2O7', '6 FeSO4', '7 H2SO4'], ['1 Cr2(SO4)3', '3 Fe2(SO4)3', '1 K2SO4', '7 H2O']],
      [['1 Cr2O7^2-', '6 Fe^2+', '14 H^+'], ['2 Cr^3+', '6 Fe^3+', '7 H2O']],
      [['1 Fe^2+'], ['1 Fe^3+', '1 e^-']], [['1 Cr2O7^2-', '14 H^+', '6 e^-'], ['2 Cr^3+', '7 H2O']]],
    // No half mixes HCl with H+: the chloride is oxidised as Cl-.
    ['KMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O', 'acidic', 'acidic',
      [['2 KMnO4', '16 HCl'], ['2 KCl', '2 MnCl2', '5 Cl2', '8 H2O']],
      [['2 MnO4^-', '16 H^+', '10 Cl^-'], ['2 Mn^2+', '5 Cl2', '8 H2O']],
      [['2 Cl^-'], ['1 Cl2', '2 e^-']], [['1 MnO4^-', '8 H^+', '5 e^-'], ['1 Mn^2+', '4 H2O']]],
    ['Cl2 + NaOH -> NaCl + NaClO3 + H2O', 'acidic', 'basic',
      [['3 Cl2', '6 NaOH'], ['5 NaCl', '1 NaClO3', '3 H2O']],
      [['3 Cl2', '6 OH^-'], ['5 Cl^-', '1 ClO3^-', '3 H2O']],
      [['1 Cl2', '6 H2O'], ['2 ClO3^-', '12 H^+', '10 e^-']], [['1 Cl2', '2 e^-'], ['2 Cl^-']]],
    ['Zn + HCl -> ZnCl2 + H2', 'acidic', 'acidic', [['1 Zn', '2 HCl'], ['1 ZnCl2', '1 H2']],
      [['1 Zn', '2 H^+'], ['1 Zn^2+', '1 H2']], [['1 Zn'], ['1 Zn^2+', '2 e^-']], [['2 H^+', '2 e^-'], ['1 H2']]],
  ];
  for (const [eq, asked, medium, whole, net, ox, red] of cases) {
    test(`${eq} (${asked} asked)`, () => {
      const { L, R } = parse(eq);
      const p = BAL.halfPlan(L, R, asked);
      assert.deepEqual([p.kind, p.medium], ['ionic', medium]);
      assert.deepEqual([terms(p.L), terms(p.R)], whole);
      assert.deepEqual([terms(p.hm.L), terms(p.hm.R)], net);
      assert.deepEqual([terms(p.hm.ox.L), terms(p.hm.ox.R)], ox);
      assert.deepEqual([terms(p.hm.red.L), terms(p.hm.red.R)], red);
    });
  }

  test('the steps start from the ions and end at the compounds written', () => {
    const { L, R } = parse('KMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O');
    const steps = BAL.halfPlan(L, R, 'acidic').steps;
    assert.deepEqual([steps[0].t, plain(steps[0].h)], ['Write the ions that react',
      'In water KMnO4, HCl, KCl and MnCl2 are written as their ions. K+ and Cl− stand on both sides unchanged '
      + '(spectator ions) and drop out. The net ionic skeleton: MnO4− + H+ + Cl− → Mn2+ + Cl2 + H2O']);
    assert.deepEqual([steps.at(-1).t, plain(steps.at(-1).h)], ['Back to the compounds written',
      'The net ionic equation is 2MnO4− + 16H+ + 10Cl− → 2Mn2+ + 5Cl2 + 8H2O. Each ion goes back into the compound it '
      + 'came from, with its spectator ions: 2KMnO4 + 16HCl → 2KCl + 2MnCl2 + 5Cl2 + 8H2O']);
  });

  test('an equation not in water is worked as written', () => {
    const { L, R } = parse('Fe + O2 -> Fe2O3');
    assert.equal(BAL.halfPlan(L, R, 'acidic').kind, 'pair');
  });
});

test('the new operations check their arguments', () => {
  const { L, R } = parse('MnO4^- -> Mn^2+');
  assert.throws(() => BAL.halfReaction(L, R, 'neutral'),
    { message: "halfReaction: the third argument must be nothing, 'acidic' or 'basic'." });
  assert.throws(() => BAL.halfPlan(L, R, 'acidic', null, [1, 2]),
    { message: 'halfPlan: the fifth argument must be nothing or a list of coefficients, one per species.' });
  assert.throws(() => BAL.mediumOf(L, 'x'),
    { message: 'mediumOf: the second argument must be a list of species, as parseEquation gives it.' });
  assert.throws(() => BAL.checkHalf(L, R, [1, 2]),
    { message: 'checkHalf: the third argument must be nothing or a list of coefficients, one per species.' });
});
