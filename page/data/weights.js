// Atomic weights (g/mol) of the elements H to Rn, in order of atomic number
// as ELS.js lists them: the IUPAC (CIAAW) standard atomic weights in their
// abridged form (five significant figures at most), with the conventional
// value IUPAC gives for each element whose weight varies in nature (H, Li,
// B, C, N, O, Mg, Si, S, Cl, Ar, Br, Tl, Pb). Kept as text, so that
// a molar mass is summed exactly from the digits written here.
//
// Tc, Pm, Po, At and Rn have no standard atomic weight: no isotope of theirs
// is stable. For these, written in brackets as tables write them, the mass
// number of the longest-lived isotope stands in.
const words = (text) => text.trim().split(/\s+/);

export const WEIGHTS = words(`
  1.008 4.0026 6.94 9.0122 10.81 12.011 14.007 15.999 18.998 20.180
  22.990 24.305 26.982 28.085 30.974 32.06 35.45 39.95 39.098 40.078
  44.956 47.867 50.942 51.996 54.938 55.845 58.933 58.693 63.546 65.38
  69.723 72.630 74.922 78.971 79.904 83.798 85.468 87.62 88.906 91.224
  92.906 95.95 [97] 101.07 102.91 106.42 107.87 112.41 114.82 118.71
  121.76 127.60 126.90 131.29 132.91 137.33 138.91 140.12 140.91 144.24
  [145] 150.36 151.96 157.25 158.93 162.50 164.93 167.26 168.93 173.05
  174.97 178.49 180.95 183.84 186.21 190.23 192.22 195.08 196.97 200.59
  204.38 207.2 208.98 [209] [210] [222]
`);

// The other symbols the formula reader accepts: the two heavy isotopes of
// hydrogen (their atomic masses), thorium, protactinium and uranium (standard
// atomic weights), and radium, actinium, neptunium, plutonium and americium
// (no standard atomic weight: the mass number of the longest-lived isotope).
export const MORE_WEIGHTS = {
  D: '2.0141', T: '3.0160', Th: '232.04', Pa: '231.04', U: '238.03',
  Ra: '[226]', Ac: '[227]', Np: '[237]', Pu: '[244]', Am: '[243]',
};
