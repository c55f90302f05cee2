// Electrolysis: Faraday's working for a half-reaction and a substance of it,
// and what forms at each electrode for a compound. The engine does the
// chemistry and the arithmetic; this pane reads the fields and draws.

import { $, $$, firstOpening } from './frame.js';
import { B } from './engine.js';
import { HR } from './catalogue.js';
import { esc, readQty } from './format.js';

// ---- Faraday's laws --------------------------------------------------------

// Each field: its key in the engine's values, the unit its label names.
const UNITS = {
  I: 'A', t: 's', Q: 'C', m: 'g', n: 'mol', V: 'L', T: '°C', p: 'bar', A: 'cm²', rho: 'g/cm³',
  d: 'µm', eff: '%',
};
const SOLVE = {
  mass: 'Mass (g)', amount: 'Amount (mol)', volume: 'Gas volume (L)', thickness: 'Thickness (µm)',
  charge: 'Charge (C)', time: 'Time', current: 'Current (A)',
};
const KNOWN = { m: 'its mass', n: 'its amount', V: 'its gas volume', d: 'its thickness' };
const TYPED = 'typed';

function fillHalves() {
  $('#fHalf').innerHTML = HR.map((h) => `<option value="${h.k}">${h.text}</option>`).join('')
    + `<option value="${TYPED}">Another, typed below</option>`;
  $('#fHalf').value = String(HR.findIndex((h) => h.e === 'Ag^+ + e^- -> Ag'));
}

const typed = () => $('#fHalf').value === TYPED;
const halfText = () => (typed() ? $('#fTyped').value : HR[$('#fHalf').value].e);

function mark(input, span, err) {
  if (err) input.setAttribute('aria-invalid', 'true');
  else input.removeAttribute('aria-invalid');
  span.textContent = err || '';
}

// Options of a list, keeping the one chosen where the new list has it.
function options(sel, entries) {
  const was = sel.value;
  sel.innerHTML = entries.map(([v, t]) => `<option value="${v}">${t}</option>`).join('');
  if (entries.some(([v]) => v === was)) sel.value = was;
}

// The half-reaction read, and the substance's default when the half-reaction
// has changed; or the message, beside the field it belongs to.
let lastHalf = null;
function readHalf() {
  $('#fTypedRow').hidden = !typed();
  const text = halfText();
  // A half-reaction read before was good: only the substance can be wrong.
  if (text === lastHalf) {
    try {
      return { h: B.electrodeHalf(text, $('#fSub').value) };
    } catch (err) {
      return { err: err.message, at: 'sub' };
    }
  }
  let whole;
  try {
    whole = B.electrodeHalf(text);
  } catch (err) {
    return { err: err.message, at: 'half' };
  }
  lastHalf = text;
  $('#fSub').value = B.fText(whole.sp);
  $('#fSubs').innerHTML = whole.species.map((s) => `<option value="${esc(s)}"></option>`).join('');
  return { h: whole };
}

function faraday() {
  const r = readHalf();
  mark($('#fTyped'), $('#fTypedE'), r.at === 'half' ? r.err : '');
  mark($('#fSub'), $('#fSubE'), r.at === 'sub' ? r.err : '');
  if (r.err) {
    for (const row of $$('#fIn .nf')) row.hidden = true;
    $('#fFromL').hidden = true;
    return noAnswer();
  }
  const { h } = r;
  options($('#fSolve'), h.unknowns.map((k) => [k, SOLVE[k]]));
  const solve = $('#fSolve').value;
  const byCharge = ['mass', 'amount', 'volume', 'thickness'].includes(solve);
  $('#fFromL').hidden = byCharge;
  options($('#fFrom'), h.knowns.map((k) => [k, KNOWN[k]]));
  const from = byCharge ? null : $('#fFrom').value;
  const values = {};
  const bad = {};
  const { fields } = B.faraday(h, solve, from, {});
  const rows = $$('#fIn .nf');
  // The fields in the order the working uses them: moved only when that
  // order changes, so that the field typed in keeps its focus.
  const order = fields.map((k) => rows.find((row) => row.dataset.k === k));
  const visible = rows.filter((row) => fields.includes(row.dataset.k));
  if (order.some((row, i) => row !== visible[i])) {
    for (const row of order) $('#fIn').append(row);
  }
  for (const row of $$('#fIn .nf')) {
    const k = row.dataset.k;
    row.hidden = !fields.includes(k);
    if (row.hidden) continue;
    const text = $('input', row).value;
    if (!text.trim()) {
      values[k] = null;
      continue;
    }
    const x = readQty(text, UNITS[k]);
    if (x.err) bad[k] = x.err;
    values[k] = x.err ? null : x.v;
  }
  $('#fQnote').hidden = !byCharge;
  const f = B.faraday(h, solve, from, values);
  const errs = { ...f.errs, ...bad };
  for (const row of $$('#fIn .nf')) mark($('input', row), $('.nerr', row), errs[row.dataset.k]);
  $('#fHalfOut').innerHTML = halfHTML(h);
  if (Object.keys(errs).length) return noAnswer();
  $('#fAnsL').textContent = `${SOLVE[solve].replace(/ \(.*\)$/, '')} of ${B.fText(h.sp)}: `;
  $('#fAns').textContent = f.answer.text;
  $('#fOut').innerHTML = f.steps.map((s) => `<li>${esc(s)}</li>`).join('');
  $('#fNote').textContent = f.note;
  return null;
}

function noAnswer() {
  $('#fAnsL').textContent = '';
  $('#fAns').textContent = '';
  $('#fOut').innerHTML = '';
  $('#fNote').textContent = 'Correct the marked field to see the working.';
  const marked = ['#fSub', '#fTyped'].some((id) => $(id).hasAttribute('aria-invalid'));
  if (!marked) return;
  $('#fHalfOut').innerHTML = '';
}

// The half-reaction as balanced, the electrons for the substance, its
// molar mass.
function halfHTML(h) {
  const X = B.fText(h.sp);
  const per = h.c === 1 ? `${h.n} e⁻ per ${esc(X)}`
    : `${h.n} e⁻ for ${h.c} ${esc(X)}: ${h.per} e⁻ per ${esc(X)}`;
  return `<p>Half-reaction: <span class="feq">${h.html}</span></p>`
    + (h.off ? `<p class="muted small">The coefficients written leave ${esc(h.off.join(', '))}`
      + ' unbalanced, so the page balanced it as above.</p>' : '')
    + `<p>${per}.`
    + ` ${esc(h.molar.text)}.</p>`
    + (h.molar.note ? `<p class="muted small">${esc(h.molar.note)}</p>` : '');
}

// ---- what forms at each electrode ------------------------------------------

function fillCompounds() {
  $('#eComps').innerHTML = B.electrolytes()
    .map((c) => `<option value="${c.text}"></option>`).join('');
}

function electrolysis() {
  const state = $('#eState').value;
  let r;
  try {
    r = B.electrolysis({
      compound: $('#eComp').value, state, conc: $('#eConc').value,
      anode: $('#eAnode').value, cathode: $('#eCathode').value,
    });
  } catch (err) {
    mark($('#eComp'), $('#eErr'), err.message);
    for (const id of ['eCat', 'eAn', 'eAll', 'eSol', 'eVolt']) $(`#${id}`).innerHTML = '';
    $('#eRes').hidden = true;
    return;
  }
  mark($('#eComp'), $('#eErr'), '');
  $('#eRes').hidden = false;
  $('#eConcL').hidden = r.conc === null;
  const side = (el, title, s) => {
    el.innerHTML = `<h4>${title}: <span class="prod">${esc(s.product)}</span>`
      + ` (${esc(s.name)})</h4><p class="feq">${s.html}</p>`
      + s.why.map((w) => `<p class="why">${esc(w)}</p>`).join('');
  };
  side($('#eCat'), 'Cathode (reduction)', r.cat);
  side($('#eAn'), 'Anode (oxidation)', r.an);
  $('#eAll').innerHTML = `<h4>Overall reaction</h4><p class="feq">${r.overall.html}</p>`
    + `<p class="muted small">${r.overall.n} e⁻ transferred, summed from the two half-reactions.`
    + '</p>';
  $('#eSol').innerHTML = '<h4>The solution</h4>'
    + r.solution.map((s) => `<p>${esc(s)}</p>`).join('');
  $('#eVolt').innerHTML = `<h4>Least voltage to apply: <span class="prod">${esc(r.volt.head)}`
    + '</span></h4>' + r.volt.text.map((s) => `<p>${esc(s)}</p>`).join('');
}

$('#far').addEventListener('input', faraday);
$('#far').addEventListener('change', faraday);
$('#ely').addEventListener('input', electrolysis);
$('#ely').addEventListener('change', electrolysis);
firstOpening.set('electrolysis', () => {
  fillHalves();
  fillCompounds();
  faraday();
  electrolysis();
});
