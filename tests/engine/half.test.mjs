import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from '../../page/engine/api.js';

const NOREDOX = 'No element changes oxidation number, so this is not a redox reaction. Use the ordinary balancer.';
const ONEWAY = 'Could not find both an oxidation and a reduction in an ionic skeleton. ' +
  'For molecular reactions such as Fe + O₂ → Fe₂O₃ use the ordinary balancer.';
const MANY = 'More than two half-reactions: this tool handles one oxidation and one reduction. Try the ordinary balancer.';
const SPLIT = 'Could not split this into two simple half-reactions (for example when one compound contains ' +
  'both the oxidised and the reduced element). Use the ordinary balancer.';

const ONESIDE = (el, half) => `Could not balance ${el} in the ${half} half: it stands on one side only, and no species ` +
  'of the equation carries it unchanged to the other side. Add that species, or use the ordinary balancer.';

function run(eq, medium) {
  const { L, R } = BAL.parseEquation(eq);
  return { L, R, res: BAL.halfMethod(L, R, medium) };
}

// A term as the engine's own text notation writes it, with its coefficient.
function txt(sp) {
  if (sp.e) return 'e^-';
  const q = Math.abs(sp.charge);
  return sp.f + (sp.charge ? `^${q > 1 ? q : ''}${sp.charge > 0 ? '+' : '-'}` : '');
}
const terms = (T) => T.map(([sp, n]) => `${n} ${txt(sp)}`);

// Markup pieces of the worked examples.
const cf = (n) => `<b class="cf">${n}</b>`;
const E = 'e<sup>−</sup>';
const HPLUS = 'H<sup>+</sup>';
const WATER = 'H<sub>2</sub>O';
const OHM = 'OH<sup>−</sup>';
const MNO4 = 'MnO<sub>4</sub><sup>−</sup>';
const MN2 = 'Mn<sup>2+</sup>';
const FE2 = 'Fe<sup>2+</sup>';
const FE3 = 'Fe<sup>3+</sup>';
const MNO2 = 'MnO<sub>2</sub>';
const IM = 'I<sup>−</sup>';
const I2 = 'I<sub>2</sub>';
const CL2 = 'Cl<sub>2</sub>';
const CLM = 'Cl<sup>−</sup>';
const CLO3 = 'ClO<sub>3</sub><sup>−</sup>';
const H2O2 = 'H<sub>2</sub>O<sub>2</sub>';
const O2 = 'O<sub>2</sub>';
const DISP = ' This is disproportionation: the same species is both oxidised and reduced, so it is written in both half-reactions.';
const atoms = (label, eq) => `${label} half: ${eq} (atoms other than O and H balanced)`;

const examples = [
  {
    eq: 'MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+',
    medium: 'acidic',
    steps: [
      ['Assign oxidation numbers and find what changes',
        `${FE2}: Fe +2 · ${FE3}: Fe +3 · ${MNO4}: Mn +7 · ${MN2}: Mn +2. Fe is oxidised (+2 → +3); Mn is reduced (+7 → +2).`],
      ['Oxidation half-reaction', [
        atoms('Oxidation', `${FE2} → ${FE3}`),
        `Add 1 e⁻ to the right to balance charge: ${FE2} → ${FE3} + ${E}`]],
      ['Reduction half-reaction', [
        atoms('Reduction', `${MNO4} → ${MN2}`),
        `Add 4 H₂O to the right to balance O: ${MNO4} → ${MN2} + ${cf(4)}${WATER}`,
        `Add 8 H⁺ to the left to balance H: ${MNO4} + ${cf(8)}${HPLUS} → ${MN2} + ${cf(4)}${WATER}`,
        `Add 5 e⁻ to the left to balance charge: ${MNO4} + ${cf(8)}${HPLUS} + ${cf(5)}${E} → ${MN2} + ${cf(4)}${WATER}`]],
      ['Make the electrons equal',
        'Electrons lost = electrons gained = 5: multiply the oxidation half by 5 and the reduction half by 1.'],
      ['Add the half-reactions and cancel',
        `Electrons cancel and species on both sides are cancelled: ${cf(5)}${FE2} + ${MNO4} + ${cf(8)}${HPLUS} → ` +
        `${cf(5)}${FE3} + ${MN2} + ${cf(4)}${WATER}`],
    ],
    L: ['1 MnO4^-', '5 Fe^2+', '8 H^+'],
    R: ['1 Mn^2+', '5 Fe^3+', '4 H2O'],
    n: [1, 5],
  },
  {
    eq: 'MnO4^- + I^- -> MnO2 + I2',
    medium: 'basic',
    steps: [
      ['Assign oxidation numbers and find what changes',
        `${IM}: I −1 · ${I2}: I 0 · ${MNO4}: Mn +7 · ${MNO2}: Mn +4. I is oxidised (−1 → 0); Mn is reduced (+7 → +4).`],
      ['Oxidation half-reaction', [
        atoms('Oxidation', `${cf(2)}${IM} → ${I2}`),
        `Add 2 e⁻ to the right to balance charge: ${cf(2)}${IM} → ${I2} + ${cf(2)}${E}`]],
      ['Reduction half-reaction', [
        atoms('Reduction', `${MNO4} → ${MNO2}`),
        `Add 2 H₂O to the right to balance O: ${MNO4} → ${MNO2} + ${cf(2)}${WATER}`,
        `Add 4 H⁺ to the left to balance H: ${MNO4} + ${cf(4)}${HPLUS} → ${MNO2} + ${cf(2)}${WATER}`,
        `Add 3 e⁻ to the left to balance charge: ${MNO4} + ${cf(4)}${HPLUS} + ${cf(3)}${E} → ${MNO2} + ${cf(2)}${WATER}`]],
      ['Make the electrons equal',
        'Electrons lost = electrons gained = 6: multiply the oxidation half by 3 and the reduction half by 2.'],
      ['Add the half-reactions and cancel',
        `Electrons cancel and species on both sides are cancelled: ${cf(6)}${IM} + ${cf(2)}${MNO4} + ${cf(8)}${HPLUS} → ` +
        `${cf(3)}${I2} + ${cf(2)}${MNO2} + ${cf(4)}${WATER}`],
      ['Convert to basic solution',
        'Add 8 OH⁻ to both sides. On the left, 8 H⁺ + 8 OH⁻ combine to 8 H₂O; then cancel water that appears on both sides.'],
    ],
    L: ['2 MnO4^-', '6 I^-', '4 H2O'],
    R: ['2 MnO2', '3 I2', '8 OH^-'],
    n: [2, 3],
  },
  {
    eq: 'Cl2 -> Cl^- + ClO3^-',
    medium: 'basic',
    steps: [
      ['Assign oxidation numbers and find what changes',
        `${CL2}: Cl 0 · ${CLO3}: Cl +5 · ${CLM}: Cl −1. Cl is oxidised (0 → +5); Cl is reduced (0 → −1).${DISP}`],
      ['Oxidation half-reaction', [
        atoms('Oxidation', `${CL2} → ${cf(2)}${CLO3}`),
        `Add 6 H₂O to the left to balance O: ${CL2} + ${cf(6)}${WATER} → ${cf(2)}${CLO3}`,
        `Add 12 H⁺ to the right to balance H: ${CL2} + ${cf(6)}${WATER} → ${cf(2)}${CLO3} + ${cf(12)}${HPLUS}`,
        `Add 10 e⁻ to the right to balance charge: ${CL2} + ${cf(6)}${WATER} → ${cf(2)}${CLO3} + ${cf(12)}${HPLUS} + ${cf(10)}${E}`]],
      ['Reduction half-reaction', [
        atoms('Reduction', `${CL2} → ${cf(2)}${CLM}`),
        `Add 2 e⁻ to the left to balance charge: ${CL2} + ${cf(2)}${E} → ${cf(2)}${CLM}`]],
      ['Make the electrons equal',
        'Electrons lost = electrons gained = 10: multiply the oxidation half by 1 and the reduction half by 5.'],
      ['Add the half-reactions and cancel',
        `Electrons cancel and species on both sides are cancelled: ${cf(6)}${CL2} + ${cf(6)}${WATER} → ` +
        `${cf(2)}${CLO3} + ${cf(12)}${HPLUS} + ${cf(10)}${CLM}`],
      ['Convert to basic solution',
        'Add 12 OH⁻ to both sides. On the right, 12 H⁺ + 12 OH⁻ combine to 12 H₂O; then cancel water that appears on both sides.'],
      ['Simplify', 'All coefficients share a factor of 2; divide through by 2.'],
    ],
    L: ['3 Cl2', '6 OH^-'],
    R: ['5 Cl^-', '1 ClO3^-', '3 H2O'],
    n: [10, 2],
  },
  {
    eq: 'H2O2 -> H2O + O2',
    medium: 'acidic',
    steps: [
      ['Assign oxidation numbers and find what changes',
        `${H2O2}: H +1, O −1 · ${O2}: O 0 · ${WATER}: H +1, O −2. O is oxidised (−1 → 0); O is reduced (−1 → −2).${DISP}`],
      ['Oxidation half-reaction', [
        atoms('Oxidation', `${H2O2} → ${O2}`),
        `Add 2 H⁺ to the right to balance H: ${H2O2} → ${O2} + ${cf(2)}${HPLUS}`,
        `Add 2 e⁻ to the right to balance charge: ${H2O2} → ${O2} + ${cf(2)}${HPLUS} + ${cf(2)}${E}`]],
      ['Reduction half-reaction', [
        atoms('Reduction', `${H2O2} → ${cf(2)}${WATER}`),
        `Add 2 H⁺ to the left to balance H: ${H2O2} + ${cf(2)}${HPLUS} → ${cf(2)}${WATER}`,
        `Add 2 e⁻ to the left to balance charge: ${H2O2} + ${cf(2)}${HPLUS} + ${cf(2)}${E} → ${cf(2)}${WATER}`]],
      ['Make the electrons equal',
        'Electrons lost = electrons gained = 2: multiply the oxidation half by 1 and the reduction half by 1.'],
      ['Add the half-reactions and cancel',
        `Electrons cancel and species on both sides are cancelled: ${cf(2)}${H2O2} → ${O2} + ${cf(2)}${WATER}`],
    ],
    L: ['2 H2O2'],
    R: ['2 H2O', '1 O2'],
    n: [2, 2],
  },
];

describe('halfMethod: the worked examples, step by step', () => {
  for (const x of examples) {
    test(`${x.eq} (${x.medium})`, () => {
      const { L, R, res } = run(x.eq, x.medium);
      assert.deepEqual(res.steps.map((s) => [s.t, s.list ?? s.h]), x.steps);
      assert.deepEqual(terms(res.L), x.L);
      assert.deepEqual(terms(res.R), x.R);
      assert.deepEqual([res.ox.type, res.ox.n, res.red.type, res.red.n], ['ox', x.n[0], 'red', x.n[1]]);
      assert.deepEqual(res.ox.sh, res.steps[1].list);
      assert.deepEqual(res.red.sh, res.steps[2].list);
      // The input's substances come back as the caller's own records.
      for (const [sp] of [...res.L, ...res.R]) {
        const own = [...L, ...R].find((s) => s.f === sp.f && s.charge === sp.charge);
        if (own) assert.equal(sp, own, `${txt(sp)} is the caller's record`);
      }
    });
  }

  test('the balanced halves keep their acidic form in basic solution', () => {
    const { res } = run('MnO4^- + I^- -> MnO2 + I2', 'basic');
    assert.deepEqual([terms(res.red.L), terms(res.red.R)], [['1 MnO4^-', '4 H^+', '3 e^-'], ['1 MnO2', '2 H2O']]);
    assert.deepEqual([terms(res.ox.L), terms(res.ox.R)], [['2 I^-'], ['1 I2', '2 e^-']]);
  });

  test('hydrogen ions that cancel leave nothing to convert in basic solution', () => {
    const acidic = run('H2O2 -> H2O + O2').res;
    const basic = run('H2O2 -> H2O + O2', 'basic').res;
    assert.deepEqual(basic.steps.map((s) => s.t), acidic.steps.map((s) => s.t));
    assert.deepEqual([terms(basic.L), terms(basic.R)], [['2 H2O2'], ['2 H2O', '1 O2']]);
  });

  test('the caller\'s species records are left as they were', () => {
    const { L, R } = BAL.parseEquation('Cl2 -> Cl^- + ClO3^-');
    const before = structuredClone([L, R]);
    BAL.halfMethod(L, R, 'basic');
    assert.deepEqual([L, R], before);
  });
});

describe('halfMethod: input order and spectators', () => {
  const cases = [
    ['MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O', ['1 MnO4^-', '5 Fe^2+', '8 H^+'], ['1 Mn^2+', '5 Fe^3+', '4 H2O']],
    ['H^+ + Fe^2+ + MnO4^- -> H2O + Fe^3+ + Mn^2+', ['8 H^+', '5 Fe^2+', '1 MnO4^-'], ['4 H2O', '5 Fe^3+', '1 Mn^2+']],
    ['MnO4^- + Fe^2+ + K^+ -> Mn^2+ + Fe^3+ + K^+', ['1 MnO4^-', '5 Fe^2+', '8 H^+'], ['1 Mn^2+', '5 Fe^3+', '4 H2O']],
    // States play no part in matching the input's species.
    ['MnO4^-(aq) + Fe^2+(aq) + H2O(l) -> Mn^2+(aq) + Fe^3+(aq)', ['1 MnO4^-', '5 Fe^2+', '8 H^+'],
      ['1 Mn^2+', '5 Fe^3+', '4 H2O']],
    ['H2O + I^- + MnO4^- -> OH^- + I2 + MnO2', ['4 H2O', '6 I^-', '2 MnO4^-'], ['8 OH^-', '3 I2', '2 MnO2'], 'basic'],
    // An electron in the input takes a place in the ordering without
    // taking part.
    ['Fe^2+ + e^- + H^+ + MnO4^- -> Fe^3+ + Mn^2+ + H2O', ['5 Fe^2+', '8 H^+', '1 MnO4^-'], ['5 Fe^3+', '1 Mn^2+', '4 H2O']],
  ];
  for (const [eq, L, R, medium] of cases) {
    test(eq, () => {
      const { res } = run(eq, medium);
      assert.deepEqual([terms(res.L), terms(res.R)], [L, R]);
    });
  }
});

describe('halfMethod: failures', () => {
  const cases = [
    ['AgNO3 + NaCl -> AgCl + NaNO3', NOREDOX, 'nothing changes'],
    ['MnO4^- -> Mn^2+', ONEWAY, 'one couple is no pair of halves'],
    ['Fe^2+ + Sn^2+ + MnO4^- -> Fe^3+ + Sn^4+ + Mn^2+', MANY, 'two separate oxidations'],
    ['CuS + O2 -> Cu + SO2', SPLIT, 'CuS holds the oxidised and the reduced element'],
    // Chlorine keeps its value but nothing on the left brings it.
    ['Cr2O7^2- + Fe^2+ -> CrCl3 + Fe^3+', ONESIDE('Cl', 'reduction'), 'Cl stands on one side only'],
    // Peroxochromate: the rules give up on Cr in CrO8^3- (it would be +13),
    // so CrO4^2- -> CrO8^3- is taken for a reduction, yet its charge balance
    // puts the electrons on the right. Adding the halves would leave
    // electrons standing in the overall equation.
    ['CrO4^2- + H2O2 -> CrO8^3- + O2', SPLIT, 'a reduction half that gives electrons', 'basic'],
    ['CrO4^2- + H2O2 -> CrO8^3- + O2', SPLIT, 'a reduction half that gives electrons', 'acidic'],
  ];
  for (const [eq, message, why, medium] of cases) {
    test(`${eq}${medium ? ` (${medium})` : ''}: ${why}`, () => {
      assert.throws(() => run(eq, medium), { name: 'Error', message });
    });
  }

  test('the peroxochromate half really gives electrons', () => {
    // Balanced on its own, CrO4^2- -> CrO8^3- needs 7 electrons on the right.
    const { L, R } = BAL.parseEquation('CrO4^2- + H2O -> CrO8^3- + H^+ + e^-');
    assert.deepEqual(BAL.balance(L, R).coef, [1, 4, 1, 8, 7]);
    const on = (f) => BAL.oxNums(BAL.parseSpecies(f)).on.Cr;
    assert.deepEqual([on('CrO4^2-'), on('CrO8^3-')], [6, null]);
  });
});

// What a textbook solves: an element that keeps its oxidation number but
// stands on one side of a half (the sulfate of PbSO4, the sodium of NaBiO3)
// is carried by a species of the equation, or by its spectator ion; the two
// halves may make the same product (comproportionation); water whose
// hydrogen is reduced, or formed from hydrogen, is written as H+.
const SO4 = 'SO<sub>4</sub><sup>2−</sup>';
const PBSO4 = 'PbSO<sub>4</sub>';
const PBO2 = 'PbO<sub>2</sub>';
const NA = 'Na<sup>+</sup>';
const H2 = 'H<sub>2</sub>';
const ASH = 'The hydrogen of H₂O is written as H⁺, as the half-reaction is first balanced in acidic solution.';
const textbook = [
  {
    eq: 'PbO2 + Pb + SO4^2- -> PbSO4',
    medium: 'acidic',
    steps: [
      ['Assign oxidation numbers and find what changes',
        `Pb: Pb 0 · ${PBSO4}: Pb +2, S +6 · ${PBO2}: Pb +4. Pb is oxidised (0 → +2); Pb is reduced (+4 → +2).`],
      ['Oxidation half-reaction', [
        `S stands only on the right of Pb → ${PBSO4}: add ${SO4}, in which S keeps its oxidation number (+6), to the left.`,
        atoms('Oxidation', `Pb + ${SO4} → ${PBSO4}`),
        `Add 2 e⁻ to the right to balance charge: Pb + ${SO4} → ${PBSO4} + ${cf(2)}${E}`]],
      ['Reduction half-reaction', [
        `S stands only on the right of ${PBO2} → ${PBSO4}: add ${SO4}, in which S keeps its oxidation number (+6), to the left.`,
        atoms('Reduction', `${PBO2} + ${SO4} → ${PBSO4}`),
        `Add 2 H₂O to the right to balance O: ${PBO2} + ${SO4} → ${PBSO4} + ${cf(2)}${WATER}`,
        `Add 4 H⁺ to the left to balance H: ${PBO2} + ${SO4} + ${cf(4)}${HPLUS} → ${PBSO4} + ${cf(2)}${WATER}`,
        `Add 2 e⁻ to the left to balance charge: ${PBO2} + ${SO4} + ${cf(4)}${HPLUS} + ${cf(2)}${E} → ${PBSO4} + ${cf(2)}${WATER}`]],
      ['Make the electrons equal',
        'Electrons lost = electrons gained = 2: multiply the oxidation half by 1 and the reduction half by 1.'],
      ['Add the half-reactions and cancel',
        `Electrons cancel and species on both sides are cancelled: Pb + ${cf(2)}${SO4} + ${PBO2} + ${cf(4)}${HPLUS} → ` +
        `${cf(2)}${PBSO4} + ${cf(2)}${WATER}`],
    ],
    L: ['1 PbO2', '1 Pb', '2 SO4^2-', '4 H^+'],
    R: ['2 PbSO4', '2 H2O'],
    n: [2, 2],
  },
  {
    eq: 'Na + H2O -> Na^+ + OH^- + H2',
    medium: 'basic',
    steps: [
      ['Assign oxidation numbers and find what changes',
        `Na: Na 0 · ${NA}: Na +1 · ${WATER}: H +1, O −2 · ${H2}: H 0. Na is oxidised (0 → +1); H is reduced (+1 → 0).`],
      ['Oxidation half-reaction', [
        atoms('Oxidation', `Na → ${NA}`),
        `Add 1 e⁻ to the right to balance charge: Na → ${NA} + ${E}`]],
      ['Reduction half-reaction', [
        ASH,
        atoms('Reduction', `${cf(2)}${HPLUS} → ${H2}`),
        `Add 2 e⁻ to the left to balance charge: ${cf(2)}${HPLUS} + ${cf(2)}${E} → ${H2}`]],
      ['Make the electrons equal',
        'Electrons lost = electrons gained = 2: multiply the oxidation half by 2 and the reduction half by 1.'],
      ['Add the half-reactions and cancel',
        `Electrons cancel and species on both sides are cancelled: ${cf(2)}Na + ${cf(2)}${HPLUS} → ${cf(2)}${NA} + ${H2}`],
      ['Convert to basic solution',
        'Add 2 OH⁻ to both sides. On the left, 2 H⁺ + 2 OH⁻ combine to 2 H₂O; then cancel water that appears on both sides.'],
    ],
    L: ['2 Na', '2 H2O'],
    R: ['2 Na^+', '2 OH^-', '1 H2'],
    n: [1, 2],
  },
];

describe('halfMethod: what a textbook solves, step by step', () => {
  for (const x of textbook) {
    test(`${x.eq} (${x.medium})`, () => {
      const { L, R, res } = run(x.eq, x.medium);
      assert.deepEqual(res.steps.map((s) => [s.t, s.list ?? s.h]), x.steps);
      assert.deepEqual([terms(res.L), terms(res.R)], [x.L, x.R]);
      assert.deepEqual([res.ox.n, res.red.n], x.n);
      // What the halves took from the input comes back as the caller's record;
      // the hydroxide of basic solution is the method's own, as a written OH-
      // that takes part in no half is a spectator.
      for (const [sp] of [...res.L, ...res.R]) {
        const own = [...L, ...R].find((s) => s.f === sp.f && s.charge === sp.charge);
        if (own && sp.f !== 'OH') assert.equal(sp, own, `${txt(sp)} is the caller's record`);
      }
    });
  }

  // Each row: the skeleton, the result, and the two balanced halves.
  const cases = [
    ['PbO2 + Pb + SO4^2- -> PbSO4', 'basic', ['1 PbO2', '1 Pb', '2 SO4^2-', '2 H2O'], ['2 PbSO4', '4 OH^-'],
      [['1 Pb', '1 SO4^2-'], ['1 PbSO4', '2 e^-']], [['1 PbO2', '1 SO4^2-', '4 H^+', '2 e^-'], ['1 PbSO4', '2 H2O']]],
    // The molecular form of the lead–acid discharge.
    ['Pb + PbO2 + H2SO4 -> PbSO4 + H2O', 'acidic', ['1 Pb', '1 PbO2', '2 H2SO4'], ['2 PbSO4', '2 H2O'],
      [['1 Pb', '1 H2SO4'], ['1 PbSO4', '2 H^+', '2 e^-']], [['1 PbO2', '1 H2SO4', '2 H^+', '2 e^-'], ['1 PbSO4', '2 H2O']]],
    // Sodium bismuthate: the sodium leaves as its spectator ion.
    ['NaBiO3 + Mn^2+ -> Bi^3+ + MnO4^-', 'acidic', ['5 NaBiO3', '2 Mn^2+', '14 H^+'], ['5 Bi^3+', '2 MnO4^-', '5 Na^+', '7 H2O'],
      [['1 Mn^2+', '4 H2O'], ['1 MnO4^-', '8 H^+', '5 e^-']], [['1 NaBiO3', '6 H^+', '2 e^-'], ['1 Bi^3+', '1 Na^+', '3 H2O']]],
    ['NaBiO3 + Mn^2+ -> Bi^3+ + MnO4^- + Na^+', 'acidic', ['5 NaBiO3', '2 Mn^2+', '14 H^+'], ['5 Bi^3+', '2 MnO4^-', '5 Na^+', '7 H2O'],
      [['1 Mn^2+', '4 H2O'], ['1 MnO4^-', '8 H^+', '5 e^-']], [['1 NaBiO3', '6 H^+', '2 e^-'], ['1 Bi^3+', '1 Na^+', '3 H2O']]],
    ['KMnO4 + Fe^2+ -> Mn^2+ + Fe^3+', 'acidic', ['1 KMnO4', '5 Fe^2+', '8 H^+'], ['1 Mn^2+', '5 Fe^3+', '1 K^+', '4 H2O'],
      [['1 Fe^2+'], ['1 Fe^3+', '1 e^-']], [['1 KMnO4', '8 H^+', '5 e^-'], ['1 Mn^2+', '1 K^+', '4 H2O']]],
    // The nitrate of the copper salt comes from the nitrate ions.
    ['Cu + NO3^- -> Cu(NO3)2 + NO', 'acidic', ['3 Cu', '8 NO3^-', '8 H^+'], ['3 Cu(NO3)2', '2 NO', '4 H2O'],
      [['1 Cu', '2 NO3^-'], ['1 Cu(NO3)2', '2 e^-']], [['1 NO3^-', '4 H^+', '3 e^-'], ['1 NO', '2 H2O']]],
    ['Na + H2O -> Na^+ + OH^- + H2', 'acidic', ['2 Na', '2 H^+'], ['2 Na^+', '1 H2'],
      [['1 Na'], ['1 Na^+', '1 e^-']], [['2 H^+', '2 e^-'], ['1 H2']]],
    // Water formed from hydrogen.
    ['H2 + MnO4^- -> Mn^2+ + H2O', 'acidic', ['5 H2', '2 MnO4^-', '6 H^+'], ['2 Mn^2+', '8 H2O'],
      [['1 H2'], ['2 H^+', '2 e^-']], [['1 MnO4^-', '8 H^+', '5 e^-'], ['1 Mn^2+', '4 H2O']]],
  ];
  for (const [eq, medium, L, R, ox, red] of cases) {
    test(`${eq} (${medium})`, () => {
      const { res } = run(eq, medium);
      assert.deepEqual([terms(res.L), terms(res.R)], [L, R]);
      assert.deepEqual([terms(res.ox.L), terms(res.ox.R)], ox);
      assert.deepEqual([terms(res.red.L), terms(res.red.R)], red);
    });
  }

  test('water written with its state stays the caller\'s record', () => {
    const { L, res } = run('Na(s) + H2O(l) -> Na^+(aq) + OH^-(aq) + H2(g)', 'basic');
    const water = res.L.find(([sp]) => sp.f === 'H2O');
    assert.equal(water[0], L[1]);
    assert.equal(water[0].state, 'l');
  });
});

// Real redox skeletons, each run in acidic and in basic solution.
const CORPUS = [
  'MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+',
  'Cr2O7^2- + Fe^2+ -> Cr^3+ + Fe^3+',
  'Cr2O7^2- + I^- -> Cr^3+ + I2',
  'MnO4^- + C2O4^2- -> Mn^2+ + CO2',
  'MnO4^- + H2O2 -> Mn^2+ + O2',
  'Cu + NO3^- -> Cu^2+ + NO',
  'Cu + NO3^- -> Cu^2+ + NO2',
  'Zn + NO3^- -> Zn^2+ + NH4^+',
  'IO3^- + I^- -> I2',
  'H2O2 + I^- -> I2 + H2O',
  'Cr2O7^2- + H2S -> Cr^3+ + S',
  'MnO4^- + SO3^2- -> Mn^2+ + SO4^2-',
  'Ag + NO3^- -> Ag^+ + NO',
  'As2O3 + NO3^- -> H3AsO4 + NO',
  'BrO3^- + Br^- -> Br2',
  'PbO2 + Mn^2+ -> Pb^2+ + MnO4^-',
  'BiO3^- + Mn^2+ -> Bi^3+ + MnO4^-',
  'Cr2O7^2- + C2H5OH -> Cr^3+ + CH3COOH',
  'Sn^2+ + Fe^3+ -> Sn^4+ + Fe^2+',
  'HNO2 + I^- -> NO + I2',
  'ClO3^- + SO2 -> Cl^- + SO4^2-',
  'MnO2 + Cl^- -> Mn^2+ + Cl2',
  'H2O2 -> H2O + O2',
  'S2O3^2- + I2 -> S4O6^2- + I^-',
  'P4 + NO3^- -> H3PO4 + NO',
  'Zn + H^+ -> Zn^2+ + H2',
  'Cu + SO4^2- -> Cu^2+ + SO2',
  'H2S + NO3^- -> S + NO',
  'NH4^+ + NO2^- -> N2',
  'Fe^2+ + H2O2 -> Fe^3+ + H2O',
  'Cu^2+ + H3PO2 -> CuH + H3PO4',
  'MnO4^- + I^- -> MnO2 + I2',
  'Cl2 -> Cl^- + ClO3^-',
  'Cl2 -> Cl^- + ClO^-',
  'Br2 -> Br^- + BrO3^-',
  'Cr(OH)3 + ClO3^- -> CrO4^2- + Cl^-',
  'MnO4^- + SO3^2- -> MnO2 + SO4^2-',
  'Al + NO3^- -> Al(OH)4^- + NH3',
  'Zn + NO3^- -> Zn(OH)4^2- + NH3',
  'MnO4^- + C2O4^2- -> MnO2 + CO3^2-',
  'H2O2 + Cr(OH)4^- -> CrO4^2- + H2O',
  'ClO^- + Fe(OH)2 -> Cl^- + Fe(OH)3',
  'MnO4^- + CN^- -> MnO2 + CNO^-',
  'Bi(OH)3 + SnO2^2- -> Bi + SnO3^2-',
  'N2H4 + Cu(OH)2 -> N2 + Cu',
  'CrO4^2- + S^2- -> Cr(OH)3 + S',
  'MnO4^- + H2O2 -> MnO2 + O2',
  'Ag2O + CH2O -> Ag + HCOO^-',
  'ClO2 -> ClO2^- + ClO3^-',
  'P4 -> PH3 + H2PO2^-',
];

// Couples to cross: every oxidant with every reductant.
const OXIDANTS = [
  ['MnO4^-', 'Mn^2+'], ['MnO4^-', 'MnO2'], ['Cr2O7^2-', 'Cr^3+'], ['NO3^-', 'NO'], ['ClO3^-', 'Cl^-'],
  ['BrO3^-', 'Br^-'], ['IO3^-', 'I2'], ['H2O2', 'H2O'], ['Fe^3+', 'Fe^2+'], ['Cu^2+', 'Cu'], ['Ag^+', 'Ag'],
  ['O2', 'H2O'], ['Cl2', 'Cl^-'], ['PbO2', 'Pb^2+'], ['Ce^4+', 'Ce^3+'], ['VO2^+', 'VO^2+'], ['SO4^2-', 'SO2'],
];
const REDUCTANTS = [
  ['Fe^2+', 'Fe^3+'], ['I^-', 'I2'], ['Br^-', 'Br2'], ['SO3^2-', 'SO4^2-'], ['H2S', 'S'], ['C2O4^2-', 'CO2'],
  ['Sn^2+', 'Sn^4+'], ['Zn', 'Zn^2+'], ['NO2^-', 'NO3^-'], ['H2O2', 'O2'], ['S2O3^2-', 'S4O6^2-'],
  ['H3AsO3', 'H3AsO4'], ['CH3OH', 'HCOOH'], ['Mn^2+', 'MnO4^-'], ['NH3', 'N2'], ['N2H4', 'N2'], ['H2', 'H^+'],
];

// The elements that identify a species: all but H and O, unless it has no
// others.
function keyEls(text) {
  const els = Object.keys(BAL.parseSpecies(text).counts);
  const k = els.filter((s) => s !== 'H' && s !== 'O');
  return k.length ? k : els;
}

function assertBalancedResult(eq, res) {
  const L = res.L.map(([sp]) => sp);
  const R = res.R.map(([sp]) => sp);
  for (const [, n] of [...res.L, ...res.R]) assert.ok(Number.isInteger(n) && n > 0, `${eq}: coefficient ${n}`);
  for (const [label, left, right] of BAL.atomTable(L, R, res.L.map(([, n]) => n), res.R.map(([, n]) => n))) {
    assert.equal(left, right, `${eq}: ${label} ${left} = ${right}`);
  }
  // No electron survives the sum, and no species stands on both sides.
  assert.ok(![...L, ...R].some((sp) => sp.e), `${eq}: electrons cancel`);
  const k = (sp) => `${sp.f}|${sp.charge}`;
  assert.ok(!L.some((a) => R.some((b) => k(a) === k(b))), `${eq}: nothing on both sides`);
}

// The two-couple skeletons a course works, with their results worked by
// hand, in the solution a textbook gives them.
describe('halfMethod: textbook pairs, whole results', () => {
  const cases = [
    ['MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', 'acidic', ['1 MnO4^-', '5 Fe^2+', '8 H^+'], ['1 Mn^2+', '5 Fe^3+', '4 H2O']],
    ['MnO4^- + I^- -> MnO2 + I2', 'basic', ['2 MnO4^-', '6 I^-', '4 H2O'], ['2 MnO2', '3 I2', '8 OH^-']],
    ['Cr2O7^2- + Fe^2+ -> Cr^3+ + Fe^3+', 'acidic', ['1 Cr2O7^2-', '6 Fe^2+', '14 H^+'], ['2 Cr^3+', '6 Fe^3+', '7 H2O']],
    ['Cr2O7^2- + Fe^2+ -> Cr^3+ + Fe^3+', 'basic', ['1 Cr2O7^2-', '6 Fe^2+', '7 H2O'], ['2 Cr^3+', '6 Fe^3+', '14 OH^-']],
    ['Cl2 + OH^- -> Cl^- + ClO3^- + H2O', 'basic', ['3 Cl2', '6 OH^-'], ['5 Cl^-', '1 ClO3^-', '3 H2O']],
    ['Cu + NO3^- -> Cu^2+ + NO2', 'acidic', ['1 Cu', '2 NO3^-', '4 H^+'], ['1 Cu^2+', '2 NO2', '2 H2O']],
    ['Cu + NO3^- -> Cu^2+ + NO2', 'basic', ['1 Cu', '2 NO3^-', '2 H2O'], ['1 Cu^2+', '2 NO2', '4 OH^-']],
    ['H2O2 + MnO4^- -> O2 + Mn^2+', 'acidic', ['5 H2O2', '2 MnO4^-', '6 H^+'], ['5 O2', '2 Mn^2+', '8 H2O']],
    ['Zn + NO3^- -> Zn^2+ + NH4^+', 'acidic', ['4 Zn', '1 NO3^-', '10 H^+'], ['4 Zn^2+', '1 NH4^+', '3 H2O']],
    // Oxygen gas that ends up as oxide in another product, or comes from
    // it: its half is written with water, which cancels.
    ['Fe + O2 -> Fe2O3', 'acidic', ['4 Fe', '3 O2'], ['2 Fe2O3']],
    ['Fe + O2 -> Fe2O3', 'basic', ['4 Fe', '3 O2'], ['2 Fe2O3']],
    ['Fe(OH)2 + O2 + H2O -> Fe(OH)3', 'basic', ['4 Fe(OH)2', '1 O2', '2 H2O'], ['4 Fe(OH)3']],
    ['HgO -> Hg + O2', 'acidic', ['2 HgO'], ['2 Hg', '1 O2']],
  ];
  for (const [eq, medium, L, R] of cases) {
    test(`${eq} (${medium})`, () => {
      const { res } = run(eq, medium);
      assert.deepEqual([terms(res.L), terms(res.R)], [L, R]);
    });
  }

  test('the steps of Fe + O2 -> Fe2O3 say where the water comes from', () => {
    const { res } = run('Fe + O2 -> Fe2O3', 'acidic');
    const FE2O3 = 'Fe<sub>2</sub>O<sub>3</sub>';
    assert.deepEqual(res.steps.map((s) => [s.t, s.list ?? s.h]), [
      ['Assign oxidation numbers and find what changes',
        `Fe: Fe 0 · ${FE2O3}: Fe +3 · ${O2}: O 0. Fe is oxidised (0 → +3); O is reduced (0 → −2). The O of ${O2} ends up ` +
        'as oxide (O −2), which its half-reaction writes as water; that water and the hydrogen ions cancel when the ' +
        'halves are added.'],
      ['Oxidation half-reaction', [
        atoms('Oxidation', `${cf(2)}Fe → ${FE2O3}`),
        `Add 3 H₂O to the left to balance O: ${cf(2)}Fe + ${cf(3)}${WATER} → ${FE2O3}`,
        `Add 6 H⁺ to the right to balance H: ${cf(2)}Fe + ${cf(3)}${WATER} → ${FE2O3} + ${cf(6)}${HPLUS}`,
        `Add 6 e⁻ to the right to balance charge: ${cf(2)}Fe + ${cf(3)}${WATER} → ${FE2O3} + ${cf(6)}${HPLUS} + ${cf(6)}${E}`]],
      ['Reduction half-reaction', [
        atoms('Reduction', `${O2} → ${cf(2)}${WATER}`),
        `Add 4 H⁺ to the left to balance H: ${O2} + ${cf(4)}${HPLUS} → ${cf(2)}${WATER}`,
        `Add 4 e⁻ to the left to balance charge: ${O2} + ${cf(4)}${HPLUS} + ${cf(4)}${E} → ${cf(2)}${WATER}`]],
      ['Make the electrons equal',
        'Electrons lost = electrons gained = 12: multiply the oxidation half by 2 and the reduction half by 3.'],
      ['Add the half-reactions and cancel',
        `Electrons cancel and species on both sides are cancelled: ${cf(4)}Fe + ${cf(3)}${O2} → ${cf(2)}${FE2O3}`],
    ]);
  });
});

describe('halfMethod: every result balances', () => {
  for (const medium of ['acidic', 'basic']) {
    test(`a corpus of real skeletons (${medium})`, () => {
      for (const eq of CORPUS) assertBalancedResult(eq, run(eq, medium).res);
    });

    test(`every oxidant couple with every reductant couple (${medium})`, () => {
      let done = 0;
      for (const [o, or] of OXIDANTS) {
        for (const [r, rr] of REDUCTANTS) {
          // Couples that share an element tangle into other pairs (NO3^- with
          // NH3 also pairs NO3^- with N2); they are not two separate halves.
          const mine = new Set([o, or].flatMap(keyEls));
          if ([r, rr].flatMap(keyEls).some((el) => mine.has(el))) continue;
          const eq = `${o} + ${r} -> ${or} + ${rr}`;
          const { res } = run(eq, medium);
          assertBalancedResult(eq, res);
          if (medium === 'basic') {
            assert.ok(!res.L.concat(res.R).some(([sp]) => sp.f === 'H' && sp.charge === 1), `${eq}: no H^+ left`);
          }
          done++;
        }
      }
      assert.ok(done > 250, `${done} skeletons balanced`);
    });
  }
});
