// Cell potential calculator.

import { HR, T, fv, hrCoef, hrHTML, hrText } from './catalogue.js';
import { $, firstOpening } from './frame.js';
import { B } from './engine.js';
import { cond, dgText, lgKOf, mvText, powText, shownMv } from './cond.js';

// E° comes first: a list as narrow as a phone cuts the end of the chosen text.
function fillCellLists() {
  const opts = HR.map((h) => `<option value="${h.k}">(${fv(h.v)} V) ${hrText(h)}</option>`).join('');
  $('#cat').innerHTML = opts;
  $('#ano').innerHTML = opts;
  $('#cat').value = HR.find((h) => h.e.startsWith('Cu^2+ + 2e')).k;
  $('#ano').value = HR.find((h) => h.e.startsWith('Zn^2+')).k;
}

// An entry as the engine's half-reaction: its two sides as terms, with the
// coefficients written in its text.
function hrTerms(h) {
  const side = (list, d) => list.map((sp, i) => [sp, hrCoef(h, d, i) ?? 1]);
  return [side(h.L, 0), side(h.R, 1)];
}

// The cathode as written plus the anode reversed, summed by the engine so
// that both move the same number of electrons, then divided by any factor
// that the whole reaction shares.
export function combine(c, a) {
  const [aL, aR] = hrTerms(a);
  const s = B.sumHalves(hrTerms(c), [aR, aL]);
  const g = [...s.L, ...s.R].reduce((x, [, k]) => B.gcd(x, k), 0);
  const d = g > 1 ? g : 1;
  return {
    A: s.L.map(([sp, k]) => [sp, k / d]),
    B: s.R.map(([sp, k]) => [sp, k / d]),
    n: s.n / d,
  };
}

// The engine decides the electrode: a conducting solid that takes part,
// else platinum.
function elec(h) {
  const { el } = B.electrode(h.L, h.R);
  return el ? B.fHTML(el) : 'inert Pt';
}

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
  const mv = shownMv(c.v) - shownMv(a.v);
  const r = combine(c, a);
  const K = powText(lgKOf(r.n, mv, T));
  const es = mvText(mv);
  const ok = mv > 0;
  $('#cOut').innerHTML = `<div class="res">E°<sub>cell</sub> = ${es} V — `
    + (ok ? '<span class="okt">spontaneous as written (galvanic cell)</span>'
      : '<span class="badt">not spontaneous as written; the reverse reaction is spontaneous (or it needs electrolysis)</span>')
    + '</div><ol class="steps">'
    + `<li><b>Cathode (reduction):</b> ${hrHTML(c)} &nbsp; E° = ${fv(c.v)} V</li>`
    + `<li><b>Anode (oxidation):</b> reverse of ${hrHTML(a)} &nbsp; E° = ${fv(a.v)} V (do not change its sign; it is subtracted)</li>`
    + `<li>E°<sub>cell</sub> = E°<sub>cathode</sub> − E°<sub>anode</sub> = (${fv(c.v)}) − (${fv(a.v)}) = <b>${es} V</b></li>`
    + `<li>Overall reaction (electrons equalised, ${r.n} e⁻ transferred): <b>${B.hh(r.A, r.B)}</b></li>`
    + `<li>ΔG° = −nFE° = −${r.n} × 96 485 × (${es}) = <b>${dgText(r.n, mv)} kJ/mol</b></li>`
    + `<li>K = e<sup>nFE°/RT</sup> ≈ <b>${K}</b> at 25 °C</li></ol>`
    + (ok ? '<p class="muted small">Cell notation: anode | anode solution || cathode solution | cathode. '
      + `Electrons flow through the wire from the anode (${elec(a)} electrode) to the cathode (${elec(c)} electrode).</p>` : '');
  cond(c, a);
}

$('#cat').addEventListener('change', cell);
$('#ano').addEventListener('change', cell);
firstOpening.set('cell', () => {
  fillCellLists();
  cell();
});
