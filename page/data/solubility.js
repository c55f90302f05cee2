// What a molecular equation becomes in water: which compounds are written as
// their ions in a total ionic equation and which stay as written.
//
// Written as ions: strong acids, strong bases and soluble salts. Written as
// they stand: weak acids and bases, molecular substances, gases, water,
// oxides and insoluble salts.
//
// Slightly soluble salts (CaSO4, Ag2SO4, PbCl2 …) are written as solids, as
// in the usual textbook net ionic equation, where they appear as the
// precipitate: they are listed under `slightly` so that the page can call
// them slightly soluble rather than insoluble, but they are never split.
// The strong bases Ca(OH)2 and Sr(OH)2 are only moderately soluble too, yet
// what dissolves is wholly dissociated, and textbooks write them as ions;
// the strong-base list is consulted before these rules.
//
// A state the learner writes wins over the tables: (s), (l) and (g) keep a
// compound as written, and only compounds marked (aq) are split when any
// state is written at all.

// Each strong acid with the ions it is written as. H2SO4 is written as
// 2H^+ + SO4^2-, the textbook convention, although its second step is not
// complete in dilute solution.
export const STRONG_ACIDS = {
  HCl: 'H^+ + Cl^-',
  HBr: 'H^+ + Br^-',
  HI: 'H^+ + I^-',
  HNO3: 'H^+ + NO3^-',
  H2SO4: '2H^+ + SO4^2-',
  HClO4: 'H^+ + ClO4^-',
  HClO3: 'H^+ + ClO3^-',
};

export const STRONG_BASES = {
  LiOH: 'Li^+ + OH^-',
  NaOH: 'Na^+ + OH^-',
  KOH: 'K^+ + OH^-',
  RbOH: 'Rb^+ + OH^-',
  CsOH: 'Cs^+ + OH^-',
  'Ca(OH)2': 'Ca^2+ + 2OH^-',
  'Sr(OH)2': 'Sr^2+ + 2OH^-',
  'Ba(OH)2': 'Ba^2+ + 2OH^-',
};

// Compounds that split into ions on paper but are weak electrolytes in
// water, kept as written: "NH4OH" is aqueous ammonia.
export const WEAK_AS_WRITTEN = ['NH4OH'];

const GROUP_1 = ['Li^+', 'Na^+', 'K^+', 'Rb^+', 'Cs^+'];

// The solubility rules, in the order they are applied: the first rule that
// names the salt's anion or one of its cations decides. A rule names ions
// by `cations` or `anions` (or `complexAnion`, any anion written in square
// brackets); `soluble` is its verdict, `except` the cations that reverse it
// and `slightly` the slightly soluble ones (written as solids, see above).
// A salt that no rule names is kept as written.
export const SOLUBILITY_RULES = [
  {
    // These anions do not exist as such in water: an oxide or a hydride of
    // group 1 reacts with water rather than dissolving as its ions.
    anions: ['O^2-', 'O2^2-', 'O2^-', 'H^-', 'N^3-', 'P^3-'],
    soluble: false,
    rule: 'Oxides, peroxides, hydrides, nitrides and phosphides are written as they stand.',
  },
  {
    cations: [...GROUP_1, 'NH4^+'],
    soluble: true,
    rule: 'Salts of the group 1 metals and of ammonium are soluble.',
  },
  {
    anions: ['NO3^-', 'ClO3^-', 'ClO4^-', 'MnO4^-', 'HCO3^-'],
    soluble: true,
    rule: 'Nitrates, chlorates, perchlorates, permanganates and hydrogencarbonates are soluble.',
  },
  {
    anions: ['CH3COO^-', 'C2H3O2^-', 'CH3CO2^-'],
    soluble: true,
    slightly: ['Ag^+'],
    rule: 'Acetates are soluble (silver acetate only slightly).',
  },
  {
    anions: ['NO2^-'],
    soluble: true,
    slightly: ['Ag^+'],
    rule: 'Nitrites are soluble (silver nitrite only slightly).',
  },
  {
    anions: ['Cl^-', 'Br^-', 'I^-'],
    soluble: true,
    except: ['Ag^+', 'Hg2^2+', 'Cu^+'],
    slightly: ['Pb^2+'],
    rule: 'Chlorides, bromides and iodides are soluble, except those of Ag⁺, Hg₂²⁺ ' +
      'and Cu⁺; those of Pb²⁺ are only slightly soluble.',
  },
  {
    anions: ['F^-'],
    soluble: true,
    except: ['Mg^2+', 'Ca^2+', 'Sr^2+', 'Ba^2+', 'Pb^2+'],
    rule: 'Fluorides are soluble, except those of Mg²⁺, Ca²⁺, Sr²⁺, Ba²⁺ and Pb²⁺.',
  },
  {
    anions: ['SO4^2-'],
    soluble: true,
    except: ['Ba^2+', 'Sr^2+', 'Pb^2+', 'Hg2^2+'],
    slightly: ['Ca^2+', 'Ag^+'],
    rule: 'Sulfates are soluble, except those of Ba²⁺, Sr²⁺, Pb²⁺ and Hg₂²⁺; ' +
      'those of Ca²⁺ and Ag⁺ are only slightly soluble.',
  },
  {
    anions: ['SCN^-'],
    soluble: true,
    except: ['Ag^+', 'Hg2^2+', 'Cu^+'],
    rule: 'Thiocyanates are soluble, except those of Ag⁺, Hg₂²⁺ and Cu⁺.',
  },
  {
    anions: ['S2O3^2-'],
    soluble: true,
    except: ['Ag^+', 'Pb^2+', 'Ba^2+'],
    rule: 'Thiosulfates are soluble, except those of Ag⁺, Pb²⁺ and Ba²⁺.',
  },
  {
    // The hydroxides of Ca, Sr and Ba are the strong bases, written as ions
    // before these rules are reached; they are named here for the record.
    anions: ['OH^-'],
    soluble: false,
    except: ['Ba^2+', 'Sr^2+'],
    slightly: ['Ca^2+'],
    rule: 'Hydroxides are insoluble, except those of group 1 and Ba²⁺ and Sr²⁺; ' +
      'Ca(OH)₂ is slightly soluble.',
  },
  {
    anions: ['S^2-'],
    soluble: false,
    except: ['Mg^2+', 'Ca^2+', 'Sr^2+', 'Ba^2+'],
    rule: 'Sulfides are insoluble, except those of group 1, ammonium and group 2.',
  },
  {
    anions: ['CrO4^2-'],
    soluble: false,
    except: ['Mg^2+', 'Ca^2+'],
    rule: 'Chromates are insoluble, except those of group 1, ammonium, Mg²⁺ and Ca²⁺.',
  },
  {
    anions: ['CN^-'],
    soluble: false,
    except: ['Mg^2+', 'Ca^2+', 'Sr^2+', 'Ba^2+'],
    rule: 'Cyanides are insoluble, except those of group 1, ammonium and group 2.',
  },
  {
    anions: ['CO3^2-', 'SO3^2-', 'PO4^3-', 'HPO4^2-', 'AsO4^3-', 'AsO3^3-', 'SiO3^2-', 'C2O4^2-'],
    soluble: false,
    rule: 'Carbonates, sulfites, phosphates and hydrogenphosphates, arsenates and arsenites, ' +
      'silicates and oxalates are insoluble, except those of group 1 and ammonium.',
  },
  {
    complexAnion: true,
    soluble: false,
    rule: 'Salts of complex anions are insoluble, except those of group 1 and ammonium.',
  },
];
