// A galvanic cell of two catalogue entries, the cathode's reduction and the
// anode's reversed, at any concentrations, pressures and temperature: its
// reaction, the species whose amounts enter Q, and through the Nernst
// equation Q, E, ΔG and K, with the cell in line notation.

import { STATES } from '../data/states.js';
import { parseSpecies } from './parse.js';
import { sup } from './quantity.js';
import { fText } from './notation.js';
import { electrode } from './electrode.js';
import { gcd } from './rational.js';
import { spKey } from './species.js';
import { sumHalves } from './sum.js';
import { termsText } from './catalogue.js';
import { allSpecies } from './reaction.js';
import { F, R, ZERO_C } from './constants.js';

const T25 = ZERO_C + 25; // 25 °C in kelvin
const PKW = 14; // pKw at 25 °C

// STATES keyed by the species identity, read the first time a cell is made.
let states = null;
function stateOf(sp) {
  states ??= new Map(Object.entries(STATES).map(([t, st]) => [spKey(parseSpecies(t)), st]));
  return states.get(spKey(sp));
}
const WATER = spKey(parseSpecies('H2O'));
const isWater = (sp) => spKey(sp) === WATER;

// An amount (mol/L or bar) from its logarithm: at least two significant
// digits, three when the third is not zero; powers of ten outside 0.01 to
// 1000, as 1.0 × 10⁻³ or, for a field to type in, as 1.0×10^-3.
function amountText(lg, plain) {
  const trim = (p) => {
    if (!p.includes('.')) return p;
    while (p.endsWith('0') && p.replace(/^[0.]+/, '').replace('.', '').length > 2) {
      p = p.slice(0, -1);
    }
    return p.replace(/\.$/, '');
  };
  if (lg >= -2 && lg < 3) {
    const p = trim((10 ** lg).toPrecision(3));
    if (Number(p) >= 0.01 && Number(p) < 1000) return p;
  }
  let e = Math.floor(lg);
  let mt = (10 ** (lg - e)).toPrecision(3);
  if (mt === '10.0') {
    e += 1;
    mt = '1.00';
  }
  return trim(mt) + (plain ? `×10^${e}` : ` × 10${sup(e)}`);
}

// One electrode in line notation, from the electrode outwards: groups of
// phases, each a species with its state and the index of the field that
// gives its amount (−1 for none).
function phasesOf(h, side, fields, conc) {
  const { el, on } = electrode(h.terms);
  const sps = allSpecies(h.terms).filter((sp) => !sp.e && sp !== el && sp !== on && !isWater(sp));
  const phase = (sp) => [`${fText(sp)}(${stateOf(sp)}`,
    fields.findIndex((f) => spKey(f.sp) === spKey(sp) && (!conc || f.side === side))];
  const of = (...st) => sps.filter((sp) => st.includes(stateOf(sp))).map(phase);
  const gas = of('g');
  const groups = [[el ? phase(el) : ['Pt(s', -1]], ...(on ? [[phase(on)]] : []),
    ...of('s', 'l').map((x) => [x]), ...(gas.length ? [gas] : []), of('aq')];
  return [el, side === 'anode' ? groups : groups.reverse()];
}

// What the pair's cell is, whatever the amounts: its reaction, divided by
// any factor the whole of it shares, and the fields of Q. Each dissolved
// species and gas of the reaction has a field, with its exponent in Q
// (products +, reactants −); for the same entry at both electrodes, a
// concentration cell, one per species and electrode, and the reaction moves
// each from one electrode to the other.
function planOf(c, a) {
  const conc = c === a;
  const fields = [];
  const out = [];
  const add = (sp, nu, side) => {
    const st = stateOf(sp);
    if (st === 'aq' || st === 'g') {
      const ph = sp.f === 'H' && sp.charge === 1 ? 'H'
        : sp.f === 'OH' && sp.charge === -1 ? 'OH' : '';
      fields.push({ sp, nu, side, gas: st === 'g', key: spKey(sp) + (side && '@' + side), ph });
    } else if (!out.some((x) => spKey(x) === spKey(sp))) out.push(sp);
  };
  let A;
  let B;
  let n = c.n;
  if (conc) {
    for (const [d, T] of [[1, c.terms.L], [-1, c.terms.R]]) {
      for (const [sp, k] of T) if (!sp.e) add(sp, d * k, 'anode'), add(sp, -d * k, 'cathode');
    }
    [A, B] = [-1, 1].map((sign) => fields.filter((f) => Math.sign(f.nu) === sign)
      .map((f) => [f.sp, Math.abs(f.nu), f.side]));
  } else {
    const s = sumHalves(c.terms, { L: a.terms.R, R: a.terms.L });
    const d = Math.max(1, [...s.L, ...s.R].reduce((x, [, k]) => gcd(x, k), 0));
    [A, B, n] = [s.L.map(([sp, k]) => [sp, k / d]), s.R.map(([sp, k]) => [sp, k / d]), s.n / d];
    for (const [sp, k] of A) add(sp, -k, '');
    for (const [sp, k] of B) add(sp, k, '');
  }
  const [anode, ga] = phasesOf(a, 'anode', fields, conc);
  const [cathode, gc] = phasesOf(c, 'cathode', fields, conc);
  return [{
    cathode: c, anode: a, conc, n, e0: conc ? 0 : c.mv - a.mv, A, B,
    text: termsText({ L: A, R: B }),
    el: { anode, cathode }, fields, solids: out.filter((sp) => stateOf(sp) === 's'),
    liquids: out.filter((sp) => stateOf(sp) === 'l' && !isWater(sp)), solvent: out.some(isWater),
  }, [ga, gc]];
}

// The cell of catalogue entries c (cathode) and a (anode), with vals
// one value per field (log10 of the amount, { pH }, or null where it is not
// known; left out, every amount is 1 mol/L or 1 bar) at t °C (25 when left
// out, null when not known). Each value comes back with its logarithm, its
// pH for H⁺ and OH⁻, and the amount written. Q, E, ΔG (whole mJ/mol, as E
// is in whole millivolts), K and the verdict need every value and t; the
// line notation writes the amounts once all are known and one is not 1.
export function cell(c, a, vals, t = 25) {
  const [p, groups] = planOf(c, a);
  const values = p.fields.map((f, i) => {
    const x = vals ? vals[i] : 0;
    if (x == null) return null;
    const lg = typeof x === 'number' ? x : f.ph === 'H' ? -x.pH : x.pH - PKW;
    const pH = f.ph === 'H' ? -lg : f.ph ? lg + PKW : null;
    return { lg, pH, text: amountText(lg), plain: amountText(lg, true) };
  });
  const tk = t === null ? null : T25 + (t - 25);
  const known = tk !== null && values.every(Boolean);
  const show = known && values.some((v) => v.lg !== 0);
  const write = ([head, i]) => (show && i >= 0
    ? `${head}, ${values[i].text} ${p.fields[i].gas ? 'bar' : 'M'})` : `${head})`);
  const notation = groups.map((gs) => gs.map((g) => g.map(write).join(', ')).join(' | '))
    .join(' || ');
  const r = { ...p, values, tk, at25: tk === T25, R, s25: R * T25 * Math.LN10 / F, notation };
  if (!known) return r;
  const { n, e0 } = p;
  const lgQ = p.fields.reduce((s, f, i) => s + f.nu * values[i].lg, 0);
  const lnQ = lgQ * Math.LN10;
  const slope = R * tk / (n * F);
  const E = e0 / 1000 - slope * lnQ;
  const mv = Math.sign(E) * Math.round(Math.abs(E) * 1000);
  const lgK = n * F * (e0 / 1000) / (R * tk) / Math.LN10;
  const verdict = mv > 0 ? 'forward' : mv < 0 ? 'reverse' : 'equilibrium';
  return Object.assign(r, { lgQ, lnQ, slope, mv, dG: -(n * F * mv), lgK, verdict });
}
