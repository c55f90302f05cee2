// The catalogue of half-reactions and the cell of two of its entries, at
// standard and at real conditions. The figures are worked by hand with
// R = 8.314, F = 96 485, T = 273.15 + t and E° the difference of the E° as
// shown, so (RT ln 10)/F = 0.0591562 V at 25 °C.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from '../../page/engine/api.js';
import { SRP } from '../../page/data/tables.js';

const HR = BAL.catalogue();
const key = (sp) => BAL.spKey(sp);
// A catalogue row by its text.
const row = (text) => HR.find((h) => h.e === text);

describe('catalogue', () => {
  test('every row of SRP once, in order, the same frozen records at every call', () => {
    assert.equal(BAL.catalogue(), HR);
    assert.deepEqual(HR.map((h) => [h.k, h.e, h.v]), SRP.map(([e, v], k) => [k, e, v]));
    assert.ok(Object.isFrozen(HR) && HR.every((h) => Object.isFrozen(h) && Object.isFrozen(h.terms.L)));
  });

  // [text, shown millivolts, electrons, terms as written, couple (ion, metal) or null]
  const rows = [
    ['Cu^2+ + 2e^- -> Cu', 342, 2, 'Cu²⁺ + 2e⁻ → Cu', ['Cu^2+', 'Cu']],
    ['I2 + 2e^- -> 2I^-', 536, 2, 'I₂ + 2e⁻ → 2I⁻', null],
    ['Ag^+ + e^- -> Ag', 800, 1, 'Ag⁺ + e⁻ → Ag', ['Ag^+', 'Ag']],
    ['Hg2^2+ + 2e^- -> 2Hg', 797, 2, 'Hg₂²⁺ + 2e⁻ → 2Hg', ['Hg2^2+', 'Hg']],
    ['2H^+ + 2e^- -> H2', 0, 2, '2H⁺ + 2e⁻ → H₂', ['H^+', 'H2']],
    ['Fe^3+ + e^- -> Fe^2+', 771, 1, 'Fe³⁺ + e⁻ → Fe²⁺', null],
    ['AgCl + e^- -> Ag + Cl^-', 222, 1, 'AgCl + e⁻ → Ag + Cl⁻', null],
    ['Cr2O7^2- + 14H^+ + 6e^- -> 2Cr^3+ + 7H2O', 1330, 6, 'Cr₂O₇²⁻ + 14H⁺ + 6e⁻ → 2Cr³⁺ + 7H₂O', null],
    ['Li^+ + e^- -> Li', -3040, 1, 'Li⁺ + e⁻ → Li', ['Li^+', 'Li']],
  ];
  for (const [text, mv, n, written, couple] of rows) {
    test(text, () => {
      const h = row(text);
      assert.deepEqual([h.mv, h.n, h.text], [mv, n, written]);
      assert.equal(h.html, BAL.hh(h.terms.L, h.terms.R));
      const want = couple && couple.map((t) => key(BAL.parseSpecies(t)));
      assert.deepEqual(h.couple && [key(h.couple.ion), key(h.couple.metal)], want);
    });
  }

  test('the terms carry the coefficients the text writes, 1 where it writes none', () => {
    const h = row('MnO4^- + 8H^+ + 5e^- -> Mn^2+ + 4H2O');
    const brief = (T) => T.map(([sp, c]) => `${c} ${sp.f}`);
    assert.deepEqual([brief(h.terms.L), brief(h.terms.R)], [['1 MnO4', '8 H', '5 e'], ['1 Mn', '4 H2O']]);
  });
});

describe('cell at standard conditions', () => {
  // [cathode, anode, E°cell mV, n, reaction, ΔG° kJ/mol, log10 K, verdict, line notation]
  const cases = [
    ['Cu^2+ + 2e^- -> Cu', 'Zn^2+ + 2e^- -> Zn', 1104, 2, 'Cu²⁺ + Zn → Cu + Zn²⁺', -213.0, 37.3, 'forward',
      'Zn(s) | Zn²⁺(aq) || Cu²⁺(aq) | Cu(s)'],
    ['Zn^2+ + 2e^- -> Zn', 'Cu^2+ + 2e^- -> Cu', -1104, 2, 'Zn²⁺ + Cu → Zn + Cu²⁺', 213.0, -37.3, 'reverse',
      'Cu(s) | Cu²⁺(aq) || Zn²⁺(aq) | Zn(s)'],
    // 4H⁺ + 4OH⁻ → 4H₂O, divided by its common factor 4.
    ['O2 + 4H^+ + 4e^- -> 2H2O', 'O2 + 2H2O + 4e^- -> 4OH^-', 828, 1, 'H⁺ + OH⁻ → H₂O', -79.9, 14.0, 'forward',
      'Pt(s) | O₂(g) | OH⁻(aq) || H⁺(aq) | O₂(g) | Pt(s)'],
    ['Ag^+ + e^- -> Ag', 'Cu^2+ + 2e^- -> Cu', 458, 2, '2Ag⁺ + Cu → 2Ag + Cu²⁺', -88.4, 15.5, 'forward',
      'Cu(s) | Cu²⁺(aq) || Ag⁺(aq) | Ag(s)'],
    ['Hg2Cl2 + 2e^- -> 2Hg + 2Cl^-', 'Zn^2+ + 2e^- -> Zn', 1030, 2, 'Hg₂Cl₂ + Zn → 2Hg + 2Cl⁻ + Zn²⁺', -198.8, 34.8,
      'forward', 'Zn(s) | Zn²⁺(aq) || Cl⁻(aq) | Hg₂Cl₂(s) | Hg(l)'],
  ];
  for (const [c, a, e0, n, text, dG, lgK, verdict, notation] of cases) {
    test(`${c} against ${a}`, () => {
      const r = BAL.cell(row(c), row(a));
      assert.deepEqual([r.e0, r.mv, r.n, r.text, r.verdict, r.notation], [e0, e0, n, text, verdict, notation]);
      assert.equal(Math.round(r.dG / 1e5) / 10, dG);
      assert.equal(Math.round(r.lgK * 10) / 10, lgK);
      assert.equal(r.dG, -n * 96485 * e0, 'ΔG° = −nFE° exactly, in mJ/mol');
    });
  }

  test('the reaction, balanced in atoms and charge, moves whole numbers of each species', () => {
    const tally = (T) => {
      const t = { charge: 0 };
      for (const [sp, k] of T) {
        t.charge += sp.charge * k;
        for (const [el, x] of Object.entries(sp.counts)) t[el] = (t[el] ?? 0) + x * k;
      }
      return Object.entries(t).filter(([, x]) => x).sort().join();
    };
    for (const c of HR) {
      for (const a of HR) {
        if (c === a) continue;
        const r = BAL.cell(c, a);
        assert.equal(tally(r.A), tally(r.B), `${c.e} / ${a.e}`);
        assert.ok([...r.A, ...r.B].every(([, k]) => Number.isInteger(k) && k > 0) && Number.isInteger(r.n));
      }
    }
  });

  test('solids, pure liquids and the solvent stay out of Q', () => {
    const r = BAL.cell(row('PbO2 + SO4^2- + 4H^+ + 2e^- -> PbSO4 + 2H2O'), row('PbSO4 + 2e^- -> Pb + SO4^2-'));
    assert.deepEqual(r.fields.map((f) => [f.sp.f, f.nu, f.gas, f.ph]), [['SO4', -2, false, ''], ['H', -4, false, 'H']]);
    assert.deepEqual([r.solids.map((sp) => sp.f), r.liquids, r.solvent], [['PbO2', 'Pb', 'PbSO4'], [], true]);
    const br = BAL.cell(row('Br2 + 2e^- -> 2Br^-'), row('Zn^2+ + 2e^- -> Zn'));
    assert.deepEqual([br.liquids.map((sp) => sp.f), br.solvent], [['Br2'], false]);
  });
});

describe('cell at real conditions', () => {
  const daniell = () => [row('Cu^2+ + 2e^- -> Cu'), row('Zn^2+ + 2e^- -> Zn')];
  // [what, cathode and anode, values, t, E mV, ΔG kJ/mol, log10 Q, line notation]
  const cases = [
    ['Daniell with 0.10 M Zn²⁺', daniell(), [0, -1], 25, 1134, -218.8, -1,
      'Zn(s) | Zn²⁺(aq, 0.10 M) || Cu²⁺(aq, 1.0 M) | Cu(s)'],
    ['the same at 0 °C', daniell(), [0, -1], 0, 1131, -218.2, -1,
      'Zn(s) | Zn²⁺(aq, 0.10 M) || Cu²⁺(aq, 1.0 M) | Cu(s)'],
    ['the same at 80 °C', daniell(), [0, -1], 80, 1139, -219.8, -1,
      'Zn(s) | Zn²⁺(aq, 0.10 M) || Cu²⁺(aq, 1.0 M) | Cu(s)'],
    ['H₂ at pH 3 against Cu²⁺/Cu', [row('Cu^2+ + 2e^- -> Cu'), row('2H^+ + 2e^- -> H2')], [0, 0, { pH: 3 }], 25, 519,
      -100.2, -6, 'Pt(s) | H₂(g, 1.0 bar) | H⁺(aq, 1.0 × 10⁻³ M) || Cu²⁺(aq, 1.0 M) | Cu(s)'],
    ['Cl₂ at 0.50 bar against Zn', [row('Cl2 + 2e^- -> 2Cl^-'), row('Zn^2+ + 2e^- -> Zn')], [Math.log10(0.5), 0, 0],
      25, 2111, -407.4, 0.301, 'Zn(s) | Zn²⁺(aq, 1.0 M) || Cl⁻(aq, 1.0 M) | Cl₂(g, 0.50 bar) | Pt(s)'],
    ['a Cu²⁺ concentration cell, 0.010 M at the anode', [row('Cu^2+ + 2e^- -> Cu'), row('Cu^2+ + 2e^- -> Cu')],
      [-2, 0], 25, 59, -11.4, -2, 'Cu(s) | Cu²⁺(aq, 0.010 M) || Cu²⁺(aq, 1.0 M) | Cu(s)'],
    ['the same, swapped', [row('Cu^2+ + 2e^- -> Cu'), row('Cu^2+ + 2e^- -> Cu')], [0, -2], 25, -59, 11.4, 2,
      'Cu(s) | Cu²⁺(aq, 1.0 M) || Cu²⁺(aq, 0.010 M) | Cu(s)'],
  ];
  for (const [what, [c, a], vals, t, mv, dG, lgQ, notation] of cases) {
    test(what, () => {
      const r = BAL.cell(c, a, vals, t);
      assert.deepEqual([r.mv, Math.round(r.dG / 1e5) / 10, Math.round(r.lgQ * 1000) / 1000, r.notation],
        [mv, dG, lgQ, notation]);
      assert.ok(Math.abs(r.tk - (273.15 + t)) < 1e-9 && r.at25 === (t === 25));
    });
  }

  test('a concentration cell moves each species from one electrode to the other', () => {
    const cu = row('Cu^2+ + 2e^- -> Cu');
    const r = BAL.cell(cu, cu, [-2, 0]);
    assert.deepEqual([r.conc, r.e0, r.n, r.text], [true, 0, 2, 'Cu²⁺(cathode) → Cu²⁺(anode)']);
    assert.deepEqual(r.fields.map((f) => [f.side, f.nu]), [['anode', 1], ['cathode', -1]]);
  });

  test('each value comes back with its amount written and, for H⁺ and OH⁻, its pH', () => {
    const r = BAL.cell(row('O2 + 2H2O + 4e^- -> 4OH^-'), row('Zn^2+ + 2e^- -> Zn'), [0, { pH: 13 }, Math.log10(2.5e-3)]);
    assert.deepEqual(r.fields.map((f) => [f.sp.f, f.nu, f.ph]), [['O2', -1, ''], ['OH', 4, 'OH'], ['Zn', 2, '']]);
    const brief = (v) => [Math.round(v.lg * 1000) / 1000, v.pH === null ? null : Math.round(v.pH * 100) / 100, v.text, v.plain];
    assert.deepEqual(r.values.map(brief), [
      [0, null, '1.0', '1.0'], [-1, 13, '0.10', '0.10'], [-2.602, null, '2.5 × 10⁻³', '2.5×10^-3'],
    ]);
    // At standard amounts the pH fields start at pH 0 and pH 14, as the page writes them.
    const std = BAL.cell(row('O2 + 4H^+ + 4e^- -> 2H2O'), row('O2 + 2H2O + 4e^- -> 4OH^-'));
    assert.deepEqual(std.values.map((v) => `${v.pH}`), ['0', '14']);
  });

  test('a value or the temperature not known leaves E out and the amounts out of the notation', () => {
    for (const [vals, t] of [[[0, null], 25], [[0, -1], null]]) {
      const r = BAL.cell(...daniell(), vals, t);
      assert.deepEqual([r.mv, r.lgQ, r.notation], [undefined, undefined, 'Zn(s) | Zn²⁺(aq) || Cu²⁺(aq) | Cu(s)']);
    }
  });

  test('amounts all at 1 write no values; E is then E°', () => {
    const r = BAL.cell(...daniell(), [0, 0], 25);
    assert.deepEqual([r.mv, r.lgQ, r.notation], [1104, 0, 'Zn(s) | Zn²⁺(aq) || Cu²⁺(aq) | Cu(s)']);
  });
});

describe('cell checks its arguments', () => {
  const [c, a] = [HR[24], HR[42]];
  const cases = [
    [[24, 42], 'cell: the first argument must be an entry of the catalogue, as catalogue gives it.'],
    [[c, { ...a }], 'cell: the second argument must be an entry of the catalogue, as catalogue gives it.'],
    [[c, a, '0.1'], 'cell: the third argument must be nothing or a list of log10 amounts, { pH } or nothing.'],
    [[c, a, [0, { ph: 3 }]], 'cell: the third argument must be nothing or a list of log10 amounts, { pH } or nothing.'],
    [[c, a, [0, 0], '25'], 'cell: the fourth argument must be a number or nothing.'],
  ];
  for (const [i, [args, message]] of cases.entries()) {
    test(`case ${i + 1}: ${message}`, () => {
      assert.throws(() => BAL.cell(...args), (err) => err.constructor === Error && err.message === message);
    });
  }
});
