// What is oxidised and what reduced, compared site by site: each element's
// atoms on the left are followed to the right by the oxidation number of the
// site they sit at (N −3 in NH4⁺ and +5 in NO3⁻, Fe(II) and Fe(III) in
// Fe3O4), not by one average per species. Atoms that keep their value stay
// put; the rest are matched in order of value, the matching that moves the
// fewest electrons. Exact: amounts and electrons are BigInt fractions.

import { siteAtoms, caret } from './ions.js';
import { bigToNum, gcdBig } from './rational.js';
import { ratioToDouble } from './parse.js';
import { hasAmounts } from './reaction.js';

const rat = (p, q = 1n) => {
  if (q < 0n) {
    p = -p;
    q = -q;
  }
  const g = gcdBig(p, q) || 1n;
  return [p / g, q / g];
};
const ZERO = [0n, 1n];
const add = (a, b) => rat(a[0] * b[1] + b[0] * a[1], a[1] * b[1]);
const sub = (a, b) => rat(a[0] * b[1] - b[0] * a[1], a[1] * b[1]);
const mul = (a, b) => rat(a[0] * b[0], a[1] * b[1]);
const div = (a, b) => rat(a[0] * b[1], a[1] * b[0]);
const cmp = (a, b) => {
  const d = a[0] * b[1] - b[0] * a[1];
  return d < 0n ? -1 : d > 0n ? 1 : 0;
};
const minR = (a, b) => (cmp(a, b) <= 0 ? a : b);
const absR = (a) => (a[0] < 0n ? [-a[0], a[1]] : a);
const pos = (a) => a[0] > 0n;

// The exact value behind a double the rules built from small whole numbers
// (+8/3, −1/2, 18/7); null for none found.
// A tiny value that is not 0 comes from counts past what a double holds,
// and stands for no such fraction.
function exactOf(v) {
  if (Number.isSafeInteger(v)) return [BigInt(v), 1n];
  for (let d = 1; d <= 60; d++) {
    const x = v * d;
    const r = Math.round(x);
    if (Math.abs(x - r) < 1e-9 && Number.isSafeInteger(r)) {
      return r === 0 && v !== 0 ? null : rat(BigInt(r), BigInt(d));
    }
  }
  return null;
}

const numOf = ([p, q]) => (q === 1n ? bigToNum(p) : ratioToDouble(p, q));
const coefOf = (c) => {
  if (c == null) return [1n, 1n];
  if (typeof c === 'bigint') return [c, 1n];
  if (Number.isSafeInteger(c)) return [BigInt(c), 1n];
  const e = exactOf(c);
  return e || [BigInt(Math.round(c)), 1n];
};

// Species that share more elements are the likelier pair: the peroxide O
// of H2O2 goes to H2O rather than to CrO4²⁻ when both hold O at −2.
function shared(a, b) {
  let n = 0;
  for (const el in a.counts) if (el in b.counts) n++;
  return n;
}

const siteOf = (b) => ({
  sp: b.sp, label: b.label, text: b.label ? `${caret(b.sp)}/${b.label}` : caret(b.sp),
});

// Each element's atoms on one side, by site: { el, sp, label, atoms, v, q,
// avg, at } with q the exact value and at the written position.
function sideSites(T, real, els, unknown) {
  const out = [];
  T.forEach(([sp, cf]) => {
    if (sp.e) return;
    const c = real ? coefOf(cf) : [1n, 1n];
    for (const s of siteAtoms(sp)) {
      if (!els.includes(s.el)) els.push(s.el);
      const q = s.v === null || !Number.isFinite(s.v) ? null : exactOf(s.v);
      if (q === null) {
        if (pos(s.atoms) && !unknown.includes(s.el)) unknown.push(s.el);
        continue;
      }
      out.push({
        el: s.el, sp, label: s.label, atoms: mul(s.atoms, c), v: s.v, q, avg: s.avg,
        group: s.group, at: out.length,
      });
    }
  });
  return out;
}

// Sites of one value are one level; an average value is a level of its own
// per group of atoms (one ion, as acetate in acetic acid and in its salts,
// or one species), since two averages that agree say nothing about the
// atoms behind them.
const levelKey = (b) => (b.avg ? `~${b.group}|${b.q[0]}/${b.q[1]}` : `${b.q[0]}/${b.q[1]}`);

function levels(bs) {
  const m = new Map();
  for (const b of bs) {
    const k = levelKey(b);
    if (!m.has(k)) m.set(k, { key: k, q: b.q, v: b.v, avg: b.avg, amt: ZERO, sites: [] });
    const l = m.get(k);
    l.amt = add(l.amt, b.atoms);
    l.sites.push(b);
  }
  return m;
}

// One element: the changes of oxidation number and what cannot be told.
function compareElement(el, A, B, out) {
  let ta = ZERO;
  let tb = ZERO;
  for (const b of A) ta = add(ta, b.atoms);
  for (const b of B) tb = add(tb, b.atoms);
  if (!pos(ta) || !pos(tb)) return;
  if (!out.real) {
    // Without coefficients each side is taken as proportions.
    A = A.map((b) => ({ ...b, atoms: div(b.atoms, ta) }));
    B = B.map((b) => ({ ...b, atoms: div(b.atoms, tb) }));
  }
  const la = levels(A);
  const lb = levels(B);
  // Atoms at one value on both sides keep it.
  for (const [k, a] of la) {
    const b = lb.get(k);
    if (!b) continue;
    const m = minR(a.amt, b.amt);
    a.amt = sub(a.amt, m);
    b.amt = sub(b.amt, m);
  }
  const ra = [...la.values()].filter((l) => pos(l.amt)).sort((x, y) => cmp(x.q, y.q));
  const rb = [...lb.values()].filter((l) => pos(l.amt)).sort((x, y) => cmp(x.q, y.q));
  if (!ra.length || !rb.length) return;

  if ([...ra, ...rb].some((l) => l.avg)) {
    // Only an average is known somewhere: the element's total tells
    // whether electrons move, not between which atoms.
    let sa = ZERO;
    let na = ZERO;
    let sb = ZERO;
    let nb = ZERO;
    for (const l of ra) {
      sa = add(sa, mul(l.amt, l.q));
      na = add(na, l.amt);
    }
    for (const l of rb) {
      sb = add(sb, mul(l.amt, l.q));
      nb = add(nb, l.amt);
    }
    const from = ra.flatMap((l) => l.sites);
    const into = rb.flatMap((l) => l.sites);
    if (cmp(sa, sb) === 0) {
      out.unclear.push({
        el,
        sites: from.map((b) => ({ ...siteOf(b), v: b.v })),
        into: into.map((b) => ({ ...siteOf(b), v: b.v })),
      });
      return;
    }
    out.push(el, from, into, div(sa, na), div(sb, nb), absR(sub(sb, sa)), true);
    return;
  }

  // The rest is matched in order of value; each flow between two values is
  // then shared out among the sites at those values, likeliest pairs first.
  const capA = new Map(A.map((b) => [b, b.atoms]));
  const capB = new Map(B.map((b) => [b, b.atoms]));
  let i = 0;
  let j = 0;
  let fa = ra[0].amt;
  let fb = rb[0].amt;
  while (i < ra.length && j < rb.length) {
    const m = minR(fa, fb);
    const from = ra[i].sites;
    const into = rb[j].sites;
    const pairs = [];
    for (const a of from) for (const b of into) pairs.push([a, b, shared(a.sp, b.sp)]);
    pairs.sort(([a1, b1, s1], [a2, b2, s2]) => s2 - s1 || a1.at - a2.at || b1.at - b2.at);
    let left = m;
    for (const [a, b] of pairs) {
      if (!pos(left)) break;
      if (!pos(capA.get(a)) || !pos(capB.get(b))) continue;
      const k = minR(left, minR(capA.get(a), capB.get(b)));
      if (!pos(k)) continue;
      capA.set(a, sub(capA.get(a), k));
      capB.set(b, sub(capB.get(b), k));
      left = sub(left, k);
      out.push(el, [a], [b], a.q, b.q, mul(k, absR(sub(b.q, a.q))), false);
    }
    fa = sub(fa, m);
    fb = sub(fb, m);
    if (!pos(fa) && ++i < ra.length) fa = ra[i].amt;
    if (!pos(fb) && ++j < rb.length) fb = rb[j].amt;
  }
}

// What is oxidised and what reduced, by site. A reaction with amounts
// carries them on its sides and electrons are counted; a skeleton's sides
// are taken as proportions and no electrons are counted. Out:
//   changes: [{ el, type ('ox' or 'red'), from, to, e, avg, site, into }],
//     each site { sp, label, text }: the species, the site's name in it
//     (null where the element has one site there) and both as text
//     ('NH4NO3/NH4^+'); e the electrons this change moves (null without
//     coefficients); avg when the change is seen only through averages, and
//     then from and to are averages over all the atoms that change;
//   unclear: [{ el, sites, into }]: elements seen only through averages
//     whose total does not change, so that whether electrons move between
//     their atoms cannot be told;
//   patterns: [{ el, kind, text }]: 'disproportionation' where atoms of one
//     site go both up and down, 'comproportionation' where atoms from above
//     and below meet at one site;
//   unknown: elements the rules found no value for; n: electrons
//     transferred, or null; redox: true, false, or null where it cannot be
//     told; oxAgents, redAgents: the reactants reduced and oxidised.
export function redoxSites(rx) {
  const real = hasAmounts(rx);
  const els = [];
  const unknown = [];
  const A = sideSites(rx.L, real, els, unknown);
  const B = sideSites(rx.R, real, els, unknown);
  const changes = [];
  const found = new Map();
  const out = {
    real,
    unclear: [],
    push(el, from, into, a, b, e, avg) {
      if (cmp(a, b) === 0 || !pos(e)) return;
      const key = `${el}|${from.map(siteOf).map((s) => s.text).join()}|`
        + `${into.map(siteOf).map((s) => s.text).join()}|${avg}`;
      if (found.has(key)) {
        const c = found.get(key);
        c.eq = add(c.eq, e);
        return;
      }
      const c = {
        el, type: cmp(b, a) > 0 ? 'ox' : 'red', from: numOf(a), to: numOf(b), eq: e, avg,
        site: siteOf(from[0]), into: siteOf(into[0]), fromSites: from, intoSites: into,
      };
      found.set(key, c);
      changes.push(c);
    },
  };
  for (const el of els) {
    if (unknown.includes(el)) continue;
    compareElement(el, A.filter((b) => b.el === el), B.filter((b) => b.el === el), out);
  }

  let lost = ZERO;
  let gained = ZERO;
  const oxAgents = [];
  const redAgents = [];
  const patterns = [];
  for (const c of changes) {
    if (c.type === 'ox') lost = add(lost, c.eq);
    else gained = add(gained, c.eq);
    const agents = c.type === 'ox' ? redAgents : oxAgents;
    for (const b of c.fromSites) if (!agents.includes(b.sp)) agents.push(b.sp);
  }
  for (const el of els) {
    const mine = changes.filter((c) => c.el === el && !c.avg);
    const kinds = (key) => {
      const by = new Map();
      for (const c of mine) {
        const t = c[key].text;
        if (!by.has(t)) by.set(t, new Set());
        by.get(t).add(c.type);
      }
      return [...by].filter(([, s]) => s.size === 2).map(([t]) => t);
    };
    for (const text of kinds('site')) patterns.push({ el, kind: 'disproportionation', text });
    for (const text of kinds('into')) patterns.push({ el, kind: 'comproportionation', text });
  }
  let n = null;
  if (real && !unknown.length && !out.unclear.length && pos(lost) && cmp(lost, gained) === 0
    && lost[1] === 1n) {
    n = bigToNum(lost[0]);
  }
  const redox = changes.length ? true : out.unclear.length || unknown.length ? null : false;
  return {
    changes: changes.map(({ eq, fromSites, intoSites, ...c }) => ({
      ...c, e: real ? numOf(eq) : null,
    })),
    unclear: out.unclear,
    patterns,
    unknown,
    n,
    redox,
    oxAgents,
    redAgents,
  };
}
