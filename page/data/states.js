
// The physical state at 25 °C and 1 bar of every species in SRP, keyed by
// the species as SRP writes it, in the state each E° refers to: bromine is
// the liquid (1.066 V), iodine the solid (0.5355 V), hydrogen sulfide the
// dissolved gas (0.142 V), hydrogen peroxide and sulfurous acid solutes.
// "s" and "l" are pure phases and water is the solvent: none of them enters
// a reaction quotient.
export const STATES = {
  "F2": "g", "F^-": "aq", "O3": "g", "O2": "g", "H^+": "aq", "H2O": "l",
  "S2O8^2-": "aq", "SO4^2-": "aq", "H2O2": "aq", "PbO2": "s", "PbSO4": "s",
  "MnO4^-": "aq", "Mn^2+": "aq", "Au^3+": "aq", "Au": "s", "Pb^2+": "aq",
  "Cl2": "g", "Cl^-": "aq", "Cr2O7^2-": "aq", "Cr^3+": "aq", "MnO2": "s",
  "Pt^2+": "aq", "Pt": "s", "Br2": "l", "Br^-": "aq", "NO3^-": "aq", "NO": "g",
  "Hg^2+": "aq", "Hg": "l", "Ag^+": "aq", "Ag": "s", "Hg2^2+": "aq",
  "Fe^3+": "aq", "Fe^2+": "aq", "I2": "s", "I^-": "aq", "Cu^+": "aq", "Cu": "s",
  "OH^-": "aq", "Cu^2+": "aq", "Hg2Cl2": "s", "AgCl": "s", "H2SO3": "aq",
  "Sn^4+": "aq", "Sn^2+": "aq", "S": "s", "H2S": "aq", "H2": "g", "Fe": "s",
  "Pb": "s", "Sn": "s", "Ni^2+": "aq", "Ni": "s", "Co^2+": "aq", "Co": "s",
  "Cd^2+": "aq", "Cd": "s", "Cr^2+": "aq", "Cr": "s", "Zn^2+": "aq", "Zn": "s",
  "Mn": "s", "Al^3+": "aq", "Al": "s", "Be^2+": "aq", "Be": "s", "Mg^2+": "aq",
  "Mg": "s", "Na^+": "aq", "Na": "s", "Ca^2+": "aq", "Ca": "s", "Sr^2+": "aq",
  "Sr": "s", "Ba^2+": "aq", "Ba": "s", "K^+": "aq", "K": "s", "Li^+": "aq",
  "Li": "s"
};
