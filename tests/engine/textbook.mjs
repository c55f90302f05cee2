// Textbook equations worked by hand: what the workbench must tell a learner
// about each. Every row is checked for atoms and charge by
// textbook.test.mjs before the engine is asked anything.
//
// A row:
//   id       a short name, unique;
//   tags     what kind of equation it is (TAGS below);
//   text     the equation as a learner types it;
//   medium   'acidic' or 'basic' where the solution matters, else null;
//   dry      true for a reaction not run in water (a solid heated, a gas
//            burnt);
//   final    the balanced equation in that medium: the balanced molecular
//            equation for a molecular equation, the completed ionic equation
//            for an ionic skeleton;
//   net      the net ionic equation, balanced, smallest whole numbers. For
//            an ionic equation it is the final equation; for a reaction not
//            run in water (a solid heated, a gas burnt) it is the equation
//            itself, since nothing dissolves to split;
//   scale    how many times the net ionic equation the molecular equation
//            holds (2KMnO4 … is twice MnO4^- + 5Fe^2+ …);
//   spectators  the ions cancelled from the total ionic equation of `final`,
//            with how many of each: [ion, count];
//   redox    true, false, or null where the formula rules cannot tell;
//   electrons  electrons transferred in the net ionic equation (0 when not
//            redox, null when it cannot be told);
//   changes  every change of oxidation number in the net ionic equation:
//            [element, site, from, into, to, electrons, 'avg'?], where a
//            site is the species ('Fe^2+', 'PbO2') or, where the species
//            holds the element in several places, the species and the place
//            ('NH4NO3/NH4^+', 'Fe3O4/Fe(II)'); `electrons` are those this
//            change moves in the net ionic equation; 'avg' marks a change
//            seen only through an average value. Values are numbers or
//            fraction texts ('8/3');
//   unclear  the elements whose sites the rules cannot tell apart, where
//            only their totals are known to agree (redox null).

export const TAGS = [
  'acid', 'base', 'molecular', 'ionic', 'precipitation', 'neutralisation',
  'comproportionation', 'disproportionation', 'mixed-valence', 'complex',
  'decomposition', 'average',
];

const ionic = (id, tags, text, medium, final, redox, electrons, changes) => ({
  id, tags: ['ionic', ...tags], text, medium, final, net: final, scale: 1, spectators: [],
  redox, electrons, changes,
});

const molecular = (id, tags, text, medium, final, net, scale, spectators, redox, electrons, changes) => ({
  id, tags: ['molecular', ...tags], text, medium, final, net, scale, spectators, redox, electrons, changes,
});

// A reaction not run in water: its net ionic equation is itself.
const dry = (id, tags, text, final, electrons, changes) => ({
  id, tags: ['molecular', ...tags], text, medium: null, dry: true, final, net: final, scale: 1, spectators: [],
  redox: electrons > 0, electrons, changes,
});

export const TEXTBOOK = [
  // Ionic skeletons in acidic solution.
  ionic('permanganate-iron', ['acid'], 'MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', 'acidic',
    'MnO4^- + 5Fe^2+ + 8H^+ -> Mn^2+ + 5Fe^3+ + 4H2O', true, 5,
    [['Mn', 'MnO4^-', 7, 'Mn^2+', 2, 5], ['Fe', 'Fe^2+', 2, 'Fe^3+', 3, 5]]),
  ionic('dichromate-iron', ['acid'], 'Cr2O7^2- + Fe^2+ -> Cr^3+ + Fe^3+', 'acidic',
    'Cr2O7^2- + 6Fe^2+ + 14H^+ -> 2Cr^3+ + 6Fe^3+ + 7H2O', true, 6,
    [['Cr', 'Cr2O7^2-', 6, 'Cr^3+', 3, 6], ['Fe', 'Fe^2+', 2, 'Fe^3+', 3, 6]]),
  ionic('permanganate-oxalate', ['acid'], 'MnO4^- + C2O4^2- -> Mn^2+ + CO2', 'acidic',
    '2MnO4^- + 5C2O4^2- + 16H^+ -> 2Mn^2+ + 10CO2 + 8H2O', true, 10,
    [['Mn', 'MnO4^-', 7, 'Mn^2+', 2, 10], ['C', 'C2O4^2-', 3, 'CO2', 4, 10]]),
  ionic('permanganate-peroxide', ['acid'], 'MnO4^- + H2O2 -> Mn^2+ + O2', 'acidic',
    '2MnO4^- + 5H2O2 + 6H^+ -> 2Mn^2+ + 5O2 + 8H2O', true, 10,
    [['Mn', 'MnO4^-', 7, 'Mn^2+', 2, 10], ['O', 'H2O2', -1, 'O2', 0, 10]]),
  ionic('dichromate-iodide', ['acid'], 'Cr2O7^2- + I^- -> Cr^3+ + I2', 'acidic',
    'Cr2O7^2- + 6I^- + 14H^+ -> 2Cr^3+ + 3I2 + 7H2O', true, 6,
    [['Cr', 'Cr2O7^2-', 6, 'Cr^3+', 3, 6], ['I', 'I^-', -1, 'I2', 0, 6]]),
  ionic('copper-nitrate-no', ['acid'], 'Cu + NO3^- -> Cu^2+ + NO', 'acidic',
    '3Cu + 2NO3^- + 8H^+ -> 3Cu^2+ + 2NO + 4H2O', true, 6,
    [['Cu', 'Cu', 0, 'Cu^2+', 2, 6], ['N', 'NO3^-', 5, 'NO', 2, 6]]),
  ionic('zinc-nitrate-ammonium', ['acid'], 'Zn + NO3^- -> Zn^2+ + NH4^+', 'acidic',
    '4Zn + NO3^- + 10H^+ -> 4Zn^2+ + NH4^+ + 3H2O', true, 8,
    [['Zn', 'Zn', 0, 'Zn^2+', 2, 8], ['N', 'NO3^-', 5, 'NH4^+', -3, 8]]),
  ionic('peroxide-iodide', ['acid'], 'H2O2 + I^- -> I2 + H2O', 'acidic',
    'H2O2 + 2I^- + 2H^+ -> I2 + 2H2O', true, 2,
    [['O', 'H2O2', -1, 'H2O', -2, 2], ['I', 'I^-', -1, 'I2', 0, 2]]),
  ionic('iodate-iodide', ['acid', 'comproportionation'], 'IO3^- + I^- -> I2', 'acidic',
    'IO3^- + 5I^- + 6H^+ -> 3I2 + 3H2O', true, 5,
    [['I', 'IO3^-', 5, 'I2', 0, 5], ['I', 'I^-', -1, 'I2', 0, 5]]),
  ionic('permanganate-sulfite-acid', ['acid'], 'MnO4^- + SO3^2- -> Mn^2+ + SO4^2-', 'acidic',
    '2MnO4^- + 5SO3^2- + 6H^+ -> 2Mn^2+ + 5SO4^2- + 3H2O', true, 10,
    [['Mn', 'MnO4^-', 7, 'Mn^2+', 2, 10], ['S', 'SO3^2-', 4, 'SO4^2-', 6, 10]]),
  ionic('tin-iron', [], 'Sn^2+ + Fe^3+ -> Sn^4+ + Fe^2+', null,
    'Sn^2+ + 2Fe^3+ -> Sn^4+ + 2Fe^2+', true, 2,
    [['Sn', 'Sn^2+', 2, 'Sn^4+', 4, 2], ['Fe', 'Fe^3+', 3, 'Fe^2+', 2, 2]]),
  ionic('thiosulfate-iodine', ['average'], 'S2O3^2- + I2 -> S4O6^2- + I^-', null,
    '2S2O3^2- + I2 -> S4O6^2- + 2I^-', true, 2,
    [['S', 'S2O3^2-', 2, 'S4O6^2-', '5/2', 2, 'avg'], ['I', 'I2', 0, 'I^-', -1, 2]]),
  ionic('silver-nitrate-no', ['acid'], 'Ag + NO3^- -> Ag^+ + NO', 'acidic',
    '3Ag + NO3^- + 4H^+ -> 3Ag^+ + NO + 2H2O', true, 3,
    [['Ag', 'Ag', 0, 'Ag^+', 1, 3], ['N', 'NO3^-', 5, 'NO', 2, 3]]),
  ionic('chlorate-chloride', ['acid', 'comproportionation'], 'ClO3^- + Cl^- -> Cl2', 'acidic',
    'ClO3^- + 5Cl^- + 6H^+ -> 3Cl2 + 3H2O', true, 5,
    [['Cl', 'ClO3^-', 5, 'Cl2', 0, 5], ['Cl', 'Cl^-', -1, 'Cl2', 0, 5]]),
  ionic('lead-dioxide-manganese', ['acid'], 'PbO2 + Mn^2+ -> Pb^2+ + MnO4^-', 'acidic',
    '5PbO2 + 2Mn^2+ + 4H^+ -> 5Pb^2+ + 2MnO4^- + 2H2O', true, 10,
    [['Pb', 'PbO2', 4, 'Pb^2+', 2, 10], ['Mn', 'Mn^2+', 2, 'MnO4^-', 7, 10]]),
  ionic('sulfide-nitrate', ['acid'], 'H2S + NO3^- -> S + NO', 'acidic',
    '3H2S + 2NO3^- + 2H^+ -> 3S + 2NO + 4H2O', true, 6,
    [['S', 'H2S', -2, 'S', 0, 6], ['N', 'NO3^-', 5, 'NO', 2, 6]]),
  ionic('manganate', ['acid', 'disproportionation'], 'MnO4^2- -> MnO4^- + MnO2', 'acidic',
    '3MnO4^2- + 4H^+ -> 2MnO4^- + MnO2 + 2H2O', true, 2,
    [['Mn', 'MnO4^2-', 6, 'MnO4^-', 7, 2], ['Mn', 'MnO4^2-', 6, 'MnO2', 4, 2]]),
  // Acetic acid's two C are −3 and +3: the formula gives their average, 0,
  // so the oxidation of ethanol's C is seen as a change of the average.
  ionic('ethanol-dichromate', ['acid'], 'C2H5OH + Cr2O7^2- -> CH3COOH + Cr^3+', 'acidic',
    '3C2H5OH + 2Cr2O7^2- + 16H^+ -> 3CH3COOH + 4Cr^3+ + 11H2O', true, 12,
    [['C', 'C2H5OH', -2, 'CH3COOH', 0, 12, 'avg'], ['Cr', 'Cr2O7^2-', 6, 'Cr^3+', 3, 12]]),

  // Ionic skeletons in basic solution.
  ionic('permanganate-iodide-base', ['base'], 'MnO4^- + I^- -> MnO2 + I2', 'basic',
    '2MnO4^- + 6I^- + 4H2O -> 2MnO2 + 3I2 + 8OH^-', true, 6,
    [['Mn', 'MnO4^-', 7, 'MnO2', 4, 6], ['I', 'I^-', -1, 'I2', 0, 6]]),
  ionic('chlorine-hypochlorite', ['base', 'disproportionation'], 'Cl2 -> Cl^- + ClO^-', 'basic',
    'Cl2 + 2OH^- -> Cl^- + ClO^- + H2O', true, 1,
    [['Cl', 'Cl2', 0, 'Cl^-', -1, 1], ['Cl', 'Cl2', 0, 'ClO^-', 1, 1]]),
  ionic('chlorine-chlorate', ['base', 'disproportionation'], 'Cl2 -> Cl^- + ClO3^-', 'basic',
    '3Cl2 + 6OH^- -> 5Cl^- + ClO3^- + 3H2O', true, 5,
    [['Cl', 'Cl2', 0, 'Cl^-', -1, 5], ['Cl', 'Cl2', 0, 'ClO3^-', 5, 5]]),
  ionic('chromium-hypochlorite', ['base'], 'Cr(OH)3 + ClO^- -> CrO4^2- + Cl^-', 'basic',
    '2Cr(OH)3 + 3ClO^- + 4OH^- -> 2CrO4^2- + 3Cl^- + 5H2O', true, 6,
    [['Cr', 'Cr(OH)3', 3, 'CrO4^2-', 6, 6], ['Cl', 'ClO^-', 1, 'Cl^-', -1, 6]]),
  ionic('chromium-peroxide', ['base'], 'Cr(OH)3 + H2O2 -> CrO4^2- + H2O', 'basic',
    '2Cr(OH)3 + 3H2O2 + 4OH^- -> 2CrO4^2- + 8H2O', true, 6,
    [['Cr', 'Cr(OH)3', 3, 'CrO4^2-', 6, 6], ['O', 'H2O2', -1, 'H2O', -2, 6]]),
  ionic('phosphorus', ['base', 'disproportionation'], 'P4 -> PH3 + H2PO2^-', 'basic',
    'P4 + 3OH^- + 3H2O -> PH3 + 3H2PO2^-', true, 3,
    [['P', 'P4', 0, 'PH3', -3, 3], ['P', 'P4', 0, 'H2PO2^-', 1, 3]]),
  ionic('aluminium-nitrate', ['base'], 'Al + NO3^- -> NH3 + Al(OH)4^-', 'basic',
    '8Al + 3NO3^- + 5OH^- + 18H2O -> 3NH3 + 8Al(OH)4^-', true, 24,
    [['Al', 'Al', 0, 'Al(OH)4^-', 3, 24], ['N', 'NO3^-', 5, 'NH3', -3, 24]]),
  ionic('chlorine-dioxide', ['base', 'disproportionation'], 'ClO2 -> ClO2^- + ClO3^-', 'basic',
    '2ClO2 + 2OH^- -> ClO2^- + ClO3^- + H2O', true, 1,
    [['Cl', 'ClO2', 4, 'ClO2^-', 3, 1], ['Cl', 'ClO2', 4, 'ClO3^-', 5, 1]]),

  // Complexes: ligands come and go, no electron moves.
  ionic('tetraamminecopper', ['complex'], 'Cu^2+ + NH3 -> [Cu(NH3)4]^2+', null,
    'Cu^2+ + 4NH3 -> [Cu(NH3)4]^2+', false, 0, []),
  ionic('diamminesilver', ['complex'], 'AgCl + NH3 -> [Ag(NH3)2]^+ + Cl^-', null,
    'AgCl + 2NH3 -> [Ag(NH3)2]^+ + Cl^-', false, 0, []),
  ionic('thiocyanatoiron', ['complex'], 'Fe^3+ + SCN^- -> [Fe(SCN)]^2+', null,
    'Fe^3+ + SCN^- -> [Fe(SCN)]^2+', false, 0, []),
  molecular('tetraamminecopper-sulfate', ['complex'], 'CuSO4 + NH3 -> [Cu(NH3)4]SO4', null,
    'CuSO4 + 4NH3 -> [Cu(NH3)4]SO4', 'Cu^2+ + 4NH3 -> [Cu(NH3)4]^2+', 1, [['SO4^2-', 1]],
    false, 0, []),
  molecular('prussian-blue', ['complex', 'precipitation'], 'FeCl3 + K4[Fe(CN)6] -> Fe4[Fe(CN)6]3 + KCl', null,
    '4FeCl3 + 3K4[Fe(CN)6] -> Fe4[Fe(CN)6]3 + 12KCl', '4Fe^3+ + 3[Fe(CN)6]^4- -> Fe4[Fe(CN)6]3', 1,
    [['K^+', 12], ['Cl^-', 12]], false, 0, []),
  molecular('zincate', ['complex', 'base'], 'Zn(OH)2 + NaOH -> Na2[Zn(OH)4]', 'basic',
    'Zn(OH)2 + 2NaOH -> Na2[Zn(OH)4]', 'Zn(OH)2 + 2OH^- -> [Zn(OH)4]^2-', 1, [['Na^+', 2]],
    false, 0, []),

  // Molecular redox equations in acid.
  molecular('permanganate-hydrochloric', ['acid'], 'KMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O', 'acidic',
    '2KMnO4 + 16HCl -> 2KCl + 2MnCl2 + 5Cl2 + 8H2O', '2MnO4^- + 10Cl^- + 16H^+ -> 2Mn^2+ + 5Cl2 + 8H2O', 1,
    [['K^+', 2], ['Cl^-', 6]], true, 10,
    [['Mn', 'MnO4^-', 7, 'Mn^2+', 2, 10], ['Cl', 'Cl^-', -1, 'Cl2', 0, 10]]),
  molecular('dichromate-iron-sulfate', ['acid'], 'K2Cr2O7 + FeSO4 + H2SO4 -> Cr2(SO4)3 + Fe2(SO4)3 + K2SO4 + H2O', 'acidic',
    'K2Cr2O7 + 6FeSO4 + 7H2SO4 -> Cr2(SO4)3 + 3Fe2(SO4)3 + K2SO4 + 7H2O',
    'Cr2O7^2- + 6Fe^2+ + 14H^+ -> 2Cr^3+ + 6Fe^3+ + 7H2O', 1, [['K^+', 2], ['SO4^2-', 13]], true, 6,
    [['Cr', 'Cr2O7^2-', 6, 'Cr^3+', 3, 6], ['Fe', 'Fe^2+', 2, 'Fe^3+', 3, 6]]),
  molecular('permanganate-iron-sulfate', ['acid'], 'KMnO4 + FeSO4 + H2SO4 -> K2SO4 + MnSO4 + Fe2(SO4)3 + H2O', 'acidic',
    '2KMnO4 + 10FeSO4 + 8H2SO4 -> K2SO4 + 2MnSO4 + 5Fe2(SO4)3 + 8H2O',
    'MnO4^- + 5Fe^2+ + 8H^+ -> Mn^2+ + 5Fe^3+ + 4H2O', 2, [['K^+', 2], ['SO4^2-', 18]], true, 5,
    [['Mn', 'MnO4^-', 7, 'Mn^2+', 2, 5], ['Fe', 'Fe^2+', 2, 'Fe^3+', 3, 5]]),
  molecular('copper-dilute-nitric', ['acid'], 'Cu + HNO3 -> Cu(NO3)2 + NO + H2O', 'acidic',
    '3Cu + 8HNO3 -> 3Cu(NO3)2 + 2NO + 4H2O', '3Cu + 2NO3^- + 8H^+ -> 3Cu^2+ + 2NO + 4H2O', 1,
    [['NO3^-', 6]], true, 6,
    [['Cu', 'Cu', 0, 'Cu^2+', 2, 6], ['N', 'NO3^-', 5, 'NO', 2, 6]]),
  molecular('copper-concentrated-nitric', ['acid'], 'Cu + HNO3 -> Cu(NO3)2 + NO2 + H2O', 'acidic',
    'Cu + 4HNO3 -> Cu(NO3)2 + 2NO2 + 2H2O', 'Cu + 2NO3^- + 4H^+ -> Cu^2+ + 2NO2 + 2H2O', 1,
    [['NO3^-', 2]], true, 2,
    [['Cu', 'Cu', 0, 'Cu^2+', 2, 2], ['N', 'NO3^-', 5, 'NO2', 4, 2]]),
  molecular('zinc-nitric-ammonium', ['acid'], 'Zn + HNO3 -> Zn(NO3)2 + NH4NO3 + H2O', 'acidic',
    '4Zn + 10HNO3 -> 4Zn(NO3)2 + NH4NO3 + 3H2O', '4Zn + NO3^- + 10H^+ -> 4Zn^2+ + NH4^+ + 3H2O', 1,
    [['NO3^-', 9]], true, 8,
    [['Zn', 'Zn', 0, 'Zn^2+', 2, 8], ['N', 'NO3^-', 5, 'NH4^+', -3, 8]]),
  molecular('copper-sulfuric', ['acid'], 'Cu + H2SO4 -> CuSO4 + SO2 + H2O', 'acidic',
    'Cu + 2H2SO4 -> CuSO4 + SO2 + 2H2O', 'Cu + SO4^2- + 4H^+ -> Cu^2+ + SO2 + 2H2O', 1,
    [['SO4^2-', 1]], true, 2,
    [['Cu', 'Cu', 0, 'Cu^2+', 2, 2], ['S', 'SO4^2-', 6, 'SO2', 4, 2]]),
  molecular('zinc-hydrochloric', ['acid'], 'Zn + HCl -> ZnCl2 + H2', 'acidic',
    'Zn + 2HCl -> ZnCl2 + H2', 'Zn + 2H^+ -> Zn^2+ + H2', 1, [['Cl^-', 2]], true, 2,
    [['Zn', 'Zn', 0, 'Zn^2+', 2, 2], ['H', 'H^+', 1, 'H2', 0, 2]]),
  molecular('iron-copper-sulfate', [], 'Fe + CuSO4 -> FeSO4 + Cu', null,
    'Fe + CuSO4 -> FeSO4 + Cu', 'Fe + Cu^2+ -> Fe^2+ + Cu', 1, [['SO4^2-', 1]], true, 2,
    [['Fe', 'Fe', 0, 'Fe^2+', 2, 2], ['Cu', 'Cu^2+', 2, 'Cu', 0, 2]]),
  molecular('copper-silver-nitrate', [], 'Cu + AgNO3 -> Cu(NO3)2 + Ag', null,
    'Cu + 2AgNO3 -> Cu(NO3)2 + 2Ag', 'Cu + 2Ag^+ -> Cu^2+ + 2Ag', 1, [['NO3^-', 2]], true, 2,
    [['Cu', 'Cu', 0, 'Cu^2+', 2, 2], ['Ag', 'Ag^+', 1, 'Ag', 0, 2]]),
  molecular('chlorine-bromide', [], 'Cl2 + KBr -> KCl + Br2', null,
    'Cl2 + 2KBr -> 2KCl + Br2', 'Cl2 + 2Br^- -> 2Cl^- + Br2', 1, [['K^+', 2]], true, 2,
    [['Cl', 'Cl2', 0, 'Cl^-', -1, 2], ['Br', 'Br^-', -1, 'Br2', 0, 2]]),
  molecular('manganese-dioxide-hydrochloric', ['acid'], 'MnO2 + HCl -> MnCl2 + Cl2 + H2O', 'acidic',
    'MnO2 + 4HCl -> MnCl2 + Cl2 + 2H2O', 'MnO2 + 2Cl^- + 4H^+ -> Mn^2+ + Cl2 + 2H2O', 1,
    [['Cl^-', 2]], true, 2,
    [['Mn', 'MnO2', 4, 'Mn^2+', 2, 2], ['Cl', 'Cl^-', -1, 'Cl2', 0, 2]]),
  molecular('iron-tin-chlorides', [], 'FeCl3 + SnCl2 -> FeCl2 + SnCl4', null,
    '2FeCl3 + SnCl2 -> 2FeCl2 + SnCl4', '2Fe^3+ + Sn^2+ -> 2Fe^2+ + Sn^4+', 1, [['Cl^-', 8]], true, 2,
    [['Fe', 'Fe^3+', 3, 'Fe^2+', 2, 2], ['Sn', 'Sn^2+', 2, 'Sn^4+', 4, 2]]),
  molecular('permanganate-peroxide-sulfuric', ['acid'], 'KMnO4 + H2O2 + H2SO4 -> K2SO4 + MnSO4 + O2 + H2O', 'acidic',
    '2KMnO4 + 5H2O2 + 3H2SO4 -> K2SO4 + 2MnSO4 + 5O2 + 8H2O',
    '2MnO4^- + 5H2O2 + 6H^+ -> 2Mn^2+ + 5O2 + 8H2O', 1, [['K^+', 2], ['SO4^2-', 3]], true, 10,
    [['Mn', 'MnO4^-', 7, 'Mn^2+', 2, 10], ['O', 'H2O2', -1, 'O2', 0, 10]]),
  molecular('peroxide-iodide-sulfuric', ['acid'], 'H2O2 + KI + H2SO4 -> I2 + K2SO4 + H2O', 'acidic',
    'H2O2 + 2KI + H2SO4 -> I2 + K2SO4 + 2H2O', 'H2O2 + 2I^- + 2H^+ -> I2 + 2H2O', 1,
    [['K^+', 2], ['SO4^2-', 1]], true, 2,
    [['O', 'H2O2', -1, 'H2O', -2, 2], ['I', 'I^-', -1, 'I2', 0, 2]]),
  molecular('copper-iodide', ['precipitation'], 'CuSO4 + KI -> CuI + I2 + K2SO4', null,
    '2CuSO4 + 4KI -> 2CuI + I2 + 2K2SO4', '2Cu^2+ + 4I^- -> 2CuI + I2', 1, [['K^+', 4], ['SO4^2-', 2]], true, 2,
    [['Cu', 'Cu^2+', 2, 'CuI', 1, 2], ['I', 'I^-', -1, 'I2', 0, 2]]),
  molecular('copper-oxide-sulfuric', ['acid', 'disproportionation'], 'Cu2O + H2SO4 -> Cu + CuSO4 + H2O', 'acidic',
    'Cu2O + H2SO4 -> Cu + CuSO4 + H2O', 'Cu2O + 2H^+ -> Cu + Cu^2+ + H2O', 1, [['SO4^2-', 1]], true, 1,
    [['Cu', 'Cu2O', 1, 'Cu', 0, 1], ['Cu', 'Cu2O', 1, 'Cu^2+', 2, 1]]),
  molecular('sodium-water', ['base'], 'Na + H2O -> NaOH + H2', 'basic',
    '2Na + 2H2O -> 2NaOH + H2', '2Na + 2H2O -> 2Na^+ + 2OH^- + H2', 1, [], true, 2,
    [['Na', 'Na', 0, 'Na^+', 1, 2], ['H', 'H2O', 1, 'H2', 0, 2]]),
  molecular('chlorine-water', ['disproportionation'], 'Cl2 + H2O -> HCl + HClO', null,
    'Cl2 + H2O -> HCl + HClO', 'Cl2 + H2O -> H^+ + Cl^- + HClO', 1, [], true, 1,
    [['Cl', 'Cl2', 0, 'Cl^-', -1, 1], ['Cl', 'Cl2', 0, 'HClO', 1, 1]]),
  molecular('nitrogen-dioxide-water', ['disproportionation'], 'NO2 + H2O -> HNO3 + NO', null,
    '3NO2 + H2O -> 2HNO3 + NO', '3NO2 + H2O -> 2H^+ + 2NO3^- + NO', 1, [], true, 2,
    [['N', 'NO2', 4, 'NO3^-', 5, 2], ['N', 'NO2', 4, 'NO', 2, 2]]),

  // Molecular redox equations in base.
  molecular('permanganate-sulfite-base', ['base'], 'KMnO4 + Na2SO3 + H2O -> MnO2 + Na2SO4 + KOH', 'basic',
    '2KMnO4 + 3Na2SO3 + H2O -> 2MnO2 + 3Na2SO4 + 2KOH',
    '2MnO4^- + 3SO3^2- + H2O -> 2MnO2 + 3SO4^2- + 2OH^-', 1, [['K^+', 2], ['Na^+', 6]], true, 6,
    [['Mn', 'MnO4^-', 7, 'MnO2', 4, 6], ['S', 'SO3^2-', 4, 'SO4^2-', 6, 6]]),
  molecular('chlorine-cold-alkali', ['base', 'disproportionation'], 'Cl2 + NaOH -> NaCl + NaClO + H2O', 'basic',
    'Cl2 + 2NaOH -> NaCl + NaClO + H2O', 'Cl2 + 2OH^- -> Cl^- + ClO^- + H2O', 1, [['Na^+', 2]], true, 1,
    [['Cl', 'Cl2', 0, 'Cl^-', -1, 1], ['Cl', 'Cl2', 0, 'ClO^-', 1, 1]]),
  molecular('chlorine-hot-alkali', ['base', 'disproportionation'], 'Cl2 + NaOH -> NaCl + NaClO3 + H2O', 'basic',
    '3Cl2 + 6NaOH -> 5NaCl + NaClO3 + 3H2O', '3Cl2 + 6OH^- -> 5Cl^- + ClO3^- + 3H2O', 1, [['Na^+', 6]], true, 5,
    [['Cl', 'Cl2', 0, 'Cl^-', -1, 5], ['Cl', 'Cl2', 0, 'ClO3^-', 5, 5]]),
  molecular('iron-hydroxide-air', ['base'], 'Fe(OH)2 + O2 + H2O -> Fe(OH)3', 'basic',
    '4Fe(OH)2 + O2 + 2H2O -> 4Fe(OH)3', '4Fe(OH)2 + O2 + 2H2O -> 4Fe(OH)3', 1, [], true, 4,
    [['Fe', 'Fe(OH)2', 2, 'Fe(OH)3', 3, 4], ['O', 'O2', 0, 'Fe(OH)3', -2, 4]]),

  // Mixed-valence oxides: the sites, not the average, decide.
  molecular('magnetite-hydrochloric', ['acid', 'mixed-valence'], 'Fe3O4 + HCl -> FeCl2 + FeCl3 + H2O', 'acidic',
    'Fe3O4 + 8HCl -> FeCl2 + 2FeCl3 + 4H2O', 'Fe3O4 + 8H^+ -> Fe^2+ + 2Fe^3+ + 4H2O', 1, [['Cl^-', 8]],
    false, 0, []),
  molecular('red-lead-nitric', ['acid', 'mixed-valence'], 'Pb3O4 + HNO3 -> Pb(NO3)2 + PbO2 + H2O', 'acidic',
    'Pb3O4 + 4HNO3 -> 2Pb(NO3)2 + PbO2 + 2H2O', 'Pb3O4 + 4H^+ -> 2Pb^2+ + PbO2 + 2H2O', 1, [['NO3^-', 4]],
    false, 0, []),
  molecular('magnetite-nitric', ['acid', 'mixed-valence'], 'Fe3O4 + HNO3 -> Fe(NO3)3 + NO + H2O', 'acidic',
    '3Fe3O4 + 28HNO3 -> 9Fe(NO3)3 + NO + 14H2O', '3Fe3O4 + NO3^- + 28H^+ -> 9Fe^3+ + NO + 14H2O', 1,
    [['NO3^-', 27]], true, 3,
    [['Fe', 'Fe3O4/Fe(II)', 2, 'Fe^3+', 3, 3], ['N', 'NO3^-', 5, 'NO', 2, 3]]),
  molecular('red-lead-hydrochloric', ['acid', 'mixed-valence', 'precipitation'], 'Pb3O4 + HCl -> PbCl2 + Cl2 + H2O', 'acidic',
    'Pb3O4 + 8HCl -> 3PbCl2 + Cl2 + 4H2O', 'Pb3O4 + 8H^+ + 8Cl^- -> 3PbCl2 + Cl2 + 4H2O', 1, [], true, 2,
    [['Pb', 'Pb3O4/Pb(IV)', 4, 'PbCl2', 2, 2], ['Cl', 'Cl^-', -1, 'Cl2', 0, 2]]),
  molecular('hausmannite-hydrochloric', ['acid', 'mixed-valence'], 'Mn3O4 + HCl -> MnCl2 + Cl2 + H2O', 'acidic',
    'Mn3O4 + 8HCl -> 3MnCl2 + Cl2 + 4H2O', 'Mn3O4 + 2Cl^- + 8H^+ -> 3Mn^2+ + Cl2 + 4H2O', 1, [['Cl^-', 6]],
    true, 2,
    [['Mn', 'Mn3O4/Mn(III)', 3, 'Mn^2+', 2, 2], ['Cl', 'Cl^-', -1, 'Cl2', 0, 2]]),
  molecular('cobalt-oxide-hydrochloric', ['acid', 'mixed-valence'], 'Co3O4 + HCl -> CoCl2 + Cl2 + H2O', 'acidic',
    'Co3O4 + 8HCl -> 3CoCl2 + Cl2 + 4H2O', 'Co3O4 + 2Cl^- + 8H^+ -> 3Co^2+ + Cl2 + 4H2O', 1, [['Cl^-', 6]],
    true, 2,
    [['Co', 'Co3O4/Co(III)', 3, 'Co^2+', 2, 2], ['Cl', 'Cl^-', -1, 'Cl2', 0, 2]]),
  // U3O8 is described both as U(V)2U(VI) and as U(IV)U(VI)2; the formula
  // gives only the average +16/3, and the totals agree, so whether any
  // electron moves cannot be told.
  {
    ...molecular('uranium-oxide-sulfuric', ['acid', 'mixed-valence', 'average'], 'U3O8 + H2SO4 -> UO2SO4 + U(SO4)2 + H2O', 'acidic',
      'U3O8 + 4H2SO4 -> 2UO2SO4 + U(SO4)2 + 4H2O', 'U3O8 + 8H^+ -> 2UO2^2+ + U^4+ + 4H2O', 1, [['SO4^2-', 4]],
      null, null, []),
    unclear: ['U'],
  },

  // Reactions not run in water.
  dry('ammonium-nitrate', ['decomposition', 'comproportionation'], 'NH4NO3 -> N2O + H2O',
    'NH4NO3 -> N2O + 2H2O', 4,
    [['N', 'NH4NO3/NH4^+', -3, 'N2O', 1, 4], ['N', 'NH4NO3/NO3^-', 5, 'N2O', 1, 4]]),
  dry('ammonium-nitrite', ['decomposition', 'comproportionation'], 'NH4NO2 -> N2 + H2O',
    'NH4NO2 -> N2 + 2H2O', 3,
    [['N', 'NH4NO2/NH4^+', -3, 'N2', 0, 3], ['N', 'NH4NO2/NO2^-', 3, 'N2', 0, 3]]),
  dry('ammonium-dichromate', ['decomposition'], '(NH4)2Cr2O7 -> N2 + Cr2O3 + H2O',
    '(NH4)2Cr2O7 -> N2 + Cr2O3 + 4H2O', 6,
    [['N', '(NH4)2Cr2O7', -3, 'N2', 0, 6], ['Cr', '(NH4)2Cr2O7', 6, 'Cr2O3', 3, 6]]),
  dry('potassium-chlorate', ['decomposition'], 'KClO3 -> KCl + O2',
    '2KClO3 -> 2KCl + 3O2', 12,
    [['Cl', 'KClO3', 5, 'KCl', -1, 12], ['O', 'KClO3', -2, 'O2', 0, 12]]),
  dry('hydrogen-peroxide', ['decomposition', 'disproportionation'], 'H2O2 -> H2O + O2',
    '2H2O2 -> 2H2O + O2', 2,
    [['O', 'H2O2', -1, 'H2O', -2, 2], ['O', 'H2O2', -1, 'O2', 0, 2]]),
  dry('sulfide-sulfur-dioxide', ['comproportionation'], 'H2S + SO2 -> S + H2O',
    '2H2S + SO2 -> 3S + 2H2O', 4,
    [['S', 'H2S', -2, 'S', 0, 4], ['S', 'SO2', 4, 'S', 0, 4]]),
  dry('propane', ['average'], 'C3H8 + O2 -> CO2 + H2O',
    'C3H8 + 5O2 -> 3CO2 + 4H2O', 20,
    [['C', 'C3H8', '-8/3', 'CO2', 4, 20, 'avg'], ['O', 'O2', 0, 'CO2', -2, 12], ['O', 'O2', 0, 'H2O', -2, 8]]),
  dry('iron-oxide-carbon-monoxide', [], 'Fe2O3 + CO -> Fe + CO2',
    'Fe2O3 + 3CO -> 2Fe + 3CO2', 6,
    [['Fe', 'Fe2O3', 3, 'Fe', 0, 6], ['C', 'CO', 2, 'CO2', 4, 6]]),
  dry('thermite', [], 'Al + Fe2O3 -> Al2O3 + Fe',
    '2Al + Fe2O3 -> Al2O3 + 2Fe', 6,
    [['Al', 'Al', 0, 'Al2O3', 3, 6], ['Fe', 'Fe2O3', 3, 'Fe', 0, 6]]),

  // Precipitation.
  molecular('silver-chloride', ['precipitation'], 'AgNO3 + NaCl -> AgCl + NaNO3', null,
    'AgNO3 + NaCl -> AgCl + NaNO3', 'Ag^+ + Cl^- -> AgCl', 1, [['Na^+', 1], ['NO3^-', 1]], false, 0, []),
  molecular('barium-sulfate', ['precipitation'], 'BaCl2 + Na2SO4 -> BaSO4 + NaCl', null,
    'BaCl2 + Na2SO4 -> BaSO4 + 2NaCl', 'Ba^2+ + SO4^2- -> BaSO4', 1, [['Na^+', 2], ['Cl^-', 2]], false, 0, []),
  molecular('lead-iodide', ['precipitation'], 'Pb(NO3)2 + KI -> PbI2 + KNO3', null,
    'Pb(NO3)2 + 2KI -> PbI2 + 2KNO3', 'Pb^2+ + 2I^- -> PbI2', 1, [['K^+', 2], ['NO3^-', 2]], false, 0, []),
  molecular('copper-hydroxide', ['precipitation', 'base'], 'CuSO4 + NaOH -> Cu(OH)2 + Na2SO4', null,
    'CuSO4 + 2NaOH -> Cu(OH)2 + Na2SO4', 'Cu^2+ + 2OH^- -> Cu(OH)2', 1, [['Na^+', 2], ['SO4^2-', 1]], false, 0, []),
  molecular('iron-hydroxide', ['precipitation', 'base'], 'FeCl3 + NaOH -> Fe(OH)3 + NaCl', null,
    'FeCl3 + 3NaOH -> Fe(OH)3 + 3NaCl', 'Fe^3+ + 3OH^- -> Fe(OH)3', 1, [['Na^+', 3], ['Cl^-', 3]], false, 0, []),
  molecular('calcium-carbonate', ['precipitation'], 'Na2CO3 + CaCl2 -> CaCO3 + NaCl', null,
    'Na2CO3 + CaCl2 -> CaCO3 + 2NaCl', 'Ca^2+ + CO3^2- -> CaCO3', 1, [['Na^+', 2], ['Cl^-', 2]], false, 0, []),
  molecular('calcium-phosphate', ['precipitation'], 'Na3PO4 + CaCl2 -> Ca3(PO4)2 + NaCl', null,
    '2Na3PO4 + 3CaCl2 -> Ca3(PO4)2 + 6NaCl', '3Ca^2+ + 2PO4^3- -> Ca3(PO4)2', 1, [['Na^+', 6], ['Cl^-', 6]],
    false, 0, []),
  molecular('copper-sulfide', ['precipitation'], 'Na2S + CuSO4 -> CuS + Na2SO4', null,
    'Na2S + CuSO4 -> CuS + Na2SO4', 'Cu^2+ + S^2- -> CuS', 1, [['Na^+', 2], ['SO4^2-', 1]], false, 0, []),
  molecular('silver-chromate', ['precipitation'], 'K2CrO4 + AgNO3 -> Ag2CrO4 + KNO3', null,
    'K2CrO4 + 2AgNO3 -> Ag2CrO4 + 2KNO3', '2Ag^+ + CrO4^2- -> Ag2CrO4', 1, [['K^+', 2], ['NO3^-', 2]],
    false, 0, []),
  // Calcium sulfate is only slightly soluble: written as the solid.
  molecular('calcium-sulfate', ['precipitation'], 'CaCl2 + Na2SO4 -> CaSO4 + NaCl', null,
    'CaCl2 + Na2SO4 -> CaSO4 + 2NaCl', 'Ca^2+ + SO4^2- -> CaSO4', 1, [['Na^+', 2], ['Cl^-', 2]], false, 0, []),
  molecular('mercury-i-chloride', ['precipitation'], 'Hg2(NO3)2 + NaCl -> Hg2Cl2 + NaNO3', null,
    'Hg2(NO3)2 + 2NaCl -> Hg2Cl2 + 2NaNO3', 'Hg2^2+ + 2Cl^- -> Hg2Cl2', 1, [['Na^+', 2], ['NO3^-', 2]],
    false, 0, []),

  // Neutralisation and other acid–base reactions.
  molecular('hydrochloric-sodium-hydroxide', ['neutralisation', 'acid', 'base'], 'HCl + NaOH -> NaCl + H2O', null,
    'HCl + NaOH -> NaCl + H2O', 'H^+ + OH^- -> H2O', 1, [['Na^+', 1], ['Cl^-', 1]], false, 0, []),
  molecular('sulfuric-potassium-hydroxide', ['neutralisation', 'acid', 'base'], 'H2SO4 + KOH -> K2SO4 + H2O', null,
    'H2SO4 + 2KOH -> K2SO4 + 2H2O', 'H^+ + OH^- -> H2O', 2, [['K^+', 2], ['SO4^2-', 1]], false, 0, []),
  molecular('acetic-sodium-hydroxide', ['neutralisation', 'acid', 'base'], 'CH3COOH + NaOH -> CH3COONa + H2O', null,
    'CH3COOH + NaOH -> CH3COONa + H2O', 'CH3COOH + OH^- -> CH3COO^- + H2O', 1, [['Na^+', 1]], false, 0, []),
  molecular('nitric-calcium-hydroxide', ['neutralisation', 'acid', 'base'], 'HNO3 + Ca(OH)2 -> Ca(NO3)2 + H2O', null,
    '2HNO3 + Ca(OH)2 -> Ca(NO3)2 + 2H2O', 'H^+ + OH^- -> H2O', 2, [['NO3^-', 2], ['Ca^2+', 1]], false, 0, []),
  molecular('ammonia-hydrochloric', ['neutralisation', 'acid', 'base'], 'NH3 + HCl -> NH4Cl', null,
    'NH3 + HCl -> NH4Cl', 'NH3 + H^+ -> NH4^+', 1, [['Cl^-', 1]], false, 0, []),
  molecular('sulfuric-barium-hydroxide', ['neutralisation', 'precipitation', 'acid', 'base'],
    'H2SO4 + Ba(OH)2 -> BaSO4 + H2O', null,
    'H2SO4 + Ba(OH)2 -> BaSO4 + 2H2O', '2H^+ + SO4^2- + Ba^2+ + 2OH^- -> BaSO4 + 2H2O', 1, [], false, 0, []),
  molecular('magnesium-hydroxide-hydrochloric', ['neutralisation', 'acid'], 'Mg(OH)2 + HCl -> MgCl2 + H2O', null,
    'Mg(OH)2 + 2HCl -> MgCl2 + 2H2O', 'Mg(OH)2 + 2H^+ -> Mg^2+ + 2H2O', 1, [['Cl^-', 2]], false, 0, []),
  molecular('sodium-carbonate-hydrochloric', ['acid'], 'Na2CO3 + HCl -> NaCl + CO2 + H2O', null,
    'Na2CO3 + 2HCl -> 2NaCl + CO2 + H2O', 'CO3^2- + 2H^+ -> CO2 + H2O', 1, [['Na^+', 2], ['Cl^-', 2]],
    false, 0, []),
  molecular('calcium-carbonate-hydrochloric', ['acid'], 'CaCO3 + HCl -> CaCl2 + CO2 + H2O', null,
    'CaCO3 + 2HCl -> CaCl2 + CO2 + H2O', 'CaCO3 + 2H^+ -> Ca^2+ + CO2 + H2O', 1, [['Cl^-', 2]], false, 0, []),
  molecular('hydrogencarbonate-hydrochloric', ['acid'], 'NaHCO3 + HCl -> NaCl + CO2 + H2O', null,
    'NaHCO3 + HCl -> NaCl + CO2 + H2O', 'HCO3^- + H^+ -> CO2 + H2O', 1, [['Na^+', 1], ['Cl^-', 1]],
    false, 0, []),
  molecular('ammonium-chloride-sodium-hydroxide', ['base'], 'NH4Cl + NaOH -> NaCl + NH3 + H2O', null,
    'NH4Cl + NaOH -> NaCl + NH3 + H2O', 'NH4^+ + OH^- -> NH3 + H2O', 1, [['Na^+', 1], ['Cl^-', 1]],
    false, 0, []),
  molecular('hydrofluoric-potassium-hydroxide', ['neutralisation', 'acid', 'base'], 'HF + KOH -> KF + H2O', null,
    'HF + KOH -> KF + H2O', 'HF + OH^- -> F^- + H2O', 1, [['K^+', 1]], false, 0, []),
  molecular('phosphoric-sodium-hydroxide', ['neutralisation', 'acid', 'base'], 'H3PO4 + NaOH -> Na3PO4 + H2O', null,
    'H3PO4 + 3NaOH -> Na3PO4 + 3H2O', 'H3PO4 + 3OH^- -> PO4^3- + 3H2O', 1, [['Na^+', 3]], false, 0, []),
];
