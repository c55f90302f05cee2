// The potential table, filtered as the user types.

import { $, firstOpening } from './frame.js';
import { HR } from './catalogue.js';
import { fv } from './format.js';

// The filter reads the stored plain texts, so this says how to write them.
const NONE = 'No half-reaction matches this filter. Type part of a formula as plain text, '
  + 'such as Cu, Fe3+, MnO4 or OH-: digits on the line, charges as 2+ or - (Cu2+ or Cu^2+), '
  + 'the electron as e- and the arrow as -&gt;.';

function renderTbl() {
  const q = $('#tq').value.trim().toLowerCase().replace(/\^/g, '');
  const rows = q ? HR.filter((h) => h.e.toLowerCase().replace(/\^/g, '').includes(q)) : HR;
  $('#srpT').innerHTML = '<tr><th>Half-reaction (reduction)</th><th>E° / V</th></tr>'
    + rows.map((h) => `<tr class="${h.v > 0 ? 'pos' : h.v < 0 ? 'neg' : 'zero'}">`
      + `<td>${h.html}</td><td class="ev">${fv(h.v)}</td></tr>`).join('');
  const none = rows.length ? '' : NONE;
  if ($('#srpNone').innerHTML !== none) $('#srpNone').innerHTML = none;
}

$('#tq').addEventListener('input', renderTbl);
firstOpening.set('srp', renderTbl);
