// Redox balancing the way it is taught: split the skeleton into an oxidation
// and a reduction half, balance each with water, hydrogen ions and
// electrons, equalise the electrons, add, cancel, and write every stage down.
// halfMethod at the end runs the stages in order; each stage is a function
// of its own that writes the text of its own step.

import { electron, exactCharge, spKey } from './species.js';
import { exactSum, fitsNum, gcd } from './rational.js';
import { nullspace, toInts } from './balance.js';
import { exactCount, parseSpecies } from './parse.js';
import { fHTML, hh } from './notation.js';
import { fmtON, oxNums } from './oxnums.js';
import { sumHalves } from './sum.js';
import { reaction, speciesOf } from './reaction.js';

const W = { f: 'H2O', counts: { H: 2, O: 1 }, charge: 0, state: '' };
const HP = { f: 'H', counts: { H: 1 }, charge: 1, state: '' };
const OH = { f: 'OH', counts: { O: 1, H: 1 }, charge: -1, state: '' };
const EL_ = electron();

const HM_NOREDOX = 'No element changes oxidation number, so this is not a redox reaction. ' +
  'Use the ordinary balancer.';
const HM_ONEWAY = 'Could not find both an oxidation and a reduction in an ionic skeleton. ' +
  'For molecular reactions such as Fe + O₂ → Fe₂O₃ use the ordinary balancer.';
const HM_MANY = 'More than two half-reactions: this tool handles one oxidation and one ' +
  'reduction. Try the ordinary balancer.';
const HM_SPLIT = 'Could not split this into two simple half-reactions (for example when one ' +
  'compound contains both the oxidised and the reduced element). Use the ordinary balancer.';

function keyEls(sp) {
  const els = Object.keys(sp.counts);
  const k = els.filter((s) => s !== 'H' && s !== 'O');
  return k.length ? k : els;
}

// Counts are read exactly: a count past 2^53 or a decimal multiplier such as
// 0.1 would round in a double, and a rounded count balances nothing. Every
// number the method writes must then be a safe whole number; a half that
// needs a fraction of a water, or a number past 2^53, is left to the
// ordinary balancer, which is exact at any size.
function safeWhole(x) {
  if (!Number.isSafeInteger(x)) throw new Error(HM_SPLIT);
  return x;
}

// The sum over X minus the sum over Y of coefficient times a species'
// exact value: only the difference must be whole (0.25O2 on one side and
// 0.5H2O on the other differ by no oxygen).
function hmDiff(X, Y, of) {
  const [p, q] = exactSum([...X, ...Y.map(([sp, n]) => [sp, -n])], of);
  if (q !== 1n || !fitsNum(p)) throw new Error(HM_SPLIT);
  return Number(p);
}

const HM_ONESIDE = (el, type) => `Could not balance ${el} in the ` +
  `${type === 'ox' ? 'oxidation' : 'reduction'} half: ` +
  'it stands on one side only, and no species of the equation carries it unchanged to the ' +
  'other side. Add that species, or use the ordinary balancer.';

const sameSpecies = (a, b) => spKey(a) === spKey(b);
const isWater = (sp) => sameSpecies(sp, W);

// Alkali and alkaline-earth metals: in a compound that keeps them at this
// value they leave as their spectator ion, which a skeleton often omits.
const SPECTATOR = {
  Li: 1, Na: 1, K: 1, Rb: 1, Cs: 1, Fr: 1, Be: 2, Mg: 2, Ca: 2, Sr: 2, Ba: 2, Ra: 2,
};

// Water whose hydrogen is reduced (H2O → H2) or formed from hydrogen
// (H2 → H2O) is written as H+, as a textbook does in acidic solution;
// balancing O with water would otherwise put water on both sides.
function hydrogenAsIon(h) {
  if (h.el !== 'H' || ![...h.rs, ...h.ps].some(isWater)) return null;
  const swap = (list) => {
    const out = [];
    for (const sp of list) {
      const x = isWater(sp) ? HP : sp;
      if (!out.some((y) => sameSpecies(x, y))) out.push(x);
    }
    return out;
  };
  const rs = swap(h.rs);
  const ps = swap(h.ps);
  if (rs.some((a) => ps.some((b) => sameSpecies(a, b)))) return null;
  return { ...h, rs, ps };
}

// The coefficients that balance every element but O and H (the key element
// alone when there is no other), or null when there is no single positive
// set of them.
function atomCoefs(h, count) {
  const sps = [...h.rs, ...h.ps];
  const els = [];
  for (const sp of sps) {
    for (const s of Object.keys(sp.counts)) {
      if (s !== 'H' && s !== 'O' && !els.includes(s)) els.push(s);
    }
  }
  if (!els.length) els.push(h.el);
  const rows = els.map((s) => sps.map((sp, j) => {
    const [p, q] = count(sp, s);
    return [j < h.rs.length ? p : -p, q];
  }));
  const basis = nullspace(rows, sps.length, 1);
  if (basis.length !== 1) return null;
  const c = toInts(basis[0]);
  // Coefficients too large for a double arrive as BigInt; the method writes
  // only safe whole numbers, and no half-reaction a learner writes gets there.
  return c.some((x) => typeof x !== 'number' || x <= 0) ? null : c;
}

// An element that keeps its value but stands on one side of a half (the S
// of PbSO4 made from Pb, the Na of NaBiO3) is carried across by a species
// of the equation's other side that holds it at the same value (SO4^2-),
// or else, for an alkali or alkaline-earth metal that the other side lacks,
// by its spectator ion (Na+). Nothing carries an element that changes value
// in the other half either (Cu of CuS → SO2 when CuS → Cu): one compound then
// holds both the oxidised and the reduced element. Out: the half with its
// carriers and the text of each, or an error.
function carryAcross(h, ctx) {
  const rs = [...h.rs];
  const ps = [...h.ps];
  const texts = [];
  const has = (list, el) => list.some((sp) => el in sp.counts);
  for (;;) {
    let el;
    let left;
    for (const sp of [...rs, ...ps]) {
      el = Object.keys(sp.counts).find((s) => s !== 'H' && s !== 'O' && has(rs, s) !== has(ps, s));
      if (el) {
        left = has(rs, el);
        break;
      }
    }
    if (!el) return { half: { ...h, rs, ps }, texts };
    const holder = (left ? rs : ps).find((sp) => el in sp.counts);
    const v = ctx.ons.get(holder)?.[el];
    if (typeof v !== 'number') throw new Error(HM_SPLIT);
    const other = speciesOf(left ? ctx.rx.R : ctx.rx.L);
    const same = (sp) => Math.abs((ctx.ons.get(sp)?.[el] ?? NaN) - v) < 1e-9;
    let carrier = other.find((sp) => !sp.e && el in sp.counts && !rs.includes(sp)
      && !ps.includes(sp) && same(sp));
    let spectator = false;
    if (!carrier && SPECTATOR[el] === v && !has(other.filter((sp) => !sp.e), el)) {
      carrier = parseSpecies(`${el}^${v > 1 ? v : ''}+`);
      spectator = true;
    }
    if (!carrier && ctx.changing.has(el)) throw new Error(HM_SPLIT);
    // The element travels with the error, for a caller that words it its own way.
    if (!carrier) throw Object.assign(new Error(HM_ONESIDE(el, h.type)), { el });
    const skeleton = hh(reaction(rs, ps));
    (left ? ps : rs).push(carrier);
    texts.push(`${el} stands only on the ${left ? 'left' : 'right'} of ${skeleton}: ` +
      `add ${spectator ? 'the spectator ion ' : ''}${fHTML(carrier)}, ` +
      `in which ${el} keeps its oxidation number (${fmtON(v)}), ` +
      `to the ${left ? 'right' : 'left'}.`);
  }
}

export function balanceHalf(h0, label, ctx) {
  const sh = [];
  let h = hydrogenAsIon(h0);
  if (h) {
    sh.push('The hydrogen of H₂O is written as H⁺, '
      + 'as the half-reaction is first balanced in acidic solution.');
  }
  else h = h0;
  let c = atomCoefs(h, exactCount);
  if (!c) {
    const carried = carryAcross(h, ctx);
    h = carried.half;
    sh.push(...carried.texts);
    c = carried.texts.length ? atomCoefs(h, exactCount) : null;
    if (!c) throw new Error(HM_SPLIT);
  }

  const half = {
    L: h.rs.map((sp, j) => [sp, c[j]]), R: h.ps.map((sp, j) => [sp, c[h.rs.length + j]]),
  };
  const { L: A, R: B } = half;
  sh.push(`${label} half: ${hh(half)} (atoms other than O and H balanced)`);
  const put = (sp, d) => (d > 0 ? A : B).push([sp, Math.abs(d)]);
  const side = (d) => (d > 0 ? 'left' : 'right');

  const dO = hmDiff(B, A, (sp) => exactCount(sp, 'O'));
  if (dO) {
    put(W, dO);
    sh.push(`Add ${Math.abs(dO)} H₂O to the ${side(dO)} to balance O: ${hh(half)}`);
  }
  const dH = hmDiff(B, A, (sp) => exactCount(sp, 'H'));
  if (dH) {
    put(HP, dH);
    sh.push(`Add ${Math.abs(dH)} H⁺ to the ${side(dH)} to balance H: ${hh(half)}`);
  }
  const dq = hmDiff(A, B, (sp) => [exactCharge(sp), 1n]);
  if (dq) put(EL_, dq);
  sh.push(`Add ${Math.abs(dq)} e⁻ to the ${side(dq)} to balance charge: ${hh(half)}`);

  // An unusual H or O value (a hydride, a peroxo group) or a value the rules
  // could not find can leave a half with no electrons, or with them on the
  // wrong side; the sum would then keep electrons, which is no equation.
  if (h.type === 'ox' ? dq >= 0 : dq <= 0) throw new Error(HM_SPLIT);
  return { type: h.type, L: A, R: B, n: Math.abs(dq), sh };
}

// The oxidation numbers of every species but the electron, by record.
export function assignOxNums(rx) {
  const ons = new Map();
  for (const T of [rx.L, rx.R]) for (const [sp] of T) if (!sp.e) ons.set(sp, oxNums(sp).on);
  return ons;
}

// Pairs each reactant with each product that shares a key element whose
// value changes, and gathers the pairs into halves; out: the one oxidation
// half and the one reduction half, each { type, rs, ps, el, inR, inP }.
//
// Every reactant meets every product, so what each species brings is
// worked out once, and each pair joins its half as it is found, without a
// search: a long skeleton costs no more than its pairs. Per type, the first
// half (by index) that holds a species among its reactants, and among its
// products, is kept.
function findHalves(L, R, ons) {
  const kes = new Map();
  for (const sp of ons.keys()) kes.set(sp, keyEls(sp));
  const halves = [];
  const firstOf = { ox: [new Map(), new Map()], red: [new Map(), new Map()] };
  const add = (list, seen, byFirst, sp, i) => {
    if (seen.has(sp)) return;
    seen.add(sp);
    list.push(sp);
    if (!(byFirst.get(sp) <= i)) byFirst.set(sp, i);
  };
  const pair = (r, p, el, d) => {
    const type = d > 0 ? 'ox' : 'red';
    const [byR, byP] = firstOf[type];
    let i = Math.min(byR.get(r) ?? Infinity, byP.get(p) ?? Infinity);
    if (i === Infinity) {
      i = halves.length;
      halves.push({ type, rs: [], ps: [], el, inR: new Set(), inP: new Set() });
    }
    const h = halves[i];
    add(h.rs, h.inR, byR, r, i);
    add(h.ps, h.inP, byP, p, i);
  };

  for (const r of L) {
    if (r.e) continue;
    const a = ons.get(r);
    const rk = kes.get(r);
    for (const p of R) {
      if (p.e) continue;
      const b = ons.get(p);
      const pk = kes.get(p);
      for (const el of rk) {
        if (!pk.includes(el) || !(el in a) || !(el in b)) continue;
        const d = (b[el] ?? 0) - (a[el] ?? 0);
        if (Math.abs(d) > 1e-9) {
          pair(r, p, el, d);
          break;
        }
      }
    }
  }
  waterHalves(L, R, ons, halves);
  if (!halves.length) throw new Error(HM_NOREDOX);
  const oxs = halves.filter((h) => h.type === 'ox');
  const reds = halves.filter((h) => h.type === 'red');
  if (!oxs.length || !reds.length) throw new Error(HM_ONEWAY);
  if (oxs.length > 1 || reds.length > 1) throw new Error(HM_MANY);
  return { ox: oxs[0], red: reds[0] };
}

// Oxygen gas that becomes oxide inside another product (Fe + O2 → Fe2O3),
// or oxide that becomes oxygen gas (HgO → Hg + O2), pairs with no species
// by key element, and only such a pairing gives the missing half (the O2 of
// CuS + O2 → Cu + SO2 makes a second reduction). In water its half is
// O2 + 4H+ + 4e- → 2H2O, and the water and hydrogen ions it brings cancel
// against those of the other half.
function waterHalves(L, R, ons, halves) {
  const inHalf = (sp) => halves.some((h) => h.inR.has(sp) || h.inP.has(sp));
  const onlyO = (sp) => !sp.e && Object.keys(sp.counts).length === 1 && 'O' in sp.counts
    && !sp.charge;
  for (const [S, other, type] of [[L, R, 'red'], [R, L, 'ox']]) {
    for (const sp of S) {
      if (!onlyO(sp) || inHalf(sp) || halves.some((h) => h.type === type)) continue;
      const v = ons.get(sp)?.O;
      const oxide = other.some((x) => !x.e && 'O' in x.counts && typeof ons.get(x)?.O === 'number'
        && Math.abs(ons.get(x).O - v) > 1e-9 && !keyEls(x).includes('O'));
      if (typeof v !== 'number' || !oxide) continue;
      if (!ons.has(W)) ons.set(W, oxNums(W).on);
      const [rs, ps] = type === 'red' ? [[sp], [W]] : [[W], [sp]];
      halves.push({ type, rs, ps, el: 'O', inR: new Set(rs), inP: new Set(ps), water: sp });
    }
  }
}

// The first step: every species of the two halves with its values, and
// which element is oxidised and which reduced.
function changesStep(ho, hr, ons) {
  const shown = [...new Set([...ho.rs, ...ho.ps, ...hr.rs, ...hr.ps])].filter((sp) => sp !== W);
  const entry = (sp) => {
    const on = ons.get(sp);
    const onlyHO = Object.keys(sp.counts).every((s) => s === 'H' || s === 'O');
    const vals = Object.keys(on).filter((s) => onlyHO || (s !== 'H' && s !== 'O'));
    return `${fHTML(sp)}: ${vals.map((s) => `${s} ${fmtON(on[s])}`).join(', ')}`;
  };
  const from = (h, sp) => fmtON(ons.get(sp)[h.el]);
  // Another element of a half's species can change with its key element
  // (the S of Cu2S as its Cu is oxidised): named too, so that every change
  // whose electrons the half counts is written down.
  const also = (half) => {
    const out = [];
    for (const sp of half.rs) {
      for (const el of Object.keys(sp.counts)) {
        const to = half.ps.find((p) => el in p.counts);
        if (el === half.el || el === 'H' || el === 'O' || !to) continue;
        const [a, b] = [ons.get(sp)[el], ons.get(to)[el]];
        if (a == null || b == null || a === b) continue;
        out.push(`${el} is ${b > a ? 'oxidised' : 'reduced'} (${fmtON(a)} → ${fmtON(b)})`);
      }
    }
    return out;
  };
  const changes = [
    `${ho.el} is oxidised (${from(ho, ho.rs[0])} → ${from(ho, ho.ps[0])})`, ...also(ho),
    `${hr.el} is reduced (${from(hr, hr.rs[0])} → ${from(hr, hr.ps[0])})`, ...also(hr),
  ];
  let h = `${shown.map(entry).join(' · ')}. ${changes.join('; ')}.`;
  const viaWater = [ho, hr].find((x) => x.water);
  if (viaWater) {
    h += ` The O of ${fHTML(viaWater.water)} ` +
      `${viaWater.type === 'red' ? 'ends up as' : 'comes from'} oxide (O −2), ` +
      'which its half-reaction writes as water; ' +
      'that water and the hydrogen ions cancel when the halves are added.';
  }
  if (ho.rs.some((sp) => hr.inR.has(sp))) {
    h += ' This is disproportionation: the same species is both oxidised and reduced, ' +
      'so it is written in both half-reactions.';
  }
  return { t: 'Assign oxidation numbers and find what changes', h };
}

// Out: the summing steps and the working table of the sum, keyed by
// species identity, each entry { sp, t } with a safe whole total. The
// table is in the order of the written sum (both left sides, then both
// right sides); cancelled entries keep their place.
function addHalves(ox, red) {
  const s = sumHalves(ox, red);
  if (typeof s.n !== 'number') throw new Error(HM_SPLIT);
  const total = new Map([...s.L, ...s.R.map(([sp, t]) => [sp, -t])]
    .map(([sp, t]) => [spKey(sp), t]));
  const table = new Map();
  for (const T of [ox.L, red.L, ox.R, red.R]) {
    for (const [sp] of T) {
      const k = spKey(sp);
      if (!table.has(k)) table.set(k, { sp, t: safeWhole(total.get(k) ?? 0) });
    }
  }
  const steps = [{
    t: 'Make the electrons equal',
    h: `Electrons lost = electrons gained = ${s.n}: `
      + `multiply the oxidation half by ${s.ka} and the reduction half by ${s.kb}.`,
  }, {
    t: 'Add the half-reactions and cancel',
    h: `Electrons cancel and species on both sides are cancelled: ${hh(sides(table))}`,
  }];
  return { table, steps };
}

// The reaction of a working table: positive totals on the left, negative on
// the right, in table order.
function sides(table) {
  const A = [];
  const B = [];
  for (const { sp, t } of table.values()) {
    if (t > 0) A.push([sp, t]);
    else if (t < 0) B.push([sp, -t]);
  }
  return { L: A, R: B };
}

// Hydrogen ions left after the sum become water with as many hydroxide
// ions added to both sides. Out: the step, or null when none are left.
function toBasic(table) {
  const hp = table.get(spKey(HP));
  if (!hp || hp.t === 0) return null;
  const k = Math.abs(hp.t);
  const left = hp.t > 0;
  const entryOf = (sp) => {
    const key = spKey(sp);
    if (!table.has(key)) table.set(key, { sp, t: 0 });
    return table.get(key);
  };
  const w = entryOf(W);
  const oh = entryOf(OH);
  w.t = safeWhole(w.t + (left ? k : -k));
  oh.t = safeWhole(oh.t + (left ? -k : k));
  hp.t = 0;
  return {
    t: 'Convert to basic solution',
    h: `Add ${k} OH⁻ to both sides. On the ${left ? 'left' : 'right'}, ` +
      `${k} H⁺ + ${k} OH⁻ combine to ${k} H₂O; ` +
      'then cancel water that appears on both sides.',
  };
}

// Divides every total by their common factor. Out: the step, or null when
// there is none.
function simplify(table) {
  let g = 0;
  for (const e of table.values()) if (e.t) g = gcd(g, e.t);
  if (g <= 1) return null;
  for (const e of table.values()) e.t /= g;
  return { t: 'Simplify', h: `All coefficients share a factor of ${g}; divide through by ${g}.` };
}

// Water written as H+ in a half is still the caller's water in the sum,
// where basic solution brings it back.
function keepCallersWater(table, halves) {
  for (const h of [halves.ox, halves.red].filter(hydrogenAsIon)) {
    for (const sp of [...h.rs, ...h.ps].filter(isWater)) {
      const e = table.get(spKey(sp));
      if (e && e.sp === W) e.sp = sp;
    }
  }
}

// The two sides of the result. The input's own substances keep their
// written order; what the method added follows: hydrogen ions, then
// hydroxide, then water.
const ADDED = { H: 100, OH: 101, H2O: 102 };
function orderSides(table, L, R) {
  const rank = ([sp]) => {
    const k = spKey(sp);
    const i = L.findIndex((s) => spKey(s) === k);
    if (i >= 0) return i;
    const j = R.findIndex((s) => spKey(s) === k);
    if (j >= 0) return j;
    return ADDED[sp.f] ?? 99;
  };
  const sorted = (T) => T.map((t) => [t, rank(t)]).sort((x, y) => x[1] - y[1]).map(([t]) => t);
  const s = sides(table);
  return { L: sorted(s.L), R: sorted(s.R) };
}

export function halfMethod(rx, medium) {
  const L = speciesOf(rx.L);
  const R = speciesOf(rx.R);
  const ons = assignOxNums(rx);
  const halves = findHalves(L, R, ons);
  const found = changesStep(halves.ox, halves.red, ons);
  const ctx = { rx, ons, changing: new Set([halves.ox.el, halves.red.el]) };
  const ox = balanceHalf(halves.ox, 'Oxidation', ctx);
  const red = balanceHalf(halves.red, 'Reduction', ctx);
  const sum = addHalves(ox, red);
  const basic = medium === 'basic' ? toBasic(sum.table) : null;
  keepCallersWater(sum.table, halves);
  const simple = simplify(sum.table);
  const done = orderSides(sum.table, L, R);
  const steps = [
    found,
    { t: 'Oxidation half-reaction', list: ox.sh },
    { t: 'Reduction half-reaction', list: red.sh },
    ...sum.steps, basic, simple,
  ].filter(Boolean);
  return { ...done, steps, ox, red };
}
