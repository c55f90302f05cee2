// The potential table, filtered as the user types.

import { $, firstOpening } from './frame.js';
import { B } from './engine.js';
import { fv } from './format.js';

const NONE = 'No half-reaction matches this filter. Type part of a half-reaction, such as Fe³⁺, '
  + 'Fe3+ or Cu2+ -&gt; Cu (every row is a reduction), the name of an element, such as iron, '
  + 'or an E°, such as −0.76.';

function renderTbl() {
  const rows = B.findEntries($('#tq').value);
  $('#srpT').innerHTML = '<tr><th>Half-reaction (reduction)</th><th>E° / V</th></tr>'
    + rows.map((h) => `<tr class="${h.v > 0 ? 'pos' : h.v < 0 ? 'neg' : 'zero'}">`
      + `<td>${h.html}</td><td class="ev">${fv(h.v)}</td></tr>`).join('');
  const none = rows.length ? '' : NONE;
  if ($('#srpNone').innerHTML !== none) $('#srpNone').innerHTML = none;
}

$('#tq').addEventListener('input', renderTbl);
firstOpening.set('srp', renderTbl);
