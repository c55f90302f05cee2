// The half-reaction catalogue: every row of SRP parsed once, and the
// renderers that the potential table, the cell calculator and the quiz share.

import { B, SRP } from './engine.js';

export const F = 96485; // Faraday constant, C/mol
export const Rg = 8.314; // gas constant, J/(mol·K)
export const T = 298.15; // 25 °C in kelvin

// The coefficients written in each entry's text, by k, as the engine reads
// them; the electron count is the electron's own.
const HRC = SRP.map(([e]) => B.coefs(e));

export const HR = SRP.map(([e, v], k) => {
  const { L, R } = B.parseEquation(e);
  const i = L.findIndex((sp) => sp.e);
  const n = i < 0 ? 0 : HRC[k].L[i] ?? 1;
  return { k, e, v, L, R, n };
});

// The coefficient written before the i-th species of side d (0 left of the
// arrow, 1 right) of entry h, or null where none is written. The cell
// calculator reads its coefficients through this too.
export const hrCoef = (h, d, i) => HRC[h.k][d ? 'R' : 'L'][i];

// A half-reaction written with cf for its coefficients and f for its species.
function hrWrite(h, cf, f) {
  const side = (list, d) => list.map((sp, i) => {
    const c = sp.e ? (h.n > 1 ? h.n : null) : hrCoef(h, d, i);
    return (c === null ? '' : cf(c)) + f(sp);
  }).join(' + ');
  return side(h.L, 0) + ' → ' + side(h.R, 1);
}
export const hrHTML = (h) => hrWrite(h, (c) => `<b class="cf">${c}</b>`, B.fHTML);
// For list options, which hold no markup.
export const hrText = (h) => hrWrite(h, (c) => c, B.fText);

// toFixed rounds the exact value the double holds, so a stored 0.5355
// (held just below it) shows as 0.535. A third decimal is shown only when
// the value has a non-zero digit there.
export function fv(v) {
  const sign = v > 0 ? '+' : v < 0 ? '−' : '';
  const dp = v !== 0 && Math.abs(v * 100 - Math.round(v * 100)) > 1e-9 ? 3 : 2;
  return sign + Math.abs(v).toFixed(dp);
}
