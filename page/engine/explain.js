// What a learner needs beside the balanced equation: whether their own
// coefficients balance, why an equation cannot be balanced, the independent
// reactions behind an equation with several balanced forms, and what is
// oxidised and reduced. All exact where the balancer is exact.

import { exactCount, exactCounts, ratioToDouble } from './parse.js';
import { electron, exactCharge } from './species.js';
import { atomTable } from './notation.js';
import { bigToNum, exactSum, gcdBig, toBig } from './rational.js';
import { balance, nullspace, toInts } from './balance.js';
import { redoxSites } from './redox.js';
import { speciesOf } from './reaction.js';

// The composition matrix with exact entries: one row per element in order
// of first appearance, then a charge row when anything is charged; left
// species count positive, right species negative.
function compose(L, R) {
  const sp = L.concat(R);
  const exact = sp.map(exactCounts);
  const els = [];
  for (const m of exact) for (const el of m.keys()) if (!els.includes(el)) els.push(el);
  const sign = (j, [p, q]) => [j < L.length ? p : -p, q];
  const M = els.map((el) => exact.map((m, j) => sign(j, m.get(el) || [0n, 1n])));
  const charged = sp.some((s) => s.charge !== 0);
  if (charged) M.push(sp.map((s, j) => sign(j, [exactCharge(s), 1n])));
  return { M, els, charged };
}

const sameRat = (a, b) => a[0] === b[0] && a[1] === b[1];

// The learner's own coefficients, the reaction as read (null where none is
// written, which counts as 1; a decimal or fraction as [numerator,
// denominator]):
// the atom table they give, the rows whose totals differ, and the common
// factor of the coefficients, so that a balanced multiple of the smallest
// form can be told apart. Where a coefficient is not whole, `whole` holds
// the smallest whole-number coefficients in the same proportions and `g` is
// 1; otherwise `whole` is null.
export function judge(rx) {
  const one = (c) => (c == null ? 1 : c);
  const den = (c) => (Array.isArray(c) ? c[1] : 1n);
  let D = 1n;
  for (const T of [rx.L, rx.R]) for (const [, c] of T) D = D / gcdBig(D, den(c)) * den(c);
  // Scaled by the common denominator, every coefficient is whole and the
  // totals balance exactly when the written ones do.
  const scaled = (c) => (Array.isArray(c) ? c[0] * (D / c[1]) : toBig(one(c)) * D);
  const whole = (T) => T.map(([sp, c]) => [sp, D === 1n ? one(c) : bigToNum(scaled(c))]);
  const A = whole(rx.L);
  const B = whole(rx.R);
  let rows = atomTable({ L: A, R: B });
  if (D !== 1n) {
    const part = (x) => (typeof x === 'bigint' ? ratioToDouble(x, D) : x / Number(D));
    rows = rows.map(([label, x, y]) => [label, part(x), part(y)]);
  }
  const big = (T) => T.map(([sp, c]) => [sp, toBig(c)]);
  const TL = big(A);
  const TR = big(B);
  const off = rows.filter(([label]) => {
    const of = label === 'charge' ? (sp) => [exactCharge(sp), 1n] : (sp) => exactCount(sp, label);
    return !sameRat(exactSum(TL, of), exactSum(TR, of));
  }).map(([label]) => label);
  let g = 0n;
  for (const [, c] of TL.concat(TR)) g = gcdBig(g, c);
  if (D === 1n) return { ok: off.length === 0, rows, off, g: bigToNum(g), whole: null };
  const least = ([, c]) => bigToNum(c / g);
  return { ok: off.length === 0, rows, off, g: 1, whole: { L: TL.map(least), R: TR.map(least) } };
}

// Signs of a whole-number vector turned so that as many species as can
// stand on the side where they are written; on a tie the first non-zero
// entry stays positive.
function orient(w) {
  let keep = 0;
  let flip = 0;
  for (const x of w) {
    if (x > 0) keep++;
    else if (x < 0) flip++;
  }
  return flip > keep ? w.map((x) => -x) : w;
}

// One balanced reaction from a null-space vector: each species on the side
// its sign puts it, written side first, coefficients whole and positive.
function asReaction(L, R, w) {
  const A = [];
  const B = [];
  const sp = L.concat(R);
  w.forEach((x, j) => {
    if (!x) return;
    const onLeft = (j < L.length) === (x > 0);
    (onLeft ? A : B).push([sp[j], x > 0 ? x : -x]);
  });
  const written = (T, left) => T.filter(([s]) => (sp.indexOf(s) < L.length) === left);
  return {
    L: [...written(A, true), ...written(A, false)],
    R: [...written(B, false), ...written(B, true)],
  };
}

// Why `balance` fails on an equation, in terms a learner can act on, or
// null when it does not fail.
//   side: the elements found on one side only, each with its side;
//   none: no balanced form; `charge` when the atoms alone could balance, and
//         `e` (side and number) when electrons on one side would balance it;
//   sign: the species whose coefficient comes out 0 (`zero`) and those that
//         belong on the other side (`neg`), as indices over L then R, and
//         for moved species the equation they then give.
export function whyNot(rx) {
  const L = speciesOf(rx.L);
  const R = speciesOf(rx.R);
  const { M, els, charged } = compose(L, R);
  const n = L.length + R.length;
  const side = [];
  els.forEach((el, i) => {
    const has = (j) => M[i][j][0] !== 0n;
    const l = L.some((s, j) => has(j));
    const r = R.some((s, j) => has(L.length + j));
    if (l !== r) side.push({ el, side: l ? 'left' : 'right' });
  });
  if (side.length) return { kind: 'side', side };

  const ns = nullspace(M, n, 1);
  if (!ns.length) {
    const atoms = charged && nullspace(M.slice(0, els.length), n, 1).length > 0;
    let e = null;
    if (atoms) {
      for (const left of [true, false]) {
        try {
          const el = [electron(), null];
          const r = balance(left ? { L: [...rx.L, el], R: rx.R } : { L: rx.L, R: [...rx.R, el] });
          if (r.coef) e = { side: left ? 'left' : 'right', n: r.coef[left ? L.length : n] };
        } catch (err) {
          // electrons on this side do not help
        }
        if (e) break;
      }
    }
    return { kind: 'none', charge: atoms, e };
  }
  if (ns.length > 1) return null;
  const w = orient(toInts(ns[0]));
  const zero = [];
  const neg = [];
  w.forEach((x, j) => {
    if (!x) zero.push(j);
    else if (x < 0) neg.push(j);
  });
  if (!zero.length && !neg.length) return null;
  return {
    kind: 'sign', zero, neg, moved: neg.length && !zero.length ? asReaction(L, R, w) : null,
  };
}

// The balanced reactions with the fewest species that keep every species
// on the side where it is written (the extreme rays of the balanced forms
// with no negative coefficient), smallest first: the support of such a
// reaction is a set of columns whose null space is one vector, of one sign,
// without zeros, and such a set holds at most one column more than the
// matrix's rank. Only for few species: the sets are all tried.
const RAYS_MAX_SPECIES = 10;
function rays(M, n, rank) {
  const out = [];
  const pick = [];
  const walk = (from) => {
    if (pick.length >= 2) {
      const ns = nullspace(M.map((row) => pick.map((j) => row[j])), pick.length, 1);
      if (ns.length === 1) {
        const w = toInts(ns[0]);
        if (w.every((x) => x > 0)) {
          const v = new Array(n).fill(0);
          pick.forEach((j, i) => { v[j] = w[i]; });
          out.push(v);
        }
      }
    }
    for (let j = from; j < n && pick.length <= rank; j++) {
      pick.push(j);
      walk(j + 1);
      pick.pop();
    }
  };
  walk(0);
  return out.sort((a, b) => a.filter(Boolean).length - b.filter(Boolean).length);
}

// Vectors chosen in order as long as each adds a dimension.
function independent(vs, n, dim) {
  const chosen = [];
  for (const v of vs) {
    if (chosen.length === dim) break;
    const rank = n - nullspace([...chosen, v], n).length;
    if (rank > chosen.length) chosen.push(v);
  }
  return chosen.length === dim ? chosen : null;
}

// For an equation with several independent balanced forms: one balanced
// reaction per dimension of the null space, whose combinations give every
// balanced form, each with whole coefficients and, where such a set exists
// among few species, every species on the side where it is written. Null
// when the forms are not several, or when there are more than `most` of them
// (listing hundreds helps nobody).
export function forms(rx, most = 12) {
  const L = speciesOf(rx.L);
  const R = speciesOf(rx.R);
  const { M } = compose(L, R);
  const n = L.length + R.length;
  const ns = nullspace(M, n, most);
  if (ns.length < 2 || ns[0] === null) return null;
  let basis = ns.map((v) => orient(toInts(v)));
  if (basis.some((w) => w.some((x) => x < 0)) && n <= RAYS_MAX_SPECIES) {
    basis = independent(rays(M, n, n - ns.length), n, ns.length) || basis;
  }
  return basis.map((w) => asReaction(L, R, w));
}

// What is oxidised and what reduced, in the shape the workbench first drew:
// the changes of value (each once, in element order), the agents, the
// elements without a value and the electrons moved. The comparison itself
// is redoxSites', site by site; `unclear` names the elements seen only
// through averages whose totals agree, where whether electrons move cannot
// be told.
//   ox, red: [{ el, from, to }] for each change, in element order;
//   oxAgents, redAgents: the reactants that are reduced (the oxidising
//   agents) and oxidised (the reducing agents);
//   unknown: elements whose values the rules could not find;
//   n: electrons moved when the reaction carries amounts, else null.
export function redoxOf(rx) {
  const r = redoxSites(rx);
  const out = {
    ox: [], red: [], oxAgents: r.oxAgents, redAgents: r.redAgents, unknown: r.unknown, n: r.n,
  };
  for (const c of r.changes) {
    const list = c.type === 'ox' ? out.ox : out.red;
    if (!list.some((x) => x.el === c.el && x.from === c.from && x.to === c.to)) {
      list.push({ el: c.el, from: c.from, to: c.to });
    }
  }
  out.unclear = r.unclear.map((u) => u.el);
  return out;
}
