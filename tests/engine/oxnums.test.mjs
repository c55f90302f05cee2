import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from '../../page/engine/api.js';
import { STAGES, oxStages } from '../../page/engine/oxnums.js';

const ox = (f) => BAL.oxNums(BAL.parseSpecies(f));
// Values as exact fractions would read in a textbook; the engine holds
// doubles, so compare within a hair.
const near = (a, b) => (a === null || b === null ? a === b : Math.abs(a - b) < 1e-12);

function assertOn(on, want) {
  assert.deepEqual(Object.keys(on), want.map(([s]) => s), 'elements in the order they got values');
  for (const [s, v] of want) assert.ok(near(on[s], v), `${s}: got ${on[s]}, want ${v}`);
}

const SUM = 'Sum of oxidation numbers = charge';
const USUAL_O = 'O is −2 (usual).';
const H_PLUS = 'H is +1 with nonmetals.';
const NH4_UNIT = 'NH₄⁺ is treated as a unit: N −3, H +1.';
const walk = (el, v) => `${el} is the most electronegative of the remaining elements, so it takes `
  + `its usual negative value ${v}.`;
const N_WALK = walk('N', '−3');
const partner = (el, q) => `${el} takes its usual charge +${q} here (the rest of the formula is a `
  + 'familiar ion).';
const O_BY_SUM = 'O cannot be −2 here: with the fixed values of the other elements the sum would '
  + 'not equal the charge, so O atoms must be bonded to each other (O–O, as in peroxides and '
  + 'superoxides).';
const NEEDS_STRUCTURE = 'The oxidation numbers here cannot be found from the simple rules alone '
  + '(the compound needs its structure).';
const notOnO = (x, halide) => `${x} is not bonded to O here (it is not written in an oxoanion such `
  + `as ${x}O₃⁻), so it is −1, as in ${halide}.`;
const metals = (list, both) => `${list} are ${both ? 'both' : 'all'} metals: in an alloy or `
  + 'intermetallic compound the metal atoms are held by metallic bonding, not as ions, so their '
  + 'oxidation numbers cannot be found from these rules (by convention, some courses give every '
  + 'metal in an alloy 0).';

// [species, on in order, how (null: not checked here), sets (when given)]
const cases = [
  ['KMnO4', [['K', 1], ['O', -2], ['Mn', 7]],
    ['K (group 1) is +1.', USUAL_O, `${SUM} (0): Mn + (+1) + 4×(−2) = 0 → Mn = +7.`]],
  ['Cr2O7^2-', [['O', -2], ['Cr', 6]],
    [USUAL_O, `${SUM} (−2): 2 × Cr + 7×(−2) = −2 → Cr = +6.`]],
  ['Fe3O4', [['O', -2], ['Fe', 8 / 3]],
    [USUAL_O, `${SUM} (0): 3 × Fe + 4×(−2) = 0 → Fe = +8/3 (an average value).`]],
  ['NH4NO3', [['O', -2], ['N', 1], ['H', 1]],
    [NH4_UNIT, USUAL_O, `${SUM} (−1): N + 3×(−2) = −1 → N = +5.`,
      'So this compound has N in two states: −3 (in NH₄⁺) and +5 (in the anion); +1 is only the '
        + 'average.'],
    { O: [-2], N: [-3, 5], H: [1] }],
  ['(NH4)2SO4', [['O', -2], ['S', 6], ['N', -3], ['H', 1]],
    [NH4_UNIT, USUAL_O, `${SUM} (−2): S + 4×(−2) = −2 → S = +6.`],
    { O: [-2], S: [6], N: [-3], H: [1] }],
  // H left in the rest: its list holds +1 twice, and the average is exact.
  ['NH4HSO4', [['H', 1], ['O', -2], ['S', 6], ['N', -3]],
    [NH4_UNIT, H_PLUS, USUAL_O, `${SUM} (−1): S + (+1) + 4×(−2) = −1 → S = +6.`],
    { H: [1, 1], O: [-2], S: [6], N: [-3] }],
  ['NH4^+', [['H', 1], ['N', -3]], [H_PLUS, `${SUM} (+1): N + 4×(+1) = +1 → N = −3.`],
    { H: [1], N: [-3] }],
  // A nonsense formula whose anion value the rules give up on: the average
  // cannot be made from an unknown, so it stays unknown too.
  ['NH4NF10', [['F', -1], ['N', null], ['H', 1]],
    [NH4_UNIT, 'F is always −1.', NEEDS_STRUCTURE],
    { F: [-1], N: [-3, null], H: [1] }],
  ['H2O2', [['H', 1], ['O', -1]], [H_PLUS, 'O in a peroxide is −1.']],
  ['Na2O2', [['Na', 1], ['O', -1]], ['Na (group 1) is +1.', 'O in a peroxide is −1.']],
  ['KO2', [['K', 1], ['O', -1 / 2]], ['K (group 1) is +1.', 'O in a superoxide is −½.']],
  ['KO3', [['K', 1], ['O', -1 / 3]],
    ['K (group 1) is +1.', 'O in an ozonide is −1/3 (an average value).']],
  ['CsO3', [['Cs', 1], ['O', -1 / 3]],
    ['Cs (group 1) is +1.', 'O in an ozonide is −1/3 (an average value).']],
  // Peroxides the table lacks, or that carry water: O −2 would not add up,
  // so O takes what the fixed values leave.
  ['Rb2O2', [['Rb', 1], ['O', -1]],
    ['Rb (group 1) is +1.', O_BY_SUM, `${SUM} (0): 2 × O + 2×(+1) = 0 → O = −1.`]],
  ['HO2^-', [['H', 1], ['O', -1]],
    [H_PLUS, O_BY_SUM, `${SUM} (−1): 2 × O + (+1) = −1 → O = −1.`]],
  ['BaO2·8H2O', [['Ba', 2], ['H', 1], ['O', -9 / 5]],
    ['Ba (group 2) is +2.', H_PLUS, O_BY_SUM,
      `${SUM} (0): 10 × O + (+2) + 16×(+1) = 0 → O = −9/5 (an average value).`]],
  // The peroxide table holds neutral species only; the sum still finds the O–O bond.
  ['H2O2^+', [['H', 1], ['O', -1 / 2]],
    [H_PLUS, O_BY_SUM, `${SUM} (+1): 2 × O + 2×(+1) = +1 → O = −1/2 (an average value).`]],
  ['H2O', [['H', 1], ['O', -2]], [H_PLUS, USUAL_O]],
  ['NaH', [['Na', 1], ['H', -1]], ['Na (group 1) is +1.', 'H with a metal (metal hydride) is −1.']],
  ['NaBH4', [['Na', 1], ['H', -1], ['B', 3]],
    ['Na (group 1) is +1.', 'H is −1 here: B, Si and Ge are less electronegative than H.',
      `${SUM} (0): B + (+1) + 4×(−1) = 0 → B = +3.`]],
  ['SiH4', [['H', -1], ['Si', 4]], null],
  ['AsH3', [['H', 1], ['As', -3]], [H_PLUS, `${SUM} (0): As + 3×(+1) = 0 → As = −3.`]],
  ['CaH2', [['Ca', 2], ['H', -1]],
    ['Ca (group 2) is +2.', 'H with a metal (metal hydride) is −1.']],
  ['AlCl3', [['Al', 3], ['Cl', -1]], ['Al is +3.', `${SUM} (0): 3 × Cl + (+3) = 0 → Cl = −1.`]],
  ['CrO5', [['O', -6 / 5], ['Cr', 6]],
    [USUAL_O, `${SUM} would give Cr +10, above its maximum of +6. So the compound contains 2 `
      + 'peroxo (O–O) groups: Cr is +6, 4 O atoms are −1 and the other 1 is −2 (average O −6/5).']],
  ['S2O8^2-', [['O', -7 / 4], ['S', 6]],
    [USUAL_O, `${SUM} would give S +7, above its maximum of +6. So the ion contains 1 peroxo `
      + '(O–O) group: S is +6, 2 O atoms are −1 and the other 6 are −2 (average O −7/4).']],
  ['H2SO5', [['H', 1], ['O', -8 / 5], ['S', 6]],
    [H_PLUS, USUAL_O,
      `${SUM} would give S +8, above its maximum of +6. So the compound contains 1 peroxo (O–O) `
        + 'group: S is +6, 2 O atoms are −1 and the other 3 are −2 (average O −8/5).']],
  ['CaOCl2', [['Ca', 2], ['O', -2], ['Cl', 0]],
    ['Bleaching powder is Ca²⁺ with one Cl⁻ and one OCl⁻ (hypochlorite) ion, so its two Cl '
      + 'atoms differ: −1 in Cl⁻ and +1 in OCl⁻ (0 is only the average).'],
    { Ca: [2], O: [-2], Cl: [-1, 1] }],
  ['CaCl(OCl)', [['Ca', 2], ['O', -2], ['Cl', 0]], null, { Ca: [2], O: [-2], Cl: [-1, 1] }],
  ['Ca(OCl)2', [['Ca', 2], ['O', -2], ['Cl', 1]], null, { Ca: [2], O: [-2], Cl: [1] }],
  ['Ni(CO)4', [['Ni', 0], ['C', 2], ['O', -2]],
    ['In a metal carbonyl the CO ligands are neutral molecules (C +2, O −2), so the metal is 0.']],
  ['Fe2(CO)9', [['Fe', 0], ['C', 2], ['O', -2]], null],
  ['FeS2', [['Fe', 2], ['S', -1]],
    [partner('Fe', 2), `${SUM} (0): 2 × S + (+2) = 0 → S = −1.`]],
  ['CuNO3', [['O', -2], ['Cu', 1], ['N', 5]], null],
  // Sn +2 (S −1) and Sn +4 (S −2) score alike; sulfide, the partner's more
  // familiar value, decides: tin(IV) sulfide.
  ['SnS2', [['Sn', 4], ['S', -2]],
    [partner('Sn', 4), `${SUM} (0): 2 × S + (+4) = 0 → S = −2.`]],
  ['SnS', [['Sn', 2], ['S', -2]], null],
  ['FeCr2O4', [['O', -2], ['Fe', 2], ['Cr', 3]], null],
  ['Fe(NO3)3', [['O', -2], ['Fe', 3], ['N', 5]], null],
  ['FeSO4', [['O', -2], ['Fe', 2], ['S', 6]], null],
  ['Cu2S', [['Cu', 1], ['S', -2]], null],
  ['SbCl3', [['Cl', -1], ['Sb', 3]],
    [walk('Cl', '−1'), `${SUM} (0): Sb + 3×(−1) = 0 → Sb = +3.`]],
  ['K3[Fe(CN)6]', [['K', 1], ['Fe', 3], ['N', -3], ['C', 2]],
    ['K (group 1) is +1.', 'Fe takes its usual charge +3 here.', N_WALK,
      `${SUM} (0): 6 × C + 3×(+1) + (+3) + 6×(−3) = 0 → C = +2.`]],
  ['K4[Fe(CN)6]', [['K', 1], ['Fe', 2], ['N', -3], ['C', 2]], null],
  ['KSCN', [['K', 1], ['N', -3], ['S', -2], ['C', 4]],
    ['K (group 1) is +1.', N_WALK, walk('S', '−2'),
      `${SUM} (0): C + (+1) + (−2) + (−3) = 0 → C = +4.`]],
  ['OF2', [['F', -1], ['O', 2]], ['F is always −1.', `${SUM} (0): O + 2×(−1) = 0 → O = +2.`]],
  ['CrO2F2', [['F', -1], ['Cr', 6], ['O', -2]],
    ['F is always −1.', partner('Cr', 6), `${SUM} (0): 2 × O + (+6) + 2×(−1) = 0 → O = −2.`]],
  // C −4 was only a usual value, and it leaves Fe at +18: neither is kept.
  ['Fe(C5H5)2', [['H', 1], ['C', null], ['Fe', null]], [H_PLUS, NEEDS_STRUCTURE]],
  // Without a usual negative value for Si the walk cannot order the rest.
  ['FeSi', [], ['Si is the most electronegative of the remaining elements but has no usual '
    + 'negative value, so the oxidation numbers of Fe and Si cannot be found from these rules.']],
  ['O2', [['O', 0]], ['An element on its own has oxidation number 0.']],
  ['O2^2-', [['O', -1]], ['O in the peroxide ion is −1.']],
  ['Fe^3+', [['Fe', 3]], ['For a monatomic ion the oxidation number equals the charge.']],
  ['Hg2^2+', [['Hg', 1]],
    ["The oxidation numbers of the 2 Hg atoms add up to the ion's charge, +2, so each Hg is +1."]],
  ['S2^2-', [['S', -1]],
    ["The oxidation numbers of the 2 S atoms add up to the ion's charge, −2, so each S is −1."]],
  ['I3^-', [['I', -1 / 3]],
    ["The oxidation numbers of the 3 I atoms add up to the ion's charge, −1, so I is −1/3 (an "
      + 'average value).']],
  ['O2^-', [['O', -1 / 2]], ['O in the superoxide ion is −½.']],
  // Cyanide and thiocyanate stay whole ions: the metal takes what they leave.
  ['Au(CN)2^-', [['Au', 1], ['N', -3], ['C', 2]],
    ['CN⁻ (cyanide) carries −1, so the sum of oxidation numbers gives Au +1.', N_WALK,
      `${SUM} (−1): 2 × C + (+1) + 2×(−3) = −1 → C = +2.`]],
  ['CuCN', [['Cu', 1], ['N', -3], ['C', 2]], null],
  ['CuSCN', [['Cu', 1], ['N', -3], ['S', -2], ['C', 4]],
    ['SCN⁻ (thiocyanate) carries −1, so the sum of oxidation numbers gives Cu +1.', N_WALK,
      walk('S', '−2'), `${SUM} (0): C + (+1) + (−2) + (−3) = 0 → C = +4.`]],
  ['KFe[Fe(CN)6]', [['K', 1], ['Fe', 5 / 2], ['N', -3], ['C', 2]],
    ['K (group 1) is +1.',
      'CN⁻ (cyanide) carries −1, so the sum of oxidation numbers gives Fe +5/2 (an average value).',
      N_WALK, `${SUM} (0): 6 × C + (+1) + 2×(+5/2) + 6×(−3) = 0 → C = +2.`]],
  // A metal without a usual-charge row still gets its value from the cyanide.
  ['[Pd(CN)4]^2-', [['Pd', 2], ['N', -3], ['C', 2]], null],
  // Cyanate's C is no cyanide C: the walk finds +4.
  ['AgOCN', [['O', -2], ['Ag', 1], ['N', -3], ['C', 4]], null],
  // A nitro group written on carbon is N +3, a nitrate group +5; an amine's N stays −3.
  ['C6H5NO2', [['H', 1], ['N', 3], ['O', -2], ['C', -2 / 3]],
    [H_PLUS, 'The NO₂ written on carbon is read as a nitro group (C–NO₂): its N is +3.', USUAL_O,
      `${SUM} (0): 6 × C + 5×(+1) + (+3) + 2×(−2) = 0 → C = −2/3 (an average value).`]],
  ['C3H5(ONO2)3', [['H', 1], ['O', -2], ['N', 5], ['C', -2 / 3]],
    [H_PLUS, USUAL_O,
      'The NO₃ written on carbon is read as a nitrate group (C–O–NO₂): its N is +5, as in NO₃⁻.',
      `${SUM} (0): 3 × C + 5×(+1) + 9×(−2) + 3×(+5) = 0 → C = −2/3 (an average value).`]],
  // Nitroaniline: N +3 in the nitro group and −3 in the amine group.
  ['C6H4(NH2)NO2', [['H', 1], ['N', 0], ['O', -2], ['C', -1 / 3]],
    [H_PLUS,
      'The NO₂ written on carbon is read as a nitro group (C–NO₂): its N is +3. '
        + 'The other N atom is −3 (bonded to C or H), so N is 0 on average.',
      USUAL_O, `${SUM} (0): 6 × C + 6×(+1) + 2×(0) + 2×(−2) = 0 → C = −1/3 (an average value).`]],
  ['C6H5NH2', [['H', 1], ['N', -3], ['C', -2 / 3]], null],
  ['Na2[Fe(CN)5NO]', [['Na', 1], ['N', -2], ['O', -2], ['Fe', 2], ['C', 2]],
    ['Na (group 1) is +1.',
      'The NO written in this complex is the nitrosyl ligand, counted as NO⁺: its N is +3. '
        + 'The other 5 N atoms are −3 (bonded to C or H), so N is −2 on average.',
      USUAL_O, partner('Fe', 2),
      `${SUM} (0): 5 × C + 2×(+1) + (+2) + 6×(−2) + (−2) = 0 → C = +2.`]],
  ['[Fe(H2O)5NO]^2+', [['H', 1], ['O', -2], ['N', 3], ['Fe', 1]], null],
  // Outside a complex's brackets NO is left to the sum.
  ['NaNO', [['Na', 1], ['O', -2], ['N', 1]], null],
  // No carbon: NO2 is nitrogen dioxide.
  ['NO2', [['O', -2], ['N', 4]], null],
  // The anion's N is −3 as well, so no two states are claimed.
  ['NH4CN', [['N', -3], ['C', 2], ['H', 1]],
    [NH4_UNIT, N_WALK, `${SUM} (−1): C + (−3) = −1 → C = +2.`],
    { N: [-3, -3], C: [2], H: [1] }],
  // A hydrate: the water is counted into the whole formula.
  ['CuSO4·5H2O', [['O', -2], ['H', 1], ['Cu', 2], ['S', 6]], null],

  // A halogen written apart from O beside one other open element is −1 and
  // that element is found by the sum: chromyl chloride is chromium(VI), not
  // Cr²⁺ with Cl +1 as though the Cl sat in an oxoanion.
  ['CrO2Cl2', [['O', -2], ['Cl', -1], ['Cr', 6]],
    [USUAL_O, notOnO('Cl', 'a chloride'), `${SUM} (0): Cr + 2×(−2) + 2×(−1) = 0 → Cr = +6.`]],
  // N is a shade more electronegative than Br, but Br is bonded to N, not
  // to O: nitrosyl bromide is N +3, as NOCl is (not N −3 with Br +5).
  ['NOBr', [['O', -2], ['Br', -1], ['N', 3]],
    [USUAL_O, notOnO('Br', 'a bromide'), `${SUM} (0): N + (−2) + (−1) = 0 → N = +3.`]],
  ['KCrO3Cl', [['K', 1], ['O', -2], ['Cl', -1], ['Cr', 6]],
    ['K (group 1) is +1.', USUAL_O, notOnO('Cl', 'a chloride'),
      `${SUM} (0): Cr + (+1) + 3×(−2) + (−1) = 0 → Cr = +6.`]],
  ['BiOCl', [['O', -2], ['Cl', -1], ['Bi', 3]], null],
  ['SOCl2', [['O', -2], ['Cl', -1], ['S', 4]],
    [USUAL_O, notOnO('Cl', 'a chloride'), `${SUM} (0): S + (−2) + 2×(−1) = 0 → S = +4.`]],
  ['BiOI', [['O', -2], ['I', -1], ['Bi', 3]],
    [USUAL_O, notOnO('I', 'an iodide'), `${SUM} (0): Bi + (−2) + (−1) = 0 → Bi = +3.`]],
  // Silver(III) is no usual charge: written this way it is a hypochlorite.
  ['AgOCl', [['O', -2], ['Ag', 1], ['Cl', 1]],
    [USUAL_O, partner('Ag', 1), `${SUM} (0): Cl + (+1) + (−2) = 0 → Cl = +1.`]],
  // Cl −1 would leave N +7, above its maximum, and peroxo groups on top of a
  // value taken on trust would be a guess too: the rules give up.
  ['ClNO3', [['O', -2], ['Cl', null], ['N', null]], [USUAL_O, NEEDS_STRUCTURE]],
  ['ClONO2', [['O', -2], ['Cl', null], ['N', null]], [USUAL_O, NEEDS_STRUCTURE]],
  // O −2 is a usual value for the metal's trial charge too: iron(II), and
  // B +3 as in every tetrafluoroborate.
  ['Fe(BF4)2·6H2O', [['F', -1], ['H', 1], ['Fe', 2], ['O', -2], ['B', 3]],
    ['F is always −1.', H_PLUS, 'Fe takes its usual charge +2 here.', walk('O', '−2'),
      `${SUM} (0): 2 × B + (+2) + 8×(−1) + 12×(+1) + 6×(−2) = 0 → B = +3.`]],
  // Metals bonded to metals: no value is made up for them, not even Al +3.
  ['CuZn', [['Cu', null], ['Zn', null]], [metals('Cu and Zn', true)]],
  ['CuAl2', [['Cu', null], ['Al', null]], [metals('Cu and Al', true)]],
  ['Na2Hg', [['Na', null], ['Hg', null]], [metals('Na and Hg', true)]],
  ['CuZnSn', [['Cu', null], ['Zn', null], ['Sn', null]], [metals('Cu, Zn and Sn', false)]],
  // Si is no metal: magnesium silicide keeps Mg +2 and Si −4.
  ['Mg2Si', [['Mg', 2], ['Si', -4]],
    ['Mg (group 2) is +2.', `${SUM} (0): Si + 2×(+2) = 0 → Si = −4.`]],
];

describe('oxNums: values, their order and the reasoning', () => {
  for (const [f, on, how, sets] of cases) {
    test(f, () => {
      const r = ox(f);
      assertOn(r.on, on);
      if (how) assert.deepEqual(r.how, how);
      const want = sets ?? Object.fromEntries(on.map(([s, v]) => [s, [v]]));
      assert.deepEqual(Object.keys(r.sets), Object.keys(want));
      for (const [s, list] of Object.entries(want)) {
        assert.equal(r.sets[s].length, list.length, `sets ${s}`);
        list.forEach((v, i) => assert.ok(near(r.sets[s][i], v), `sets ${s}[${i}]`));
      }
    });
  }

  test('the electron has no oxidation numbers', () => {
    assert.equal(BAL.oxNums(BAL.parseSpecies('e^-')), null);
  });

});

// Which stage decides what: [species, [stage, values it adds]...] in the
// order the stages ran. A stage that only writes a sentence adds {}.
const deciders = [
  ['Fe^3+', [['one element', { Fe: 3 }]]],
  ['Cr(CO)6', [['metal carbonyl', { Cr: 0, C: 2, O: -2 }]]],
  ['Cu3Au', [['metals bonded to metals', { Cu: null, Au: null }]]],
  ['KMnO4', [['fixed values', { K: 1, O: -2 }], ['usual values and the sum', { Mn: 7 }]]],
  // The usual O is stated first; the O–O bonds then give O its value.
  ['CrO5', [['fixed values', {}], ['O–O bonds', { O: -6 / 5, Cr: 6 }]]],
  ['Rb2O2', [['fixed values', { Rb: 1 }], ['O–O bonds', { O: -1 }]]],
  ['VOCl3', [['fixed values', { O: -2 }], ['halogen not bonded to O', { Cl: -1 }],
    ['usual values and the sum', { V: 5 }]]],
  ['Fe(C5H5)2', [['fixed values', { H: 1 }],
    ['usual values and the sum', { C: null, Fe: null }]]],
  ['K3[Fe(CN)6]', [['fixed values', { K: 1 }],
    ['usual values and the sum', { Fe: 3, N: -3, C: 2 }]]],
];

describe('oxNums: the stages', () => {
  const names = STAGES.map(([name]) => name);
  for (const [f, want] of deciders) {
    test(f, () => {
      const { stages } = oxStages(BAL.parseSpecies(f));
      assert.deepEqual(stages.map((s) => s.stage), want.map(([name]) => name));
      stages.forEach((s, i) => {
        assert.deepEqual(Object.keys(s.on), Object.keys(want[i][1]), s.stage);
        for (const [el, v] of Object.entries(want[i][1])) {
          assert.ok(near(s.on[el], v), `${s.stage}: ${el}`);
        }
      });
    });
  }

  test('the stages run in their published order, each at most once', () => {
    for (const f of [...cases.map(([c]) => c), ...deciders.map(([c]) => c)]) {
      const at = oxStages(BAL.parseSpecies(f)).stages.map((s) => names.indexOf(s.stage));
      assert.ok(at.every((i, k) => i >= 0 && (k === 0 || i > at[k - 1])), `${f}: ${at}`);
    }
  });

  test('the traced record is what oxNums publishes', () => {
    for (const [f] of cases) {
      const sp = BAL.parseSpecies(f);
      assert.deepEqual(oxStages(sp).record, BAL.oxNums(sp), f);
    }
  });
});

describe('fmtON', () => {
  const cases = [
    [7, '+7'], [-2, '−2'], [0, '0'], [8 / 3, '+8/3'], [-0.5, '−1/2'], [-1 / 3, '−1/3'],
    [-1.2, '−6/5'], [-1.75, '−7/4'], [-16 / 7, '−2.29'], [null, '?'], [undefined, '?'],
    [5 / 6, '+5/6'], [-3 / 8, '−3/8'], [2 + 1e-12, '+2'], [-1e-12, '0'],
  ];
  for (const [v, text] of cases) test(`${v} → ${text}`, () => assert.equal(BAL.fmtON(v), text));
});
