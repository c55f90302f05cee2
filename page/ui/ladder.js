// Activity ladder: static, drawn once, most reactive metal first.

import { $, firstOpening } from './frame.js';
import { ACT } from './engine.js';

function drawLadder() {
  $('#ladder').innerHTML = ACT.map((r) => {
    const h = r.s === 'H2';
    const water = r.w === 'cold' ? 'reacts with cold water'
      : r.w === 'hot' ? 'reacts with hot water / steam'
        : r.w === 'steam' ? 'reacts with steam (when heated)'
          : h ? '—' : 'no reaction with water';
    const acid = r.a === true ? ['atag yes', 'displaces H₂ from dilute acids']
      : r.a === false ? ['atag no', 'does not react with dilute HCl / H₂SO₄'] : ['atag', ''];
    return `<div class="rung${h ? ' h' : ''}"><b>${h ? 'H₂' : r.s}</b>`
      + `<span class="muted">${h ? '(hydrogen)' : ''}</span>`
      + `<span class="atag">${water}</span><span class="${acid[0]}">${acid[1]}</span></div>`;
  }).join('');
}
firstOpening.set('series', drawLadder);
