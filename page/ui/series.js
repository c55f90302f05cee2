// The activity series as the predictor and the quiz look it up.

import { ACT } from './engine.js';

// The same records as ACT, not copies: the quiz compares rungs by identity.
export const metals = ACT.filter((r) => r.s !== 'H2');

// A rung's place in the series, most reactive first.
export function idx(s) {
  return ACT.findIndex((r) => r.s === s);
}

// These react with the water of a salt solution before they could displace
// a metal from it; the quiz leaves them out for the same reason.
export const veryReactive = ACT.filter((r) => r.w === 'cold').map((r) => r.s);
