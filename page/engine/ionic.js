// Molecular equations as the ions that react: the total ionic equation, the
// spectators and the net ionic equation, by the strong-electrolyte and
// solubility tables of data/solubility.js; and the way back, from a net
// ionic equation to the coefficients of the molecular one. Exact: totals
// are BigInt.

import {
  SOLUBILITY_RULES, STRONG_ACIDS, STRONG_BASES, WEAK_AS_WRITTEN,
} from '../data/solubility.js';
import { isMixedValence, splitIons } from './ions.js';
import { redoxSites } from './redox.js';
import { parseSpecies } from './parse.js';
import { spKey } from './species.js';
import { balance, nullspace, toInts } from './balance.js';
import { bigToNum, gcdBig } from './rational.js';
import { fText } from './notation.js';
import { hasAmounts, skeleton, speciesOf } from './reaction.js';

const ionsOf = (text) => text.split(' + ').map((t) => {
  const m = /^(\d*)(.+)$/.exec(t);
  return [parseSpecies(m[2]), m[1] ? Number(m[1]) : 1];
});
const ACIDS = new Map(Object.entries(STRONG_ACIDS).map(([f, t]) => [f, ionsOf(t)]));
const BASES = new Map(Object.entries(STRONG_BASES).map(([f, t]) => [f, ionsOf(t)]));
const WEAK = new Set(WEAK_AS_WRITTEN);
const OXIDE_RULE = SOLUBILITY_RULES.find((r) => r.anions && r.anions.includes('O^2-'));

// What the half-reaction method adds to a skeleton by itself.
const ADDED = new Set(['H|1', 'OH|-1', 'H2O|0']);

const isWater = (sp) => sp.f === 'H2O' && sp.charge === 0;
const STATES = new Set(['s', 'l', 'g']);

// The rule that decides a salt: the first that names one of its cations
// (H⁺ aside) or its anion. Out: { soluble, slightly, rule } or null.
export function byRules(parts) {
  const cations = parts.filter((p) => p.side === 'cation' && p.label !== 'H^+').map((p) => p.label);
  const anions = parts.filter((p) => p.side === 'anion').map((p) => p.label);
  for (const r of SOLUBILITY_RULES) {
    const names = (r.cations && cations.some((c) => r.cations.includes(c)))
      || (r.anions && anions.some((a) => r.anions.includes(a)))
      || (r.complexAnion && anions.some((a) => a[0] === '['));
    if (!names) continue;
    const slightly = cations.some((c) => (r.slightly || []).includes(c));
    const flipped = cations.some((c) => (r.except || []).includes(c));
    return { soluble: !slightly && r.soluble !== flipped, slightly, rule: r.rule };
  }
  return null;
}

// How one substance is written in water: { as, how, rule }, with `as` the
// ions [[ion, count]] it is written as, or null where it stays as written.
//   how: 'strong acid', 'strong base', 'soluble', 'slightly soluble',
//   'insoluble', 'weak acid', 'weak', 'molecular' (no ions), 'element',
//   'unlisted' (a salt no rule names), 'state' (its written state keeps it),
//   'ion' (it is written as an ion already), 'electron'; and, outside water
//   or beside ions, 'not in water' and 'as written';
//   rule: the solubility rule that decided, or null.
function inWater(sp, statesWritten) {
  const keep = (how, rule = null) => ({ as: null, how, rule });
  if (sp.e) return keep('electron');
  if (sp.charge !== 0) return keep('ion');
  if (STATES.has(sp.state) || (statesWritten && sp.state !== 'aq')) return keep('state');
  if (WEAK.has(sp.f)) return keep('weak');
  if (ACIDS.has(sp.f)) return { as: ACIDS.get(sp.f), how: 'strong acid', rule: null };
  if (BASES.has(sp.f)) return { as: BASES.get(sp.f), how: 'strong base', rule: null };
  if (isMixedValence(sp)) return keep('insoluble', OXIDE_RULE.rule);
  const parts = splitIons(sp);
  if (!parts) return keep(Object.keys(sp.counts).length === 1 ? 'element' : 'molecular');
  if (parts.every((p) => p.side !== 'cation' || p.label === 'H^+')) return keep('weak acid');
  const r = byRules(parts);
  if (!r) return keep('unlisted');
  if (!r.soluble) return keep(r.slightly ? 'slightly soluble' : 'insoluble', r.rule);
  return { as: parts.map((p) => [p.ion, p.k]), how: 'soluble', rule: r.rule };
}

// Whether the equation runs in water, where its strong electrolytes are
// written as ions. With states written, only what is marked (aq) is in
// water. Without, one substance on its own is heated, not dissolved
// (NH4NO3 → N2O + 2H2O); otherwise the reactants must include water or
// something that dissolves as ions (Na + Cl2 → NaCl makes a solid).
function runsInWater(L, R) {
  const all = L.concat(R);
  if (all.some((sp) => sp.state)) return all.some((sp) => sp.state === 'aq');
  if (L.length < 2) return false;
  return L.some((sp) => isWater(sp) || inWater(sp, false).as);
}

const big = (c) => (c == null ? 1n : BigInt(c));

// Without amounts, a species on both sides is a spectator unless an element
// of it (H and O aside) stands in another species left on the other side:
// then some of it reacts, as the Cl⁻ of HCl that becomes Cl2 while the rest
// stays in KCl, and it is kept as a reactant (or, when the element stands
// only among the reactants, as a product).
function skeletonSpectators(tl, tr, spectators) {
  const both = [...tl.keys()].filter((k) => tr.has(k));
  const els = (sp) => Object.keys(sp.counts).filter((el) => el !== 'H' && el !== 'O');
  const holds = (m, k, el) => [...m].some(([j, x]) => j !== k && x.t > 0n && !both.includes(j)
    && el in x.sp.counts);
  for (const k of both) {
    const a = tl.get(k);
    const b = tr.get(k);
    const mine = els(a.sp);
    if (mine.some((el) => holds(tr, k, el))) b.t = 0n;
    else if (mine.some((el) => holds(tl, k, el))) a.t = 0n;
    else {
      spectators.push([a.sp, null]);
      a.t = 0n;
      b.t = 0n;
    }
  }
}

// Sums terms [species, BigInt] by species identity, in order of first
// appearance.
function tally(T) {
  const m = new Map();
  for (const [sp, t] of T) {
    const k = spKey(sp);
    if (m.has(k)) m.get(k).t += t;
    else m.set(k, { sp, t });
  }
  return m;
}

const out = (m) => [...m.values()].filter((x) => x.t > 0n).map(({ sp, t }) => [sp, bigToNum(t)]);
const plain = (m) => [...m.values()].map(({ sp }) => [sp, null]);

// The total ionic and the net ionic equation of an equation, with the
// spectators named. Coefficients are the reaction's when it carries amounts
// or, for a skeleton, the balancer's; where there is no single balanced form the species
// are still split and cancelled, with null for every coefficient (a
// skeleton, for the half-reaction method to complete). Out:
//   kind: 'molecular' (a molecular equation in water, split into ions),
//     'ionic' (written with ions already: passed through, spectators still
//     cancelled) or 'dry' (not in water: the net ionic equation is the
//     equation itself);
//   parts: [{ sp, side, as, how, rule }] for each species written (see
//     inWater);
//   total, net: { L, R }, terms [species, coefficient];
//   spectators: [[species, count]], what stood on both sides and was
//     cancelled (count null in a skeleton);
//   scale: the molecular equation is scale times the net ionic equation
//     plus the spectators (null in a skeleton);
//   core: { L, R }, the species of the net ionic equation without the H⁺,
//     OH⁻ and water that take no part in a change of oxidation number,
//     which the half-reaction method supplies itself: its skeleton;
//   none: true when everything cancels, so that no reaction is left.
export function netIonic(rx) {
  const L = speciesOf(rx.L);
  const R = speciesOf(rx.R);
  let coef = null;
  if (hasAmounts(rx)) {
    coef = [...rx.L, ...rx.R].map(([, c]) => big(c));
  } else {
    try {
      const b = balance(rx);
      if (b.coef) coef = b.coef.map(big);
    } catch (err) {
      coef = null;
    }
  }
  const ionic = L.concat(R).some((sp) => sp.e || sp.charge !== 0);
  const water = !ionic && runsInWater(L, R);
  const kind = ionic ? 'ionic' : water ? 'molecular' : 'dry';
  const statesWritten = L.concat(R).some((sp) => sp.state);
  const parts = [];
  const sideOf = (S, side, off) => {
    const T = [];
    S.forEach((sp, i) => {
      const how = water ? inWater(sp, statesWritten)
        : {
          as: null,
          how: !ionic ? 'not in water' : sp.e ? 'electron' : sp.charge ? 'ion' : 'as written',
          rule: null,
        };
      parts.push({ sp, side, ...how });
      const c = coef ? coef[off + i] : 1n;
      if (how.as) for (const [ion, k] of how.as) T.push([ion, c * BigInt(k)]);
      else T.push([sp, c]);
    });
    return tally(T);
  };
  const tl = sideOf(L, 'L', 0);
  const tr = sideOf(R, 'R', L.length);
  const total = coef ? { L: out(tl), R: out(tr) } : { L: plain(tl), R: plain(tr) };

  const spectators = [];
  if (coef) {
    for (const [k, a] of tl) {
      const b = tr.get(k);
      if (!b) continue;
      const m = a.t < b.t ? a.t : b.t;
      spectators.push([a.sp, bigToNum(m)]);
      a.t -= m;
      b.t -= m;
    }
  } else {
    skeletonSpectators(tl, tr, spectators);
  }
  let net;
  let scale = null;
  if (coef) {
    let g = 0n;
    for (const x of [...tl.values(), ...tr.values()]) g = gcdBig(g, x.t);
    if (g > 1n) for (const x of [...tl.values(), ...tr.values()]) x.t /= g;
    scale = g ? bigToNum(g) : null;
    net = { L: out(tl), R: out(tr) };
  } else {
    const left = (m) => [...m.values()].filter((x) => x.t > 0n).map(({ sp }) => [sp, null]);
    net = { L: left(tl), R: left(tr) };
  }
  const none = !net.L.length || !net.R.length;
  // H⁺, OH⁻ and water stay in the skeleton where they take part in the
  // redox change itself (the H⁺ that becomes H2, the water that H2O2
  // becomes); elsewhere the method supplies them.
  // Worked out when first asked for: only the half-reaction method needs it.
  let core = null;
  const coreOf = () => {
    const active = new Set();
    if (!none) {
      for (const c of redoxSites(skeleton(net)).changes) {
        active.add(spKey(c.site.sp));
        active.add(spKey(c.into.sp));
      }
    }
    const bare = (T) => T.filter(([sp]) => !ADDED.has(spKey(sp)) || active.has(spKey(sp)))
      .map(([sp]) => sp);
    return { L: bare(net.L), R: bare(net.R) };
  };
  return {
    kind, parts, total, net, spectators, scale, none,
    get core() {
      if (!core) core = coreOf();
      return core;
    },
  };
}

const NET_NOT_CARRIED = (sp) => `The net ionic equation holds ${fText(sp)}, ` +
  'which no substance of the equation as written supplies, ' +
  'so it cannot be carried back to the molecular equation.';
const NET_SEVERAL = 'More than one set of molecular coefficients gives this net ionic equation.';
const NET_NONE = 'No molecular coefficients give this net ionic equation '
  + 'with the substances written.';

// The molecular equation that a balanced net ionic equation stands for:
// coefficients for the species of L and R (with water added to the side
// where the net equation has it, when the equation as written lacks it) such
// that its total ionic equation is a multiple of `net` plus spectators that
// cancel. `net` is a reaction with amounts, as halfMethod and sumHalves
// give them. Out: the molecular reaction; throws with the reason otherwise.
export function fromNet(rx, net) {
  const L = speciesOf(rx.L);
  const R = speciesOf(rx.R);
  const { L: NL, R: NR } = net;
  const statesWritten = L.concat(R).some((sp) => sp.state);
  const S = [...L.map((sp) => [sp, 1n]), ...R.map((sp) => [sp, -1n])];
  const vec = (sp) => {
    const how = sp.charge === 0 && !sp.e ? inWater(sp, statesWritten) : { as: null };
    return tally((how.as || [[sp, 1]]).map(([ion, k]) => [ion, BigInt(k)]));
  };
  const vecs = S.map(([sp]) => vec(sp));
  const d = tally([...NL.map(([sp, c]) => [sp, big(c)]), ...NR.map(([sp, c]) => [sp, -big(c)])]);
  // What the net equation holds that no species written supplies: water
  // joins the molecular equation on its side; anything else cannot.
  for (const [k, { sp, t }] of d) {
    if (vecs.some((v) => v.has(k)) || t === 0n) continue;
    if (!isWater(sp)) throw new Error(NET_NOT_CARRIED(sp));
    S.push([sp, t > 0n ? 1n : -1n]);
    vecs.push(vec(sp));
  }
  const keys = new Set([...d.keys()]);
  for (const v of vecs) for (const k of v.keys()) keys.add(k);
  const n = S.length + 1;
  const M = [...keys].map((k) => [
    ...S.map(([, s], j) => {
      const v = vecs[j].get(k);
      return v ? bigToNum(s * v.t) : 0;
    }),
    d.has(k) ? bigToNum(-d.get(k).t) : 0,
  ]);
  const ns = nullspace(M, n, 1);
  if (ns.length > 1) throw new Error(NET_SEVERAL);
  if (!ns.length) throw new Error(NET_NONE);
  const w = toInts(ns[0]);
  if (!w.every((x) => x > 0)) throw new Error(NET_NONE);
  const A = [];
  const B = [];
  S.forEach(([sp, s], j) => (s > 0n ? A : B).push([sp, w[j]]));
  return { L: A, R: B };
}
