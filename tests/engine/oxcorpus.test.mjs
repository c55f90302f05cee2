// Textbook oxidation numbers for species a learner is likely to type, worked
// out by hand from structure (who is bonded to whom, the more electronegative
// atom taking the shared electrons). Every row is checked a second way: its
// values times the atom counts must add up to the charge exactly, so a slip
// in the table itself shows up before it can blame the engine.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from '../../page/engine/api.js';

// [species, expected values]; "?" is a value the rules must refuse to guess.
const CORPUS = {
  'elements and one-element ions': [
    ['O2', 'O 0'], ['O3', 'O 0'], ['S8', 'S 0'], ['P4', 'P 0'], ['N2', 'N 0'], ['Cl2', 'Cl 0'],
    ['Fe', 'Fe 0'], ['Hg', 'Hg 0'],
    ['Fe^3+', 'Fe +3'], ['Fe^2+', 'Fe +2'], ['Al^3+', 'Al +3'], ['Cl^-', 'Cl -1'], ['O^2-', 'O -2'],
    ['S^2-', 'S -2'], ['N^3-', 'N -3'], ['H^+', 'H +1'], ['H^-', 'H -1'],
    // Two or more atoms of one element: the charge is spread over them.
    ['Hg2^2+', 'Hg +1'], ['O2^2-', 'O -1'], ['O2^-', 'O -1/2'], ['O3^-', 'O -1/3'],
    ['S2^2-', 'S -1'], ['C2^2-', 'C -1'], ['I3^-', 'I -1/3'], ['Br3^-', 'Br -1/3'], ['N3^-', 'N -1/3'],
  ],
  acids: [
    ['HF', 'H +1 F -1'], ['HCl', 'H +1 Cl -1'], ['HBr', 'H +1 Br -1'], ['HI', 'H +1 I -1'],
    ['H2S', 'H +1 S -2'], ['HCN', 'H +1 C +2 N -3'], ['HN3', 'H +1 N -1/3'],
    ['HNO3', 'H +1 N +5 O -2'], ['HNO2', 'H +1 N +3 O -2'],
    ['H2SO4', 'H +1 S +6 O -2'], ['H2SO3', 'H +1 S +4 O -2'], ['H2S2O3', 'H +1 S +2 O -2'],
    ['H2S2O7', 'H +1 S +6 O -2'],
    ['H3PO4', 'H +1 P +5 O -2'], ['H3PO3', 'H +1 P +3 O -2'], ['H3PO2', 'H +1 P +1 O -2'],
    ['H2CO3', 'H +1 C +4 O -2'], ['H2C2O4', 'H +1 C +3 O -2'],
    ['HClO', 'H +1 Cl +1 O -2'], ['HClO2', 'H +1 Cl +3 O -2'], ['HClO3', 'H +1 Cl +5 O -2'],
    ['HClO4', 'H +1 Cl +7 O -2'], ['HBrO3', 'H +1 Br +5 O -2'], ['HIO3', 'H +1 I +5 O -2'],
    ['HIO4', 'H +1 I +7 O -2'], ['H5IO6', 'H +1 I +7 O -2'],
    ['H3BO3', 'H +1 B +3 O -2'], ['H2SiO3', 'H +1 Si +4 O -2'], ['H3AsO4', 'H +1 As +5 O -2'],
    ['H2SeO4', 'H +1 Se +6 O -2'], ['H2CrO4', 'H +1 Cr +6 O -2'], ['HMnO4', 'H +1 Mn +7 O -2'],
    // Peroxo acids: one O–O group, its two O atoms −1.
    ['H2SO5', 'H +1 S +6 O -8/5'], ['H2S2O8', 'H +1 S +6 O -7/4'],
  ],
  'hydroxides and ammonia': [
    ['NaOH', 'Na +1 O -2 H +1'], ['Ca(OH)2', 'Ca +2 O -2 H +1'], ['Al(OH)3', 'Al +3 O -2 H +1'],
    ['Fe(OH)3', 'Fe +3 O -2 H +1'], ['Fe(OH)2', 'Fe +2 O -2 H +1'], ['Cu(OH)2', 'Cu +2 O -2 H +1'],
    ['NiO(OH)', 'Ni +3 O -2 H +1'],
    ['OH^-', 'O -2 H +1'], ['H3O^+', 'H +1 O -2'], ['NH3', 'N -3 H +1'], ['NH4^+', 'N -3 H +1'],
    ['N2H4', 'N -2 H +1'], ['N2H5^+', 'N -2 H +1'], ['NH2OH', 'N -1 H +1 O -2'],
  ],
  'binary salts and oxides of metals': [
    ['NaCl', 'Na +1 Cl -1'], ['KBr', 'K +1 Br -1'], ['KI', 'K +1 I -1'], ['CaF2', 'Ca +2 F -1'],
    ['MgCl2', 'Mg +2 Cl -1'], ['AlCl3', 'Al +3 Cl -1'], ['FeCl3', 'Fe +3 Cl -1'], ['FeCl2', 'Fe +2 Cl -1'],
    ['CuCl2', 'Cu +2 Cl -1'], ['CuCl', 'Cu +1 Cl -1'], ['AgCl', 'Ag +1 Cl -1'], ['HgCl2', 'Hg +2 Cl -1'],
    ['Hg2Cl2', 'Hg +1 Cl -1'], ['SnCl2', 'Sn +2 Cl -1'], ['SnCl4', 'Sn +4 Cl -1'], ['AuCl3', 'Au +3 Cl -1'],
    ['AuCl', 'Au +1 Cl -1'], ['TiCl4', 'Ti +4 Cl -1'], ['CrCl3', 'Cr +3 Cl -1'], ['MnCl2', 'Mn +2 Cl -1'],
    ['CoCl2', 'Co +2 Cl -1'], ['BiCl3', 'Bi +3 Cl -1'], ['SbCl3', 'Sb +3 Cl -1'], ['SbCl5', 'Sb +5 Cl -1'],
    ['Na2O', 'Na +1 O -2'], ['MgO', 'Mg +2 O -2'], ['Al2O3', 'Al +3 O -2'], ['FeO', 'Fe +2 O -2'],
    ['Fe2O3', 'Fe +3 O -2'], ['Cu2O', 'Cu +1 O -2'], ['CuO', 'Cu +2 O -2'], ['Ag2O', 'Ag +1 O -2'],
    ['HgO', 'Hg +2 O -2'], ['ZnO', 'Zn +2 O -2'], ['PbO', 'Pb +2 O -2'], ['PbO2', 'Pb +4 O -2'],
    ['SnO2', 'Sn +4 O -2'], ['MnO2', 'Mn +4 O -2'], ['Mn2O7', 'Mn +7 O -2'], ['Cr2O3', 'Cr +3 O -2'],
    ['CrO3', 'Cr +6 O -2'], ['V2O5', 'V +5 O -2'], ['TiO2', 'Ti +4 O -2'], ['OsO4', 'Os +8 O -2'],
    ['Bi2O3', 'Bi +3 O -2'], ['UO2^2+', 'U +6 O -2'],
    ['CaC2', 'Ca +2 C -1'], ['Al4C3', 'Al +3 C -4'], ['Mg3N2', 'Mg +2 N -3'], ['Li3N', 'Li +1 N -3'],
    ['Ca3P2', 'Ca +2 P -3'], ['NaN3', 'Na +1 N -1/3'], ['KI3', 'K +1 I -1/3'],
  ],
  // Magnetite, red lead, hausmannite: two kinds of metal ion in one
  // lattice, so the sum can only give their average.
  'mixed-valence oxides': [
    ['Fe3O4', 'Fe +8/3 O -2'], ['Pb3O4', 'Pb +8/3 O -2'], ['Mn3O4', 'Mn +8/3 O -2'],
    ['Co3O4', 'Co +8/3 O -2'], ['U3O8', 'U +16/3 O -2'],
  ],
  sulfides: [
    ['Na2S', 'Na +1 S -2'], ['NaHS', 'Na +1 H +1 S -2'], ['ZnS', 'Zn +2 S -2'], ['CdS', 'Cd +2 S -2'],
    ['HgS', 'Hg +2 S -2'], ['PbS', 'Pb +2 S -2'], ['CuS', 'Cu +2 S -2'], ['Cu2S', 'Cu +1 S -2'],
    ['Ag2S', 'Ag +1 S -2'], ['FeS', 'Fe +2 S -2'], ['SnS', 'Sn +2 S -2'], ['SnS2', 'Sn +4 S -2'],
    ['Bi2S3', 'Bi +3 S -2'], ['As2S3', 'As +3 S -2'], ['Sb2S3', 'Sb +3 S -2'], ['MoS2', 'Mo +4 S -2'],
    // Pyrite holds the disulfide ion S2^2-.
    ['FeS2', 'Fe +2 S -1'], ['CS2', 'C +4 S -2'],
  ],
  'oxoanions and their salts': [
    ['NO3^-', 'N +5 O -2'], ['NO2^-', 'N +3 O -2'], ['NO2^+', 'N +5 O -2'], ['NO^+', 'N +3 O -2'],
    ['SO4^2-', 'S +6 O -2'], ['SO3^2-', 'S +4 O -2'], ['HSO4^-', 'H +1 S +6 O -2'],
    ['HSO3^-', 'H +1 S +4 O -2'], ['S2O3^2-', 'S +2 O -2'], ['S4O6^2-', 'S +5/2 O -2'],
    ['S2O5^2-', 'S +4 O -2'], ['S2O7^2-', 'S +6 O -2'], ['S2O8^2-', 'S +6 O -7/4'],
    ['PO4^3-', 'P +5 O -2'], ['HPO4^2-', 'H +1 P +5 O -2'], ['H2PO4^-', 'H +1 P +5 O -2'],
    ['CO3^2-', 'C +4 O -2'], ['HCO3^-', 'H +1 C +4 O -2'], ['C2O4^2-', 'C +3 O -2'],
    ['ClO^-', 'Cl +1 O -2'], ['ClO2^-', 'Cl +3 O -2'], ['ClO3^-', 'Cl +5 O -2'], ['ClO4^-', 'Cl +7 O -2'],
    ['BrO3^-', 'Br +5 O -2'], ['IO3^-', 'I +5 O -2'], ['IO4^-', 'I +7 O -2'],
    ['MnO4^-', 'Mn +7 O -2'], ['MnO4^2-', 'Mn +6 O -2'], ['CrO4^2-', 'Cr +6 O -2'],
    ['Cr2O7^2-', 'Cr +6 O -2'], ['FeO4^2-', 'Fe +6 O -2'], ['VO2^+', 'V +5 O -2'], ['VO^2+', 'V +4 O -2'],
    ['AsO4^3-', 'As +5 O -2'], ['AsO3^3-', 'As +3 O -2'], ['SiO3^2-', 'Si +4 O -2'],
    ['B4O7^2-', 'B +3 O -2'], ['SeO4^2-', 'Se +6 O -2'], ['MoO4^2-', 'Mo +6 O -2'],
    ['WO4^2-', 'W +6 O -2'], ['ReO4^-', 'Re +7 O -2'],
    ['CN^-', 'C +2 N -3'], ['OCN^-', 'O -2 C +4 N -3'], ['SCN^-', 'S -2 C +4 N -3'],
    ['NaNO3', 'Na +1 N +5 O -2'], ['KNO2', 'K +1 N +3 O -2'], ['AgNO3', 'Ag +1 N +5 O -2'],
    ['Pb(NO3)2', 'Pb +2 N +5 O -2'], ['Co(NO3)2', 'Co +2 N +5 O -2'], ['Fe(NO3)3', 'Fe +3 N +5 O -2'],
    ['CuNO3', 'Cu +1 N +5 O -2'],
    ['CuSO4', 'Cu +2 S +6 O -2'], ['FeSO4', 'Fe +2 S +6 O -2'], ['Fe2(SO4)3', 'Fe +3 S +6 O -2'],
    ['ZnSO4', 'Zn +2 S +6 O -2'], ['PbSO4', 'Pb +2 S +6 O -2'], ['MnSO4', 'Mn +2 S +6 O -2'],
    ['Na2SO3', 'Na +1 S +4 O -2'], ['NaHSO4', 'Na +1 H +1 S +6 O -2'], ['Na2S2O3', 'Na +1 S +2 O -2'],
    ['Na2S4O6', 'Na +1 S +5/2 O -2'], ['K2S2O8', 'K +1 S +6 O -7/4'],
    ['Na3PO4', 'Na +1 P +5 O -2'], ['Na2HPO4', 'Na +1 H +1 P +5 O -2'], ['Ca3(PO4)2', 'Ca +2 P +5 O -2'],
    ['Na2CO3', 'Na +1 C +4 O -2'], ['NaHCO3', 'Na +1 H +1 C +4 O -2'], ['CaCO3', 'Ca +2 C +4 O -2'],
    ['NaClO', 'Na +1 Cl +1 O -2'], ['NaClO2', 'Na +1 Cl +3 O -2'], ['KClO3', 'K +1 Cl +5 O -2'],
    ['KClO4', 'K +1 Cl +7 O -2'], ['KBrO3', 'K +1 Br +5 O -2'], ['KIO3', 'K +1 I +5 O -2'],
    ['KIO4', 'K +1 I +7 O -2'], ['Ca(OCl)2', 'Ca +2 O -2 Cl +1'],
    // Bleaching powder holds Cl⁻ (−1) and OCl⁻ (+1); 0 is their average.
    ['CaOCl2', 'Ca +2 O -2 Cl 0'],
    ['KMnO4', 'K +1 Mn +7 O -2'], ['K2MnO4', 'K +1 Mn +6 O -2'], ['K2CrO4', 'K +1 Cr +6 O -2'],
    ['K2Cr2O7', 'K +1 Cr +6 O -2'], ['FeCr2O4', 'Fe +2 Cr +3 O -2'],
    ['Na2B4O7', 'Na +1 B +3 O -2'], ['Na2SiO3', 'Na +1 Si +4 O -2'], ['NaBiO3', 'Na +1 Bi +5 O -2'],
    ['KCN', 'K +1 C +2 N -3'], ['KSCN', 'K +1 S -2 C +4 N -3'],
    // Copper(I) cyanide: CN⁻ keeps C +2, N −3, which leaves Cu +1.
    ['CuCN', 'Cu +1 C +2 N -3'], ['AgCN', 'Ag +1 C +2 N -3'], ['CuSCN', 'Cu +1 S -2 C +4 N -3'],
    ['Hg2(NO3)2', 'Hg +1 N +5 O -2'], ['Cr2(SO4)3', 'Cr +3 S +6 O -2'], ['PbCrO4', 'Pb +2 Cr +6 O -2'],
    ['FeCO3', 'Fe +2 C +4 O -2'], ['Cu2(OH)2CO3', 'Cu +2 O -2 H +1 C +4'], ['Na2C2O4', 'Na +1 C +3 O -2'],
    ['FeC2O4', 'Fe +2 C +3 O -2'], ['Na2S2O4', 'Na +1 S +3 O -2'], ['Na2S2O6', 'Na +1 S +5 O -2'],
    // Peroxymonosulfate (Oxone): one O–O group.
    ['KHSO5', 'K +1 H +1 S +6 O -8/5'],
    ['CuI', 'Cu +1 I -1'], ['HAuCl4', 'H +1 Au +3 Cl -1'], ['AuCl4^-', 'Au +3 Cl -1'], ['NOCl', 'N +3 O -2 Cl -1'],
  ],
  'ammonium salts': [
    ['NH4Cl', 'N -3 H +1 Cl -1'], ['(NH4)2SO4', 'N -3 H +1 S +6 O -2'],
    ['(NH4)2Cr2O7', 'N -3 H +1 Cr +6 O -2'],
    // N −3 in NH4⁺ and +5 in NO3⁻ (+3 in NO2⁻): the engine's single value is their average.
    ['NH4NO3', 'N +1 H +1 O -2'], ['NH4NO2', 'N 0 H +1 O -2'],
    ['NH4CN', 'N -3 H +1 C +2'], ['NH4SCN', 'N -3 H +1 S -2 C +4'],
    // Mohr's salt: iron(II).
    ['(NH4)2Fe(SO4)2·6H2O', 'N -3 H +1 Fe +2 S +6 O -2'],
  ],
  hydrates: [
    ['CuSO4·5H2O', 'Cu +2 S +6 O -2 H +1'], ['FeSO4·7H2O', 'Fe +2 S +6 O -2 H +1'],
    ['Na2CO3·10H2O', 'Na +1 C +4 O -2 H +1'], ['BaCl2·2H2O', 'Ba +2 Cl -1 O -2 H +1'],
    ['KAl(SO4)2·12H2O', 'K +1 Al +3 S +6 O -2 H +1'],
  ],
  'peroxides, superoxides and ozonides': [
    ['H2O2', 'H +1 O -1'], ['Na2O2', 'Na +1 O -1'], ['K2O2', 'K +1 O -1'], ['Li2O2', 'Li +1 O -1'],
    ['BaO2', 'Ba +2 O -1'], ['CaO2', 'Ca +2 O -1'], ['Rb2O2', 'Rb +1 O -1'], ['Cs2O2', 'Cs +1 O -1'],
    ['HO2^-', 'H +1 O -1'],
    // Barium peroxide octahydrate: O2^2- (−1) with eight waters (−2): average −9/5.
    ['BaO2·8H2O', 'Ba +2 O -9/5 H +1'],
    ['KO2', 'K +1 O -1/2'], ['NaO2', 'Na +1 O -1/2'], ['RbO2', 'Rb +1 O -1/2'], ['CsO2', 'Cs +1 O -1/2'],
    ['KO3', 'K +1 O -1/3'], ['RbO3', 'Rb +1 O -1/3'], ['CsO3', 'Cs +1 O -1/3'],
    ['CrO5', 'Cr +6 O -6/5'],
  ],
  hydrides: [
    ['LiH', 'Li +1 H -1'], ['NaH', 'Na +1 H -1'], ['KH', 'K +1 H -1'], ['MgH2', 'Mg +2 H -1'],
    ['CaH2', 'Ca +2 H -1'], ['BaH2', 'Ba +2 H -1'], ['AlH3', 'Al +3 H -1'],
    ['LiAlH4', 'Li +1 Al +3 H -1'], ['NaBH4', 'Na +1 B +3 H -1'], ['BH4^-', 'B +3 H -1'],
    ['B2H6', 'B +3 H -1'], ['SiH4', 'Si +4 H -1'],
    ['H2O', 'H +1 O -2'], ['PH3', 'P -3 H +1'], ['AsH3', 'As -3 H +1'], ['CH4', 'C -4 H +1'],
  ],
  'nonmetal oxides and halides': [
    ['CO', 'C +2 O -2'], ['CO2', 'C +4 O -2'], ['SO2', 'S +4 O -2'], ['SO3', 'S +6 O -2'],
    ['N2O', 'N +1 O -2'], ['NO', 'N +2 O -2'], ['N2O3', 'N +3 O -2'], ['NO2', 'N +4 O -2'],
    ['N2O4', 'N +4 O -2'], ['N2O5', 'N +5 O -2'], ['P4O6', 'P +3 O -2'], ['P4O10', 'P +5 O -2'],
    ['Cl2O', 'Cl +1 O -2'], ['ClO2', 'Cl +4 O -2'], ['Cl2O7', 'Cl +7 O -2'], ['I2O5', 'I +5 O -2'],
    ['SiO2', 'Si +4 O -2'], ['B2O3', 'B +3 O -2'], ['XeO3', 'Xe +6 O -2'], ['XeO4', 'Xe +8 O -2'],
    ['OF2', 'O +2 F -1'], ['O2F2', 'O +1 F -1'],
    ['SF6', 'S +6 F -1'], ['SF4', 'S +4 F -1'], ['SCl2', 'S +2 Cl -1'], ['S2Cl2', 'S +1 Cl -1'],
    ['PCl3', 'P +3 Cl -1'], ['PCl5', 'P +5 Cl -1'], ['PF5', 'P +5 F -1'], ['NF3', 'N +3 F -1'],
    ['BF3', 'B +3 F -1'], ['BCl3', 'B +3 Cl -1'], ['SiCl4', 'Si +4 Cl -1'], ['SiF4', 'Si +4 F -1'],
    ['CCl4', 'C +4 Cl -1'], ['CF4', 'C +4 F -1'],
    ['POCl3', 'P +5 O -2 Cl -1'], ['SOCl2', 'S +4 O -2 Cl -1'], ['SO2Cl2', 'S +6 O -2 Cl -1'],
    ['COCl2', 'C +4 O -2 Cl -1'],
    ['XeF2', 'Xe +2 F -1'], ['XeF4', 'Xe +4 F -1'], ['XeF6', 'Xe +6 F -1'], ['XeOF4', 'Xe +6 O -2 F -1'],
  ],
  interhalogens: [
    ['ClF', 'Cl +1 F -1'], ['ClF3', 'Cl +3 F -1'], ['ClF5', 'Cl +5 F -1'], ['BrF3', 'Br +3 F -1'],
    ['BrF5', 'Br +5 F -1'], ['IF5', 'I +5 F -1'], ['IF7', 'I +7 F -1'], ['BrCl', 'Br +1 Cl -1'],
    ['ICl', 'I +1 Cl -1'], ['IBr', 'I +1 Br -1'], ['ICl3', 'I +3 Cl -1'],
    ['ICl2^-', 'I +1 Cl -1'], ['ICl4^-', 'I +3 Cl -1'],
  ],
  complexes: [
    ['[Cu(NH3)4]^2+', 'Cu +2 N -3 H +1'], ['[Ag(NH3)2]^+', 'Ag +1 N -3 H +1'],
    ['[Co(NH3)6]^3+', 'Co +3 N -3 H +1'], ['[Ni(NH3)6]^2+', 'Ni +2 N -3 H +1'],
    ['[Cr(NH3)6]^3+', 'Cr +3 N -3 H +1'], ['[Co(NH3)6]Cl3', 'Co +3 N -3 H +1 Cl -1'],
    ['[Co(NH3)5Cl]Cl2', 'Co +3 N -3 H +1 Cl -1'], ['[Ag(NH3)2]Cl', 'Ag +1 N -3 H +1 Cl -1'],
    ['[Fe(H2O)6]^3+', 'Fe +3 H +1 O -2'], ['[Cu(H2O)6]^2+', 'Cu +2 H +1 O -2'],
    ['[Cr(H2O)6]^3+', 'Cr +3 H +1 O -2'], ['[Zn(OH)4]^2-', 'Zn +2 O -2 H +1'],
    ['[Al(OH)4]^-', 'Al +3 O -2 H +1'], ['Na3[AlF6]', 'Na +1 Al +3 F -1'],
    ['[PtCl6]^2-', 'Pt +4 Cl -1'], ['K2[PtCl6]', 'K +1 Pt +4 Cl -1'], ['[PtCl4]^2-', 'Pt +2 Cl -1'],
    ['[CuCl4]^2-', 'Cu +2 Cl -1'],
    ['[Fe(CN)6]^3-', 'Fe +3 C +2 N -3'], ['[Fe(CN)6]^4-', 'Fe +2 C +2 N -3'],
    ['K3[Fe(CN)6]', 'K +1 Fe +3 C +2 N -3'], ['K4[Fe(CN)6]', 'K +1 Fe +2 C +2 N -3'],
    ['Au(CN)2^-', 'Au +1 C +2 N -3'], ['[Au(CN)2]^-', 'Au +1 C +2 N -3'], ['Na[Au(CN)2]', 'Na +1 Au +1 C +2 N -3'],
    ['[Ag(CN)2]^-', 'Ag +1 C +2 N -3'], ['K[Ag(CN)2]', 'K +1 Ag +1 C +2 N -3'],
    ['[Cu(CN)4]^3-', 'Cu +1 C +2 N -3'], ['[Ni(CN)4]^2-', 'Ni +2 C +2 N -3'],
    ['[Co(CN)6]^3-', 'Co +3 C +2 N -3'], ['Hg(CN)2', 'Hg +2 C +2 N -3'], ['[Pd(CN)4]^2-', 'Pd +2 C +2 N -3'],
    // Soluble Prussian blue, K[Fe(III)Fe(II)(CN)6]: the two irons average +5/2.
    ['KFe[Fe(CN)6]', 'K +1 Fe +5/2 C +2 N -3'],
    ['[Fe(SCN)]^2+', 'Fe +3 S -2 C +4 N -3'], ['K3[Co(NO2)6]', 'K +1 Co +3 N +3 O -2'],
    ['Ni(CO)4', 'Ni 0 C +2 O -2'], ['Fe(CO)5', 'Fe 0 C +2 O -2'], ['Cr(CO)6', 'Cr 0 C +2 O -2'],
    ['Co2(CO)8', 'Co 0 C +2 O -2'], ['[Cu(NH3)4]SO4', 'Cu +2 N -3 H +1 S +6 O -2'],
    ['K2[HgI4]', 'K +1 Hg +2 I -1'], ['K3[Fe(C2O4)3]', 'K +1 Fe +3 C +3 O -2'],
    ['Na3[Ag(S2O3)2]', 'Na +1 Ag +1 S +2 O -2'],
    // Nitrosyl is counted as NO⁺: nitroprusside is iron(II) (N +3 in NO, −3
    // in the five CN⁻, average −2); the brown-ring ion is iron(I).
    ['Na2[Fe(CN)5NO]', 'Na +1 Fe +2 C +2 N -2 O -2'], ['[Fe(H2O)5NO]^2+', 'Fe +1 H +1 O -2 N +3'],
    // Ferrocene needs its structure (Fe²⁺ between two C5H5⁻ rings): the
    // formula rules must not guess.
    ['Fe(C5H5)2', 'Fe ? C ? H +1'],
  ],
  // Carbon takes the average of its atoms: each C–H bond counts −1 for C,
  // each bond to O, N or a halogen +1, C–C nothing.
  'organic compounds': [
    ['C2H6', 'C -3 H +1'], ['C2H4', 'C -2 H +1'], ['C2H2', 'C -1 H +1'], ['C3H8', 'C -8/3 H +1'],
    ['C4H10', 'C -5/2 H +1'], ['C8H18', 'C -9/4 H +1'], ['C6H6', 'C -1 H +1'], ['C6H12', 'C -2 H +1'],
    ['CH3OH', 'C -2 H +1 O -2'], ['C2H5OH', 'C -2 H +1 O -2'], ['C3H5(OH)3', 'C -2/3 H +1 O -2'],
    ['HCHO', 'H +1 C 0 O -2'], ['CH3CHO', 'C -1 H +1 O -2'], ['CH3COCH3', 'C -4/3 H +1 O -2'],
    ['HCOOH', 'H +1 C +2 O -2'], ['CH3COOH', 'C 0 H +1 O -2'], ['HCOO^-', 'H +1 C +2 O -2'],
    ['CH3COO^-', 'C 0 H +1 O -2'], ['C6H12O6', 'C 0 H +1 O -2'], ['C12H22O11', 'C 0 H +1 O -2'],
    ['C6H5OH', 'C -2/3 H +1 O -2'], ['CH3COONa', 'C 0 H +1 O -2 Na +1'], ['Pb(CH3COO)2', 'Pb +2 C 0 H +1 O -2'],
    ['CH3OCH3', 'C -2 H +1 O -2'], ['C5H5N', 'C -2/5 H +1 N -3'], ['HCONH2', 'H +1 C +2 O -2 N -3'],
    ['CH3MgBr', 'C -4 H +1 Mg +2 Br -1'], ['CCl3COOH', 'C +3 Cl -1 O -2 H +1'],
    ['CH3Cl', 'C -2 H +1 Cl -1'], ['CH2Cl2', 'C 0 H +1 Cl -1'], ['CHCl3', 'C +2 H +1 Cl -1'],
    ['C2H5Br', 'C -2 H +1 Br -1'],
    ['CH3NH2', 'C -2 H +1 N -3'], ['CO(NH2)2', 'C +4 O -2 N -3 H +1'], ['CH3CN', 'C 0 H +1 N -3'],
    ['C6H5NH2', 'C -2/3 H +1 N -3'], ['NH2CH2COOH', 'N -3 H +1 C +1 O -2'], ['CH3SH', 'C -2 H +1 S -2'],
    // Nitro compounds: N is bonded to two O atoms and to C, so it is +3.
    ['C6H5NO2', 'C -2/3 H +1 N +3 O -2'], ['CH3NO2', 'C -2 H +1 N +3 O -2'],
    ['C6H4(NO2)2', 'C -1/3 H +1 N +3 O -2'], ['C6H2(NO2)3OH', 'C +1/3 H +1 N +3 O -2'],
    // Nitroglycerine, a nitrate ester: N +5 as in NO3⁻.
    ['C3H5(NO3)3', 'C -2/3 H +1 N +5 O -2'], ['C3H5(ONO2)3', 'C -2/3 H +1 N +5 O -2'],
    // 4-Nitroaniline: nitro N +3, amine N −3.
    ['C6H4(NH2)NO2', 'C -1/3 H +1 N 0 O -2'],
  ],
};

// Exact fractions [numerator, denominator] for the charge-sum check.
function frac(text) {
  const m = /^([+-]?)(\d+)(?:\/(\d+))?$/.exec(text);
  if (!m) throw new Error(`bad value ${text}`);
  return [(m[1] === '-' ? -1 : 1) * Number(m[2]), Number(m[3] ?? 1)];
}
const gcd = (a, b) => (b ? gcd(b, a % b) : Math.abs(a));
function add([a, b], [c, d]) {
  const n = a * d + c * b;
  const m = b * d;
  const g = gcd(n, m) || 1;
  return [n / g, m / g];
}

function expected(text) {
  const parts = text.split(' ');
  const want = new Map();
  for (let i = 0; i < parts.length; i += 2) want.set(parts[i], parts[i + 1] === '?' ? null : frac(parts[i + 1]));
  return want;
}

const rows = Object.values(CORPUS).flat();

test('the corpus covers at least 150 distinct species', () => {
  const names = rows.map(([f]) => f);
  assert.equal(new Set(names).size, names.length, 'no species twice');
  assert.ok(names.length >= 150, `${names.length} species`);
});

for (const [group, list] of Object.entries(CORPUS)) {
  describe(`textbook oxidation numbers: ${group}`, () => {
    for (const [f, text] of list) {
      test(f, () => {
        const sp = BAL.parseSpecies(f);
        const want = expected(text);
        assert.deepEqual(Object.keys(sp.counts).sort(), [...want.keys()].sort(), 'the row names every element');

        // Second route: the table's own values must add up to the charge.
        if ([...want.values()].every((v) => v)) {
          let sum = [0, 1];
          for (const [s, v] of want) sum = add(sum, [v[0] * sp.counts[s], v[1]]);
          assert.deepEqual(sum, [sp.charge, 1], 'the expected values add up to the charge');
        }

        const r = BAL.oxNums(sp);
        assert.deepEqual(Object.keys(r.on).sort(), [...want.keys()].sort(), 'every element gets a value');
        for (const [s, v] of want) {
          const got = r.on[s];
          if (v === null) assert.equal(got, null, `${s} is refused`);
          else assert.ok(got !== null && Math.abs(got - v[0] / v[1]) < 1e-9, `${s}: got ${BAL.fmtON(got)}, want ${text}`);
        }
        // A fraction is an average of atoms in different states, except in
        // the superoxide ion, whose two O atoms are alike.
        if ([...want.values()].some((v) => v && v[1] !== 1)) {
          assert.match(r.how.join(' '), /average|superoxide/, 'a fraction is explained');
        }
        for (const line of r.how) assert.doesNotMatch(line, /undefined|NaN|null|\?/, 'the reasoning reads as text');
        if (r.how.some((t) => t.startsWith('For a monatomic ion'))) {
          // In an ammonium salt the sentence speaks of the anion left over.
          const left = Object.entries(sp.counts).filter(([s]) => !(/^\(?NH4/.test(f) && (s === 'N' || s === 'H')));
          assert.equal(left.reduce((a, [, n]) => a + n, 0), 1, 'only a one-atom ion is monatomic');
        }
        if ([...want.values()].includes(null)) {
          assert.match(r.how.at(-1), /cannot be found/, 'a refusal is explained');
        }
      });
    }
  });
}
