// Cell potential calculator.

import { $, firstOpening } from './frame.js';
import { ACT, B } from './engine.js';
import { cond } from './cond.js';
import { HR } from './catalogue.js';
import { dgHTML, fv, mvText, powText, verdictHTML } from './format.js';
import { idx, rungCouple } from './series.js';

// E° comes first: a list as narrow as a phone cuts the end of the chosen text.
function fillCellLists() {
  const opts = HR.map((h) => `<option value="${h.k}">(${fv(h.v)} V) ${h.text}</option>`).join('');
  $('#cat').innerHTML = opts;
  $('#ano').innerHTML = opts;
  $('#cat').value = rungCouple(ACT[idx('Cu')]).k;
  $('#ano').value = rungCouple(ACT[idx('Zn')]).k;
}

// The engine decides the electrode: a conducting solid that takes part,
// else platinum.
const elec = (el) => (el ? B.fHTML(el) : 'inert Pt');

function cell() {
  const c = HR[$('#cat').value];
  const a = HR[$('#ano').value];
  if (c === a) {
    $('#cOut').innerHTML = '<p class="muted">Choose two different half-reactions.</p>';
    cond(c, a);
    return;
  }
  // E°cell is the difference of the two E° as shown (whole millivolts), and
  // ΔG°, K and the conditions below all start from it.
  const r = B.cell(c, a);
  const es = mvText(r.e0);
  const ok = r.verdict === 'forward';
  // −E°cell is the least voltage that makes the reaction run as written.
  const driven = `; electrolysis can drive it as written, with at least ${mvText(-r.e0).slice(1)}`
    + ' V applied (more in practice: see <a href="#electrolysis">Electrolysis</a>)';
  $('#cOut').innerHTML = `<div class="res">E°<sub>cell</sub> = ${es} V — `
    + `${verdictHTML(r.verdict, '', driven)}</div><ol class="steps">`
    + `<li><b>Cathode (reduction):</b> ${c.html} &nbsp; E° = ${fv(c.v)} V</li>`
    + `<li><b>Anode (oxidation):</b> reverse of ${a.html} &nbsp; E° = ${fv(a.v)} V`
    + ' (do not change its sign; it is subtracted)</li>'
    + '<li>E°<sub>cell</sub> = E°<sub>cathode</sub> − E°<sub>anode</sub>'
    + ` = (${fv(c.v)}) − (${fv(a.v)}) = <b>${es} V</b></li>`
    + `<li>Overall reaction (electrons equalised, ${r.n} e⁻ transferred):`
    + ` <b>${B.hh(r.A, r.B)}</b></li>`
    + `<li>${dgHTML(r, '°')}</li>`
    + `<li>K = e<sup>nFE°/RT</sup> ≈ <b>${powText(r.lgK)}</b> at 25 °C</li></ol>`
    + (ok ? '<p class="muted small">Cell notation: anode | anode solution || cathode solution'
      + ' | cathode. '
      + `Electrons flow through the wire from the anode (${elec(r.el.anode)} electrode)`
      + ` to the cathode (${elec(r.el.cathode)} electrode).</p>` : '');
  cond(c, a);
}

$('#cat').addEventListener('change', cell);
$('#ano').addEventListener('change', cell);
firstOpening.set('cell', () => {
  fillCellLists();
  cell();
});
