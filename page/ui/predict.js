// Displacement predictor ("Will it react?"): the verdict comes from the
// order of ACT alone; E° only adds a note where the two orders disagree.

import { mvText, shownMv } from './cond.js';
import { HR, fv } from './catalogue.js';
import { ACT, B } from './engine.js';
import { $, firstOpening } from './frame.js';
import { eDisagrees, idx, metals, veryReactive } from './series.js';

// What hydroxide ions give with each salt's cation where it precipitates;
// mercury(II) and silver hydroxides lose water at once and come down as the
// oxides. No colour is claimed where the precipitate is in doubt.
const hydroxidePpt = {
  Mg: 'a white precipitate of Mg(OH)₂',
  Al: 'a white precipitate of Al(OH)₃',
  Mn: 'an off-white precipitate of Mn(OH)₂ that darkens in air',
  Zn: 'a white precipitate of Zn(OH)₂',
  Cr: 'a grey-green precipitate of Cr(OH)₃',
  Fe: 'a green precipitate of Fe(OH)₂ that turns brown in air',
  Cd: 'a white precipitate of Cd(OH)₂',
  Co: 'a blue precipitate of Co(OH)₂ that turns pink on standing',
  Ni: 'a green precipitate of Ni(OH)₂',
  Sn: 'a white precipitate of Sn(OH)₂',
  Pb: 'a white precipitate of Pb(OH)₂',
  Cu: 'a blue precipitate of Cu(OH)₂',
  Hg: 'a yellow precipitate of HgO',
  Ag: 'a brown precipitate of Ag₂O',
};

// E°cell as the calculator shows it: the difference of the two E° as shown.
const fcell = (cathode, anode) => mvText(shownMv(cathode) - shownMv(anode));

// The metal's other couples, to an ion of its own other than its ACT ion.
function otherCouples(mm) {
  return HR.filter((h) => h.L.length === 2 && h.L[1].e && h.R.length === 1 && h.R[0].f === mm.s
    && h.R[0].charge === 0 && Object.keys(h.L[0].counts).join() === mm.s && h.L[0].charge > 0
    && h.e.split(' + ')[0] !== mm.ion);
}

function eNote(m, s, mm, ss, { cm, cs }) {
  const ionM = B.fHTML(B.parseSpecies(mm.ion));
  const ionS = B.fHTML(B.parseSpecies(ss.ion));
  const pair = `E° of ${ionM}/${m} (${fv(cm.v)} V) lies ${cm.v > cs.v ? 'above' : 'below'} E° of ${ionS}/${s} (${fv(cs.v)} V)`;
  let h = `<p class="note2">The activity series and E° disagree here: ${pair}`;
  if (cm.v > cs.v) {
    h += `, so by E° ${ionS} ions cannot oxidise ${m} to ${ionM} (E°<sub>cell</sub> = ${fcell(cs.v, cm.v)} V).`;
    // Another ion of the same metal, with a lower couple, may still be within reach.
    const alt = otherCouples(mm).filter((x) => x.v < cs.v).sort((x, y) => x.v - y.v)[0];
    if (alt) {
      const altIon = alt.e.split(' + ')[0];
      const e = cs.v - alt.v;
      const eq = predEq(m, { ion: altIon }, ss, s);
      h += ` They oxidise it only to ${B.fHTML(alt.L[0])}${e < 0.01 ? ', and only barely' : ''}`
        + ` (E°<sub>cell</sub> = ${fcell(cs.v, alt.v)} V)${eq ? `: ${eq}` : ''}.`;
    }
  } else {
    const eq = predEq(m, mm, ss, s);
    h += `, so by E° ${m} does reduce ${ionS} ions (E°<sub>cell</sub> = ${fcell(cs.v, cm.v)} V)${eq ? `: ${eq}` : ''}.`;
  }
  return h + '</p>';
}

// The balanced net ionic equation, or '' when the engine cannot give one
// single balanced form: the rest of the prediction stands without it.
function predEq(m, mm, ss, s) {
  try {
    const { L, R } = B.parseEquation(`${m} + ${ss.ion} -> ${mm.ion} + ${s === 'H2' ? 'H2' : s}`);
    const r = B.balance(L, R);
    // Several independent forms would leave the skeleton unbalanced on screen.
    if (!r.coef) return '';
    return B.eqHTML(L, R, r.coef.slice(0, L.length), r.coef.slice(L.length));
  } catch (err) {
    return '';
  }
}

function pred() {
  const m = $('#pm').value;
  const s = $('#ps').value;
  if (m === s) {
    $('#prOut').innerHTML = '<p class="muted">A metal does not displace itself.</p>';
    return;
  }
  const im = idx(m);
  const is = idx(s);
  const yes = im < is;
  const mm = ACT[im];
  const ss = ACT[is];
  const ion = B.fHTML(B.parseSpecies(ss.ion));
  const other = s === 'H2' ? 'hydrogen' : s;
  const eq = yes ? predEq(m, mm, ss, s) : '';
  const eo = eDisagrees(m, s);

  let h = yes
    ? '<div class="res">Yes — a reaction occurs</div>'
      + `<p>${m} is above ${other} in the activity series, so it is more reactive and gives up electrons to ${ion}.</p>`
    : '<div class="res">No reaction</div>'
      + `<p>${m} is below ${other} in the activity series, so it is less reactive and cannot reduce ${ion}.</p>`;
  if (eq) h += `<p><b>Net ionic equation:</b> ${eq}</p>`;
  if (eo) h += eNote(m, s, mm, ss, eo);
  if (yes && s !== 'H2' && veryReactive.includes(m)) {
    // The metal meets the water long before any cation: no coating, but
    // hydrogen and the hydroxide, which precipitates the cation where it can.
    const ppt = hydroxidePpt[s] ? `, and the hydroxide formed gives ${hydroxidePpt[s]}` : '';
    h += `<p class="muted small">The ${m} fizzes as it reacts with the water, giving off hydrogen${ppt}; no ${s} metal forms on the ${m}.</p>`;
  } else if (yes && s === 'Hg') {
    h += `<p class="muted small">Silvery mercury forms on the ${m} (an amalgam), and the colour of the solution may change.</p>`;
  } else if (yes && s !== 'H2') {
    const colour = s === 'Cu' ? ' (reddish-brown)' : s === 'Ag' ? ' (grey/silvery crystals)' : '';
    h += `<p class="muted small">You would see ${s} metal coat the ${m}${colour}, and the colour of the solution may change.</p>`;
  }
  if (yes && s === 'H2') {
    h += '<p class="muted small">Bubbles of hydrogen gas are given off (it burns with a squeaky pop).</p>';
  }
  if (veryReactive.includes(m) && s === 'H2') {
    h += `<p class="note2"><b>Safety:</b> ${m} reacts violently with acids, even more vigorously than with water, and the hydrogen given off may catch fire. Do not try this reaction.</p>`;
  }
  if (veryReactive.includes(m) && s !== 'H2') {
    h += '<p class="note2">In practice these very reactive metals react with the water first (giving the hydroxide and H₂), so they are not used to displace other metals from solutions.</p>';
  }
  if (m === 'Al' && yes) {
    h += '<p class="muted small">Aluminium reacts slowly at first because of its protective oxide layer.</p>';
  }
  if (m === 'Pb' && s === 'H2') {
    h += '<p class="muted small">Lead reacts only very slowly with dilute HCl or H₂SO₄ (an insoluble PbCl₂ or PbSO₄ layer forms).</p>';
  }
  $('#prOut').innerHTML = h;
}

firstOpening.set('predict', () => {
  $('#pm').innerHTML = metals.map((r) => `<option value="${r.s}">${r.s}</option>`).join('');
  $('#ps').innerHTML = ACT.map((r) => `<option value="${r.s}">`
    + `${r.s === 'H2' ? 'H⁺ (acid)' : B.fText(B.parseSpecies(r.ion)) + ' (salt solution)'}</option>`).join('');
  $('#pm').value = 'Zn';
  $('#ps').value = 'Cu';
  pred();
});
$('#pm').addEventListener('change', pred);
$('#ps').addEventListener('change', pred);
