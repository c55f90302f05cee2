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

const same = (a, b) => B.spKey(a) === B.spKey(b);

// The catalogue's couples of a metal (or H2), its ions taking electrons to
// give it, highest E° first.
export const couplesOf = (metal) => HR.filter((h) => h.couple && same(h.couple.metal, metal));

// A rung's couple: its ion and its element (for hydrogen, the hydrogen
// electrode), looked up when first wanted.
const rungCouples = new Map();
export function rungCouple(r) {
  if (!rungCouples.has(r)) {
    const ion = B.parseSpecies(r.ion);
    rungCouples.set(r, couplesOf(B.parseSpecies(r.s)).find((h) => same(h.couple.ion, ion)));
  }
  return rungCouples.get(r);
}

// The pairs whose order in ACT is the reverse of the order of their couples'
// E°: the series keeps its traditional place for them, so the page must say
// where E° differs. Gives both couples, or null when the two orders agree.
export function eDisagrees(m, s) {
  if (m === s) return null;
  const cm = rungCouple(ACT[idx(m)]);
  const cs = rungCouple(ACT[idx(s)]);
  if (!cm || !cs) return null;
  return (cm.v < cs.v) !== (idx(m) < idx(s)) ? { cm, cs } : null;
}
