// The cell at real conditions (section #cond under the six standard steps):
// concentrations, pressures, pH and temperature through the Nernst equation,
// and the cell written in line notation. Also the number formats that the
// six steps share with it.

import { F, Rg, T, fv, hrCoef } from './catalogue.js';
import { B, STATES } from './engine.js';
import { combine } from './cell.js';
import { $, $$ } from './frame.js';

// Cell potentials are written to the millivolt everywhere on the pane and
// held as whole millivolts: E°cell is the difference of the two E° as they
// are shown, so a student who subtracts the shown figures gets the shown
// result, and ΔG°, K and E at other conditions are all computed from that
// same figure.
export function shownMv(v) {
  return Math.round(Number(fv(v).replace('−', '-')) * 1000);
}

export function mvText(mv) {
  const a = Math.abs(mv);
  return (mv > 0 ? '+' : mv < 0 ? '−' : '') + `${Math.floor(a / 1000)}.${String(a % 1000).padStart(3, '0')}`;
}

// ΔG = −nFE in kJ/mol, one decimal. With E in whole millivolts, n·F·mV is
// a whole number of mJ/mol, so the rounding (half away from zero) is done on
// integers and never depends on how a double holds a tie.
export function dgText(n, mv) {
  const x = n * F * mv;
  const t = Number.isSafeInteger(x) ? Math.floor((Math.abs(x) + 50000) / 100000) : Math.round(Math.abs(x) / 1e5);
  return (x > 0 ? '−' : '+') + `${Math.floor(t / 10)}.${t % 10}`;
}

// log10 K = nFE°/(RT ln 10), E° in millivolts.
export const lgKOf = (n, mv, tk) => n * F * (mv / 1000) / (Rg * tk) / Math.LN10;

// A quantity known by its base-10 logarithm, as K and Q are written: three
// significant digits while that stays readable, else a power of ten whose
// exponent keeps toFixed's own hyphen-minus.
export function powText(lg) {
  return Math.abs(lg) < 4 ? (10 ** lg).toPrecision(3) : `10<sup>${lg.toFixed(1)}</sup>`;
}

const SUPS = '⁰¹²³⁴⁵⁶⁷⁸⁹';
const supDigits = (d) => [...d].map((x) => SUPS[x]).join('');

// A species in plain text with Unicode sub- and superscripts, for labels,
// which cannot hold markup, and for the line notation.
const uni = (sp) => B.fText(sp);

// STATES keyed by the engine's species identity, read the first time the
// section is drawn rather than at start-up.
let stateMap = null;
function stateOf(sp) {
  stateMap ??= new Map(Object.entries(STATES).map(([t, st]) => [B.spKey(B.parseSpecies(t)), st]));
  return stateMap.get(B.spKey(sp));
}
const isWater = (sp) => B.spKey(sp) === B.spKey(B.parseSpecies('H2O'));
const inQ = (sp) => stateOf(sp) === 'aq' || stateOf(sp) === 'g';

// Reads a number as people type it: 0.1, .1, 1e-3, 1×10^-3, 1 x 10⁻³, a
// decimal comma, spaces anywhere, either minus sign. Gives the value and
// its base-10 logarithm, or null for text that is no number. The logarithm
// comes from mantissa and exponent apart, so 10^-300 to the fourteenth
// power is still a finite log Q.
function readNum(text) {
  let t = text.replace(/\s+/g, '').replace(/[−–]/g, '-')
    .replace(/[⁺⁻]?[⁰¹²³⁴⁵⁶⁷⁸⁹]+/g, (s) => '^' + [...s].map((c) => (c === '⁻' ? '-' : c === '⁺' ? '+' : SUPS.indexOf(c))).join(''));
  if (!t.includes('.') && t.split(',').length === 2) t = t.replace(',', '.');
  const m = /^([+-]?)(?:(\d+\.?\d*|\.\d+)(?:[eE]([+-]?\d{1,6})|[×xX*·]10\^([+-]?\d{1,6}))?|10\^([+-]?\d{1,6}))$/.exec(t);
  if (!m) return null;
  const mant = m[2] === undefined ? 1 : Number(m[2]);
  const exp = Number(m[3] ?? m[4] ?? m[5] ?? 0);
  const v = Number(`${m[1]}${mant}e${exp}`);
  const lg = v !== 0 && Number.isFinite(v) ? Math.log10(Math.abs(v)) : Math.log10(mant) + exp;
  return { v, lg, pos: m[1] !== '-' && mant > 0 };
}

// An amount (mol/L or bar) from its logarithm: at least two significant
// digits, three when the third is not zero; powers of ten outside 0.01 to
// 1000.
function amountText(lg, plain) {
  const trim = (p) => {
    if (!p.includes('.')) return p;
    while (p.endsWith('0') && p.replace(/^[0.]+/, '').replace('.', '').length > 2) p = p.slice(0, -1);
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
  return trim(mt) + (plain ? `×10^${e}` : `×10${e < 0 ? '⁻' : ''}${supDigits(String(Math.abs(e)))}`);
}

const NUM_ERR = 'must be a number above 0: ln 0 is undefined';
const RANGE_ERR = 'must lie between 10⁻⁹⁹⁹ and 10⁹⁹⁹';
const PKW = 14;

// The fields the pair needs: one per dissolved species and gas of the
// overall reaction, with its exponent in Q (products +, reactants −); for
// the same half-reaction at both electrodes, one per species and electrode.
function condPlan(c, a) {
  const fields = [];
  const out = [];
  const conc = c === a;
  const add = (sp, nu, side) => {
    if (!inQ(sp)) {
      if (!out.some((x) => B.spKey(x) === B.spKey(sp))) out.push(sp);
      return;
    }
    const g = stateOf(sp) === 'g';
    fields.push({
      sp, nu, side, g,
      key: B.spKey(sp) + (side ? '@' + side : ''),
      label: (g ? `p(${uni(sp)}) (bar)` : `[${uni(sp)}] (mol/L)`) + (side ? `, ${side}` : ''),
      ph: sp.f === 'H' && sp.charge === 1 ? 'H' : sp.f === 'OH' && sp.charge === -1 ? 'OH' : '',
    });
  };
  let n;
  if (conc) {
    n = c.n;
    for (const [d, list] of [[0, c.L], [1, c.R]]) {
      for (const [i, sp] of list.entries()) {
        if (sp.e) continue;
        const k = hrCoef(c, d, i) ?? 1;
        add(sp, d ? -k : k, 'anode');
        add(sp, d ? k : -k, 'cathode');
      }
    }
  } else {
    const r = combine(c, a);
    n = r.n;
    for (const [sp, k] of r.A) add(sp, -k, '');
    for (const [sp, k] of r.B) add(sp, k, '');
  }
  const both = fields.some((f) => f.ph === 'H') && fields.some((f) => f.ph === 'OH');
  for (const f of fields) {
    if (f.ph) f.phLabel = 'pH' + (both ? ` for ${f.ph === 'H' ? 'H⁺' : 'OH⁻'}` : '') + (f.side ? `, ${f.side}` : '');
  }
  return { c, a, conc, n, fields, out, e0: conc ? 0 : shownMv(c.v) - shownMv(a.v) };
}

let plan = null;

// Rebuilds the fields for a new pair. A value typed for a species the new
// pair also has is kept, read back through the input's value, never markup.
export function cond(c, a) {
  const kept = new Map($$('#nIn .nf').map((g) => [g.dataset.k, {
    c: $('.nc', g).value, p: $('.np', g)?.value, src: g.dataset.src,
  }]));
  plan = condPlan(c, a);
  const notQ = { s: [], l: [] };
  for (const sp of plan.out) (isWater(sp) ? notQ.l : notQ[stateOf(sp)]).push(sp);
  const list = (sps, st) => sps.map((sp) => `${uni(sp)}(${st})`).join(', ').replace(/, ([^,]*)$/, ' and $1');
  const pure = (sps, st, what) => sps.length && `${list(sps, st)} ${sps.length > 1 ? `are pure ${what}s` : `is a pure ${what}`}`;
  const liquids = notQ.l.filter((sp) => !isWater(sp));
  const outText = [
    pure(notQ.s, 's', 'solid'),
    pure(liquids, 'l', 'liquid'),
    liquids.length < notQ.l.length && 'H₂O(l) is the solvent',
  ].filter(Boolean);
  $('#nIn').innerHTML = plan.fields.map((f, i) => `<div class="nf" data-k="${f.key}">`
    + `<label for="nc${i}">${f.label}</label>`
    + `<input id="nc${i}" class="nc" value="1" autocomplete="off" spellcheck="false" aria-describedby="ne${i}">`
    + (f.ph ? `<span class="nph"><span class="nor">or</span><label for="np${i}">${f.phLabel}</label>`
      + `<input id="np${i}" class="np" value="${f.ph === 'H' ? 0 : PKW}" autocomplete="off" spellcheck="false" aria-describedby="ne${i}"></span>` : '')
    + `<span class="nerr" id="ne${i}"></span></div>`).join('')
    + (outText.length ? `<p class="muted small">${outText.join('; ')}: activity 1, so ${plan.out.length > 1 ? 'they do' : 'it does'} not enter Q.</p>` : '');
  $$('#nIn .nf').forEach((g) => {
    const k = kept.get(g.dataset.k);
    if (!k) return;
    $('.nc', g).value = k.c;
    if (k.p !== undefined && $('.np', g)) $('.np', g).value = k.p;
    if (k.src) g.dataset.src = k.src;
  });
  condUpdate();
}

// One field's reading: its logarithm (for pH, of the concentration it
// gives) or the message to show beside it.
function readAmount(text) {
  const x = readNum(text);
  if (!x || !x.pos) return { err: NUM_ERR };
  if (Math.abs(x.lg) > 999) return { err: RANGE_ERR };
  return { lg: x.lg };
}

function readPH(text, kind) {
  const x = readNum(text);
  if (!x || !Number.isFinite(x.v)) return { err: 'must be a number' };
  if (Math.abs(x.v) > 999) return { err: 'must lie between −999 and 999' };
  return { lg: kind === 'H' ? -x.v : x.v - PKW };
}

function readTemp() {
  const x = readNum($('#nT').value);
  if (!x || !Number.isFinite(x.v)) return { err: 'must be a number' };
  if (x.v <= -273.15) return { err: 'must be above −273.15 °C: nothing is colder than absolute zero' };
  if (x.v > 10000) return { err: 'must be at most 10 000 °C' };
  // T + (t − 25) is the page's own T, exactly, at 25 °C.
  return { t: x.v, tk: T + (x.v - 25) };
}

const showErr = (input, span, err) => {
  if (err) input.setAttribute('aria-invalid', 'true');
  else input.removeAttribute('aria-invalid');
  if (span) span.textContent = err || '';
};

// Reads every field, marks the bad ones and redraws the results; the field
// just typed in sets its partner (concentration or pH).
function condUpdate(ev) {
  const tr = readTemp();
  showErr($('#nT'), $('#nTe'), tr.err);
  $('#nTK').textContent = tr.err ? '' : `= ${tr.tk.toFixed(2)} K`;
  let bad = !!tr.err;
  const vals = [];
  $$('#nIn .nf').forEach((g, i) => {
    const f = plan.fields[i];
    const nc = $('.nc', g);
    const np = $('.np', g);
    if (ev && (ev.target === nc || ev.target === np)) g.dataset.src = ev.target === np ? 'p' : 'c';
    const fromPH = np && g.dataset.src === 'p';
    const r = fromPH ? readPH(np.value, f.ph) : readAmount(nc.value);
    showErr(fromPH ? np : nc, $('.nerr', g), r.err);
    const other = fromPH ? nc : np;
    if (other) showErr(other, null, null);
    if (!r.err && ev && ev.target === (fromPH ? np : nc)) {
      if (fromPH) nc.value = amountText(r.lg, true);
      else if (np) np.value = (f.ph === 'H' ? -r.lg : r.lg + PKW).toFixed(2);
    }
    if (r.err) bad = true;
    vals.push(r.lg);
  });
  $('#cNot').textContent = notation(plan, bad ? null : vals);
  $('#nOut').innerHTML = bad
    ? '<p class="muted">Correct the marked field to see E at these conditions.</p>'
    : condResult(plan, vals, tr);
}

// The cell as chosen, anode on the left, in line notation with states; once
// any value differs from 1 M or 1 bar every entered value is written.
function notation(p, vals) {
  const show = vals && vals.some((lg) => lg !== 0);
  const valOf = (sp, side) => {
    const i = p.fields.findIndex((f) => B.spKey(f.sp) === B.spKey(sp) && (!p.conc || f.side === side));
    if (!show || i < 0) return '';
    return `, ${amountText(vals[i])} ${p.fields[i].g ? 'bar' : 'M'}`;
  };
  const half = (h, side) => {
    const { el, on } = B.electrode(h.L, h.R);
    const sps = [...h.L, ...h.R].filter((sp) => !sp.e && sp !== el && sp !== on && !isWater(sp));
    const ph = (sp) => `${uni(sp)}(${stateOf(sp)}${valOf(sp, side)})`;
    const gas = sps.filter((sp) => stateOf(sp) === 'g');
    const phases = [
      el ? `${uni(el)}(${stateOf(el)})` : 'Pt(s)',
      ...(on ? [`${uni(on)}(${stateOf(on)})`] : []),
      ...sps.filter((sp) => stateOf(sp) === 's' || stateOf(sp) === 'l').map(ph),
      ...(gas.length ? [gas.map(ph).join(', ')] : []),
      sps.filter((sp) => stateOf(sp) === 'aq').map(ph).join(', '),
    ];
    return (side === 'anode' ? phases : phases.reverse()).join(' | ');
  };
  return `${half(p.a, 'anode')} || ${half(p.c, 'cathode')}`;
}

// What a concentration cell does: each dissolved species or gas moves from
// one electrode's side to the other; the solids cancel.
function concReaction(p) {
  const term = (f) => `${Math.abs(f.nu) > 1 ? Math.abs(f.nu) : ''}${uni(f.sp)}(${f.side})`;
  const side = (sign) => p.fields.filter((f) => Math.sign(f.nu) === sign).map(term).join(' + ');
  return `${side(-1)} → ${side(1)}`;
}

function condResult(p, vals, tr) {
  const { n, e0 } = p;
  const lgQ = p.fields.reduce((s, f, i) => s + f.nu * vals[i], 0);
  const lnQ = lgQ * Math.LN10;
  const s = Rg * tr.tk / (n * F);
  const E = e0 / 1000 - s * lnQ;
  const mv = Math.sign(E) * Math.round(Math.abs(E) * 1000);
  const lgK = lgKOf(n, e0, tr.tk);
  const at25 = tr.tk === T;
  const tText = `${String(tr.t).replace('-', '−')} °C`;
  const minus = (x) => x.replace('-', '−');

  // Q as written: products over reactants, each to the power of its
  // coefficient, first in symbols, then in numbers.
  const fac = (f, i, sym) => {
    const k = Math.abs(f.nu);
    const base = sym ? (f.g ? `p(${uni(f.sp)})` : `[${uni(f.sp)}]`) + (f.side ? `<sub>${f.side}</sub>` : '')
      : amountText(vals[i]);
    const wrap = !sym && (k > 1 || base.includes('×'));
    return (wrap ? `(${base})` : base) + (k > 1 ? `<sup>${k}</sup>` : '');
  };
  const side = (sign, sym) => {
    const fs = p.fields.map((f, i) => [f, i]).filter(([f]) => Math.sign(f.nu) === sign);
    return { t: fs.map(([f, i]) => fac(f, i, sym)).join(sym ? ' ' : ' × ') || '1', many: fs.length > 1 };
  };
  const frac = (sym) => {
    const up = side(1, sym);
    const dn = side(-1, sym);
    if (dn.t === '1') return up.t;
    return `${up.t} / ${dn.many ? `(${dn.t})` : dn.t}`;
  };
  const qLine = p.fields.length
    ? `Q = ${frac(true)} = ${frac(false)} = <b id="nQ">${powText(lgQ)}</b>, log<sub>10</sub> Q = ${minus(lgQ.toFixed(3))}`
    : 'Q = <b id="nQ">1</b>: every species is a pure solid, a pure liquid or the solvent, so E = E° whatever the amounts';

  const e0t = mvText(e0);
  const eLine = `E = E° − (RT/nF) ln Q = ${e0t} − (${Rg} × ${tr.tk.toFixed(2)}) / (${n} × 96 485) × (${minus(lnQ.toFixed(4))})`
    + ` = ${e0t} − ${s.toPrecision(5)} × (${minus(lnQ.toFixed(4))}) = <b>${mvText(mv)} V</b>`
    + (at25 ? `; at 25 °C the same is E° − (${(Rg * T * Math.LN10 / F).toFixed(5)} V/n) log<sub>10</sub> Q`
      + ` = ${e0t} − (${(Rg * T * Math.LN10 / F).toFixed(5)}/${n}) × (${minus(lgQ.toFixed(3))})` : '');
  const gLine = `ΔG = −nFE = −${n} × 96 485 × (${mvText(mv)}) = <b id="nG">${dgText(n, mv)} kJ/mol</b> for the reaction as written`;
  const cmp = mv > 0 ? 'Q &lt; K, so the reaction runs forward, as written, until Q rises to K'
    : mv < 0 ? 'Q &gt; K, so the reaction runs in reverse until Q falls to K'
      : 'Q ≈ K: the cell is at equilibrium';
  const kLine = `K = e<sup>nFE°/RT</sup> ≈ ${powText(lgK)} at ${tText}${at25 ? '' : ' (with E° at its 25 °C value)'}.`
    + ` ${cmp}. At equilibrium Q = K and E = 0.`;

  const verdict = mv > 0 ? '<span class="okt">spontaneous as written at these conditions (galvanic cell)</span>'
    : mv < 0 ? '<span class="badt">not spontaneous as written at these conditions; the reverse reaction is spontaneous</span>'
      : '<span>at equilibrium: no net reaction and no current</span>';
  const notes = [
    p.conc ? `The same half-reaction at both electrodes: a concentration cell, with E° = 0 and ${n} e⁻ transferred in `
      + `${concReaction(p)}; only the difference in concentration drives it.` : '',
    p.conc && mv < 0 ? 'E is negative, so the cell runs the other way: the electrode chosen as anode is really the cathode, and the chosen cathode is really the anode.' : '',
    'E° keeps its 25 °C value from the table; the temperature enters only through RT/nF. Concentrations (mol/L) and pressures (bar) enter Q divided by 1 mol/L and 1 bar.',
    tr.t < 0 || tr.t > 100 ? 'Water is not liquid at 1 bar at this temperature, so a cell with aqueous solutions could not work as shown.' : '',
    p.fields.some((f) => f.ph === 'OH') ? 'pH and [OH⁻] are linked by pK<sub>w</sub> = 14.00, its value at 25 °C.' : '',
  ].filter(Boolean);
  return `<div class="nres">E = <span id="nE">${mvText(mv)} V</span> — ${verdict}</div>`
    + `<ol class="steps"><li>${qLine}</li><li>${eLine}</li><li>${gLine}</li><li>${kLine}</li></ol>`
    + notes.map((t) => `<p class="muted small">${t}</p>`).join('');
}

$('#cond').addEventListener('input', condUpdate);
