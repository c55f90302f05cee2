// Faraday's laws at one electrode: the molar mass of any formula from the
// standard atomic weights, the electrode half-reaction read, checked and
// balanced, and the working from the charge passed to the amount changed
// (or back), as numbered steps with every number and unit.

import { ELS } from '../data/ELS.js';
import { MORE_WEIGHTS, WEIGHTS } from '../data/weights.js';
import { STATES } from '../data/states.js';
import { exactCounts, parseSpecies, ratioToDouble, readWritten } from './parse.js';
import { andList, fText, hh } from './notation.js';
import { balance } from './balance.js';
import { judge } from './explain.js';
import { isMetal } from './oxnums.js';
import { gcd, gcdBig } from './rational.js';
import { spKey } from './species.js';
import { termsText } from './catalogue.js';
import { amountsOf, speciesOf } from './reaction.js';
import { F, R, ZERO_C } from './constants.js';
import { countText, hoursMinutes, qty, sig } from './quantity.js';

// Each symbol's weight: the digits as the table writes them, the exact
// value as a fraction of BigInt, and whether it is a mass number standing
// in for an element without a standard atomic weight.
const WEIGHT = new Map();
function enter(s, text) {
  const massNumber = text.startsWith('[');
  const digits = massNumber ? text.slice(1, -1) : text;
  const [whole, frac = ''] = digits.split('.');
  const q = 10n ** BigInt(frac.length);
  WEIGHT.set(s, { text: digits, exact: [BigInt(whole + frac), q], massNumber });
}
ELS.forEach((el, i) => enter(el.s, WEIGHTS[i]));
for (const [s, text] of Object.entries(MORE_WEIGHTS)) enter(s, text);

// A molar mass as the page shows it: to the hundredth of a gram from 10
// g/mol up, as tables print them, and to four significant figures below.
// The hundredths are rounded half up from the exact sum, so that 18.015
// shows as 18.02 whichever way its double falls.
function massText(M, [p, q]) {
  if (M < 10) return sig(M);
  const h = (200n * p + q) / (2n * q);
  return `${h / 100n}.${String(h % 100n).padStart(2, '0')}`;
}

// The molar mass of a species, summed exactly from the atomic weights over
// its exact counts (a hydrate's water too): { M, text, massNumbers }, text
// the sum written out ("M(CuSO₄·5H₂O) = 63.546 + 32.06 + 9 × 15.999 +
// 10 × 1.008 = 249.68 g/mol"), massNumbers the elements counted by the mass
// number of an isotope.
export function molarMass(sp) {
  if (sp.e) throw new Error('The electron is no substance with a molar mass: choose another.');
  let p = 0n;
  let q = 1n;
  const terms = [];
  const massNumbers = [];
  for (const [el, count] of exactCounts(sp)) {
    const w = WEIGHT.get(el);
    const [a, b] = w.exact;
    p = p * b * count[1] + count[0] * a * q;
    q *= b * count[1];
    const g = gcdBig(p, q) || 1n;
    p /= g;
    q /= g;
    const c = countText(count);
    terms.push(c === '1' ? w.text : `${c} × ${w.text}`);
    if (w.massNumber) massNumbers.push(el);
  }
  const M = ratioToDouble(p, q);
  // One atom shows no more digits than its weight has (207.2, not 207.20).
  const one = terms.length === 1 && !terms[0].includes('×');
  const decimals = (t) => (t.split('.')[1] ?? '').length;
  const rounded = massText(M, [p, q]);
  const shown = one && decimals(terms[0]) < decimals(rounded) ? terms[0] : rounded;
  const sum = one ? '' : `${terms.join(' + ')} = `;
  const text = `M(${fText(sp)}) = ${sum}${shown} g/mol`;
  const note = massNumbers.length
    ? `${andList(massNumbers)} ${massNumbers.length > 1 ? 'have' : 'has'} no standard atomic`
      + ' weight: the mass number of the longest-lived isotope stands in for it.'
    : null;
  return { M, shown, text, note, massNumbers };
}

const NO_E = 'This half-reaction has no electrons: write them as e^-, on the left of a reduction'
  + ' (Cu^2+ + 2e^- -> Cu) or on the right of an oxidation (2Cl^- -> Cl2 + 2e^-).';
const BOTH_E = 'Electrons stand on both sides of this half-reaction: write them on one side only.';
const MANY = 'This half-reaction balances in more than one way, so it does not fix how many'
  + ' electrons each substance takes: write one change only.';
const NO_SUBSTANCE = 'Type the substance asked about, such as Cu.';
const ELECTRON = 'Choose a substance of the half-reaction, not the electron: the electrons are'
  + ' what the charge counts.';

// Gases at 25 °C and 1 bar besides those the potential table names; a
// state written with the formula wins.
const GASES = new Set(['H2', 'O2', 'O3', 'N2', 'F2', 'Cl2', 'CO', 'CO2', 'NO', 'NO2', 'N2O',
  'SO2']);
let states = null;
function isGas(sp) {
  if (sp.state) return sp.state === 'g';
  states ??= new Map(Object.entries(STATES).map(([t, st]) => [spKey(parseSpecies(t)), st]));
  return sp.charge === 0 && (GASES.has(sp.f) || states.get(spKey(sp)) === 'g');
}
// A metal that plates as a solid layer; mercury is a liquid.
const isDeposit = (sp) => sp.charge === 0 && !sp.state?.match(/^(l|g|aq)$/)
  && Object.keys(sp.counts).length === 1 && isMetal(sp.f) && sp.f !== 'Hg';

// The coefficients of a half-reaction: as written where they balance it,
// else the smallest the balancer finds. Out: [left, right, what was wrong
// with those written, or null].
function coefficientsOf(rx) {
  const cl = amountsOf(rx.L);
  const cr = amountsOf(rx.R);
  const written = [...cl, ...cr].some((c) => c != null);
  const j = judge(rx);
  if (j.ok) {
    if (j.whole) return [j.whole.L, j.whole.R, null];
    return [cl.map((c) => Number(c ?? 1)), cr.map((c) => Number(c ?? 1)), null];
  }
  const b = balance(rx);
  if (b.multi) throw new Error(MANY);
  if (b.coef.some((c) => typeof c !== 'number')) {
    throw new Error('The coefficients this half-reaction needs are too large to work with.');
  }
  return [b.coef.slice(0, cl.length), b.coef.slice(cl.length), written ? j.off : null];
}

// What a half-reaction makes: the first substance on its right that is
// neither the electron nor water, H⁺ or OH⁻ (those only when nothing else
// stands there).
const SOLVENT = new Set(['H2O|0', 'H|1', 'OH|-1']);
function mainOf(TL, TR) {
  const made = TR.filter(([sp]) => !sp.e).map(([sp]) => sp);
  return made.find((sp) => !SOLVENT.has(spKey(sp))) ?? made[0] ?? TL.find(([sp]) => !sp.e)[0];
}

// An electrode half-reaction read from its text, with the substance asked
// about (any species of it but the electron; left out, what it makes):
// its terms, balanced; n, the
// electrons; type 'red' or 'ox'; the substance as written in it, its
// coefficient c and its side; whether it is a gas (a volume to solve for)
// and a metal deposit (a thickness); its molar mass; the unknowns it
// allows; and, where the coefficients written did not balance, `off`, the
// rows they left unbalanced.
export function electrodeHalf(text, substance) {
  const rx = readWritten(text);
  const L = speciesOf(rx.L);
  const R = speciesOf(rx.R);
  const eL = L.some((sp) => sp.e);
  const eR = R.some((sp) => sp.e);
  if (!eL && !eR) throw new Error(NO_E);
  if (eL && eR) throw new Error(BOTH_E);
  const [a, b, off] = coefficientsOf(rx);
  const TL = L.map((sp, i) => [sp, a[i]]);
  const TR = R.map((sp, i) => [sp, b[i]]);
  const n = [...TL, ...TR].filter(([sp]) => sp.e).reduce((s, [, k]) => s + k, 0);
  if (substance == null) substance = fText(mainOf(TL, TR));
  if (!substance.trim()) throw new Error(NO_SUBSTANCE);
  const asked = parseSpecies(substance);
  if (asked.e) throw new Error(ELECTRON);
  const at = [...TL, ...TR].find(([sp]) => !sp.e && spKey(sp) === spKey(asked));
  if (!at) {
    const names = [...L, ...R].filter((sp) => !sp.e).map(fText);
    throw new Error(`${fText(asked)} is not in this half-reaction, which holds ${andList(names)}.`);
  }
  const [sp, c] = at;
  const species = [...new Set([...TL, ...TR].filter(([x]) => !x.e).map(([x]) => fText(x)))];
  const gas = isGas(sp);
  const metal = isDeposit(sp);
  const g = gcd(n, c);
  const done = { L: TL, R: TR };
  return {
    L: TL, R: TR, html: hh(done), text: termsText(done), n, type: eL ? 'red' : 'ox', off,
    sp, c, side: TL.includes(at) ? 'L' : 'R', gas, metal, molar: molarMass(sp), species,
    per: g === c ? `${n / g}` : `${n / g}/${c / g}`,
    unknowns: ['mass', 'amount', ...(gas ? ['volume'] : []), ...(metal ? ['thickness'] : []),
      'charge', 'time', 'current'],
    knowns: ['m', 'n', ...(gas ? ['V'] : []), ...(metal ? ['d'] : [])],
  };
}

// What each unknown asks for, in the answer's unit.
const UNKNOWN = {
  mass: 'g', amount: 'mol', volume: 'L', thickness: 'µm', charge: 'C', time: 's', current: 'A',
};
const FROM_CHARGE = new Set(['mass', 'amount', 'volume', 'thickness']);

// The fields an unknown needs, in the order the pane shows them. From the
// charge: current and time, or the charge itself, which stands in for
// them. From the substance: the quantity known (`from`), with what turns
// it into an amount.
export function faradayFields(solve, from) {
  const conditions = (k) => (k === 'volume' || k === 'V' ? ['T', 'p']
    : k === 'thickness' || k === 'd' ? ['A', 'rho'] : []);
  if (FROM_CHARGE.has(solve)) return ['I', 't', 'Q', ...conditions(solve), 'eff'];
  const known = { m: ['m'], n: ['n'], V: ['V'], d: ['d'] }[from];
  const rate = solve === 'time' ? ['I'] : solve === 'current' ? ['t'] : [];
  return [...known, ...conditions(from), ...rate, 'eff'];
}

const NEEDED = 'needed for this answer: type a value';
const NEEDED_OR_Q = 'needed, unless the charge is given: type a value';
const ABOVE_0 = 'must be above 0';

// Each field's complaint, or nothing: a needed value missing, a value out
// of its range.
function complaints(fields, v) {
  const errs = {};
  const byCharge = fields.includes('Q');
  for (const k of fields) {
    const x = v[k];
    if (x == null) {
      if (k === 'Q') continue;
      if (byCharge && (k === 'I' || k === 't')) {
        if (v.Q == null) errs[k] = NEEDED_OR_Q;
      } else errs[k] = NEEDED;
    } else if (!Number.isFinite(x)) {
      errs[k] = 'must be a number';
    } else if (k === 'T') {
      if (x <= -ZERO_C) {
        errs[k] = 'must be above −273.15 °C: nothing is colder than absolute zero';
      }
    } else if (k === 'eff') {
      if (x <= 0 || x > 100) errs[k] = 'must be above 0 % and at most 100 %';
    } else if (x <= 0) errs[k] = ABOVE_0;
  }
  return errs;
}

// R in the units the volume step uses: 8.314 J = 8.314 Pa·m³ = 0.08314 bar·L.
const R_LBAR = R / 100;
const R_TEXT = '0.08314 L·bar/(mol·K)';
const F_TEXT = '96 485 C/mol';

// Faraday's working for the half-reaction h (as electrodeHalf gives it):
// solve one of mass, amount, volume, thickness (from the charge passed) or
// charge, time, current (from the quantity `from` of the substance: 'm',
// 'n', 'V' or 'd'), with the values of the fields in their labels' units
// (null where empty): I A, t s, Q C, m g, n mol, V L, T °C, p bar, A cm²,
// rho g/cm³, d µm, eff %. Out: { fields, errs, steps, answer, note }, with
// steps and answer null while a field has a complaint.
export function faraday(h, solve, from, values) {
  if (!Object.hasOwn(UNKNOWN, solve)) throw new Error(`faraday: no unknown "${solve}".`);
  if (solve === 'volume' && !h.gas) {
    throw new Error(`${fText(h.sp)} is no gas: it has no volume to solve for.`);
  }
  if (solve === 'thickness' && !h.metal) {
    throw new Error(`${fText(h.sp)} is no metal deposit: it has no thickness to solve for.`);
  }
  const by = FROM_CHARGE.has(solve) ? null : from;
  if (by && !h.knowns.includes(by)) {
    throw new Error(`faraday: ${fText(h.sp)} cannot be known by "${from}".`);
  }
  const fields = faradayFields(solve, by);
  const v = values || {};
  const errs = complaints(fields, v);
  if (Object.keys(errs).length) return { fields, errs, steps: null, answer: null, note: null };

  const X = fText(h.sp);
  const M = h.molar.M;
  const Mtext = h.molar.shown;
  const eff = v.eff / 100;
  const steps = [];
  const tk = () => ZERO_C + v.T;
  const tkStep = () => steps.push(`T = ${qty(v.T, '°C')} + 273.15 = ${tk().toFixed(2)} K`);
  // The half-reaction's own proportion: c of the substance for n electrons.
  const ratio = `${h.c} ${X} ÷ ${h.n} e⁻`;
  const frac = `${h.c}/${h.n}`;
  let x;
  if (!by) {
    const Q = v.Q ?? v.I * v.t;
    steps.push(v.Q != null
      ? `Q = ${qty(v.Q, 'C')}, the charge given (it stands in for current × time)`
      : `Q = I·t = ${qty(v.I, 'A')} × ${qty(v.t, 's')} = ${qty(Q, 'C')}`);
    const Qw = Q * eff;
    if (v.eff !== 100) {
      steps.push(`Charge that does the work = Q × efficiency = ${qty(Q, 'C')} × ${sig(v.eff)} %`
        + ` = ${qty(Qw, 'C')}`);
    }
    const ne = Qw / F;
    steps.push(`n(e⁻) = Q/F = ${qty(Qw, 'C')} ÷ ${F_TEXT} = ${qty(ne, 'mol')}`);
    const ns = ne * h.c / h.n;
    steps.push(`n(${X}) = n(e⁻) × (${ratio}) = ${qty(ne, 'mol')} × ${frac}`
      + ` = ${qty(ns, 'mol')}`);
    if (solve === 'amount') x = ns;
    if (solve === 'mass' || solve === 'thickness') {
      steps.push(h.molar.text);
      x = ns * M;
      steps.push(`m = n·M = ${qty(ns, 'mol')} × ${Mtext} g/mol = ${qty(x, 'g')}`);
    }
    if (solve === 'thickness') {
      const cm = x / (v.rho * v.A);
      x = cm * 1e4;
      steps.push(`thickness = m/(ρ·A) = ${qty(ns * M, 'g')} ÷ (${qty(v.rho, 'g/cm³')} ×`
        + ` ${qty(v.A, 'cm²')}) = ${qty(cm, 'cm')} = ${qty(x, 'µm')}`);
    }
    if (solve === 'volume') {
      tkStep();
      x = ns * R_LBAR * tk() / v.p;
      steps.push(`V = nRT/p = ${qty(ns, 'mol')} × ${R_TEXT} × ${tk().toFixed(2)} K ÷`
        + ` ${qty(v.p, 'bar')} = ${qty(x, 'L')}`);
    }
  } else {
    let ns;
    if (by === 'n') {
      ns = v.n;
      steps.push(`n(${X}) = ${qty(ns, 'mol')}, as given`);
    } else if (by === 'V') {
      tkStep();
      ns = v.p * v.V / (R_LBAR * tk());
      steps.push(`n(${X}) = pV/(RT) = ${qty(v.p, 'bar')} × ${qty(v.V, 'L')} ÷ (${R_TEXT} ×`
        + ` ${tk().toFixed(2)} K) = ${qty(ns, 'mol')}`);
    } else {
      let m = v.m;
      if (by === 'd') {
        const cm = v.d / 1e4;
        m = cm * v.rho * v.A;
        steps.push(`m = thickness·ρ·A = ${qty(cm, 'cm')} × ${qty(v.rho, 'g/cm³')} ×`
          + ` ${qty(v.A, 'cm²')} = ${qty(m, 'g')} (${qty(v.d, 'µm')} = ${qty(cm, 'cm')})`);
      }
      steps.push(h.molar.text);
      ns = m / M;
      steps.push(`n(${X}) = m/M = ${qty(m, 'g')} ÷ ${Mtext} g/mol = ${qty(ns, 'mol')}`);
    }
    const back = `${h.n} e⁻ ÷ ${h.c} ${X}`;
    const ne = ns * h.n / h.c;
    steps.push(`n(e⁻) = n(${X}) × (${back}) = ${qty(ns, 'mol')} × ${h.n}/${h.c}`
      + ` = ${qty(ne, 'mol')}`);
    const Qw = ne * F;
    steps.push(`Q = n(e⁻)·F = ${qty(ne, 'mol')} × ${F_TEXT} = ${qty(Qw, 'C')}`);
    const Q = Qw / eff;
    if (v.eff !== 100) {
      steps.push(`Charge to pass = charge that does the work ÷ efficiency = ${qty(Qw, 'C')} ÷`
        + ` ${sig(v.eff)} % = ${qty(Q, 'C')}`);
    }
    if (solve === 'charge') x = Q;
    if (solve === 'time') {
      x = Q / v.I;
      steps.push(`t = Q/I = ${qty(Q, 'C')} ÷ ${qty(v.I, 'A')} = ${qty(x, 's')}`);
    }
    if (solve === 'current') {
      x = Q / v.t;
      steps.push(`I = Q/t = ${qty(Q, 'C')} ÷ ${qty(v.t, 's')} = ${qty(x, 'A')}`);
    }
  }
  if (!Number.isFinite(x) || x <= 0) {
    throw new Error('These values give no answer a number can hold: check their sizes.');
  }
  const unit = UNKNOWN[solve];
  const text = qty(x, unit) + (solve === 'time' && x >= 60 ? ` (${hoursMinutes(x)})` : '');
  return {
    fields, errs, steps, answer: { v: x, unit, text },
    note: 'Each step shows its numbers to four significant figures; the working carries every'
      + ' digit.',
  };
}
