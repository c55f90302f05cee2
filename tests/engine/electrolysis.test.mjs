// Electrolysis: the atomic weights, molar masses summed from them, an
// electrode half-reaction read and balanced, Faraday's working in both
// directions, and what forms at each electrode with the least voltage.
// Every figure below is worked by hand with F = 96 485 C/mol, R = 8.314
// J/(mol·K) = 0.08314 L·bar/(mol·K), T = t + 273.15, and the E° of the
// potential table as it shows them (whole millivolts).
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from '../../page/engine/api.js';
import { ELS } from '../../page/data/ELS.js';
import { WEIGHTS } from '../../page/data/weights.js';

describe('atomic weights', () => {
  test('one weight per element of the element table, H to Rn, each written as a number', () => {
    assert.equal(WEIGHTS.length, ELS.length);
    assert.equal(ELS.length, 86);
    for (const w of WEIGHTS) assert.match(w, /^(\d+\.\d+|\d+|\[\d+\])$/);
  });

  test('the mass number in brackets for exactly Tc, Pm, Po, At and Rn', () => {
    const bracketed = ELS.filter((el, i) => WEIGHTS[i].startsWith('[')).map((el) => el.s);
    assert.deepEqual(bracketed, ['Tc', 'Pm', 'Po', 'At', 'Rn']);
  });

  // Values as the IUPAC abridged table gives them.
  const known = { H: '1.008', C: '12.011', O: '15.999', Na: '22.990', Cl: '35.45', Cu: '63.546',
    Zn: '65.38', Ag: '107.87', Pb: '207.2', Tc: '[97]', Rn: '[222]' };
  for (const [s, w] of Object.entries(known)) {
    test(`${s} is ${w}`, () => assert.equal(WEIGHTS[ELS.findIndex((el) => el.s === s)], w));
  }

  test('the weights rise with Z except where the table itself inverts them', () => {
    const v = WEIGHTS.map((w) => Number(w.replace(/[[\]]/g, '')));
    const inverted = [];
    for (let i = 1; i < v.length; i++) if (v[i] < v[i - 1]) inverted.push(ELS[i].s);
    // Ar/K, Co/Ni, Te/I; the bracketed Po [209] against Bi 208.98 does not invert.
    assert.deepEqual(inverted, ['K', 'Ni', 'I']);
  });
});

describe('molarMass', () => {
  // [formula, M as summed by hand, the text shown]
  const cases = [
    ['Ag', 107.87, 'M(Ag) = 107.87 g/mol'],
    // One atom keeps the digits its weight has: 207.2, 6.94, [97].
    ['Pb', 207.2, 'M(Pb) = 207.2 g/mol'],
    ['Li', 6.94, 'M(Li) = 6.94 g/mol'],
    ['Tc', 97, 'M(Tc) = 97 g/mol'],
    ['Cr', 51.996, 'M(Cr) = 52.00 g/mol'],
    // 2 × 35.45 = 70.90
    ['Cl2', 70.9, 'M(Cl₂) = 2 × 35.45 = 70.90 g/mol'],
    // 2 × 1.008 + 15.999 = 18.015, to the hundredth 18.02
    ['H2O', 18.015, 'M(H₂O) = 2 × 1.008 + 15.999 = 18.02 g/mol'],
    // 2 × 22.990 + 32.06 + 4 × 15.999 = 45.98 + 32.06 + 63.996 = 142.036
    ['Na2SO4', 142.036, 'M(Na₂SO₄) = 2 × 22.990 + 32.06 + 4 × 15.999 = 142.04 g/mol'],
    // 63.546 + 32.06 + 9 × 15.999 + 10 × 1.008 = 95.606 + 143.991 + 10.08 = 249.677
    ['CuSO4·5H2O', 249.677, 'M(CuSO₄·5H₂O) = 63.546 + 32.06 + 9 × 15.999 + 10 × 1.008 = 249.68 g/mol'],
    // 40.078 + 32.06 + 4.5 × 15.999 + 1.008 = 72.138 + 71.9955 + 1.008 = 145.1415
    ['CaSO4·0.5H2O', 145.1415, 'M(CaSO₄·½H₂O) = 40.078 + 32.06 + 4.5 × 15.999 + 1.008 = 145.14 g/mol'],
    // 6 × 12.011 + 12 × 1.008 + 6 × 15.999 = 72.066 + 12.096 + 95.994 = 180.156
    ['C6H12O6', 180.156, 'M(C₆H₁₂O₆) = 6 × 12.011 + 12 × 1.008 + 6 × 15.999 = 180.16 g/mol'],
    // 2 × 1.008 = 2.016, below 10 g/mol to four significant figures
    ['H2', 2.016, 'M(H₂) = 2 × 1.008 = 2.016 g/mol'],
    // 97 + 4 × 15.999 = 160.996; the charge adds nothing
    ['TcO4^-', 160.996, 'M(TcO₄⁻) = 97 + 4 × 15.999 = 161.00 g/mol'],
  ];
  for (const [f, M, text] of cases) {
    test(f, () => {
      const r = BAL.molarMass(BAL.parseSpecies(f));
      assert.equal(r.M, M, 'summed exactly, then one rounding to a double');
      assert.equal(r.text, text);
    });
  }

  test('an element without a standard atomic weight is said to stand by its mass number', () => {
    const r = BAL.molarMass(BAL.parseSpecies('TcO4^-'));
    assert.deepEqual(r.massNumbers, ['Tc']);
    assert.equal(r.note, 'Tc has no standard atomic weight: the mass number of the longest-lived'
      + ' isotope stands in for it.');
    assert.equal(BAL.molarMass(BAL.parseSpecies('NaCl')).note, null);
  });
});

describe('electrodeHalf', () => {
  // [half-reaction typed, substance, the balanced text, electrons, its
  //  coefficient, electrons per unit of it, gas, metal deposit, off]
  const cases = [
    ['Ag^+ + e^- -> Ag', 'Ag', 'Ag⁺ + e⁻ → Ag', 1, 1, '1', false, true, null],
    ['Cr^3+ + 3e^- -> Cr', 'Cr', 'Cr³⁺ + 3e⁻ → Cr', 3, 1, '3', false, true, null],
    // Cr +6 → 0: 2 Cr × 6 = 12 e⁻ for 2 Cr, 6 per Cr.
    ['Cr2O7^2- + 14H^+ + 12e^- -> 2Cr + 7H2O', 'Cr', 'Cr₂O₇²⁻ + 14H⁺ + 12e⁻ → 2Cr + 7H₂O', 12, 2,
      '6', false, true, null],
    // Unwritten coefficients are found by the balancer.
    ['Cr2O7^2- + H^+ + e^- -> Cr + H2O', 'Cr2O7^2-', 'Cr₂O₇²⁻ + 14H⁺ + 12e⁻ → 2Cr + 7H₂O', 12, 1,
      '12', false, false, null],
    // Written wrongly, they are replaced, and the rows they left unbalanced named.
    ['Cr2O7^2- + 2H^+ + e^- -> Cr + H2O', 'H^+', 'Cr₂O₇²⁻ + 14H⁺ + 12e⁻ → 2Cr + 7H₂O', 12, 14,
      '6/7', false, false, ['Cr', 'O', 'charge']],
    ['2Cl^- -> Cl2 + 2e^-', 'Cl2', '2Cl⁻ → Cl₂ + 2e⁻', 2, 1, '2', true, false, null],
    ['2H2O -> O2 + 4H^+ + 4e^-', 'O2', '2H₂O → O₂ + 4H⁺ + 4e⁻', 4, 1, '4', true, false, null],
    // A multiple balances as written and keeps its coefficients.
    ['2Cu^2+ + 4e^- -> 2Cu', 'Cu', '2Cu²⁺ + 4e⁻ → 2Cu', 4, 2, '2', false, true, null],
    // Mercury is a liquid: no layer to measure.
    ['Hg^2+ + 2e^- -> Hg', 'Hg', 'Hg²⁺ + 2e⁻ → Hg', 2, 1, '2', false, false, null],
  ];
  for (const [text, what, shown, n, c, per, gas, metal, off] of cases) {
    test(`${text}, asking about ${what}`, () => {
      const h = BAL.electrodeHalf(text, what);
      assert.deepEqual([h.text, h.n, h.c, h.per, h.gas, h.metal, h.off],
        [shown, n, c, per, gas, metal, off]);
      assert.equal(h.type, text.indexOf('e^-') < text.indexOf('->') ? 'red' : 'ox');
    });
  }

  // [half-reaction, what it makes, every species it holds]
  const made = [
    ['Ag^+ + e^- -> Ag', 'Ag', ['Ag⁺', 'Ag']],
    ['Cr2O7^2- + 14H^+ + 6e^- -> 2Cr^3+ + 7H2O', 'Cr³⁺', ['Cr₂O₇²⁻', 'H⁺', 'Cr³⁺', 'H₂O']],
    ['2H2O -> O2 + 4H^+ + 4e^-', 'O₂', ['H₂O', 'O₂', 'H⁺']],
    ['2H^+ + 2e^- -> H2', 'H₂', ['H⁺', 'H₂']],
    ['O2 + 4H^+ + 4e^- -> 2H2O', 'H₂O', ['O₂', 'H⁺', 'H₂O']],
  ];
  for (const [text, main, species] of made) {
    test(`left out, the substance is what ${text} makes: ${main}`, () => {
      const h = BAL.electrodeHalf(text);
      assert.equal(BAL.fText(h.sp), main);
      assert.deepEqual(h.species, species);
    });
  }

  test('the unknowns follow the substance: a volume for a gas, a thickness for a metal', () => {
    assert.deepEqual(BAL.electrodeHalf('2Cl^- -> Cl2 + 2e^-', 'Cl2').unknowns,
      ['mass', 'amount', 'volume', 'charge', 'time', 'current']);
    assert.deepEqual(BAL.electrodeHalf('Ni^2+ + 2e^- -> Ni', 'Ni').unknowns,
      ['mass', 'amount', 'thickness', 'charge', 'time', 'current']);
    assert.deepEqual(BAL.electrodeHalf('2Cl^- -> Cl2 + 2e^-', 'Cl^-').knowns, ['m', 'n']);
  });

  const refused = [
    ['no electrons', 'Cu^2+ -> Cu', 'Cu', 'This half-reaction has no electrons: write them as e^-,'
      + ' on the left of a reduction (Cu^2+ + 2e^- -> Cu) or on the right of an oxidation'
      + ' (2Cl^- -> Cl2 + 2e^-).'],
    ['electrons on both sides', 'Cu^2+ + 2e^- -> Cu + e^-', 'Cu',
      'Electrons stand on both sides of this half-reaction: write them on one side only.'],
    ['a substance not in it', 'Ag^+ + e^- -> Ag', 'Cu',
      'Cu is not in this half-reaction, which holds Ag⁺ and Ag.'],
    ['the electron as the substance', 'Ag^+ + e^- -> Ag', 'e^-', 'Choose a substance of the'
      + ' half-reaction, not the electron: the electrons are what the charge counts.'],
    ['no substance', 'Ag^+ + e^- -> Ag', '  ', 'Type the substance asked about, such as Cu.'],
    ['a text that is no equation', 'Ag^+ + e^-', 'Ag', 'Use an arrow (->) between reactants and'
      + ' products.'],
    ['two changes in one', 'Fe^3+ + Cu^2+ + e^- -> Fe^2+ + Cu', 'Cu', 'This half-reaction'
      + ' balances in more than one way, so it does not fix how many electrons each substance'
      + ' takes: write one change only.'],
  ];
  for (const [name, text, what, message] of refused) {
    test(`refused: ${name}`, () => assert.throws(() => BAL.electrodeHalf(text, what), { message }));
  }
});

// Faraday's worked examples: [name, half-reaction, substance, unknown, known
// quantity, field values, answer shown, steps (where the whole working is
// checked)].
const FARADAY = [
  // Q = 2.00 A × 3600 s = 7200 C; n(e⁻) = 7200 / 96 485 = 0.074623 mol;
  // n(Ag) = 0.074623 × 1/1; m = 0.074623 × 107.87 = 8.04958 g.
  ['silver from its ion, 2.00 A for 1.00 h', 'Ag^+ + e^- -> Ag', 'Ag', 'mass', null,
    { I: 2, t: 3600, eff: 100 }, '8.050 g', [
      'Q = I·t = 2.000 A × 3600 s = 7200 C',
      'n(e⁻) = Q/F = 7200 C ÷ 96 485 C/mol = 0.07462 mol',
      'n(Ag) = n(e⁻) × (1 Ag ÷ 1 e⁻) = 0.07462 mol × 1/1 = 0.07462 mol',
      'M(Ag) = 107.87 g/mol',
      'm = n·M = 0.07462 mol × 107.87 g/mol = 8.050 g',
    ]],
  // Q = 5.00 A × 1800 s = 9000 C; n(e⁻) = 0.0932788 mol; n(Cr) = ÷ 3 =
  // 0.0310929 mol; m = × 51.996 = 1.61671 g.
  ['chromium from Cr³⁺, 5.00 A for 30 min', 'Cr^3+ + 3e^- -> Cr', 'Cr', 'mass', null,
    { I: 5, t: 1800, eff: 100 }, '1.617 g', null],
  // The same charge from dichromate: 12 e⁻ for 2 Cr, n(Cr) = 0.0932788 × 2/12
  // = 0.0155465 mol; m = × 51.996 = 0.808354 g, half the mass from Cr³⁺.
  ['the same chromium from dichromate', 'Cr2O7^2- + 14H^+ + 12e^- -> 2Cr + 7H2O', 'Cr', 'mass',
    null, { I: 5, t: 1800, eff: 100 }, '0.8084 g', [
      'Q = I·t = 5.000 A × 1800 s = 9000 C',
      'n(e⁻) = Q/F = 9000 C ÷ 96 485 C/mol = 0.09328 mol',
      'n(Cr) = n(e⁻) × (2 Cr ÷ 12 e⁻) = 0.09328 mol × 2/12 = 0.01555 mol',
      'M(Cr) = 52.00 g/mol',
      'm = n·M = 0.01555 mol × 52.00 g/mol = 0.8084 g',
    ]],
  // Q = 3.00 A × 1800 s = 5400 C; n(e⁻) = 0.0559672 mol; n(Cl₂) = ÷ 2 =
  // 0.0279836 mol; V = 0.0279836 × 0.08314 × 298.15 ÷ 1.000 = 0.693663 L.
  ['chlorine gas at 25 °C and 1 bar, 3.00 A for 30 min', '2Cl^- -> Cl2 + 2e^-', 'Cl2', 'volume',
    null, { I: 3, t: 1800, T: 25, p: 1, eff: 100 }, '0.6937 L', [
      'Q = I·t = 3.000 A × 1800 s = 5400 C',
      'n(e⁻) = Q/F = 5400 C ÷ 96 485 C/mol = 0.05597 mol',
      'n(Cl₂) = n(e⁻) × (1 Cl₂ ÷ 2 e⁻) = 0.05597 mol × 1/2 = 0.02798 mol',
      'T = 25.00 °C + 273.15 = 298.15 K',
      'V = nRT/p = 0.02798 mol × 0.08314 L·bar/(mol·K) × 298.15 K ÷ 1.000 bar = 0.6937 L',
    ]],
  // Q = 1.50 A × 5400 s = 8100 C, 95 % of it 7695 C; n(e⁻) = 0.0797533 mol;
  // n(Ni) = 0.0398767 mol; m = × 58.693 = 2.34048 g; thickness = 2.34048 ÷
  // (8.908 × 25.0) = 0.0105096 cm = 105.096 µm.
  ['a nickel plate 25.0 cm², 1.50 A for 1 h 30 min at 95 %', 'Ni^2+ + 2e^- -> Ni', 'Ni',
    'thickness', null, { I: 1.5, t: 5400, A: 25, rho: 8.908, eff: 95 }, '105.1 µm', [
      'Q = I·t = 1.500 A × 5400 s = 8100 C',
      'Charge that does the work = Q × efficiency = 8100 C × 95.00 % = 7695 C',
      'n(e⁻) = Q/F = 7695 C ÷ 96 485 C/mol = 0.07975 mol',
      'n(Ni) = n(e⁻) × (1 Ni ÷ 2 e⁻) = 0.07975 mol × 1/2 = 0.03988 mol',
      'M(Ni) = 58.69 g/mol',
      'm = n·M = 0.03988 mol × 58.69 g/mol = 2.340 g',
      'thickness = m/(ρ·A) = 2.340 g ÷ (8.908 g/cm³ × 25.00 cm²) = 0.01051 cm = 105.1 µm',
    ]],
  // n(Cu) = 5.00 ÷ 63.546 = 0.0786832 mol; n(e⁻) = × 2 = 0.157366 mol;
  // Q = × 96 485 = 15 183.5 C; t = ÷ 2.00 A = 7591.7 s = 126.53 min.
  ['the time to plate 5.00 g of copper at 2.00 A', 'Cu^2+ + 2e^- -> Cu', 'Cu', 'time', 'm',
    { m: 5, I: 2, eff: 100 }, '7592 s (2 h 6.5 min)', [
      'M(Cu) = 63.55 g/mol',
      'n(Cu) = m/M = 5.000 g ÷ 63.55 g/mol = 0.07868 mol',
      'n(e⁻) = n(Cu) × (2 e⁻ ÷ 1 Cu) = 0.07868 mol × 2/1 = 0.1574 mol',
      'Q = n(e⁻)·F = 0.1574 mol × 96 485 C/mol = 1.518 × 10⁴ C',
      't = Q/I = 1.518 × 10⁴ C ÷ 2.000 A = 7592 s',
    ]],
  // n(Ag) = 1.00 ÷ 107.87 = 0.00927042 mol = n(e⁻); Q = 894.457 C;
  // I = ÷ 600 s = 1.49076 A.
  ['the current to plate 1.00 g of silver in 10 min', 'Ag^+ + e^- -> Ag', 'Ag', 'current', 'm',
    { m: 1, t: 600, eff: 100 }, '1.491 A', null],
  // n(H₂) = pV/(RT) = 1.000 × 0.500 ÷ (0.08314 × 298.15) = 0.0201709 mol;
  // n(e⁻) = × 2; Q = 0.0403418 × 96 485 = 3892.38 C.
  ['the charge for 0.500 L of hydrogen at 25 °C and 1 bar', '2H^+ + 2e^- -> H2', 'H2', 'charge',
    'V', { V: 0.5, T: 25, p: 1, eff: 100 }, '3892 C', null],
  // A charge given stands in for current × time: 1.00 × 10⁴ C ÷ 96 485 ÷ 3
  // = 0.0345477 mol.
  ['aluminium from a charge given', 'Al^3+ + 3e^- -> Al', 'Al', 'amount', null,
    { I: null, t: null, Q: 1e4, eff: 100 }, '0.03455 mol', [
      'Q = 1.000 × 10⁴ C, the charge given (it stands in for current × time)',
      'n(e⁻) = Q/F = 1.000 × 10⁴ C ÷ 96 485 C/mol = 0.1036 mol',
      'n(Al) = n(e⁻) × (1 Al ÷ 3 e⁻) = 0.1036 mol × 1/3 = 0.03455 mol',
    ]],
  // m = 25.0 µm = 2.50 × 10⁻³ cm × 7.19 × 100 cm² = 1.7975 g; n(Cr) =
  // 0.0345700 mol; n(e⁻) = × 6 (12 e⁻ for 2 Cr) = 0.207420 mol; Q = 20 012.9
  // C does the work, 15 % of what passes: 133 419 C; t = ÷ 20.0 A = 6670.97 s.
  ['chromium plate 25.0 µm from dichromate at 15 %', 'Cr2O7^2- + 14H^+ + 12e^- -> 2Cr + 7H2O',
    'Cr', 'time', 'd', { d: 25, A: 100, rho: 7.19, I: 20, eff: 15 }, '6671 s (1 h 51.2 min)', [
      'm = thickness·ρ·A = 0.002500 cm × 7.190 g/cm³ × 100.0 cm² = 1.798 g (25.00 µm = 0.002500 cm)',
      'M(Cr) = 52.00 g/mol',
      'n(Cr) = m/M = 1.798 g ÷ 52.00 g/mol = 0.03457 mol',
      'n(e⁻) = n(Cr) × (12 e⁻ ÷ 2 Cr) = 0.03457 mol × 12/2 = 0.2074 mol',
      'Q = n(e⁻)·F = 0.2074 mol × 96 485 C/mol = 2.001 × 10⁴ C',
      'Charge to pass = charge that does the work ÷ efficiency = 2.001 × 10⁴ C ÷ 15.00 % = 1.334 × 10⁵ C',
      't = Q/I = 1.334 × 10⁵ C ÷ 20.00 A = 6671 s',
    ]],
];

describe('faraday: worked by hand', () => {
  for (const [name, text, what, solve, from, values, answer, steps] of FARADAY) {
    test(name, () => {
      const r = BAL.faraday(BAL.electrodeHalf(text, what), solve, from, values);
      assert.deepEqual(r.errs, {});
      assert.equal(r.answer.text, answer);
      if (steps) assert.deepEqual(r.steps, steps);
    });
  }

  test('the efficiency applies to every unknown: 50 % halves the mass and doubles the time', () => {
    const h = BAL.electrodeHalf('Ag^+ + e^- -> Ag', 'Ag');
    const full = BAL.faraday(h, 'mass', null, { I: 2, t: 3600, eff: 100 }).answer.v;
    const half = BAL.faraday(h, 'mass', null, { I: 2, t: 3600, eff: 50 }).answer.v;
    assert.ok(Math.abs(half * 2 - full) < 1e-12);
    const t100 = BAL.faraday(h, 'time', 'm', { m: 1, I: 1, eff: 100 }).answer.v;
    const t50 = BAL.faraday(h, 'time', 'm', { m: 1, I: 1, eff: 50 }).answer.v;
    assert.ok(Math.abs(t50 - 2 * t100) < 1e-9);
  });

  test('a charge given wins over current and time typed beside it', () => {
    const h = BAL.electrodeHalf('Ag^+ + e^- -> Ag', 'Ag');
    const r = BAL.faraday(h, 'mass', null, { I: 99, t: 99, Q: 7200, eff: 100 });
    assert.equal(r.answer.text, '8.050 g');
  });
});

describe('faraday: the fields an unknown needs, and their complaints', () => {
  const ag = () => BAL.electrodeHalf('Ag^+ + e^- -> Ag', 'Ag');
  const cl = () => BAL.electrodeHalf('2Cl^- -> Cl2 + 2e^-', 'Cl2');
  const fields = [
    ['mass', null, ['I', 't', 'Q', 'eff']],
    ['volume', null, ['I', 't', 'Q', 'T', 'p', 'eff']],
    ['thickness', null, ['I', 't', 'Q', 'A', 'rho', 'eff']],
    ['time', 'm', ['m', 'I', 'eff']],
    ['current', 'V', ['V', 'T', 'p', 't', 'eff']],
    ['charge', 'd', ['d', 'A', 'rho', 'eff']],
  ];
  for (const [solve, from, want] of fields) {
    test(`${solve}${from ? ` from ${from}` : ''}: ${want.join(', ')}`, () => {
      const h = BAL.electrodeHalf('Ni^2+ + 2e^- -> Ni', 'Ni');
      const r = BAL.faraday(solve === 'volume' || from === 'V' ? cl() : h, solve, from, {});
      assert.deepEqual(r.fields, want);
      assert.equal(r.steps, null);
      assert.equal(r.answer, null);
    });
  }

  const NEEDED = 'needed for this answer: type a value';
  const OR_Q = 'needed, unless the charge is given: type a value';
  const cases = [
    ['nothing typed', 'mass', null, {}, { I: OR_Q, t: OR_Q, eff: NEEDED }],
    ['a zero current', 'mass', null, { I: 0, t: 60, eff: 100 }, { I: 'must be above 0' }],
    ['a negative time', 'mass', null, { I: 1, t: -60, eff: 100 }, { t: 'must be above 0' }],
    ['a negative charge', 'mass', null, { Q: -5, eff: 100 }, { Q: 'must be above 0' }],
    ['an efficiency over 100 %', 'mass', null, { I: 1, t: 60, eff: 120 },
      { eff: 'must be above 0 % and at most 100 %' }],
    ['below absolute zero', 'volume', null, { I: 1, t: 60, T: -300, p: 1, eff: 100 },
      { T: 'must be above −273.15 °C: nothing is colder than absolute zero' }],
    ['no pressure', 'volume', null, { I: 1, t: 60, T: 25, eff: 100 }, { p: NEEDED }],
    ['no mass for the time', 'time', 'm', { I: 1, eff: 100 }, { m: NEEDED }],
  ];
  for (const [name, solve, from, values, errs] of cases) {
    test(name, () => {
      const r = BAL.faraday(solve === 'volume' ? cl() : ag(), solve, from, values);
      assert.deepEqual(r.errs, errs);
      assert.equal(r.steps, null);
    });
  }

  test('a volume for a substance that is no gas, a thickness for one that is no metal', () => {
    assert.throws(() => BAL.faraday(ag(), 'volume', null, {}),
      { message: 'Ag is no gas: it has no volume to solve for.' });
    assert.throws(() => BAL.faraday(cl(), 'thickness', null, {}),
      { message: 'Cl₂ is no metal deposit: it has no thickness to solve for.' });
  });

  test('arguments of the wrong kind', () => {
    assert.throws(() => BAL.faraday(ag(), 'weight', null, {}), {
      message: 'faraday: the second argument must be one of mass, amount, volume, thickness,'
        + ' charge, time, current.',
    });
    assert.throws(() => BAL.faraday({}, 'mass', null, {}), {
      message: 'faraday: the first argument must be a half-reaction, as electrodeHalf gives it.',
    });
    assert.throws(() => BAL.faraday(ag(), 'mass', null, { I: '2' }), {
      message: 'faraday: the fourth argument must be nothing or an object of numbers or'
        + ' nothing, by field.',
    });
  });
});

// What forms at each electrode. Least voltage = −E°cell = E°(anode couple) −
// E°(cathode couple), from the table's E° as shown, with both couples in the
// form for 1 mol/L H⁺ unless OH⁻ stands in the overall reaction.
// [name, request, cathode half, cathode product, anode half, anode product,
//  overall, least voltage in mV (null for a melt), words of the reasons]
const RULES = [
  // A melt: the metal and the non-metal; the aqueous table does not apply.
  ['molten NaCl', { compound: 'NaCl', state: 'molten' }, 'Na⁺ + e⁻ → Na', 'Na', '2Cl⁻ → Cl₂ + 2e⁻',
    'Cl₂', '2Na⁺ + 2Cl⁻ → 2Na + Cl₂', null, ['there is no water']],
  ['molten PbBr₂', { compound: 'PbBr2', state: 'molten' }, 'Pb²⁺ + 2e⁻ → Pb', 'Pb',
    '2Br⁻ → Br₂ + 2e⁻', 'Br₂', 'Pb²⁺ + 2Br⁻ → Pb + Br₂', null, ['only cation']],
  // Brine: water reduced (Na⁺, from Li to Al, never), Cl₂ by oxygen's
  // overpotential: 1.358 − (−0.828) = 2.186 V.
  ['concentrated brine', { compound: 'NaCl', state: 'aqueous', conc: 'concentrated' },
    '2H₂O + 2e⁻ → H₂ + 2OH⁻', 'H₂', '2Cl⁻ → Cl₂ + 2e⁻', 'Cl₂', '2Cl⁻ + 2H₂O → H₂ + Cl₂ + 2OH⁻',
    2186, ['from Li to Al', 'oxygen forms only with a large overpotential']],
  // Dilute: mostly O₂; water split, 1.229 V at any pH.
  ['dilute NaCl', { compound: 'NaCl', state: 'aqueous', conc: 'dilute' },
    '2H₂O + 2e⁻ → H₂ + 2OH⁻', 'H₂', '2H₂O → O₂ + 4H⁺ + 4e⁻', 'O₂', '2H₂O → 2H₂ + O₂', 1229,
    ['mostly O₂ forms']],
  // Cu²⁺ above water: copper; sulfate never oxidised: 1.229 − 0.342 = 0.887 V.
  ['CuSO₄, inert electrodes', { compound: 'CuSO4', state: 'aqueous' }, 'Cu²⁺ + 2e⁻ → Cu', 'Cu',
    '2H₂O → O₂ + 4H⁺ + 4e⁻', 'O₂', '2Cu²⁺ + 2H₂O → 2Cu + O₂ + 4H⁺', 887,
    ['reduced more easily than water', 'never oxidised']],
  // A copper anode dissolves; 0.342 − 0.342 = 0 V in principle.
  ['CuSO₄, copper anode', { compound: 'CuSO4', state: 'aqueous', anode: 'Cu' }, 'Cu²⁺ + 2e⁻ → Cu',
    'Cu', 'Cu → Cu²⁺ + 2e⁻', 'Cu²⁺', 'Cu(anode) → Cu(cathode)', 0, ['copper is refined']],
  // Iodide before water, from the E° as the table shows them (0.5355 shown as
  // +0.536): 0.536 − (−0.828) = 1.364 V (OH⁻ in the reaction).
  ['KI', { compound: 'KI', state: 'aqueous' }, '2H₂O + 2e⁻ → H₂ + 2OH⁻', 'H₂', '2I⁻ → I₂ + 2e⁻',
    'I₂', '2I⁻ + 2H₂O → H₂ + I₂ + 2OH⁻', 1364, ['oxidised more easily than water']],
  // Bromide likewise: 1.066 + 0.828 = 1.894 V.
  ['KBr', { compound: 'KBr', state: 'aqueous' }, '2H₂O + 2e⁻ → H₂ + 2OH⁻', 'H₂', '2Br⁻ → Br₂ + 2e⁻',
    'Br₂', '2Br⁻ + 2H₂O → H₂ + Br₂ + 2OH⁻', 1894, ['orange-brown']],
  // 1.229 − 0.800 = 0.429 V.
  ['AgNO₃', { compound: 'AgNO3', state: 'aqueous' }, 'Ag⁺ + e⁻ → Ag', 'Ag', '2H₂O → O₂ + 4H⁺ + 4e⁻',
    'O₂', '4Ag⁺ + 2H₂O → 4Ag + O₂ + 4H⁺', 429, ['nitrogen at +5']],
  // Water split at both electrodes.
  ['Na₂SO₄', { compound: 'Na2SO4', state: 'aqueous' }, '2H₂O + 2e⁻ → H₂ + 2OH⁻', 'H₂',
    '2H₂O → O₂ + 4H⁺ + 4e⁻', 'O₂', '2H₂O → 2H₂ + O₂', 1229, ['sulfur at +6']],
  ['H₂SO₄', { compound: 'H2SO4', state: 'aqueous' }, '2H⁺ + 2e⁻ → H₂', 'H₂', '2H₂O → O₂ + 4H⁺ + 4e⁻',
    'O₂', '2H₂O → 2H₂ + O₂', 1229, ['H⁺ ions are reduced']],
  // In base OH⁻ gives O₂ and water: 0.401 + 0.828 = 1.229 V.
  ['NaOH', { compound: 'NaOH', state: 'aqueous' }, '2H₂O + 2e⁻ → H₂ + 2OH⁻', 'H₂',
    '4OH⁻ → O₂ + 2H₂O + 4e⁻', 'O₂', '2H₂O → 2H₂ + O₂', 1229, ['OH⁻ ions are oxidised']],
  // Zinc deposits by hydrogen's overpotential: 1.229 + 0.762 = 1.991 V.
  ['ZnSO₄', { compound: 'ZnSO4', state: 'aqueous' }, 'Zn²⁺ + 2e⁻ → Zn', 'Zn',
    '2H₂O → O₂ + 4H⁺ + 4e⁻', 'O₂', '2Zn²⁺ + 2H₂O → 2Zn + O₂ + 4H⁺', 1991,
    ['its overpotential', 'from zinc to lead']],
  ['NiSO₄', { compound: 'NiSO4', state: 'aqueous' }, 'Ni²⁺ + 2e⁻ → Ni', 'Ni',
    '2H₂O → O₂ + 4H⁺ + 4e⁻', 'O₂', '2Ni²⁺ + 2H₂O → 2Ni + O₂ + 4H⁺', 1486, ['its overpotential']],
  // Mn²⁺ gives hydrogen; MnO₂ (1.224 V) forms just before O₂ (1.229 V).
  ['MnSO₄', { compound: 'MnSO4', state: 'aqueous' }, '2H₂O + 2e⁻ → H₂ + 2OH⁻', 'H₂',
    'Mn²⁺ + 2H₂O → MnO₂ + 4H⁺ + 2e⁻', 'MnO₂', 'Mn²⁺ + 2H₂O → H₂ + MnO₂ + 2H⁺', 1224,
    ['special conditions', 'just below that of O₂/H₂O']],
  ['MgCl₂', { compound: 'MgCl2', state: 'aqueous' }, '2H₂O + 2e⁻ → H₂ + 2OH⁻', 'H₂',
    '2Cl⁻ → Cl₂ + 2e⁻', 'Cl₂', '2Cl⁻ + 2H₂O → H₂ + Cl₂ + 2OH⁻', 2186, ['from Li to Al']],
  ['NaF', { compound: 'NaF', state: 'aqueous' }, '2H₂O + 2e⁻ → H₂ + 2OH⁻', 'H₂',
    '2H₂O → O₂ + 4H⁺ + 4e⁻', 'O₂', '2H₂O → 2H₂ + O₂', 1229, ['F⁻ is never oxidised in water']],
  // 1.358 − 0.342 = 1.016 V.
  ['CuCl₂, concentrated', { compound: 'CuCl2', state: 'aqueous' }, 'Cu²⁺ + 2e⁻ → Cu', 'Cu',
    '2Cl⁻ → Cl₂ + 2e⁻', 'Cl₂', 'Cu²⁺ + 2Cl⁻ → Cu + Cl₂', 1016, ['overpotential']],
  // A zinc anode in CuSO₄ is a galvanic cell: E°cell = 0.342 + 0.762 = +1.104 V.
  ['CuSO₄, zinc anode', { compound: 'CuSO4', state: 'aqueous', anode: 'Zn' }, 'Cu²⁺ + 2e⁻ → Cu',
    'Cu', 'Zn → Zn²⁺ + 2e⁻', 'Zn²⁺', 'Cu²⁺ + Zn → Cu + Zn²⁺', -1104,
    ['reacts with the solution where it touches it: Zn + Cu²⁺ → Zn²⁺ + Cu']],
  // A silver anode in chloride is coated with AgCl: 0.222 + 0.828 = 1.050 V.
  ['NaCl, silver anode', { compound: 'NaCl', state: 'aqueous', anode: 'Ag' },
    '2H₂O + 2e⁻ → H₂ + 2OH⁻', 'H₂', 'Ag + Cl⁻ → AgCl + e⁻', 'AgCl',
    '2Ag + 2Cl⁻ + 2H₂O → H₂ + 2AgCl + 2OH⁻', 1050, ['does not dissolve']],
  // A hydrate reads as its salt.
  ['CuSO₄·5H₂O', { compound: 'CuSO4·5H2O', state: 'aqueous' }, 'Cu²⁺ + 2e⁻ → Cu', 'Cu',
    '2H₂O → O₂ + 4H⁺ + 4e⁻', 'O₂', '2Cu²⁺ + 2H₂O → 2Cu + O₂ + 4H⁺', 887, []],
];

describe('electrolysis: every rule, worked by hand', () => {
  for (const [name, q, cat, catP, an, anP, all, mv, words] of RULES) {
    test(name, () => {
      const r = BAL.electrolysis(q);
      assert.deepEqual([r.cat.text, r.cat.product, r.an.text, r.an.product, r.overall.text, r.volt.mv],
        [cat, catP, an, anP, all, mv]);
      const why = [...r.cat.why, ...r.an.why].join(' ');
      for (const w of words) assert.ok(why.includes(w), `"${w}" in: ${why}`);
    });
  }

  // [request, what the solution does, the least voltage's head]
  const solutions = [
    [{ compound: 'NaCl', state: 'aqueous' }, ['Cl⁻ is used up.', 'The solution becomes basic: OH⁻'
      + ' forms at the cathode, and with the Na⁺ ions it makes NaOH.'], '2.186 V'],
    [{ compound: 'CuSO4', state: 'aqueous' }, ['Cu²⁺ is used up: the blue colour of Cu²⁺ fades.',
      'The solution becomes acidic: H⁺ forms at the anode, and with the SO₄²⁻ ions it makes'
      + ' H₂SO₄.'], '0.887 V'],
    [{ compound: 'Na2SO4', state: 'aqueous' }, ['Only water is used up, so the Na₂SO₄ solution'
      + ' becomes more concentrated.', 'Around the cathode the solution turns basic (OH⁻ forms'
      + ' there) and around the anode acidic (H⁺ forms there); as the two mix, they neutralise'
      + ' each other.'], '1.229 V'],
    [{ compound: 'MgCl2', state: 'aqueous' }, ['Cl⁻ is used up.', 'OH⁻ from the cathode meets'
      + ' Mg²⁺: white Mg(OH)₂ precipitates.'], '2.186 V'],
    [{ compound: 'HCl', state: 'aqueous' }, ['H⁺ and Cl⁻ are used up, so the solution becomes'
      + ' less acidic.'], '1.358 V'],
    [{ compound: 'CuSO4', state: 'aqueous', anode: 'Cu' }, ['Copper moves from the anode to the'
      + ' cathode, and the concentration of Cu²⁺ stays as it was (copper refining: the less'
      + ' reactive impurities of the anode, such as silver and gold, fall below it as a sludge,'
      + ' while the more reactive ones, such as zinc and iron, dissolve).'], '0 V in principle'],
    [{ compound: 'CuSO4', state: 'aqueous', anode: 'Zn' }, ['Cu²⁺ is used up: the blue colour of'
      + ' Cu²⁺ fades.', 'Zn²⁺ goes into the solution from the anode.'],
    'none: the reaction runs by itself'],
    [{ compound: 'NaCl', state: 'molten' }, ['The molten salt is used up: sodium forms at the'
      + ' cathode and chlorine at the anode. With no water present, neither H₂ nor O₂ can form.'],
    'no figure from the E° table'],
  ];
  for (const [q, sol, head] of solutions) {
    test(`the solution and the least voltage: ${JSON.stringify(q)}`, () => {
      const r = BAL.electrolysis(q);
      assert.deepEqual(r.solution, sol);
      assert.equal(r.volt.head, head);
    });
  }

  test('brine\'s least voltage from the table\'s two rows, with the note on real cells', () => {
    assert.deepEqual(BAL.electrolysis({ compound: 'NaCl', state: 'aqueous' }).volt.text, [
      'Cathode: 2H₂O + 2e⁻ → H₂ + 2OH⁻, E° = −0.828 V; anode: Cl₂ + 2e⁻ → 2Cl⁻, run backwards,'
        + ' E° = +1.358 V.',
      'E°cell = E°(cathode) − E°(anode) = (−0.828) − (+1.358) = −2.186 V.',
      'Real cells need more: the overpotentials at the electrodes and the resistance of the'
        + ' solution add to it.',
    ]);
  });

  test('water split at both electrodes: 1.229 V at any pH, whichever forms are shown', () => {
    for (const compound of ['Na2SO4', 'H2SO4', 'NaOH', 'KNO3']) {
      const r = BAL.electrolysis({ compound, state: 'aqueous' });
      assert.equal(r.overall.text, '2H₂O → 2H₂ + O₂', compound);
      assert.equal(r.volt.mv, 1229, compound);
      assert.ok(r.volt.text.includes('Splitting water, 2H₂O → 2H₂ + O₂, needs 1.229 V at any pH:'
        + ' the potentials E of both electrodes shift together with the pH, by 0.059 V per pH'
        + ' unit at 25 °C.'), compound);
    }
  });

  test('a metal cathode takes no part in what forms', () => {
    for (const cathode of ['Cu', 'Ag', 'Ni', 'Zn']) {
      const r = BAL.electrolysis({ compound: 'NaCl', state: 'aqueous', cathode });
      assert.equal(r.cat.product, 'H₂');
      assert.equal(r.overall.text, '2Cl⁻ + 2H₂O → H₂ + Cl₂ + 2OH⁻');
    }
  });

  test('the strength matters only for a chloride in water', () => {
    const dilute = BAL.electrolysis({ compound: 'KI', state: 'aqueous', conc: 'dilute' });
    assert.equal(dilute.an.product, 'I₂');
    assert.equal(dilute.conc, null);
    const melt = BAL.electrolysis({ compound: 'NaCl', state: 'molten', conc: 'dilute' });
    assert.equal(melt.an.product, 'Cl₂');
    assert.equal(melt.conc, null);
    assert.equal(BAL.electrolysis({ compound: 'NaCl', state: 'aqueous' }).conc, 'concentrated');
  });

  test('the compounds the pane lists: each predicted in water, a melt for halides that melt', () => {
    const list = BAL.electrolytes();
    assert.equal(list.length, 23);
    const molten = list.filter((c) => c.molten).map((c) => c.f);
    assert.deepEqual(molten, ['NaCl', 'KI', 'KBr', 'MgCl2', 'NaF', 'ZnCl2', 'CaCl2', 'LiCl', 'PbBr2']);
    assert.deepEqual(list.filter((c) => !c.aqueous).map((c) => c.f), ['PbBr2']);
    for (const c of list) {
      if (c.aqueous) assert.ok(BAL.electrolysis({ compound: c.f, state: 'aqueous' }).cat.product);
      if (c.molten) assert.ok(BAL.electrolysis({ compound: c.f, state: 'molten' }).an.product);
    }
  });

  const refused = [
    ['a molten sulfate', { compound: 'CuSO4', state: 'molten' }, 'Molten CuSO₄ is not predicted'
      + ' here: a molten salt gives its metal and its non-metal, so the page takes halides only'
      + ' (of F⁻, Cl⁻, Br⁻ or I⁻).'],
    ['molten aluminium chloride', { compound: 'AlCl3', state: 'molten' }, 'Molten AlCl₃ is not'
      + ' predicted here: aluminium chloride turns to vapour before it melts at ordinary pressure;'
      + ' aluminium is made by electrolysing Al₂O₃ dissolved in molten cryolite.'],
    ['a melt with a metal anode', { compound: 'NaCl', state: 'molten', anode: 'Cu' }, 'For a'
      + ' molten salt choose inert electrodes: the E° table, for aqueous solutions, says nothing'
      + ' of how a metal electrode behaves in a melt.'],
    ['an insoluble salt', { compound: 'BaSO4', state: 'aqueous' }, 'BaSO₄ is insoluble in water,'
      + ' so it gives no solution to electrolyse. Sulfates are soluble, except those of Ba²⁺,'
      + ' Sr²⁺, Pb²⁺ and Hg₂²⁺; those of Ca²⁺ and Ag⁺ are only slightly soluble.'],
    ['nitric acid', { compound: 'HNO3', state: 'aqueous' }, 'In nitric acid the nitrate ion'
      + ' itself is reduced at the cathode (to NO and other products), so the page does not'
      + ' predict it.'],
    ['a cation the rules do not cover', { compound: 'FeSO4', state: 'aqueous' }, 'The page'
      + ' predicts compounds of H⁺, Li⁺, K⁺, Ba²⁺, Sr²⁺, Ca²⁺, Na⁺, Mg²⁺, Al³⁺, Mn²⁺, Zn²⁺, Cd²⁺,'
      + ' Co²⁺, Ni²⁺, Pb²⁺, Cu²⁺ and Ag⁺, not of Fe²⁺.'],
    ['a metal anode in a base', { compound: 'NaOH', state: 'aqueous', anode: 'Cu' }, 'In a basic'
      + ' solution a metal anode is covered by its oxide or hydroxide (a nickel one is not'
      + ' attacked at all), so it does not simply dissolve: choose an inert anode.'],
    ['a copper anode in iodide', { compound: 'KI', state: 'aqueous', anode: 'Cu' }, 'A copper'
      + ' anode in an iodide solution is coated with copper(I) iodide, whose half-reaction the E°'
      + ' table does not list: choose an inert anode.'],
    ['an element', { compound: 'Na', state: 'aqueous' }, 'Na is not a salt, acid or base that'
      + ' the page can read as its ions.'],
    ['an ion', { compound: 'Cu^2+', state: 'aqueous' }, 'Type a neutral compound (a salt, acid or'
      + ' base), not an ion.'],
    ['nothing typed', { compound: ' ', state: 'aqueous' }, 'Type a compound, such as NaCl or'
      + ' CuSO4.'],
    ['two cations', { compound: 'KAl(SO4)2', state: 'aqueous' }, 'The page predicts compounds of'
      + ' one kind of cation and one kind of anion.'],
  ];
  for (const [name, q, message] of refused) {
    test(`refused: ${name}`, () => assert.throws(() => BAL.electrolysis(q), { message }));
  }
});
