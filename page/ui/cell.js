// Cell potential calculator.

import { $, firstOpening } from './frame.js';
import { B } from './engine.js';
import { cond } from './cond.js';
import { HR } from './catalogue.js';
import { dgHTML, fv, mvText, powText, verdictHTML } from './format.js';

// E° comes first: a list as narrow as a phone cuts the end of the chosen text.
function fillCellLists() {
  const opts = HR.map((h) => `<option value="${h.k}">(${fv(h.v)} V) ${h.text}</option>`).join('');
  $('#cat').innerHTML = opts;
  $('#ano').innerHTML = opts;
  // The cell of zinc in copper(II) ions: copper's couple the cathode.
  const { metal, solution } = B.predict('Zn', 'Cu').couples;
  $('#cat').value = solution.k;
  $('#ano').value = metal.k;
}

// The engine decides the electrode: a conducting solid that takes part,
// else platinum.
const elec = (el) => (el ? B.fHTML(el) : 'inert Pt');

// The six standard steps. The same entry at both electrodes is a
// concentration cell: E°cell = 0, K = 1, and only the amounts, set under
// the steps, drive it.
function cell() {
  const c = HR[$('#cat').value];
  const a = HR[$('#ano').value];
  // E°cell is the difference of the two E° as shown (whole millivolts), and
  // ΔG°, K and the conditions below all start from it.
  const r = B.cell(c, a);
  const es = mvText(r.e0);
  const ok = r.verdict === 'forward';
  // −E°cell is the least voltage that makes the reaction run as written.
  const driven = `; electrolysis can drive it as written, with at least ${mvText(-r.e0).slice(1)}`
    + ' V applied (more in practice: see <a href="#electrolysis">Electrolysis</a>)';
  const res = r.conc
    ? '<span>a concentration cell: the same half-reaction at both electrodes</span>'
    : verdictHTML(r.verdict, '', driven);
  const k = r.conc ? 'K = e<sup>nFE°/RT</sup> = e<sup>0</sup> = <b>1</b> at any temperature'
    : `K = e<sup>nFE°/RT</sup> ≈ <b>${powText(r.lgK)}</b> at 25 °C`;
  $('#cOut').innerHTML = `<div class="res">E°<sub>cell</sub> = ${es} V — ${res}</div>`
    + '<ol class="steps">'
    + `<li><b>Cathode (reduction):</b> ${c.html} &nbsp; E° = ${fv(c.v)} V</li>`
    + `<li><b>Anode (oxidation):</b> reverse of ${a.html} &nbsp; E° = ${fv(a.v)} V`
    + ' (do not change its sign; it is subtracted)</li>'
    + '<li>E°<sub>cell</sub> = E°<sub>cathode</sub> − E°<sub>anode</sub>'
    + ` = (${fv(c.v)}) − (${fv(a.v)}) = <b>${es} V</b></li>`
    + `<li>Overall reaction (electrons equalised, ${r.n} e⁻ transferred):`
    + ` <b>${B.hh(r.A, r.B)}</b></li>`
    + `<li>${dgHTML(r, '°')}</li>`
    + `<li>${k}</li></ol>`
    + (r.conc ? '<p class="muted small">With every amount at 1 mol/L (or 1 bar) the two'
      + ' electrodes are alike, so the cell is at equilibrium and gives no current. Set different'
      + ' amounts at the anode and the cathode under “At other conditions: the Nernst equation”'
      + ' below to see the E that the difference gives.</p>' : '')
    + (ok ? '<p class="muted small">Cell notation: anode | anode solution || cathode solution'
      + ' | cathode. '
      + `Electrons flow through the wire from the anode (${elec(r.el.anode)} electrode)`
      + ` to the cathode (${elec(r.el.cathode)} electrode).</p>` : '');
  cond(r);
}

$('#cat').addEventListener('change', cell);
$('#ano').addEventListener('change', cell);
firstOpening.set('cell', () => {
  fillCellLists();
  cell();
});
