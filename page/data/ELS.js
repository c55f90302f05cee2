// The chemical elements H to Rn, in order of atomic number (Z): symbol,
// name, category and Pauling electronegativity (none for He, Ne and Ar),
// written as columns, one entry per element.
const words = (text) => text.trim().split(/\s+/);

const SYMBOLS = words(`
  H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br
  Kr Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho
  Er Tm Yb Lu Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn
`);

const NAMES = words(`
  Hydrogen Helium Lithium Beryllium Boron Carbon Nitrogen Oxygen Fluorine Neon Sodium Magnesium
  Aluminum Silicon Phosphorus Sulfur Chlorine Argon Potassium Calcium Scandium Titanium Vanadium
  Chromium Manganese Iron Cobalt Nickel Copper Zinc Gallium Germanium Arsenic Selenium Bromine
  Krypton Rubidium Strontium Yttrium Zirconium Niobium Molybdenum Technetium Ruthenium Rhodium
  Palladium Silver Cadmium Indium Tin Antimony Tellurium Iodine Xenon Cesium Barium Lanthanum
  Cerium Praseodymium Neodymium Promethium Samarium Europium Gadolinium Terbium Dysprosium
  Holmium Erbium Thulium Ytterbium Lutetium Hafnium Tantalum Tungsten Rhenium Osmium Iridium
  Platinum Gold Mercury Thallium Lead Bismuth Polonium Astatine Radon
`);

// The category of each element, by its index in CATEGORIES.
const CATEGORIES = ['Nonmetal', 'Metal', 'Metalloid'];
const KINDS = '0011200000111200001111111111111220001111111'
  + '1111111220011111111111111111111111111111100';

const EN = [
  2.2, null, 0.98, 1.57, 2.04, 2.55, 3.04, 3.44, 3.98, null, 0.93, 1.31, 1.61, 1.9, 2.19, 2.58,
  3.16, null, 0.82, 1, 1.36, 1.54, 1.63, 1.66, 1.55, 1.83, 1.88, 1.91, 1.9, 1.65, 1.81, 2.01,
  2.18, 2.55, 2.96, 3, 0.82, 0.95, 1.22, 1.33, 1.6, 2.16, 1.9, 2.2, 2.28, 2.2, 1.93, 1.69, 1.78,
  1.96, 2.05, 2.1, 2.66, 2.6, 0.79, 0.89, 1.1, 1.12, 1.13, 1.14, 1.13, 1.17, 1.2, 1.2, 1.1, 1.22,
  1.23, 1.24, 1.25, 1.1, 1.27, 1.3, 1.5, 2.36, 1.9, 2.2, 2.2, 2.28, 2.54, 2, 1.62, 2.33, 2.02, 2,
  2.2, 2.2,
];

export const ELS = SYMBOLS.map((s, i) => ({
  s, n: NAMES[i], m: CATEGORIES[KINDS[i]], Z: i + 1, en: EN[i],
}));
