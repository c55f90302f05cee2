// Oxidation numbers by the rules taught in class, with the reasoning written
// out sentence by sentence. The rules look only at the formula, never at a
// structure, so where they reach an average or a guess the sentences say so.
//
// The rules run as named stages, in the order of STAGES. A stage is given
// the species and the values found before it (a frozen copy), and returns
// what it adds, or nothing: values for elements that have none yet and
// sentences that follow those already written, with `last` when it settles
// the whole species. So the reasoning shown is the stages' sentences in the
// order the stages ran, and a value, once written, stands.

import { andList } from './notation.js';
import { ELX } from './elx.js';
import { factsOf } from './elfacts.js';

const PEROX = {
  H2O2: -1, Na2O2: -1, K2O2: -1, Li2O2: -1, BaO2: -1, CaO2: -1, SrO2: -1, MgO2: -1,
  KO2: -1 / 2, NaO2: -1 / 2, RbO2: -1 / 2, CsO2: -1 / 2,
  KO3: -1 / 3, RbO3: -1 / 3, CsO3: -1 / 3,
};
const PEROX_HOW = new Map([
  [-1, 'O in a peroxide is −1.'],
  [-1 / 2, 'O in a superoxide is −½.'],
  // The O3⁻ ion is bent: its middle O differs from the two ends.
  [-1 / 3, 'O in an ozonide is −1/3 (an average value).'],
]);

// Anions that a metal holds as whole units; the rules below would otherwise
// spread their charge over C and N by usual values (CuCN as Cu²⁺ with C +1).
const UNITS = [
  { re: /SCN/, els: ['S', 'C', 'N'], name: 'SCN⁻ (thiocyanate)' },
  { re: /(?<![OS])CN(?!O)/, els: ['C', 'N'], name: 'CN⁻ (cyanide)' },
];

// Written groups whose N is bonded to O, where the usual −3 of N (right for
// N bonded to C and H) would be wrong: on carbon, nitro C–NO2 (+3) and
// nitrate esters C–O–NO2 (+5); inside a complex's brackets, the nitrosyl
// ligand, which is counted as NO⁺ (+3).
const NGROUP = /(\()?(ONO2|NO3|NO2|NO)(?![a-z0-9])(?:\)(\d*))?/g;
const NGROUPS = {
  NO2: {
    v: 3, how: 'The NO₂ written on carbon is read as a nitro group (C–NO₂): its N is +3.',
  },
  NO3: {
    v: 5,
    how: 'The NO₃ written on carbon is read as a nitrate group (C–O–NO₂): '
      + 'its N is +5, as in NO₃⁻.',
  },
  NO: {
    v: 3,
    how: 'The NO written in this complex is the nitrosyl ligand, counted as NO⁺: its N is +3.',
  },
};

const USUAL_O = 'O is −2 (usual).';
const O_BY_SUM = 'O cannot be −2 here: with the fixed values of the other elements the sum would '
  + 'not equal the charge, so O atoms must be bonded to each other (O–O, as in peroxides and '
  + 'superoxides).';
const NEEDS_STRUCTURE = 'The oxidation numbers here cannot be found from the simple rules alone '
  + '(the compound needs its structure).';

const BLEACH = ['CaOCl2', 'Ca(OCl)Cl', 'CaCl(OCl)'];
const CARBONYL = /^([A-Z][a-z]?)\d*\(CO\)\d+$/;
const AMMONIUM = /^(?:\(NH4\)(\d+)|NH4(?=[A-Z([]))/;

// Values are doubles built from small integers, so a whole value may carry
// rounding noise; everything that asks "is it whole" allows 1e-9.
const isWhole = (x) => Math.abs(x - Math.round(x)) < 1e-9;
const enOf = (s) => ELX.get(s)?.en ?? 0;
export const isMetal = (s) => ELX.get(s)?.m === 'Metal';

export function fmtON(v) {
  if (v == null || !Number.isFinite(v)) return '?';
  let t;
  if (isWhole(v)) {
    t = String(Math.abs(Math.round(v)));
  } else {
    const d = [2, 3, 4, 5, 6, 8].find((k) => isWhole(v * k));
    t = d ? `${Math.abs(Math.round(v * d))}/${d}` : Math.abs(v).toFixed(2);
  }
  if (t === '0') return t;
  return (v > 0 ? '+' : '−') + t;
}

// "Cu", "Cu and Zn", "Cu, Zn and Sn".

// The elements of the species that have no value in `on` yet.
const openOf = (sp, on) => Object.keys(sp.counts).filter((s) => !(s in on));

// The element with the highest electronegativity; the earlier one on a tie.
function mostEN(els) {
  let best = els[0];
  for (const s of els) if (enOf(s) > enOf(best)) best = s;
  return best;
}

// Charge minus what every element but `el` contributes, per atom of `el`.
function restValue(sp, el, on) {
  let sum = 0;
  for (const [s, n] of Object.entries(sp.counts)) if (s !== el) sum += (on[s] ?? 0) * n;
  return (sp.charge - sum) / sp.counts[el];
}

function sumSentence(sp, on, el, v) {
  const n = sp.counts[el];
  const terms = [n > 1 ? `${n} × ${el}` : el];
  for (const [s, c] of Object.entries(sp.counts)) {
    if (s !== el) terms.push(c > 1 ? `+ ${c}×(${fmtON(on[s])})` : `+ (${fmtON(on[s])})`);
  }
  const q = (sp.charge > 0 ? '+' : '') + String(sp.charge).replace('-', '−');
  const avg = isWhole(v) ? '' : ' (an average value)';
  return `Sum of oxidation numbers = charge (${q}): ${terms.join(' ')} = ${q} → `
    + `${el} = ${fmtON(v)}${avg}.`;
}

function oneElement(sp) {
  const els = Object.keys(sp.counts);
  if (els.length !== 1) return null;
  const [el] = els;
  const n = sp.counts[el];
  const v = sp.charge / n;
  let line;
  if (sp.charge === 0) line = 'An element on its own has oxidation number 0.';
  else if (sp.f === 'O2' && sp.charge === -2) line = 'O in the peroxide ion is −1.';
  else if (sp.f === 'O2' && sp.charge === -1) line = 'O in the superoxide ion is −½.';
  else if (n === 1) line = 'For a monatomic ion the oxidation number equals the charge.';
  else {
    // I3⁻ or N3⁻ hold atoms in different states (I⁻ bound to I2); only
    // their average is known from the formula.
    const each = isWhole(v) ? `so each ${el} is ${fmtON(v)}.`
      : `so ${el} is ${fmtON(v)} (an average value).`;
    line = `The oxidation numbers of the ${n} ${el} atoms add up to the ion's charge, `
      + `${fmtON(sp.charge)}, ${each}`;
  }
  return { on: { [el]: v }, how: [line], last: true };
}

function metalCarbonyl(sp) {
  const m = sp.charge === 0 && CARBONYL.exec(sp.f);
  if (!m || !isMetal(m[1])) return null;
  return {
    on: { [m[1]]: 0, C: 2, O: -2 },
    how: ['In a metal carbonyl the CO ligands are neutral molecules (C +2, O −2), so the metal '
      + 'is 0.'],
    last: true,
  };
}

// An alloy or intermetallic compound (CuAl2, Cu3Au, Nb3Sn, Na2Hg). Its
// formula gives no rule a foothold: the fixed values (Al +3, Na +1) hold
// for ions, and these metal atoms are not ions, so any sum would make up a
// value for the others (Cu −6 in CuAl2).
function metalsTogether(sp) {
  const els = Object.keys(sp.counts);
  if (els.length < 2 || !els.every(isMetal)) return null;
  return {
    on: Object.fromEntries(els.map((s) => [s, null])),
    how: [`${andList(els)} are ${els.length > 2 ? 'all' : 'both'} metals: in an alloy or `
      + 'intermetallic compound the metal atoms are held by metallic bonding, not as ions, so '
      + 'their oxidation numbers cannot be found from these rules (by convention, some courses '
      + 'give every metal in an alloy 0).'],
    last: true,
  };
}

// N with written groups of one kind: their N atoms take the group's value
// and any other N (an amine's or a cyanide's, bonded to C or H) its usual
// −3, so several N give their average.
function nGroupRule(sp) {
  const onCarbon = 'C' in sp.counts;
  const metal = Object.keys(sp.counts).some(isMetal);
  let n = 0;
  const kinds = new Set();
  // Bracket depth before each match, counted on from the last one, so that
  // a formula of many groups is read in one pass.
  let depth = 0;
  let at = 0;
  for (const m of sp.f.matchAll(NGROUP)) {
    const kind = m[2] === 'ONO2' ? 'NO3' : m[2];
    for (; at < m.index; at++) {
      const c = sp.f[at];
      if (c === '(' || c === '[') depth++;
      else if (c === ')' || c === ']') depth--;
    }
    const inBrackets = depth > 0;
    if (kind === 'NO' ? !(metal && inBrackets) : !onCarbon) continue;
    n += m[1] && m[3] ? Number(m[3]) : 1;
    kinds.add(kind);
  }
  const all = sp.counts.N;
  if (!n || n > all || kinds.size !== 1) return null;
  const { v, how } = NGROUPS[[...kinds][0]];
  if (n === all) return [v, how];
  const k = all - n;
  const avg = (v * n - 3 * k) / all;
  const others = k > 1 ? `${k} N atoms are` : 'N atom is';
  return [avg,
    `${how} The other ${others} −3 (bonded to C or H), so N is ${fmtON(avg)} on average.`];
}

function hydrogenRule(els) {
  const hydride = (s) => s === 'H' || isMetal(s);
  const belowH = (s) => factsOf(s).belowH;
  if (els.every((s) => hydride(s) || belowH(s)) && els.some(belowH)) {
    return [-1, 'H is −1 here: B, Si and Ge are less electronegative than H.'];
  }
  if (els.every(hydride)) return [-1, 'H with a metal (metal hydride) is −1.'];
  return [1, 'H is +1 with nonmetals.'];
}

function oxygenRule(sp, els) {
  if (sp.charge === 0 && Object.hasOwn(PEROX, sp.f)) {
    const v = PEROX[sp.f];
    return [v, PEROX_HOW.get(v)];
  }
  if (els.includes('F')) return null;
  return [-2, USUAL_O];
}

function fixedRule(sp, el, els) {
  if (el === 'H') return hydrogenRule(els);
  if (el === 'N') return nGroupRule(sp);
  if (el === 'O') return oxygenRule(sp, els);
  return factsOf(el).fixed ?? null;
}

// How many peroxo (O–O) groups would bring `el` from `v`, its value with
// every O at −2, down to its maximum: 0 when no whole number of them, with
// enough O atoms, would.
function peroxoGroups(sp, el, v) {
  const { max } = factsOf(el);
  if (max === undefined || !(v > max + 1e-9) || !sp.counts.O) return 0;
  const p = Math.round(((v - max) * sp.counts[el] / 2) * 1e6) / 1e6;
  return Number.isInteger(p) && p > 0 && 2 * p <= sp.counts.O ? p : 0;
}

// Where O at −2 cannot stand beside the fixed values (`fixed`, every value
// but O's), read from the sum alone:
//   - every other element is fixed and the sum leaves O between −2 and 0:
//     O atoms are bonded to each other, as in a peroxide or superoxide the
//     table lacks (Rb2O2, HO2⁻) or one that carries water (BaO2·8H2O);
//   - one other element is open and the sum would take it above its
//     maximum: the excess is peroxo groups (CrO5, S2O8²⁻, H2SO5).
// Gives what the reading adds, and whether its reasoning starts from O −2.
function oxygenBonds(sp, fixed) {
  const els = Object.keys(sp.counts);
  if (!els.includes('O') || oxygenRule(sp, els)?.[1] !== USUAL_O) return null;
  const open = els.filter((s) => s !== 'O' && !(s in fixed));
  if (!open.length) {
    const v = restValue(sp, 'O', fixed);
    if (!(v > -2 + 1e-9 && v < 0)) return null;
    return { on: { O: v }, how: [O_BY_SUM, sumSentence(sp, { ...fixed, O: v }, 'O', v)] };
  }
  if (open.length !== 1) return null;
  const [el] = open;
  const v = restValue(sp, el, { ...fixed, O: -2 });
  const p = peroxoGroups(sp, el, v);
  if (!p) return null;
  const { max } = factsOf(el);
  const nO = sp.counts.O;
  const avg = (-2 * (nO - 2 * p) - 2 * p) / nO;
  const rest = nO - 2 * p;
  return {
    on: { O: avg, [el]: max },
    how: [`Sum of oxidation numbers = charge would give ${el} ${fmtON(v)}, above its maximum of `
      + `+${max}. So the ${sp.charge ? 'ion' : 'compound'} contains ${p} peroxo (O–O) `
      + `group${p > 1 ? 's' : ''}: ${el} is +${max}, ${2 * p} O atoms are −1 and the other `
      + `${rest} ${rest === 1 ? 'is' : 'are'} −2 (average O ${fmtON(avg)}).`],
    fromUsual: true,
  };
}

// F, group 1 and 2, Al, H, O and N in written groups take their values by
// rule, in the order of the formula. O is left to the next stage when the
// sum shows O–O bonds; its usual value is still stated first when that is
// where the reasoning starts (the peroxo groups of CrO5).
function fixedValues(sp) {
  const els = Object.keys(sp.counts);
  const found = [];
  for (const el of els) {
    const r = fixedRule(sp, el, els);
    if (r) found.push([el, ...r]);
  }
  const bonds = oxygenBonds(sp, Object.fromEntries(found.filter(([el]) => el !== 'O')));
  const on = {};
  const how = [];
  for (const [el, v, line] of found) {
    if (el === 'O' && bonds) {
      if (bonds.fromUsual) how.push(line);
      continue;
    }
    on[el] = v;
    how.push(line);
  }
  return how.length ? { on, how } : null;
}

function oxygenByBonds(sp, on) {
  if ('O' in on) return null;
  const bonds = oxygenBonds(sp, on);
  return bonds && { on: bonds.on, how: bonds.how };
}

const HALIDE = { Cl: 'a chloride', Br: 'a bromide', I: 'an iodide' };

// A halogen bonded to O is written on it: ClO₄⁻, IO₃⁻, the hypochlorite of
// Ca(OCl)2.
const ON_O = Object.fromEntries(Object.keys(HALIDE)
  .map((x) => [x, new RegExp(`${x}O|[([]O${x}[)\\]]`)]));

// A halogen written apart from the O atoms, beside one other element whose
// value is open, is −1, as halogens are unless bonded to O or F; that
// element is left to the sum. So the oxohalides: SO2Cl2, POCl3, VOCl3,
// CrO2Cl2, and NOBr, whose N the order of electronegativity alone would
// make −3. The sum must leave that element a value it can have: a metal
// one of its usual charges (AgOCl read this way would make silver +3: it
// is a hypochlorite), anything no more than its maximum (ClNO3 would make
// N +7: its Cl is bonded to O after all, as chlorine nitrate ClONO2).
function halogenNotOnO(sp, on) {
  if (on.O !== -2 || 'F' in sp.counts) return null;
  const open = openOf(sp, on);
  const hal = open.filter((s) => factsOf(s).halogen);
  const centre = open.filter((s) => !factsOf(s).halogen);
  if (hal.length !== 1 || centre.length !== 1) return null;
  const [x] = hal;
  const [el] = centre;
  if (ON_O[x].test(sp.f)) return null;
  const v = restValue(sp, el, { ...on, [x]: -1 });
  const { usual, max } = factsOf(el);
  if (isMetal(el) && usual && !usual.some((q) => Math.abs(q - v) < 1e-9)) return null;
  if (max !== undefined && v > max + 1e-9) return null;
  return {
    on: { [x]: -1 },
    how: [`${x} is not bonded to O here (it is not written in an oxoanion such as ${x}O₃⁻), `
      + `so it is −1, as in ${HALIDE[x]}.`],
  };
}

// The metal's usual charge that makes its one partner most familiar.
function metalWithPartner(sp, on, metal, x) {
  const pref = factsOf(x).prefer?.['O' in sp.counts ? 0 : 1] ?? [];
  const allowed = factsOf(x).allowed;
  let best = null;
  factsOf(metal).usual.forEach((q, i) => {
    const v = restValue(sp, x, { ...on, [metal]: q });
    if (!isWhole(v) || !allowed.includes(Math.round(v))) return;
    const at = pref.indexOf(Math.round(v));
    const fit = at < 0 ? 10 : at;
    const score = i + fit;
    // On a tie the partner's more familiar value decides: SnS2 is Sn⁴⁺ with
    // sulfide, not Sn²⁺ with the rarer disulfide.
    if (!best || score < best.score || (score === best.score && fit < best.fit)) {
      best = { q, score, fit };
    }
  });
  return best && best.q;
}

// The first usual charge under which the usual negative values of the
// others leave the last of them a whole, allowed value.
function metalTrial(sp, on, metal, others) {
  const order = [...others].sort((a, b) => enOf(b) - enOf(a));
  const row = factsOf(metal).usual;
  for (const q of row) {
    const trial = { ...on, [metal]: q };
    let i = 0;
    while (order.length - i > 1) {
      const s = order[i++];
      const neg = factsOf(s).negative;
      if (neg === undefined) break;
      trial[s] = neg;
    }
    if (order.length - i !== 1) continue;
    const last = order[i];
    const v = restValue(sp, last, trial);
    const { allowed } = factsOf(last);
    if (isWhole(v) && (!allowed || allowed.includes(Math.round(v)))) return q;
  }
  return row[0];
}

// A metal with a whole number of cyanide or thiocyanate ions as all that is
// left: the metal takes what those ions leave of the charge.
function unitAnion(sp, on, open) {
  const metals = open.filter(isMetal);
  if (metals.length !== 1) return null;
  const [metal] = metals;
  const rest = open.filter((s) => s !== metal);
  for (const u of UNITS) {
    if (!u.re.test(sp.f) || rest.length !== u.els.length) continue;
    if (!u.els.every((s) => rest.includes(s))) continue;
    const n = sp.counts[u.els[0]];
    if (!u.els.every((s) => sp.counts[s] === n)) continue;
    // Each unit ion carries −1: count it on the unit's first element.
    const v = restValue(sp, metal, { ...on, [u.els[0]]: -1 });
    if (v >= 0 && v <= 8) return { metal, v, name: u.name };
  }
  return null;
}

// The charge the one metal still open is taken to carry, with its
// sentence: what its cyanide or thiocyanate ions leave, or a usual charge.
function metalCharge(sp, on, open) {
  const unit = unitAnion(sp, on, open);
  const metal = open.find((s) => isMetal(s) && factsOf(s).usual);
  if (unit) {
    const others = open.filter((s) => s !== metal);
    const usual = unit.metal === metal && metalTrial(sp, on, metal, others);
    const avg = isWhole(unit.v) ? '' : ' (an average value)';
    return [unit.metal, unit.v, isWhole(unit.v) && unit.v === usual
      ? `${metal} takes its usual charge +${usual} here.`
      : `${unit.name} carries −1, so the sum of oxidation numbers gives ${unit.metal} `
        + `${fmtON(unit.v)}${avg}.`];
  }
  if (open.length === 2 && metal) {
    const x = open.find((s) => s !== metal);
    const q = factsOf(x).allowed ? metalWithPartner(sp, on, metal, x) : null;
    if (!q) return null;
    return [metal, q,
      `${metal} takes its usual charge +${q} here (the rest of the formula is a familiar ion).`];
  }
  if (open.length >= 3 && metal) {
    const q = metalTrial(sp, on, metal, open.filter((s) => s !== metal));
    return [metal, q, `${metal} takes its usual charge +${q} here.`];
  }
  return null;
}

// What is still open is found by trust and then by the sum: a metal's
// usual charge, the usual negative value of the most electronegative
// element left, and the last element from the charge. The values taken on
// trust are written only with the sum they lead to. Where that sum is
// impossible, none of them is, and the rules give up: beyond ±8, or above
// the element's maximum by what peroxo groups would explain, which cannot
// be read once O is −2 (peroxo groups on top of guesses would be a guess
// as well).
function usualValuesAndSum(sp, on) {
  let open = openOf(sp, on);
  if (!open.length) return null;
  const trial = { ...on };
  const taken = {};
  const how = [];
  const take = (el, v, line) => {
    trial[el] = v;
    taken[el] = v;
    how.push(line);
    open = open.filter((s) => s !== el);
  };
  const metal = metalCharge(sp, on, open);
  if (metal) take(...metal);
  while (open.length >= 2) {
    const el = mostEN(open);
    const v = factsOf(el).negative;
    // Without a usual value for the most electronegative element nothing
    // below it can be ordered either: leave them all out rather than guess.
    if (v === undefined) {
      how.push(`${el} is the most electronegative of the remaining elements but has no usual `
        + `negative value, so the oxidation numbers of ${andList(open)} cannot be found from `
        + 'these rules.');
      return { on: taken, how };
    }
    take(el, v, `${el} is the most electronegative of the remaining elements, so it takes its `
      + `usual negative value −${-v}.`);
  }
  if (!open.length) return { on: taken, how };
  const [el] = open;
  const v = restValue(sp, el, trial);
  if (Math.abs(v) > 8 || (trial.O === -2 && peroxoGroups(sp, el, v))) {
    const none = Object.fromEntries([...Object.keys(taken), el].map((s) => [s, null]));
    return { on: none, how: [NEEDS_STRUCTURE] };
  }
  return { on: { ...taken, [el]: v }, how: [...how, sumSentence(sp, trial, el, v)] };
}

// Whole answers first (each settles its species), then the rules from the
// surest to the least sure, as a learner applies them.
export const STAGES = [
  ['one element', oneElement], // O2, Fe³⁺, Hg2²⁺, I3⁻
  ['metal carbonyl', metalCarbonyl], // Ni(CO)4: the metal 0
  ['metals bonded to metals', metalsTogether], // CuAl2: no values
  ['fixed values', fixedValues], // F, group 1 and 2, Al, H, O, N in groups
  ['O–O bonds', oxygenByBonds], // Rb2O2, CrO5
  ['halogen not bonded to O', halogenNotOnO], // CrO2Cl2, NOBr
  ['usual values and the sum', usualValuesAndSum], // usual charges and negatives, the last by sum
];

// Runs the stages over one species; `seen(name, added)` hears each stage
// that added something.
function oxCore(sp, seen) {
  const on = {};
  const how = [];
  let view = Object.freeze({});
  for (const [name, stage] of STAGES) {
    const add = stage(sp, view);
    if (!add) continue;
    seen?.(name, add);
    for (const [el, v] of Object.entries(add.on)) if (!(el in on)) on[el] = v;
    how.push(...add.how);
    if (add.last) break;
    view = Object.freeze({ ...on });
  }
  return { on, how };
}

const one = (on) => Object.fromEntries(Object.entries(on).map(([s, v]) => [s, [v]]));

// NH4⁺ as a unit: the rest of the formula goes through the stages alone;
// N and H then hold the unit's values beside the rest's, and show their
// average.
function withAmmonium(sp, m, seen) {
  const k = m[1] === undefined ? 1 : Number(m[1]);
  const counts = { ...sp.counts };
  counts.N -= k;
  counts.H -= 4 * k;
  for (const s of ['N', 'H']) if (counts[s] === 0) delete counts[s];
  if (!Object.keys(counts).length) return null;
  const restSp = { f: sp.f.slice(m[0].length), counts, charge: sp.charge - k, state: '' };
  const rest = oxCore(restSp, seen);
  const on = { ...rest.on };
  const sets = one(rest.on);
  const how = ['NH₄⁺ is treated as a unit: N −3, H +1.', ...rest.how];
  // An average with a value the rest could not find would be a number
  // made up from nothing; it stays unknown instead.
  const mix = (unit, el, per) => {
    const r = counts[el] || 0;
    if (!r) {
      sets[el] = [unit];
      on[el] = unit;
      return;
    }
    const rv = rest.on[el];
    sets[el] = [unit, rv ?? null];
    on[el] = typeof rv === 'number' ? (unit * per * k + rv * r) / sp.counts[el] : null;
  };
  mix(-3, 'N', 1);
  mix(1, 'H', 4);
  // Two states only when the anion's N differs from the ammonium's
  // (NH4CN holds N −3 twice), and only when it was found at all.
  if (counts.N > 0 && typeof rest.on.N === 'number' && Math.abs(rest.on.N + 3) > 1e-9) {
    how.push(`So this compound has N in two states: −3 (in NH₄⁺) and ${fmtON(rest.on.N)} `
      + `(in the anion); ${fmtON(on.N)} is only the average.`);
  }
  return { on, how, sets };
}

function oxRecord(sp, seen) {
  if (sp.e) return null;
  if (BLEACH.includes(sp.f)) {
    return {
      on: { Ca: 2, O: -2, Cl: 0 },
      how: ['Bleaching powder is Ca²⁺ with one Cl⁻ and one OCl⁻ (hypochlorite) ion, '
        + 'so its two Cl atoms differ: −1 in Cl⁻ and +1 in OCl⁻ (0 is only the average).'],
      sets: { Ca: [2], O: [-2], Cl: [-1, 1] },
    };
  }
  const m = AMMONIUM.exec(sp.f);
  const salt = m && withAmmonium(sp, m, seen);
  if (salt) return salt;
  const whole = oxCore(sp, seen);
  return { on: whole.on, how: whole.how, sets: one(whole.on) };
}

export function oxNums(sp) {
  return oxRecord(sp);
}

// oxNums with the stages that made its reasoning, in order: for each, its
// name and what it added ({ on, how }).
export function oxStages(sp) {
  const stages = [];
  const record = oxRecord(sp, (stage, add) => stages.push({ stage, on: add.on, how: add.how }));
  return { record, stages };
}
