// Compounds read as their ions, oxidation numbers by site, the solubility
// rules and their exceptions, and the redox comparison where only averages
// are known.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from '../../page/engine/api.js';
import { caret } from '../../page/engine/ions.js';

const sp = (t) => BAL.parseSpecies(t);
const terms = (T) => T.map(([s, c]) => `${c === 1 || c === null ? '' : c}${caret(s)}`).join(' + ');
const eqText = (r) => `${terms(r.L)} -> ${terms(r.R)}`;

describe('splitIons', () => {
  const cases = [
    ['K2Cr2O7', '2K^+ + Cr2O7^2-'],
    ['NH4NO3', 'NH4^+ + NO3^-'],
    ['(NH4)2Cr2O7', '2NH4^+ + Cr2O7^2-'],
    ['(NH4)2Fe(SO4)2', '2NH4^+ + Fe^2+ + 2SO4^2-'],
    ['KAl(SO4)2', 'K^+ + Al^3+ + 2SO4^2-'],
    ['Fe2(SO4)3', '2Fe^3+ + 3SO4^2-'],
    ['NaHCO3', 'Na^+ + HCO3^-'],
    ['H2SO4', '2H^+ + SO4^2-'],
    ['CH3COONa', 'Na^+ + CH3COO^-'],
    ['Hg2Cl2', 'Hg2^2+ + 2Cl^-'],
    ['UO2SO4', 'UO2^2+ + SO4^2-'],
    ['PbO2', 'Pb^4+ + 2O^2-'],
    ['Cu2O', '2Cu^+ + O^2-'],
    // O2 is peroxide or superoxide only beside the metals of groups 1 and 2.
    ['Na2O2', '2Na^+ + O2^2-'],
    ['KO2', 'K^+ + O2^-'],
    ['[Cu(NH3)4]SO4', '[Cu(NH3)4]^2+ + SO4^2-'],
    ['K3[Fe(CN)6]', '3K^+ + [Fe(CN)6]^3-'],
    // Both the iron ion and the complex have two possible charges: only
    // Fe3+ with [Fe(CN)6]4- is neutral.
    ['Fe4[Fe(CN)6]3', '4Fe^3+ + 3[Fe(CN)6]^4-'],
    ['K4Fe(CN)6', '4K^+ + Fe^2+ + 6CN^-'],
    ['CuSO4·5H2O', 'Cu^2+ + SO4^2- + 5H2O'],
    ['CaSO4·0.5H2O', null],
    // Not ionic compounds, or not in one way.
    ['H2O', null], ['H2O2', null], ['NH3', null], ['CO2', null], ['C2H5OH', null], ['Cu', null],
    ['SO4^2-', null], ['Fe3O4', null], ['U3O8', null],
    // Cu2+ with Fe2+ and Cu+ with Fe3+ both make CuFeS2 neutral.
    ['CuFeS2', null],
  ];
  for (const [f, want] of cases) {
    test(f, () => {
      const parts = BAL.splitIons(sp(f));
      assert.equal(parts && parts.map((p) => `${p.k === 1 ? '' : p.k}${p.label}`).join(' + '), want);
      if (parts) for (const p of parts) assert.equal(caret(p.ion), p.label);
    });
  }
});

describe('oxSites', () => {
  const sites = (f) => BAL.oxSites(sp(f)).sites.map((s) => `${s.el} ${BAL.fmtON(s.v)} ×${s.atoms} ${s.text}${s.avg ? ' avg' : ''}`);
  const cases = [
    ['NH4NO3', ['N −3 ×1 NH4NO3/NH4^+', 'H +1 ×4 NH4NO3', 'N +5 ×1 NH4NO3/NO3^-', 'O −2 ×3 NH4NO3']],
    ['NH4NO2', ['N −3 ×1 NH4NO2/NH4^+', 'H +1 ×4 NH4NO2', 'N +3 ×1 NH4NO2/NO2^-', 'O −2 ×2 NH4NO2']],
    ['(NH4)2Cr2O7', ['N −3 ×2 (NH4)2Cr2O7', 'H +1 ×8 (NH4)2Cr2O7', 'Cr +6 ×2 (NH4)2Cr2O7', 'O −2 ×7 (NH4)2Cr2O7']],
    ['Fe3O4', ['Fe +2 ×1 Fe3O4/Fe(II)', 'Fe +3 ×2 Fe3O4/Fe(III)', 'O −2 ×4 Fe3O4']],
    ['Pb3O4', ['Pb +2 ×2 Pb3O4/Pb(II)', 'Pb +4 ×1 Pb3O4/Pb(IV)', 'O −2 ×4 Pb3O4']],
    ['Mn3O4', ['Mn +2 ×1 Mn3O4/Mn(II)', 'Mn +3 ×2 Mn3O4/Mn(III)', 'O −2 ×4 Mn3O4']],
    ['Co3O4', ['Co +2 ×1 Co3O4/Co(II)', 'Co +3 ×2 Co3O4/Co(III)', 'O −2 ×4 Co3O4']],
    ['Fe4[Fe(CN)6]3', ['Fe +3 ×4 Fe4[Fe(CN)6]3/Fe^3+', 'Fe +2 ×3 Fe4[Fe(CN)6]3/[Fe(CN)6]^4-',
      'C +2 ×18 Fe4[Fe(CN)6]3', 'N −3 ×18 Fe4[Fe(CN)6]3']],
    // Bleaching powder: the class rules' two values, with the atoms at each.
    ['CaOCl2', ['Ca +2 ×1 CaOCl2', 'O −2 ×1 CaOCl2', 'Cl −1 ×1 CaOCl2/Cl(−1)', 'Cl +1 ×1 CaOCl2/Cl(+1)']],
    // Only averages: thiosulfate's two S, and C in propane.
    ['Na2S2O3', ['Na +1 ×2 Na2S2O3', 'S +2 ×2 Na2S2O3 avg', 'O −2 ×3 Na2S2O3']],
    ['C3H8', ['C −8/3 ×3 C3H8 avg', 'H +1 ×8 C3H8']],
    ['MnO4^-', ['Mn +7 ×1 MnO4^-', 'O −2 ×4 MnO4^-']],
  ];
  for (const [f, want] of cases) test(f, () => assert.deepEqual(sites(f), want));

  test('oxNums keeps one value per element, the average where there are several sites', () => {
    assert.deepEqual(BAL.oxNums(sp('NH4NO3')).on, { O: -2, N: 1, H: 1 });
    assert.equal(BAL.fmtON(BAL.oxNums(sp('Fe3O4')).on.Fe), '+8/3');
  });

  test('the parts a species is read as', () => {
    const parts = (f) => BAL.oxSites(sp(f)).parts.map((p) => `${p.k}×${p.label}`);
    assert.deepEqual(parts('NH4NO3'), ['1×NH4^+', '1×NO3^-']);
    assert.deepEqual(parts('Pb3O4'), ['2×Pb(II)', '1×Pb(IV)', '4×O^2-']);
    // An acid is a molecule: its H is bonded, not an ion beside the anion.
    assert.deepEqual(parts('HNO3'), []);
    assert.deepEqual(parts('H2O'), []);
  });
});

describe('netIonic: the solubility rules and their exceptions', () => {
  // [equation, net ionic equation, spectators, how each species is written]
  const cases = [
    ['AgNO3 + NaCl -> AgCl + NaNO3', 'Ag^+ + Cl^- -> AgCl', '1NO3^- 1Na^+', 'soluble soluble insoluble soluble'],
    // PbCl2, Ag2SO4 and CaSO4 are only slightly soluble: written as solids.
    ['Pb(NO3)2 + NaCl -> PbCl2 + NaNO3', 'Pb^2+ + 2Cl^- -> PbCl2', '2NO3^- 2Na^+', 'soluble soluble slightly soluble soluble'],
    ['AgNO3 + Na2SO4 -> Ag2SO4 + NaNO3', '2Ag^+ + SO4^2- -> Ag2SO4', '2NO3^- 2Na^+', 'soluble soluble slightly soluble soluble'],
    ['SrCl2 + Na2SO4 -> SrSO4 + NaCl', 'Sr^2+ + SO4^2- -> SrSO4', '2Cl^- 2Na^+', 'soluble soluble insoluble soluble'],
    ['MgCl2 + NaF -> MgF2 + NaCl', 'Mg^2+ + 2F^- -> MgF2', '2Cl^- 2Na^+', 'soluble soluble insoluble soluble'],
    ['K2CrO4 + BaCl2 -> BaCrO4 + KCl', 'CrO4^2- + Ba^2+ -> BaCrO4', '2K^+ 2Cl^-', 'soluble soluble insoluble soluble'],
    ['AgNO3 + KSCN -> AgSCN + KNO3', 'Ag^+ + SCN^- -> AgSCN', '1NO3^- 1K^+', 'soluble soluble insoluble soluble'],
    ['Na2S + ZnCl2 -> ZnS + NaCl', 'S^2- + Zn^2+ -> ZnS', '2Na^+ 2Cl^-', 'soluble soluble insoluble soluble'],
    // The strong bases are written as ions although Ca(OH)2 dissolves little.
    ['Ca(OH)2 + HCl -> CaCl2 + H2O', 'OH^- + H^+ -> H2O', '1Ca^2+ 2Cl^-', 'strong base strong acid soluble molecular'],
    ['Mg(OH)2 + HCl -> MgCl2 + H2O', 'Mg(OH)2 + 2H^+ -> Mg^2+ + 2H2O', '2Cl^-', 'insoluble strong acid soluble molecular'],
    ['NH4OH + HCl -> NH4Cl + H2O', 'NH4OH + H^+ -> NH4^+ + H2O', '1Cl^-', 'weak strong acid soluble molecular'],
    ['HF + KOH -> KF + H2O', 'HF + OH^- -> F^- + H2O', '1K^+', 'weak acid strong base soluble molecular'],
    ['Cu + AgNO3 -> Cu(NO3)2 + Ag', 'Cu + 2Ag^+ -> Cu^2+ + 2Ag', '2NO3^-', 'element soluble soluble element'],
    // A hydrate's water joins the water the equation holds.
    ['CuSO4·5H2O + Fe -> FeSO4 + Cu + H2O', 'Cu^2+ + Fe -> Fe^2+ + Cu', '1SO4^2- 5H2O', 'soluble element soluble element molecular'],
    // A written state wins: a solid stays a solid.
    ['NaCl(s) + AgNO3(aq) -> AgCl(s) + NaNO3(aq)', 'NaCl + Ag^+ -> AgCl + Na^+', '1NO3^-', 'state soluble state soluble'],
    ['Ca(OH)2(s) + HCl(aq) -> CaCl2(aq) + H2O(l)', 'Ca(OH)2 + 2H^+ -> Ca^2+ + 2H2O', '2Cl^-', 'state strong acid soluble state'],
  ];
  for (const [text, net, spect, hows] of cases) {
    test(text, () => {
      const { L, R } = BAL.parseEquation(text);
      const r = BAL.netIonic(L, R);
      assert.equal(r.kind, 'molecular');
      assert.equal(eqText(r.net), net);
      assert.equal(r.spectators.map(([s, k]) => `${k}${caret(s)}`).join(' '), spect);
      assert.equal(r.parts.map((p) => p.how).join(' '), hows);
      assert.equal(r.none, false);
    });
  }

  test('each rule that decides is named', () => {
    const { L, R } = BAL.parseEquation('Pb(NO3)2 + NaCl -> PbCl2 + NaNO3');
    const rule = BAL.netIonic(L, R).parts[2].rule;
    assert.match(rule, /^Chlorides, bromides and iodides are soluble, except .*Pb²⁺ are only slightly soluble\.$/);
  });

  test('the total ionic equation keeps what the net one cancels', () => {
    const { L, R } = BAL.parseEquation('H2SO4 + KOH -> K2SO4 + H2O');
    const r = BAL.netIonic(L, R);
    assert.equal(eqText(r.total), '2H^+ + SO4^2- + 2K^+ + 2OH^- -> 2K^+ + SO4^2- + 2H2O');
    assert.equal(eqText(r.net), 'H^+ + OH^- -> H2O');
    assert.equal(r.scale, 2);
  });

  test('when every ion is a spectator there is no reaction', () => {
    const { L, R } = BAL.parseEquation('KNO3 + NaCl -> KCl + NaNO3');
    const r = BAL.netIonic(L, R);
    assert.equal(r.none, true);
    assert.deepEqual([r.net.L, r.net.R], [[], []]);
  });

  test('what does not run in water is its own net ionic equation', () => {
    for (const text of ['KClO3 -> KCl + O2', 'Na + Cl2 -> NaCl', 'C3H8 + O2 -> CO2 + H2O']) {
      const { L, R } = BAL.parseEquation(text);
      const r = BAL.netIonic(L, R);
      assert.equal(r.kind, 'dry', text);
      assert.deepEqual(eqText(r.net), eqText(r.total), text);
      assert.deepEqual(r.spectators, [], text);
    }
  });

  test('an ionic equation passes through, its spectators cancelled', () => {
    const { L, R } = BAL.parseEquation('Ag^+ + NO3^- + Na^+ + Cl^- -> AgCl + Na^+ + NO3^-');
    const r = BAL.netIonic(L, R);
    assert.equal(r.kind, 'ionic');
    assert.equal(eqText(r.net), 'Ag^+ + Cl^- -> AgCl');
    assert.equal(r.spectators.map(([s]) => caret(s)).join(' '), 'NO3^- Na^+');
  });

  test('coefficients past 2^53 stay exact', () => {
    const { L, R } = BAL.parseEquation('AgNO3 + NaCl -> AgCl + NaNO3');
    const k = 2n ** 60n;
    const r = BAL.netIonic(L, R, [k, k], [k, k]);
    assert.deepEqual(r.spectators.map(([, c]) => c), [k, k]);
    assert.equal(r.scale, k);
    assert.equal(eqText(r.net), 'Ag^+ + Cl^- -> AgCl');
  });
});

describe('netIonic on a skeleton, completed and carried back', () => {
  // Without coefficients an ion on both sides is cancelled only when none
  // of it reacts: the Cl⁻ of HCl that becomes Cl2 stays.
  const cases = [
    ['K2Cr2O7 + FeSO4 + H2SO4 -> Cr2(SO4)3 + Fe2(SO4)3 + K2SO4', 'acidic',
      'Cr2O7^2- + Fe^2+ -> Cr^3+ + Fe^3+', 'K^+ SO4^2-',
      'Cr2O7^2- + 6Fe^2+ + 14H^+ -> 2Cr^3+ + 6Fe^3+ + 7H2O',
      'K2Cr2O7 + 6FeSO4 + 7H2SO4 -> Cr2(SO4)3 + 3Fe2(SO4)3 + K2SO4 + 7H2O'],
    ['KMnO4 + HCl -> KCl + MnCl2 + Cl2', 'acidic',
      'MnO4^- + Cl^- -> Mn^2+ + Cl2', 'K^+',
      '2MnO4^- + 10Cl^- + 16H^+ -> 2Mn^2+ + 5Cl2 + 8H2O',
      '2KMnO4 + 16HCl -> 2KCl + 2MnCl2 + 5Cl2 + 8H2O'],
    ['Cu + HNO3 -> Cu(NO3)2 + NO', 'acidic',
      'Cu + NO3^- -> Cu^2+ + NO', '',
      '3Cu + 2NO3^- + 8H^+ -> 3Cu^2+ + 2NO + 4H2O',
      '3Cu + 8HNO3 -> 3Cu(NO3)2 + 2NO + 4H2O'],
    ['KMnO4 + Na2SO3 -> MnO2 + Na2SO4 + KOH', 'basic',
      'MnO4^- + SO3^2- -> MnO2 + SO4^2-', 'K^+ Na^+',
      '2MnO4^- + 3SO3^2- + H2O -> 2MnO2 + 3SO4^2- + 2OH^-',
      '2KMnO4 + 3Na2SO3 + H2O -> 2MnO2 + 3Na2SO4 + 2KOH'],
  ];
  for (const [text, medium, core, spect, net, molecular] of cases) {
    test(text, () => {
      const { L, R } = BAL.parseEquation(text);
      const r = BAL.netIonic(L, R);
      assert.equal(r.scale, null);
      assert.equal(`${r.core.L.map(caret).join(' + ')} -> ${r.core.R.map(caret).join(' + ')}`, core);
      assert.equal(r.spectators.map(([s, k]) => `${k ?? ''}${caret(s)}`).join(' '), spect);
      const hm = BAL.halfMethod(r.core.L, r.core.R, medium);
      assert.equal(eqText(hm), net);
      assert.equal(eqText(BAL.fromNet(L, R, hm)), molecular);
    });
  }

  test('a net ionic equation that needs what nothing written supplies is not carried back', () => {
    const { L, R } = BAL.parseEquation('Cu + NaNO3 -> Cu(NO3)2 + NO + NaOH');
    const net = BAL.parseEquation('3Cu + 2NO3^- + 8H^+ -> 3Cu^2+ + 2NO + 4H2O');
    const c = BAL.coefs('3Cu + 2NO3^- + 8H^+ -> 3Cu^2+ + 2NO + 4H2O');
    const T = (S, cs) => S.map((s, i) => [s, cs[i] ?? 1]);
    assert.throws(() => BAL.fromNet(L, R, [T(net.L, c.L), T(net.R, c.R)]), {
      message: 'The net ionic equation holds H⁺, which no substance of the equation as written supplies, ' +
        'so it cannot be carried back to the molecular equation.',
    });
  });
});

describe('redoxSites where only averages are known', () => {
  const run = (text) => {
    const { L, R } = BAL.parseEquation(text);
    const b = BAL.balance(L, R);
    return BAL.redoxSites(L, R, b.coef.slice(0, L.length), b.coef.slice(L.length));
  };

  test('totals that agree between sites it cannot tell apart: it cannot tell', () => {
    // Pb2O3 is not among the known mixed-valence oxides: the rules give
    // only +3, between lead's +2 and +4, and 2 Pb at +3 hold what Pb2+ and
    // PbO2 hold together.
    const text = 'Pb2O3 + HNO3 -> Pb(NO3)2 + PbO2 + H2O';
    const r = run(text);
    assert.deepEqual([r.redox, r.n, r.changes], [null, null, []]);
    assert.deepEqual(r.unclear.map((u) => [u.el, u.sites.map((s) => `${s.text} ${s.v}`), u.into.map((s) => `${s.text} ${s.v}`)]),
      [['Pb', ['Pb2O3 3'], ['Pb(NO3)2 2', 'PbO2 4']]]);
    const { L, R } = BAL.parseEquation(text);
    const old = BAL.redoxOf(L, R);
    assert.deepEqual([old.ox, old.red, old.unclear], [[], [], ['Pb']]);
  });

  test('a total that changes is named as the change of the average', () => {
    const r = run('S2O3^2- + I2 -> S4O6^2- + I^-');
    const s = r.changes.find((c) => c.el === 'S');
    assert.deepEqual([s.type, BAL.fmtON(s.from), BAL.fmtON(s.to), s.e, s.avg], ['ox', '+2', '+5/2', 2, true]);
    assert.equal(r.n, 2);
  });

  test('one ion\'s average, in an acid and in its salt, is the same atoms and no change', () => {
    const r = run('CH3COOH + NaOH -> CH3COONa + H2O');
    assert.deepEqual([r.redox, r.changes, r.unclear], [false, [], []]);
  });

  test('an element the rules cannot place leaves the answer open', () => {
    const { L, R } = BAL.parseEquation('Fe(C5H5)2 -> Fe + C5H5');
    const r = BAL.redoxSites(L, R);
    assert.deepEqual([r.redox, r.unknown], [null, ['Fe', 'C']]);
  });

  test('without coefficients the changes show, with no electrons', () => {
    const { L, R } = BAL.parseEquation('NH4NO3 -> N2O + H2O');
    const r = BAL.redoxSites(L, R);
    assert.deepEqual(r.changes.map((c) => [c.site.text, c.from, c.to, c.e]),
      [['NH4NO3/NH4^+', -3, 1, null], ['NH4NO3/NO3^-', 5, 1, null]]);
    assert.equal(r.n, null);
    assert.deepEqual(r.patterns, [{ el: 'N', kind: 'comproportionation', text: 'N2O' }]);
  });

  test('electrons past 2^53 are counted exactly', () => {
    const { L, R } = BAL.parseEquation('Cu + Ag^+ -> Cu^2+ + Ag');
    const k = 2n ** 60n;
    const r = BAL.redoxSites(L, R, [k, 2n * k], [k, 2n * k]);
    assert.equal(r.n, 2n * k);
    assert.deepEqual(r.changes.map((c) => c.e), [2n * k, 2n * k]);
  });
});

describe('the workbench record carries the ionic equations and the sites', () => {
  const cases = [
    // [text, medium, net ionic equation, redox by sites]
    ['Fe3O4 + HCl -> FeCl2 + FeCl3 + H2O', 'acidic', 'Fe3O4 + 8H^+ -> Fe^2+ + 2Fe^3+ + 4H2O', false],
    ['MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', 'acidic', 'MnO4^- + 5Fe^2+ + 8H^+ -> Mn^2+ + 5Fe^3+ + 4H2O', true],
    ['U3O8 + H2SO4 -> UO2SO4 + U(SO4)2 + H2O', 'acidic', 'U3O8 + 8H^+ -> 2UO2^2+ + U^4+ + 4H2O', null],
  ];
  for (const [text, medium, net, redox] of cases) {
    test(text, () => {
      const a = BAL.analyse(text, medium);
      assert.equal(eqText(a.ionic.net), net);
      assert.equal(a.redox.redox, redox);
    });
  }
});
