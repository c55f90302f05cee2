// What the oxidation-number rules know of each element, one row per element.
// Beyond its row they know only its electronegativity and whether it is a
// metal (from the element index); H, N and O have rules of their own.
//
//   fixed     [value, sentence]: holds wherever the element stands.
//   usual     a metal's usual charges, most usual first; when one is chosen
//             for a metal, the earlier it stands the better.
//   allowed   the values it takes in familiar compounds: a partner value
//             outside these makes no familiar ion.
//   prefer    its most familiar values, best first: [beside O, without O].
//   max       its highest oxidation number.
//   negative  its usual negative value, which it takes when it is the most
//             electronegative element whose value is still open.
//   halogen   Cl, Br and I: −1 unless bonded to O, F or a lighter halogen.
//   belowH    less electronegative than H, so H beside only these and
//             metals is hydride.

const group = (g, els) =>
  Object.fromEntries(els.split(' ').map((s) => [s, { fixed: [g, `${s} (group ${g}) is +${g}.`] }]));

const HALOGEN_VALUES = [-1, 1, 3, 5, 7];
const halogen = (prefer) =>
  ({ allowed: HALOGEN_VALUES, prefer, max: 7, negative: -1, halogen: true });

const FACTS = {
  ...group(1, 'Li Na K Rb Cs Fr'),
  ...group(2, 'Be Mg Ca Sr Ba Ra'),
  F: { fixed: [-1, 'F is always −1.'] },
  Al: { fixed: [3, 'Al is +3.'], allowed: [3], max: 3 },

  O: { allowed: [-2], negative: -2 },
  N: { allowed: [-3, -2, -1, 1, 2, 3, 4, 5], prefer: [[5, 3], [-3]], max: 5, negative: -3 },
  P: { allowed: [-3, 1, 3, 5], prefer: [[5, 3], [-3]], max: 5, negative: -3 },
  C: { allowed: [-4, -3, -2, -1, 0, 1, 2, 3, 4], prefer: [[4], [-4]], max: 4, negative: -4 },
  S: { allowed: [-2, -1, 2, 4, 6], prefer: [[6, 4], [-2, -1]], max: 6, negative: -2 },
  Se: { allowed: [-2, 4, 6], prefer: [[6, 4], [-2]], max: 6, negative: -2 },
  Te: { allowed: [-2, 4, 6], prefer: [[], [-2]], max: 6, negative: -2 },
  Cl: halogen([[7, 5, 3, 1], [-1]]),
  Br: halogen([[5, 7, 3, 1], [-1]]),
  I: halogen([[5, 7], [-1]]),
  Xe: { max: 8 },

  B: { allowed: [3], prefer: [[3], []], max: 3, belowH: true },
  Si: { allowed: [4, -4], prefer: [[4], [-4]], max: 4, belowH: true },
  Ge: { usual: [4, 2], max: 4, belowH: true },
  As: { usual: [3, 5], allowed: [-3, 3, 5], prefer: [[5, 3], [-3]], max: 5, negative: -3 },
  Sb: { usual: [3, 5], allowed: [3, 5], prefer: [[5], []], max: 5 },

  Sc: { usual: [3] },
  Ti: { usual: [4, 3], max: 4 },
  V: { usual: [5, 4, 3, 2], allowed: [5, 4], max: 5 },
  Cr: { usual: [3, 2, 6], allowed: [2, 3, 6], prefer: [[6], []], max: 6 },
  Mn: { usual: [2, 3, 4, 6, 7], allowed: [2, 3, 4, 6, 7], prefer: [[7, 6], []], max: 7 },
  Fe: { usual: [3, 2], allowed: [2, 3, 6] },
  Co: { usual: [2, 3] },
  Ni: { usual: [2, 3] },
  Cu: { usual: [2, 1] },
  Zn: { usual: [2], allowed: [2] },
  Ga: { usual: [3] },
  Zr: { max: 4 },
  Nb: { max: 5 },
  Mo: { allowed: [6, 4], max: 6 },
  Tc: { max: 7 },
  Ru: { max: 8 },
  Ag: { usual: [1] },
  Cd: { usual: [2] },
  In: { usual: [3] },
  Sn: { usual: [2, 4], allowed: [2, 4], max: 4 },
  Ce: { usual: [3, 4] },
  Ta: { max: 5 },
  W: { allowed: [6], max: 6 },
  Re: { max: 7 },
  Os: { max: 8 },
  Pt: { usual: [2, 4] },
  Au: { usual: [3, 1] },
  Hg: { usual: [2, 1] },
  Tl: { usual: [1, 3] },
  Pb: { usual: [2, 4], allowed: [2, 4], max: 4 },
  Bi: { usual: [3, 5] },
  U: { usual: [6, 4] },
};

// Elements with no row of their own: nothing is known of them.
export const factsOf = (s) => (Object.hasOwn(FACTS, s) ? FACTS[s] : {});
