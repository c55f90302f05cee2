// Oxidation numbers by the rules taught in class, with the reasoning written
// out sentence by sentence. The rules look only at the formula, never at a
// structure, so where they reach an average or a guess the sentences say so.

import { ELX } from './elx.js';

const G1 = ['Li', 'Na', 'K', 'Rb', 'Cs', 'Fr'];
const G2 = ['Be', 'Mg', 'Ca', 'Sr', 'Ba', 'Ra'];
const HAL = ['Cl', 'Br', 'I'];
// Less electronegative than H, so with only these and metals H is hydride.
const HYDR = ['B', 'Si', 'Ge'];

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

// Most usual charge first: the position is part of the score in step 6.
const COMMON = {
  Ag: [1], Cu: [2, 1], Fe: [3, 2], Pb: [2, 4], Sn: [2, 4], Hg: [2, 1], Zn: [2],
  Cd: [2], Ni: [2, 3], Co: [2, 3], Mn: [2, 3, 4, 6, 7], Cr: [3, 2, 6], Au: [3, 1],
  Pt: [2, 4], Tl: [1, 3], Bi: [3, 5], Sb: [3, 5], Ga: [3], In: [3], Ti: [4, 3],
  V: [5, 4, 3, 2], Sc: [3], U: [6, 4], Ce: [3, 4], Ge: [4, 2], As: [3, 5],
};

const XOK = {
  N: [-3, -2, -1, 1, 2, 3, 4, 5], S: [-2, -1, 2, 4, 6], C: [-4, -3, -2, -1, 0, 1, 2, 3, 4],
  P: [-3, 1, 3, 5], Cl: [-1, 1, 3, 5, 7], Br: [-1, 1, 3, 5, 7], I: [-1, 1, 3, 5, 7],
  Se: [-2, 4, 6], Te: [-2, 4, 6], B: [3], Si: [4, -4], As: [-3, 3, 5],
  Mn: [2, 3, 4, 6, 7], Cr: [2, 3, 6], Sb: [3, 5], Mo: [6, 4], W: [6], V: [5, 4],
  Fe: [2, 3, 6], Al: [3], Zn: [2], Sn: [2, 4], Pb: [2, 4], O: [-2],
};

// Best first; [with O, without O].
const PREF = {
  N: [[5, 3], [-3]], S: [[6, 4], [-2, -1]], C: [[4], [-4]], P: [[5, 3], [-3]],
  Cl: [[7, 5, 3, 1], [-1]], Br: [[5, 7, 3, 1], [-1]], I: [[5, 7], [-1]],
  Se: [[6, 4], [-2]], Te: [[], [-2]], As: [[5, 3], [-3]], Sb: [[5], []],
  Si: [[4], [-4]], B: [[3], []], Cr: [[6], []], Mn: [[7, 6], []],
};

const MAXON = {};
for (const [max, els] of [
  [8, 'Xe Os Ru'], [7, 'Mn Re Tc Cl Br I'], [6, 'S Se Te Cr Mo W'],
  [5, 'N P As Sb V Nb Ta'], [4, 'Ti Zr C Si Ge Sn Pb'], [3, 'B Al'],
]) for (const s of els.split(' ')) MAXON[s] = max;

const neg = { S: -2, Se: -2, Te: -2, N: -3, P: -3, As: -3, C: -4 };
for (const s of HAL) neg[s] = -1;
// The walk also knows oxide oxygen; the metal trial of step 7 does not.
const NEG_WALK = { ...neg, O: -2 };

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
  NO2: { v: 3, how: 'The NO₂ written on carbon is read as a nitro group (C–NO₂): its N is +3.' },
  NO3: { v: 5, how: 'The NO₃ written on carbon is read as a nitrate group (C–O–NO₂): its N is +5, as in NO₃⁻.' },
  NO: { v: 3, how: 'The NO written in this complex is the nitrosyl ligand, counted as NO⁺: its N is +3.' },
};

const USUAL_O = 'O is −2 (usual).';

const BLEACH = ['CaOCl2', 'Ca(OCl)Cl', 'CaCl(OCl)'];
const CARBONYL = /^([A-Z][a-z]?)\d*\(CO\)\d+$/;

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

// The element with the highest electronegativity; the earlier one on a tie.
function mostEN(els) {
  let best = els[0];
  for (const s of els) if (enOf(s) > enOf(best)) best = s;
  return best;
}

// Charge minus what every element but `el` contributes, per atom of `el`.
function restValue(sp, el, val) {
  let sum = 0;
  for (const [s, n] of Object.entries(sp.counts)) if (s !== el) sum += (val(s) ?? 0) * n;
  return (sp.charge - sum) / sp.counts[el];
}

// N with written groups of one kind: their N atoms take the group's value
// and any other N (an amine's or a cyanide's, bonded to C or H) its usual
// −3, so several N give their average.
function nGroupRule(sp) {
  const onCarbon = 'C' in sp.counts;
  const metal = Object.keys(sp.counts).some(isMetal);
  let n = 0;
  const kinds = new Set();
  for (const m of sp.f.matchAll(NGROUP)) {
    const kind = m[2] === 'ONO2' ? 'NO3' : m[2];
    const before = sp.f.slice(0, m.index);
    const inBrackets = (before.match(/[([]/g) || []).length > (before.match(/[)\]]/g) || []).length;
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
  return [avg, `${how} The other ${k > 1 ? `${k} N atoms are` : 'N atom is'} −3 (bonded to C or H), ` +
    `so N is ${fmtON(avg)} on average.`];
}

function fixedRule(sp, el, els) {
  if (el === 'F') return [-1, 'F is always −1.'];
  if (G1.includes(el)) return [1, `${el} (group 1) is +1.`];
  if (G2.includes(el)) return [2, `${el} (group 2) is +2.`];
  if (el === 'Al') return [3, 'Al is +3.'];
  if (el === 'H') {
    const hydride = (s) => s === 'H' || isMetal(s);
    if (els.every((s) => hydride(s) || HYDR.includes(s)) && els.some((s) => HYDR.includes(s))) {
      return [-1, 'H is −1 here: B, Si and Ge are less electronegative than H.'];
    }
    if (els.every(hydride)) return [-1, 'H with a metal (metal hydride) is −1.'];
    return [1, 'H is +1 with nonmetals.'];
  }
  if (el === 'N') return nGroupRule(sp);
  if (el === 'O') {
    if (sp.charge === 0 && Object.hasOwn(PEROX, sp.f)) {
      const v = PEROX[sp.f];
      return [v, PEROX_HOW.get(v)];
    }
    if (els.includes('F')) return null;
    return [-2, USUAL_O];
  }
  return null;
}

// Step 6: the metal's usual charge that makes its one partner most familiar.
function metalWithPartner(sp, on, metal, x) {
  let K = 0;
  for (const [s, v] of Object.entries(on)) K += v * sp.counts[s];
  const pref = PREF[x] ? PREF[x]['O' in sp.counts ? 0 : 1] : [];
  let best = null;
  COMMON[metal].forEach((q, i) => {
    const v = (sp.charge - K - q * sp.counts[metal]) / sp.counts[x];
    if (!isWhole(v) || !XOK[x].includes(Math.round(v))) return;
    const at = pref.indexOf(Math.round(v));
    const fit = at < 0 ? 10 : at;
    const score = i + fit;
    // On a tie the partner's more familiar value decides: SnS2 is Sn⁴⁺ with
    // sulfide, not Sn²⁺ with the rarer disulfide.
    if (!best || score < best.score || (score === best.score && fit < best.fit)) best = { q, score, fit };
  });
  return best && best.q;
}

// Step 7: the first usual charge under which the usual negative values of
// the others leave the last of them a whole, allowed value.
function metalTrial(sp, on, metal, others) {
  const order = [...others].sort((a, b) => enOf(b) - enOf(a));
  const row = COMMON[metal];
  for (const q of row) {
    const trial = { ...on, [metal]: q };
    let i = 0;
    while (order.length - i > 1) {
      const s = order[i++];
      if (neg[s] === undefined) break;
      trial[s] = neg[s];
    }
    if (order.length - i !== 1) continue;
    const last = order[i];
    const v = restValue(sp, last, (s) => trial[s]);
    if (isWhole(v) && (!XOK[last] || XOK[last].includes(Math.round(v)))) return q;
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
    if (!u.re.test(sp.f) || rest.length !== u.els.length || !u.els.every((s) => rest.includes(s))) continue;
    const n = sp.counts[u.els[0]];
    if (!u.els.every((s) => sp.counts[s] === n)) continue;
    let K = 0;
    for (const [s, v] of Object.entries(on)) K += v * sp.counts[s];
    const v = (sp.charge - K + n) / sp.counts[metal];
    if (v >= 0 && v <= 8) return { metal, v, name: u.name };
  }
  return null;
}

// Fixed values are trusted, but when every element is fixed and O at −2
// leaves the sum short of the charge, the O atoms must be bonded to each
// other: a peroxide or superoxide missing from the table (Rb2O2, HO2⁻), or
// one that carries water (BaO2·8H2O). O then takes what the charge leaves.
function oxygenBySum(sp, on, how) {
  const v = restValue(sp, 'O', (s) => on[s]);
  if (!(v > -2 + 1e-9 && v < 0)) return;
  how.splice(how.indexOf(USUAL_O), 1);
  delete on.O;
  how.push('O cannot be −2 here: with the fixed values of the other elements the sum would not equal the charge, ' +
    'so O atoms must be bonded to each other (O–O, as in peroxides and superoxides).');
  on.O = v;
  how.push(sumSentence(sp, on, 'O', v));
}

// "Cu", "Cu and Zn", "Cu, Zn and Sn".
const listEls = (els) => (els.length < 2 ? els.join('') : `${els.slice(0, -1).join(', ')} and ${els.at(-1)}`);

function sumSentence(sp, on, el, v) {
  const n = sp.counts[el];
  const terms = [n > 1 ? `${n} × ${el}` : el];
  for (const [s, c] of Object.entries(sp.counts)) {
    if (s !== el) terms.push(c > 1 ? `+ ${c}×(${fmtON(on[s])})` : `+ (${fmtON(on[s])})`);
  }
  const q = String(sp.charge);
  const avg = isWhole(v) ? '' : ' (an average value)';
  return `Sum of oxidation numbers = charge (${q}): ${terms.join(' ')} = ${q} → ${el} = ${fmtON(v)}${avg}.`;
}

// Step 9: the last element takes what the charge leaves, unless that is
// above its maximum (then peroxo groups explain the excess) or beyond ±8
// (then it gives up and says false).
function lastElement(sp, on, how, el) {
  const v = restValue(sp, el, (s) => on[s]);
  const max = MAXON[el];
  if (max !== undefined && v > max + 1e-9 && on.O === -2) {
    const nO = sp.counts.O;
    const p = Math.round(((v - max) * sp.counts[el] / 2) * 1e6) / 1e6;
    if (Number.isInteger(p) && p > 0 && 2 * p <= nO) {
      const avg = (-2 * (nO - 2 * p) - 2 * p) / nO;
      on.O = avg;
      on[el] = max;
      how.push(`Sum of oxidation numbers = charge would give ${el} ${fmtON(v)}, above its maximum of +${max}. ` +
        `So the ${sp.charge ? 'ion' : 'compound'} contains ${p} peroxo (O–O) group${p > 1 ? 's' : ''}: ` +
        `${el} is +${max}, ${2 * p} O atoms are −1 and the other ${nO - 2 * p} ${nO - 2 * p === 1 ? 'is' : 'are'} ` +
        `−2 (average O ${fmtON(avg)}).`);
      return true;
    }
  }
  if (Math.abs(v) > 8) {
    on[el] = null;
    how.push('The oxidation numbers here cannot be found from the simple rules alone (the compound needs its structure).');
    return false;
  }
  on[el] = v;
  how.push(sumSentence(sp, on, el, v));
  return true;
}

function oxCore(sp) {
  if (sp.e) return null;
  const els = Object.keys(sp.counts);
  const on = {};
  const how = [];

  if (els.length === 1) {
    const el = els[0];
    const n = sp.counts[el];
    const v = sp.charge / n;
    on[el] = v;
    if (sp.charge === 0) how.push('An element on its own has oxidation number 0.');
    else if (sp.f === 'O2' && sp.charge === -2) how.push('O in the peroxide ion is −1.');
    else if (sp.f === 'O2' && sp.charge === -1) how.push('O in the superoxide ion is −½.');
    else if (n === 1) how.push('For a monatomic ion the oxidation number equals the charge.');
    else {
      // I3⁻ or N3⁻ hold atoms in different states (I⁻ bound to I2); only
      // their average is known from the formula.
      how.push(`The oxidation numbers of the ${n} ${el} atoms add up to the ion's charge, ${fmtON(sp.charge)}, ` +
        (isWhole(v) ? `so each ${el} is ${fmtON(v)}.` : `so ${el} is ${fmtON(v)} (an average value).`));
    }
    return { on, how };
  }

  const carbonyl = sp.charge === 0 && CARBONYL.exec(sp.f);
  if (carbonyl && isMetal(carbonyl[1])) {
    on[carbonyl[1]] = 0;
    on.C = 2;
    on.O = -2;
    how.push('In a metal carbonyl the CO ligands are neutral molecules (C +2, O −2), so the metal is 0.');
    return { on, how };
  }

  for (const el of els) {
    const r = fixedRule(sp, el, els);
    if (!r) continue;
    on[el] = r[0];
    how.push(r[1]);
  }

  let open = els.filter((s) => !(s in on));
  if (!open.length && on.O === -2) oxygenBySum(sp, on, how);

  // Values taken on trust (a usual charge, a usual negative value) that the
  // give-up below takes back, sentence and all.
  const guesses = new Map();
  const guess = (el, v, line) => {
    on[el] = v;
    guesses.set(how.length, el);
    how.push(line);
  };

  const unit = unitAnion(sp, on, open);
  const metal = open.find((s) => isMetal(s) && COMMON[s]);
  if (unit) {
    const usual = unit.metal === metal && metalTrial(sp, on, metal, open.filter((s) => s !== metal));
    guess(unit.metal, unit.v, isWhole(unit.v) && unit.v === usual
      ? `${metal} takes its usual charge +${usual} here.`
      : `${unit.name} carries −1, so the sum of oxidation numbers gives ${unit.metal} ${fmtON(unit.v)}` +
        `${isWhole(unit.v) ? '' : ' (an average value)'}.`);
    open = open.filter((s) => s !== unit.metal);
  } else if (open.length === 2 && metal) {
    const x = open.find((s) => s !== metal);
    const q = XOK[x] ? metalWithPartner(sp, on, metal, x) : null;
    if (q) {
      guess(metal, q, `${metal} takes its usual charge +${q} here (the rest of the formula is a familiar ion).`);
      open = [x];
    }
  } else if (open.length >= 3 && metal) {
    const q = metalTrial(sp, on, metal, open.filter((s) => s !== metal));
    guess(metal, q, `${metal} takes its usual charge +${q} here.`);
    open = open.filter((s) => s !== metal);
  }

  while (open.length >= 2) {
    const el = mostEN(open);
    const v = NEG_WALK[el];
    // Without a usual value for the most electronegative element nothing
    // below it can be ordered either: leave them all out rather than guess.
    if (v === undefined) {
      how.push(`${el} is the most electronegative of the remaining elements but has no usual negative value, ` +
        `so the oxidation numbers of ${listEls(open)} cannot be found from these rules.`);
      return { on, how };
    }
    guess(el, v, `${el} is the most electronegative of the remaining elements, so it takes its usual negative value −${-v}.`);
    open = open.filter((s) => s !== el);
  }
  if (open.length === 1 && !lastElement(sp, on, how, open[0])) {
    // What led to an impossible value was a guess too: keep none of it.
    for (const el of guesses.values()) on[el] = null;
    const kept = how.filter((t, i) => !guesses.has(i));
    how.length = 0;
    how.push(...kept);
  }
  return { on, how };
}

const AMMONIUM = /^(?:\(NH4\)(\d+)|NH4(?=[A-Z([]))/;

export function oxNums(sp) {
  if (sp.e) return null;
  if (BLEACH.includes(sp.f)) {
    return {
      on: { Ca: 2, O: -2, Cl: 0 },
      how: ['Bleaching powder is Ca²⁺ with one Cl⁻ and one OCl⁻ (hypochlorite) ion, so its two Cl atoms differ: ' +
        '−1 in Cl⁻ and +1 in OCl⁻ (0 is only the average).'],
      sets: { Ca: [2], O: [-2], Cl: [-1, 1] },
    };
  }
  const whole = oxCore(sp);
  const one = (on) => Object.fromEntries(Object.entries(on).map(([s, v]) => [s, [v]]));

  const m = AMMONIUM.exec(sp.f);
  if (m) {
    const k = m[1] === undefined ? 1 : Number(m[1]);
    const counts = { ...sp.counts };
    counts.N -= k;
    counts.H -= 4 * k;
    for (const s of ['N', 'H']) if (counts[s] === 0) delete counts[s];
    if (Object.keys(counts).length) {
      const rest = oxCore({ f: sp.f.slice(m[0].length), counts, charge: sp.charge - k, state: '' });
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
        how.push(`So this compound has N in two states: −3 (in NH₄⁺) and ${fmtON(rest.on.N)} (in the anion); ` +
          `${fmtON(on.N)} is only the average.`);
      }
      return { on, how, sets };
    }
  }
  return { on: whole.on, how: whole.how, sets: one(whole.on) };
}
