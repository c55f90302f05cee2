// One couple at a time: the half-reaction a course starts from (MnO4- → Mn2+
// completed with water, hydrogen ions and electrons), the check of a
// half-reaction the learner wrote with its electrons, which solution the
// typed equation itself implies, and the plan of what the half-reaction
// method can do with an equation, with the reason when it can do nothing.

import { exactCharge, spKey } from './species.js';
import { parseSpecies } from './parse.js';
import { andList, fHTML, hh } from './notation.js';
import { assignOxNums, balanceHalf, halfMethod } from './half.js';
import { judge, redoxOf } from './explain.js';
import { fromNet, netIonic } from './ionic.js';
import { allSpecies, skeleton, speciesOf } from './reaction.js';

const HR_NONE = 'No element changes oxidation number between the two sides, '
  + 'so this is no half-reaction.';
const HR_BOTH = 'Something is oxidised and something reduced here: that is a whole reaction, ' +
  'not one half-reaction.';
const HR_EMPTY = 'A half-reaction needs a substance on each side '
  + 'besides water, H⁺, OH⁻ and electrons.';
const HR_FAIL = 'This couple cannot be completed with water, H⁺ and electrons alone: '
  + 'check the formulas.';

const W = parseSpecies('H2O');
const HP = parseSpecies('H^+');
const OH = parseSpecies('OH^-');
const isHp = (sp) => !sp.e && sp.f === 'H' && exactCharge(sp) === 1n;
const isOH = (sp) => !sp.e && sp.f === 'OH' && exactCharge(sp) === -1n;
const isW = (sp) => !sp.e && sp.f === 'H2O' && exactCharge(sp) === 0n;
const isH3O = (sp) => !sp.e && sp.f === 'H3O' && exactCharge(sp) === 1n;

// Which solution the equation is written in: hydroxide standing as a
// species of its own makes it basic, a hydrogen ion (or H3O+) acidic. OH
// inside a formula (Fe(OH)2, NaOH) says nothing, and an equation with both
// ions, or neither, implies no solution.
export function mediumOf(rx) {
  const all = allSpecies(rx);
  const base = all.some(isOH);
  const acid = all.some((sp) => isHp(sp) || isH3O(sp));
  if (base === acid) return null;
  return base ? 'basic' : 'acidic';
}

// The substances of a couple: what the method would add (water, H+, OH-,
// electrons) is left out, unless that empties a side (H2O2 → H2O, H+ → H2),
// when water and the hydrogen ion stay as the couple's own.
function coreOf(S) {
  const core = S.filter((sp) => !sp.e && !isHp(sp) && !isOH(sp) && !isW(sp) && !isH3O(sp));
  return core.length ? core : S.filter((sp) => !sp.e && !isOH(sp));
}

// What changes between the two sides: every element whose oxidation number
// differs between a species on the left and one on the right. Out: the
// direction ('ox', 'red', 'both' or null) and the first change of it.
function changeOf(rs, ps, ons) {
  const ups = [];
  const downs = [];
  for (const r of rs) {
    for (const p of ps) {
      for (const el of Object.keys(r.counts)) {
        const a = ons.get(r)?.[el];
        const b = ons.get(p)?.[el];
        if (typeof a !== 'number' || typeof b !== 'number' || Math.abs(a - b) < 1e-9) continue;
        // H and O change only when no other element does (H2O2 → O2).
        (b > a ? ups : downs).push({ el, from: a, to: b });
      }
    }
  }
  const pick = (list) => list.find((c) => c.el !== 'H' && c.el !== 'O') ?? list[0];
  if (ups.length && downs.length) {
    const keyUp = ups.some((c) => c.el !== 'H' && c.el !== 'O');
    const keyDown = downs.some((c) => c.el !== 'H' && c.el !== 'O');
    if (keyUp !== keyDown) {
      return keyUp ? { type: 'ox', ...pick(ups) } : { type: 'red', ...pick(downs) };
    }
    return { type: 'both' };
  }
  if (ups.length) return { type: 'ox', ...pick(ups) };
  if (downs.length) return { type: 'red', ...pick(downs) };
  return { type: null };
}

// A species as the caller wrote it, where the caller wrote it.
function callers(T, written) {
  return T.map(([sp, n]) => [written.find((x) => !x.e && spKey(x) === spKey(sp)) ?? sp, n]);
}

// The order a textbook writes a half in: its own substances, then H+, OH-,
// water and the electrons.
const ADDED = (sp) => (sp.e ? 4 : isHp(sp) ? 1 : isOH(sp) ? 2 : isW(sp) ? 3 : 0);
const ordered = (T) => T.map((t, i) => [t, i])
  .sort((x, y) => ADDED(x[0][0]) - ADDED(y[0][0]) || x[1] - y[1])
  .map(([t]) => t);

// Hydrogen ions on one side become water once as many hydroxide ions are
// added to both sides; the water then cancels across. Out: the new sides
// and the three steps that say so.
function toBase(A0, B0) {
  const at = (T) => T.findIndex(([sp]) => isHp(sp));
  const left = at(A0) >= 0;
  const [P, Q] = left ? [A0, B0] : [B0, A0];
  const k = P[at(P)][1];
  const show = (X, Y) => hh(left ? { L: ordered(X), R: ordered(Y) }
    : { L: ordered(Y), R: ordered(X) });
  const steps = [];
  let X = [...P, [OH, k]];
  let Y = [...Q, [OH, k]];
  steps.push(`Add ${k} OH⁻ to both sides: ${show(X, Y)}`);
  X = X.filter(([sp]) => !isHp(sp) && !isOH(sp));
  const wX = X.find(([sp]) => isW(sp));
  if (wX) X = X.map(([sp, n]) => [sp, isW(sp) ? n + k : n]);
  else X.push([W, k]);
  steps.push(`${k} H⁺ and ${k} OH⁻ on the ${left ? 'left' : 'right'} make ${k} H₂O: `
    + `${show(X, Y)}`);
  const wx = X.find(([sp]) => isW(sp))[1];
  const wy = Y.find(([sp]) => isW(sp))?.[1] ?? 0;
  const c = Math.min(wx, wy);
  if (c) {
    const less = (T) => T.map(([sp, n]) => [sp, isW(sp) ? n - c : n]).filter(([, n]) => n > 0);
    X = less(X);
    Y = less(Y);
    steps.push(`Take ${c} H₂O from both sides: ${show(X, Y)}`);
  }
  return { L: left ? X : Y, R: left ? Y : X, steps };
}

// Completes the skeleton of one couple (MnO4^- -> Mn^2+) in acidic or basic
// solution. Out: { L, R, n, type, el, from, to, medium, steps }: the sides
// as terms in textbook order, n the electrons, type 'ox' or 'red', the
// element that changes and its two oxidation numbers, and the steps, each
// { t, h } or { t, list }.
export function halfReaction(rx, medium) {
  const rs = coreOf(speciesOf(rx.L));
  const ps = coreOf(speciesOf(rx.R));
  if (!rs.length || !ps.length) throw new Error(HR_EMPTY);
  const ons = assignOxNums(rx);
  const ch = changeOf(rs, ps, ons);
  if (!ch.type) throw new Error(HR_NONE);
  if (ch.type === 'both') throw new Error(HR_BOTH);
  let done;
  try {
    done = balanceHalf({ type: ch.type, rs, ps, el: ch.el },
      ch.type === 'ox' ? 'Oxidation' : 'Reduction',
      { rx, ons, changing: new Set([ch.el]) });
  } catch {
    throw new Error(HR_FAIL);
  }
  const verb = ch.type === 'ox' ? 'oxidised' : 'reduced';
  const steps = [{
    t: 'Find what changes',
    h: `${ch.el} is ${verb} (${fmt(ch.from)} → ${fmt(ch.to)}), so this is ${ch.type === 'ox'
      ? 'an oxidation: electrons are given, on the right'
      : 'a reduction: electrons are taken, on the left'}.`,
  }, { t: 'Balance in acidic solution', list: done.sh }];
  let A = ordered(done.L);
  let B = ordered(done.R);
  if (medium === 'basic' && [...A, ...B].some(([sp]) => isHp(sp))) {
    const b = toBase(A, B);
    steps.push({ t: 'Convert to basic solution', list: b.steps });
    A = ordered(b.L);
    B = ordered(b.R);
  }
  const written = allSpecies(rx);
  return {
    L: callers(A, written), R: callers(B, written), n: done.n, type: ch.type, el: ch.el,
    from: ch.from, to: ch.to,
    medium: medium === 'basic' ? 'basic' : 'acidic', steps,
  };
}

const fmt = (v) => (v > 0 ? `+${v}` : v < 0 ? `−${-v}` : '0');

// Checks a half-reaction written with its electrons, the reaction as read
// with the learner's coefficients (null where none is written, read as 1). Out: { ok, rows,
// off, g } as judge gives them; type, el, from, to of the change (type null
// when no single direction is found); side, where the electrons stand in
// net ('left', 'right' or null) and n, how many; sideOk, whether that side
// is the one the change calls for (null when unknown); and answer, the
// couple completed in the solution the equation implies (acidic when it
// implies none), or null.
export function checkHalf(rx) {
  const j = judge(rx);
  // A learner may write a fraction of an electron, [p, q]: it still says the side.
  const one = (c) => (Array.isArray(c) ? Number(c[0]) / Number(c[1]) : Number(c ?? 1));
  let taken = 0;
  for (const [sp, c] of rx.L) if (sp.e) taken += one(c);
  for (const [sp, c] of rx.R) if (sp.e) taken -= one(c);
  const ons = assignOxNums(rx);
  const ch = changeOf(coreOf(speciesOf(rx.L)), coreOf(speciesOf(rx.R)), ons);
  const type = ch.type === 'ox' || ch.type === 'red' ? ch.type : null;
  const side = taken > 0 ? 'left' : taken < 0 ? 'right' : null;
  let answer = null;
  try {
    answer = halfReaction(rx, mediumOf(rx) ?? 'acidic');
  } catch {
    answer = null;
  }
  return {
    ...j, type, el: type ? ch.el : null, from: type ? ch.from : null, to: type ? ch.to : null,
    side, n: Math.abs(taken), sideOk: type && side ? (type === 'red') === (side === 'left') : null,
    answer,
  };
}


// A molecular equation in water is worked as a textbook does: written as
// the ions that react, its spectators dropped, the net ionic skeleton
// completed by half-reactions (so that no half mixes HCl with H+), and the
// result carried back to the compounds written. Out: the plan, or null
// where the equation is not molecular or the way round does not close.
function viaIons(bare, medium) {
  let net;
  try {
    net = netIonic(bare);
  } catch {
    return null;
  }
  if (net.kind !== 'molecular' || net.none) return null;
  const m = mediumOf(net.net) ?? medium;
  let hm;
  let back;
  try {
    hm = halfMethod(net.net, m);
    back = fromNet(bare, hm);
  } catch {
    return null;
  }
  const split = net.parts.filter((p) => p.as).map((p) => fHTML(p.sp));
  const spect = net.spectators.map(([sp]) => fHTML(sp));
  const steps = [{
    t: 'Write the ions that react',
    h: `In water ${andList(split)} ${split.length > 1 ? 'are' : 'is'} written as `
      + `${split.length > 1 ? 'their' : 'its'} ions. `
      + (spect.length
        ? `${andList(spect)} ${spect.length > 1 ? 'stand' : 'stands'} on both sides unchanged `
          + `(spectator ion${spect.length > 1 ? 's' : ''}) `
          + `and ${spect.length > 1 ? 'drop' : 'drops'} out. `
        : '')
      + `The net ionic skeleton: ${hh(skeleton(net.net))}`,
  }, ...hm.steps, {
    t: 'Back to the compounds written',
    h: `The net ionic equation is ${hh(hm)}. `
      + 'Each ion goes back into the compound it came from, '
      + `with its spectator ions: ${hh(back)}`,
  }];
  return { kind: 'ionic', net, hm, L: back.L, R: back.R, steps, medium: m };
}

// What the half-reaction method makes of an equation, the reaction as read
// with the learner's coefficients. Out, by kind:
// 'typed' (electrons written in it) with check, as checkHalf gives it;
// 'ionic' (a molecular equation in water) with net, as netIonic gives it,
// hm, the method's record on the net ionic skeleton, L and R, the equation
// carried back to the compounds written, steps, and medium, the solution
// the net ionic equation implies (or the one asked for);
// 'pair' with hm, as halfMethod gives it; 'single' (one couple) with half,
// as halfReaction gives it; or 'none' with why and what it names:
//   'not-redox'     nothing changes oxidation number;
//   'one-compound'  sp holds both what is oxidised and what is reduced,
//                   with ox and red, the changes;
//   'one-product'   sp, a product, holds both what was oxidised and what
//                   was reduced (Na + Cl2 → NaCl), with ox and red;
//   'many'          more than one oxidation or more than one reduction,
//                   with ox and red;
//   'one-side'      element el stands on one side of a half only;
//   'split'         no two halves the method can write.
export function halfPlan(read, medium) {
  const L = speciesOf(read.L);
  const R = speciesOf(read.R);
  if ([...L, ...R].some((sp) => sp.e)) return { kind: 'typed', check: checkHalf(read) };
  // Past a typed half, the learner's coefficients play no part.
  const bare = skeleton(read);
  const ionic = viaIons(bare, medium);
  if (ionic) return ionic;
  let err;
  try {
    return { kind: 'pair', hm: halfMethod(bare, medium) };
  } catch (e) {
    err = e;
  }
  try {
    return { kind: 'single', half: halfReaction(bare, medium) };
  } catch {
    // not one couple either
  }
  const rx = redoxOf(bare);
  if (!rx.ox.length && !rx.red.length) return { kind: 'none', why: 'not-redox' };
  const both = L.find((sp) => rx.oxAgents.includes(sp) && rx.redAgents.includes(sp)
    && spreadsIn(sp, rx));
  if (both) return { kind: 'none', why: 'one-compound', sp: both, ox: rx.ox, red: rx.red };
  // Two changes of one side (N +5 → +2 and +5 → +4) are two halves as much
  // as two elements are.
  const count = (list) => new Set(list.map((c) => `${c.el}|${c.from}|${c.to}`)).size;
  if (count(rx.ox) > 1 || count(rx.red) > 1) {
    return { kind: 'none', why: 'many', ox: rx.ox, red: rx.red };
  }
  const made = R.find((sp) => rx.ox.some((o) => o.el in sp.counts
    && rx.red.some((r) => r.el !== o.el && r.el in sp.counts)));
  if (made) return { kind: 'none', why: 'one-product', sp: made, ox: rx.ox, red: rx.red };
  if (err.el) return { kind: 'none', why: 'one-side', el: err.el };
  return { kind: 'none', why: 'split', ox: rx.ox, red: rx.red };
}

// Whether a species holds an element that is oxidised and one that is
// reduced (CuS: S and Cu), or one element at two values that go both ways
// (NH4NO3: N −3 and +5). A species that is one substance going both ways
// at one value (Cl2 → Cl- + ClO3-) is ordinary disproportionation.
function spreadsIn(sp, rx) {
  const ox = rx.ox.filter((c) => c.el in sp.counts);
  const red = rx.red.filter((c) => c.el in sp.counts);
  if (!ox.length || !red.length) return false;
  return ox.some((o) => red.some((r) => o.el !== r.el || o.from !== r.from));
}
