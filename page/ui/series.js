// The activity series as the predictor and the quiz look it up, and where
// its order and the E° of the catalogue disagree.

import { ACT, B } from './engine.js';
import { HR } from './catalogue.js';

// The same records as ACT, not copies: the quiz compares rungs by identity.
export const metals = ACT.filter((r) => r.s !== 'H2');

// A rung's place in the series, most reactive first.
export function idx(s) {
  return ACT.findIndex((r) => r.s === s);
}

// These react with the water of a salt solution before they could displace
// a metal from it; the quiz leaves them out for the same reason.
export const veryReactive = ['Li', 'K', 'Ba', 'Sr', 'Ca', 'Na'];

// A rung's couple in the catalogue: its ion taking electrons to give the
// element alone (for hydrogen, the hydrogen electrode).
function coupleOf(r) {
  const ion = B.spKey(B.parseSpecies(r.ion));
  const metal = B.spKey(B.parseSpecies(r.s));
  return HR.find((h) => h.L.length === 2 && h.L[1].e && B.spKey(h.L[0]) === ion
    && h.R.length === 1 && B.spKey(h.R[0]) === metal);
}

// The pairs whose order in ACT is the reverse of the order of their couples'
// E°: the series keeps its traditional place for them, so the page must say
// where E° differs. Gives both couples, or null when the two orders agree.
export function eDisagrees(m, s) {
  if (m === s) return null;
  const cm = coupleOf(ACT[idx(m)]);
  const cs = coupleOf(ACT[idx(s)]);
  if (!cm || !cs) return null;
  return (cm.v < cs.v) !== (idx(m) < idx(s)) ? { cm, cs } : null;
}
