// The exact balancer: the smallest whole-number coefficients, found as the
// null space of the equation's composition matrix.
//
// Exact at any size: the arithmetic is rational.js's.
//
// Coefficients come back the same way, entry by entry: `coef` (and what
// toInts returns) holds plain numbers wherever they are safe integers and
// BigInt where they are not. Only huge counts or long chains of large
// coefficients get there; a caller doing arithmetic on such coefficients
// must use BigInt, and mixing the two types throws rather than rounds.
//
// Counts that are not safe integers (a decimal multiplier such as 0.1, or a
// count longer than a double holds) are taken from exactCounts, which reads
// the formula text as the exact decimal written: 0.1O2 holds 1/5 O. A charge
// past 2^53 comes from exactCharge in the same way.

import { bigToNum, fdiv, fmul, fneg, fsub, gcd, gcdBig, lcm, toBig, toRat } from './rational.js';
import { exactCounts } from './parse.js';
import { exactCharge } from './species.js';

// Gauss-Jordan elimination over exact fractions. The basis it returns is
// the one read off the reduced row echelon form, which is unique, so the
// choice of pivots never changes the coefficients.
//
// A caller that acts only on a one-dimensional null space passes `most` = 1:
// a larger basis is then counted, not built (its entries are null), since an
// equation of thousands of species would otherwise fill millions of entries
// only to learn that it has several balanced forms.
export function nullspace(M, ncol, most = Infinity) {
  const A = M.map((r) => r.map(toRat));
  const pivots = [];
  for (let c = 0; c < ncol && pivots.length < A.length; c++) {
    const r = pivots.length;
    let p = r;
    while (p < A.length && !A[p][c][0]) p++;
    if (p === A.length) continue;
    const row = A[p];
    A[p] = A[r];
    A[r] = row;
    const pv = row[c];
    if (pv[0] !== 1 || pv[1] !== 1) {
      for (let j = 0; j < ncol; j++) row[j] = fdiv(row[j], pv);
    }
    for (let i = 0; i < A.length; i++) {
      const f = A[i][c];
      if (i === r || !f[0]) continue;
      const other = A[i];
      for (let j = 0; j < ncol; j++) {
        if (row[j][0]) other[j] = fsub(other[j], fmul(f, row[j]));
      }
    }
    pivots.push(c);
  }
  const free = [];
  for (let c = 0; c < ncol; c++) if (!pivots.includes(c)) free.push(c);
  if (free.length > most) return free.map(() => null);
  const basis = [];
  for (const c of free) {
    const v = [];
    for (let j = 0; j < ncol; j++) v.push([0, 1]);
    v[c] = [1, 1];
    pivots.forEach((pc, r) => { v[pc] = fneg(A[r][c]); });
    basis.push(v);
  }
  return basis;
}

// The first non-zero entry made positive; `x ? -x : x` keeps -0 out.
function signFirst(w) {
  const first = w.find(Boolean);
  return first < 0 ? w.map((x) => (x ? -x : x)) : w;
}

function intsNum(v) {
  let l = 1;
  for (const [, d] of v) {
    if (typeof d !== 'number') return null;
    if (d !== 1) l = lcm(l, d);
    if (!Number.isSafeInteger(l)) return null;
  }
  const w = [];
  let g = 0;
  for (const [n, d] of v) {
    const m = n * (l / d);
    if (!Number.isSafeInteger(m)) return null;
    w.push(m);
    g = gcd(g, m);
  }
  return signFirst(g > 1 ? w.map((x) => x / g) : w);
}

function intsBig(v) {
  let l = 1n;
  for (const [, d] of v) {
    const bd = toBig(d);
    l = l / gcdBig(l, bd) * bd;
  }
  let g = 0n;
  const w = v.map(([n, d]) => {
    const m = toBig(n) * (l / toBig(d));
    g = gcdBig(g, m);
    return m;
  });
  return signFirst(g > 1n ? w.map((x) => x / g) : w).map(bigToNum);
}

export function toInts(v) {
  return intsNum(v) || intsBig(v);
}

// The coefficients of the reaction's terms are not read: only its species.
export function balance(rx) {
  const sp = [];
  for (const T of [rx.L, rx.R]) for (const t of T) sp.push(t[0]);
  const nL = rx.L.length;
  const n = sp.length;
  const rowOf = new Map();
  const els = [];
  const M = [];
  sp.forEach((s, j) => {
    const left = j < nL;
    const keys = Object.keys(s.counts);
    const exact = keys.every((e) => Number.isSafeInteger(s.counts[e])) ? null : exactCounts(s);
    for (const e of keys) {
      let i = rowOf.get(e);
      if (i === undefined) {
        i = els.length;
        rowOf.set(e, i);
        els.push(e);
        M.push(new Array(n).fill(0));
      }
      if (exact) {
        const [num, den] = exact.get(e);
        M[i][j] = [left ? num : -num, den];
      } else {
        M[i][j] = left ? s.counts[e] : -s.counts[e];
      }
    }
  });
  if (sp.some((s) => s.charge !== 0)) {
    M.push(sp.map((s, j) => {
      const q = Number.isSafeInteger(s.charge) ? s.charge : exactCharge(s);
      return j < nL ? q : -q;
    }));
  }

  const has = (x) => (Array.isArray(x) ? x[0] !== 0n : x !== 0);
  M.slice(0, els.length).forEach((row, i) => {
    const onLeft = row.slice(0, nL).some(has);
    const onRight = row.slice(nL).some(has);
    if (onLeft !== onRight) {
      throw new Error(`${els[i]} appears only on the ${onLeft ? 'left' : 'right'} side, `
        + 'so the equation cannot be balanced. Check the formulas.');
    }
  });

  const ns = nullspace(M, n, 1);
  if (ns.length === 0) {
    throw new Error('No balanced form exists — check the formulas (and charges).');
  }
  if (ns.length > 1) return { multi: true, dim: ns.length, els };
  const coef = toInts(ns[0]);
  if (coef.some((x) => x <= 0)) {
    throw new Error('This cannot be balanced with all substances on the sides given '
      + '(a substance may be on the wrong side, or not take part).');
  }
  return { coef, els };
}
