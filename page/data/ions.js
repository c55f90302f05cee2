// The ions a formula is built of, for splitting a compound into its ions and
// for giving each part of a compound its own oxidation numbers. Ions are
// written as the reader takes them (caret charges: NH4^+, Cr2O7^2-).
//
// `on` gives the oxidation numbers of the ion's atoms as the class rules
// assign them; `avg` names the elements whose value there is only an
// average over atoms that differ (the two S of thiosulfate, the two C of
// acetate), so that a change seen through such a value is reported as a
// change of the average and not as a change of any one atom. `only` limits
// an ion to salts of the metals it names.

// The metals of groups 1 and 2 but Be.
const SALINE = ['Li', 'Na', 'K', 'Rb', 'Cs', 'Mg', 'Ca', 'Sr', 'Ba'];

// Polyatomic anions. Several spellings of one ion are separate rows, since
// the split matches the formula as written (CH3COO, C2H3O2, CH3CO2).
export const ANIONS = [
  { ion: 'NO3^-', name: 'nitrate', on: { N: 5, O: -2 } },
  { ion: 'NO2^-', name: 'nitrite', on: { N: 3, O: -2 } },
  { ion: 'SO4^2-', name: 'sulfate', on: { S: 6, O: -2 } },
  { ion: 'HSO4^-', name: 'hydrogensulfate', on: { H: 1, S: 6, O: -2 } },
  { ion: 'SO3^2-', name: 'sulfite', on: { S: 4, O: -2 } },
  { ion: 'HSO3^-', name: 'hydrogensulfite', on: { H: 1, S: 4, O: -2 } },
  { ion: 'S2O3^2-', name: 'thiosulfate', on: { S: 2, O: -2 }, avg: ['S'] },
  { ion: 'S4O6^2-', name: 'tetrathionate', on: { S: 5 / 2, O: -2 }, avg: ['S'] },
  { ion: 'S2O8^2-', name: 'peroxodisulfate', on: { S: 6, O: -7 / 4 }, avg: ['O'] },
  { ion: 'CO3^2-', name: 'carbonate', on: { C: 4, O: -2 } },
  { ion: 'HCO3^-', name: 'hydrogencarbonate', on: { H: 1, C: 4, O: -2 } },
  { ion: 'PO4^3-', name: 'phosphate', on: { P: 5, O: -2 } },
  { ion: 'HPO4^2-', name: 'hydrogenphosphate', on: { H: 1, P: 5, O: -2 } },
  { ion: 'H2PO4^-', name: 'dihydrogenphosphate', on: { H: 1, P: 5, O: -2 } },
  { ion: 'AsO4^3-', name: 'arsenate', on: { As: 5, O: -2 } },
  { ion: 'AsO3^3-', name: 'arsenite', on: { As: 3, O: -2 } },
  { ion: 'SiO3^2-', name: 'silicate', on: { Si: 4, O: -2 } },
  { ion: 'OH^-', name: 'hydroxide', on: { O: -2, H: 1 } },
  { ion: 'CN^-', name: 'cyanide', on: { C: 2, N: -3 } },
  { ion: 'SCN^-', name: 'thiocyanate', on: { S: -2, C: 4, N: -3 } },
  { ion: 'OCN^-', name: 'cyanate', on: { O: -2, C: 4, N: -3 } },
  { ion: 'MnO4^-', name: 'permanganate', on: { Mn: 7, O: -2 } },
  { ion: 'MnO4^2-', name: 'manganate', on: { Mn: 6, O: -2 } },
  { ion: 'CrO4^2-', name: 'chromate', on: { Cr: 6, O: -2 } },
  { ion: 'Cr2O7^2-', name: 'dichromate', on: { Cr: 6, O: -2 } },
  { ion: 'ClO^-', name: 'hypochlorite', on: { Cl: 1, O: -2 } },
  { ion: 'OCl^-', name: 'hypochlorite', on: { Cl: 1, O: -2 } },
  { ion: 'ClO2^-', name: 'chlorite', on: { Cl: 3, O: -2 } },
  { ion: 'ClO3^-', name: 'chlorate', on: { Cl: 5, O: -2 } },
  { ion: 'ClO4^-', name: 'perchlorate', on: { Cl: 7, O: -2 } },
  { ion: 'BrO^-', name: 'hypobromite', on: { Br: 1, O: -2 } },
  { ion: 'BrO3^-', name: 'bromate', on: { Br: 5, O: -2 } },
  { ion: 'IO^-', name: 'hypoiodite', on: { I: 1, O: -2 } },
  { ion: 'IO3^-', name: 'iodate', on: { I: 5, O: -2 } },
  { ion: 'IO4^-', name: 'periodate', on: { I: 7, O: -2 } },
  { ion: 'C2O4^2-', name: 'oxalate', on: { C: 3, O: -2 } },
  { ion: 'HC2O4^-', name: 'hydrogenoxalate', on: { H: 1, C: 3, O: -2 } },
  // Acetate's C atoms are −3 (CH3) and +3 (COO); the formula rules see only
  // their average, 0.
  { ion: 'CH3COO^-', name: 'acetate', on: { C: 0, H: 1, O: -2 }, avg: ['C'] },
  { ion: 'C2H3O2^-', name: 'acetate', on: { C: 0, H: 1, O: -2 }, avg: ['C'] },
  { ion: 'CH3CO2^-', name: 'acetate', on: { C: 0, H: 1, O: -2 }, avg: ['C'] },
  // Only the most electropositive metals hold O2 as these ions: PbO2 and
  // MnO2 are oxides of Pb(IV) and Mn(IV).
  { ion: 'O2^2-', name: 'peroxide', on: { O: -1 }, only: SALINE },
  { ion: 'O2^-', name: 'superoxide', on: { O: -1 / 2 }, only: SALINE },
  { ion: 'N3^-', name: 'azide', on: { N: -1 / 3 }, avg: ['N'] },
];

// Monatomic anions: the element and its charge, as in a binary salt.
export const MONATOMIC_ANIONS = [
  { ion: 'F^-', name: 'fluoride' },
  { ion: 'Cl^-', name: 'chloride' },
  { ion: 'Br^-', name: 'bromide' },
  { ion: 'I^-', name: 'iodide' },
  { ion: 'O^2-', name: 'oxide' },
  { ion: 'S^2-', name: 'sulfide' },
  { ion: 'Se^2-', name: 'selenide' },
  { ion: 'N^3-', name: 'nitride' },
  { ion: 'P^3-', name: 'phosphide' },
  { ion: 'H^-', name: 'hydride' },
];

// Cations other than a metal's own: H^+, the cation of an acid, and the
// polyatomic ones. H3O^+ is listed so that a formula written with it splits.
export const CATIONS = [
  { ion: 'H^+', name: 'hydrogen ion', on: { H: 1 } },
  { ion: 'NH4^+', name: 'ammonium', on: { N: -3, H: 1 } },
  { ion: 'Hg2^2+', name: 'mercury(I)', on: { Hg: 1 } },
  { ion: 'UO2^2+', name: 'uranyl', on: { U: 6, O: -2 } },
  { ion: 'VO^2+', name: 'vanadyl', on: { V: 4, O: -2 } },
  { ion: 'VO2^+', name: 'dioxovanadium(V)', on: { V: 5, O: -2 } },
  { ion: 'H3O^+', name: 'hydronium', on: { H: 1, O: -2 } },
];

// The charges a metal takes as a cation in a salt, the usual one first.
// A salt's cation charge is found from the anions; where two charges would
// both fit (a salt with two unknown parts), the earlier one is tried first.
export const METAL_CHARGES = {
  Li: [1], Na: [1], K: [1], Rb: [1], Cs: [1],
  Be: [2], Mg: [2], Ca: [2], Sr: [2], Ba: [2], Ra: [2],
  Al: [3], Ga: [3], In: [3, 1], Tl: [1, 3], Sc: [3], Y: [3], La: [3], Ce: [3, 4],
  Zn: [2], Cd: [2], Ag: [1], Hg: [2],
  Cu: [2, 1], Fe: [2, 3], Co: [2, 3], Ni: [2, 3], Mn: [2, 3, 4], Cr: [3, 2],
  Ti: [4, 3], V: [3, 2], Pb: [2, 4], Sn: [2, 4], Bi: [3],
  Au: [3, 1], Pt: [2, 4], Pd: [2], U: [4, 6], Zr: [4],
};

// The charge a ligand brings into a complex written in square brackets:
// [Fe(CN)6] holds Fe and six CN^-, so its charge is Fe's charge − 6. Used
// to find the charge of a bracketed complex in a salt whose other ion has a
// charge that is not fixed either (Fe4[Fe(CN)6]3).
export const LIGANDS = [
  { f: 'NH3', charge: 0 },
  { f: 'H2O', charge: 0 },
  { f: 'CO', charge: 0 },
  { f: 'CN', charge: -1 },
  { f: 'SCN', charge: -1 },
  { f: 'OH', charge: -1 },
  { f: 'NO2', charge: -1 },
  { f: 'C2O4', charge: -2 },
  { f: 'S2O3', charge: -2 },
  { f: 'F', charge: -1 },
  { f: 'Cl', charge: -1 },
  { f: 'Br', charge: -1 },
  { f: 'I', charge: -1 },
];

// Compounds whose metal stands in two oxidation states in fixed numbers:
// the formula rules give only the average (8/3 for Fe3O4), which would make
// an equation in which no electron moves look like a redox reaction.
// `sites` lists each kind of atom with how many of it the formula holds.
const ROMAN = { 2: 'II', 3: 'III', 4: 'IV' };
const site = (el, n, on) => ({ label: `${el}(${ROMAN[on]})`, el, n, on });
const OXIDE = { label: 'O^2-', el: 'O', n: 4, on: -2 };
export const MIXED_VALENCE = [
  { f: 'Fe3O4', name: 'iron(II,III) oxide, FeO·Fe₂O₃',
    sites: [site('Fe', 1, 2), site('Fe', 2, 3), OXIDE] },
  {
    f: 'Pb3O4', name: 'lead(II,IV) oxide (red lead), 2PbO·PbO₂',
    sites: [site('Pb', 2, 2), site('Pb', 1, 4), OXIDE],
  },
  { f: 'Mn3O4', name: 'manganese(II,III) oxide, MnO·Mn₂O₃',
    sites: [site('Mn', 1, 2), site('Mn', 2, 3), OXIDE] },
  { f: 'Co3O4', name: 'cobalt(II,III) oxide, CoO·Co₂O₃',
    sites: [site('Co', 1, 2), site('Co', 2, 3), OXIDE] },
];
