// The cell at real conditions (section #cond under the six standard steps):
// a field for each amount that enters Q, the temperature, and the engine's
// cell at those values, written out step by step.

import { B } from './engine.js';
import { $, $$ } from './frame.js';
import {
  andList, dgHTML, expText, mvText, powText, readQty, verdictHTML,
} from './format.js';

const NUM_ERR = 'must be above 0: ln Q needs every amount above 0';
const RANGE_ERR = 'must lie between 10⁻⁹⁹⁹ and 10⁹⁹⁹';

// The engine's cell of the chosen pair at standard conditions: its keys,
// its fields and what stays out of Q.
let plan = null;

const uni = (sp) => B.fText(sp);
const atSide = (f) => (f.side ? `, ${f.side}` : '');

function fieldHTML(f, i, v, both) {
  const label = (f.gas ? `p(${uni(f.sp)}) (bar)` : `[${uni(f.sp)}] (mol/L)`) + atSide(f);
  const input = (cls, id, value) => `<input id="${id}" class="${cls}" value="${value}"`
    + ` autocomplete="off" spellcheck="false" aria-describedby="ne${i}">`;
  const ph = !f.ph ? '' : `<span class="nph"><span class="nor">or</span><label for="np${i}">pH`
    + `${both ? ` for ${f.ph === 'H' ? 'H⁺' : 'OH⁻'}` : ''}${atSide(f)}</label>`
    + `${input('np', `np${i}`, v.pH)}</span>`;
  return `<div class="nf" data-k="${f.key}"><label for="nc${i}">${label}</label>`
    + `${input('nc', `nc${i}`, 1)}${ph}<span class="nerr" id="ne${i}"></span></div>`;
}

// What stays out of Q, said once under the fields.
function outHTML(p) {
  const list = (sps, st) => andList(sps.map((sp) => `${uni(sp)}(${st})`));
  const pure = (sps, st, what) => sps.length
    && `${list(sps, st)} ${sps.length > 1 ? `are pure ${what}s` : `is a pure ${what}`}`;
  const said = [
    pure(p.solids, 's', 'solid'),
    pure(p.liquids, 'l', 'liquid'),
    p.solvent && 'H₂O(l) is the solvent',
  ].filter(Boolean);
  const many = p.solids.length + p.liquids.length + (p.solvent ? 1 : 0) > 1;
  if (!said.length) return '';
  return `<p class="muted small">${said.join('; ')}: activity 1, so ${many ? 'they do' : 'it does'}`
    + ' not enter Q.</p>';
}

// Rebuilds the fields for a new pair, from the engine's cell of it at
// standard conditions. A value typed for a species the new
// pair also has is kept, read back through the input's value, never markup.
export function cond(p) {
  const kept = new Map($$('#nIn .nf').map((g) => [g.dataset.k, {
    c: $('.nc', g).value, p: $('.np', g)?.value, src: g.dataset.src,
  }]));
  plan = p;
  const both = plan.fields.some((f) => f.ph === 'H') && plan.fields.some((f) => f.ph === 'OH');
  $('#nIn').innerHTML = plan.fields.map((f, i) => fieldHTML(f, i, plan.values[i], both)).join('')
    + outHTML(plan);
  $$('#nIn .nf').forEach((g) => {
    const k = kept.get(g.dataset.k);
    if (!k) return;
    $('.nc', g).value = k.c;
    if (k.p !== undefined && $('.np', g)) $('.np', g).value = k.p;
    if (k.src) g.dataset.src = k.src;
  });
  condUpdate();
}

// One field's reading: what the engine takes for it (the logarithm of the
// amount, or { pH }) or the message to show beside it.
function readAmount(text, unit) {
  const x = readQty(text, unit);
  if (x.err) return x;
  if (!x.pos) return { err: NUM_ERR };
  if (Math.abs(x.lg) > 999) return { err: RANGE_ERR };
  return { val: x.lg };
}

function readPH(text) {
  const x = readQty(text);
  if (x.err) return x;
  if (Math.abs(x.v) > 999) return { err: 'must lie between −999 and 999' };
  return { val: { pH: x.v } };
}

function readTemp() {
  const x = readQty($('#nT').value, '°C');
  if (x.err) return x;
  if (x.v <= -273.15) {
    return { err: 'must be above −273.15 °C: nothing is colder than absolute zero' };
  }
  if (x.v > 10000) return { err: 'must be at most 10 000 °C' };
  return { t: x.v };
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
  let typed = null;
  const vals = $$('#nIn .nf').map((g, i) => {
    const nc = $('.nc', g);
    const np = $('.np', g);
    if (ev && (ev.target === nc || ev.target === np)) g.dataset.src = ev.target === np ? 'p' : 'c';
    const fromPH = np && g.dataset.src === 'p';
    const unit = plan.fields[i].gas ? 'bar' : 'mol/L';
    const r = fromPH ? readPH(np.value) : readAmount(nc.value, unit);
    showErr(fromPH ? np : nc, $('.nerr', g), r.err);
    const other = fromPH ? nc : np;
    if (other) showErr(other, null, null);
    if (!r.err && other && ev?.target === (fromPH ? np : nc)) typed = [i, other];
    return r.err ? null : r.val;
  });
  // With any value or the temperature unknown, the engine gives no E and
  // the line notation shows no amounts.
  const r = B.cell(plan.cathode, plan.anode, vals, tr.err ? null : tr.t);
  if (typed) {
    const [i, other] = typed;
    other.value = other.classList.contains('nc') ? r.values[i].plain : r.values[i].pH.toFixed(2);
  }
  $('#nTK').textContent = tr.err ? '' : `= ${r.tk.toFixed(2)} K`;
  $('#cNot').textContent = r.notation;
  $('#nOut').innerHTML = r.mv === undefined
    ? '<p class="muted">Correct the marked field to see E at these conditions.</p>'
    : condResult(r, tr.t);
}

// Q as written: products over reactants, each to the power of its
// coefficient, first in symbols, then in numbers.
function qHTML(r, sym) {
  const fac = (f, i) => {
    const k = Math.abs(f.nu);
    const base = !sym ? r.values[i].text
      : (f.gas ? `p(${uni(f.sp)})` : `[${uni(f.sp)}]`) + (f.side ? `<sub>${f.side}</sub>` : '');
    const wrap = !sym && (k > 1 || base.includes('×'));
    return (wrap ? `(${base})` : base) + (k > 1 ? `<sup>${k}</sup>` : '');
  };
  const side = (sign) => {
    const fs = r.fields.map((f, i) => [f, i]).filter(([f]) => Math.sign(f.nu) === sign);
    return {
      t: fs.map(([f, i]) => fac(f, i)).join(sym ? ' ' : ' × ') || '1', many: fs.length > 1,
    };
  };
  const up = side(1);
  const dn = side(-1);
  if (dn.t === '1') return up.t;
  return `${up.t} / ${dn.many ? `(${dn.t})` : dn.t}`;
}

const VS_K = {
  forward: 'Q &lt; K, so the reaction runs forward, as written, until Q rises to K',
  reverse: 'Q &gt; K, so the reaction runs in reverse until Q falls to K',
  equilibrium: 'Q ≈ K: the cell is at equilibrium',
};

function condResult(r, t) {
  const { n, e0, mv } = r;
  const minus = (x) => x.replace('-', '−');
  const lgQ = minus(r.lgQ.toFixed(3));
  const lnQ = minus(r.lnQ.toFixed(4));
  const qLine = r.fields.length
    ? `Q = ${qHTML(r, true)} = ${qHTML(r, false)} = <b id="nQ">${powText(r.lgQ)}</b>,`
      + ` log<sub>10</sub> Q = ${lgQ}`
    : 'Q = <b id="nQ">1</b>: every species is a pure solid, a pure liquid or the solvent,'
      + ' so E = E° whatever the amounts';
  const e0t = mvText(e0);
  const s25 = r.s25.toFixed(5);
  const eLine = `E = E° − (RT/nF) ln Q = ${e0t} − `
    + `(${r.R} × ${r.tk.toFixed(2)}) / (${n} × 96 485)`
    + ` × (${lnQ}) = ${e0t} − ${expText(r.slope.toPrecision(5))} × (${lnQ})`
    + ` = <b>${mvText(mv)} V</b>`
    + (r.at25 ? `; at 25 °C the same is E° − (${s25} V/n) log<sub>10</sub> Q`
      + ` = ${e0t} − (${s25}/${n}) × (${lgQ})` : '');
  const gLine = `${dgHTML(r, '', ' id="nG"')} for the reaction as written`;
  const kLine = `K = e<sup>nFE°/RT</sup> ≈ ${powText(r.lgK)} at ${expText(String(t))} °C`
    + `${r.at25 ? '' : ' (with E° at its 25 °C value)'}. ${VS_K[r.verdict]}.`
    + ' At equilibrium Q = K and E = 0.';
  const notes = [
    r.conc ? 'The same half-reaction at both electrodes: a concentration cell, with E° = 0 and'
      + ` ${n} e⁻ transferred in ${r.text}; only the difference in concentration drives it.` : '',
    r.conc && mv < 0 ? 'E is negative, so the cell runs the other way: the electrode chosen as'
      + ' anode is really the cathode, and the chosen cathode is really the anode.' : '',
    'E° keeps its 25 °C value from the table; the temperature enters only through RT/nF.'
      + ' Concentrations (mol/L) and pressures (bar) enter Q divided by 1 mol/L and 1 bar.',
    t < 0 || t > 100 ? 'Water is not liquid at 1 bar at this temperature, so a cell with aqueous'
      + ' solutions could not work as shown.' : '',
    r.fields.some((f) => f.ph === 'OH')
      ? 'pH and [OH⁻] are linked by pK<sub>w</sub> = 14.00, its value at 25 °C.' : '',
  ].filter(Boolean);
  return `<div class="nres">E = <span id="nE">${mvText(mv)} V</span> —`
    + ` ${verdictHTML(r.verdict, ' at these conditions')}</div>`
    + `<ol class="steps"><li>${qLine}</li><li>${eLine}</li><li>${gLine}</li><li>${kLine}</li></ol>`
    + notes.map((x) => `<p class="muted small">${x}</p>`).join('');
}

$('#cond').addEventListener('input', condUpdate);
