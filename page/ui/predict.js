// Displacement predictor ("Will it react?"): the verdict comes from the
// order of ACT alone; E° only adds a note where the two orders disagree.

import { fv, mvText } from './format.js';
import { ACT, B } from './engine.js';
import { $, firstOpening } from './frame.js';
import { couplesOf, eDisagrees, idx, metals, rungCouple, veryReactive } from './series.js';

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

const para = (cls, t) => `<p class="${cls}">${t}</p>`;
const small = (t) => para('muted small', t);

// E°cell of two couples, as the calculator shows it.
const fcell = (cathode, anode) => mvText(B.cell(cathode, anode).e0);

function eNote(m, s, { cm, cs }) {
  const ionM = B.fHTML(cm.couple.ion);
  const ionS = B.fHTML(cs.couple.ion);
  const pair = `E° of ${ionM}/${m} (${fv(cm.v)} V) lies ${cm.v > cs.v ? 'above' : 'below'}`
    + ` E° of ${ionS}/${s} (${fv(cs.v)} V)`;
  let h = `The activity series and E° disagree here: ${pair}`;
  if (cm.v > cs.v) {
    h += `, so by E° ${ionS} ions cannot oxidise ${m} to ${ionM}`
      + ` (E°<sub>cell</sub> = ${fcell(cs, cm)} V).`;
    // Another ion of the same metal, with a lower couple, may still be within reach.
    const alt = couplesOf(cm.couple.metal).filter((x) => x !== cm && x.v < cs.v)
      .sort((x, y) => x.v - y.v)[0];
    if (alt) {
      const eq = predEq(alt, cs);
      const barely = B.cell(cs, alt).e0 < 10 ? ', and only barely' : '';
      h += ` They oxidise it only to ${B.fHTML(alt.couple.ion)}${barely}`
        + ` (E°<sub>cell</sub> = ${fcell(cs, alt)} V)${eq ? `: ${eq}` : ''}.`;
    }
  } else {
    const eq = predEq(cm, cs);
    h += `, so by E° ${m} does reduce ${ionS} ions (E°<sub>cell</sub> = ${fcell(cs, cm)} V)`
      + `${eq ? `: ${eq}` : ''}.`;
  }
  return para('note2', h);
}

// The metal of couple m displacing the metal of couple s from its ion, as
// the balanced net ionic equation, or '' when the engine cannot give one
// single balanced form: the rest of the prediction stands without it.
function predEq(m, s) {
  try {
    const L = [m.couple.metal, s.couple.ion];
    const R = [m.couple.ion, s.couple.metal];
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
  const [cm, cs] = [mm, ss].map(rungCouple);
  const ion = B.fHTML(cs.couple.ion);
  const other = s === 'H2' ? 'hydrogen' : s;
  const eq = yes ? predEq(cm, cs) : '';
  const eo = eDisagrees(m, s);

  let h = yes
    ? '<div class="res">Yes — a reaction occurs</div>'
      + `<p>${m} is above ${other} in the activity series, so it is more reactive and gives up`
      + ` electrons to ${ion}.</p>`
    : '<div class="res">No reaction</div>'
      + `<p>${m} is below ${other} in the activity series, so it is less reactive and cannot`
      + ` reduce ${ion}.</p>`;
  if (eq) h += `<p><b>Net ionic equation:</b> ${eq}</p>`;
  if (eo) h += eNote(m, s, eo);
  const wild = veryReactive.includes(m);
  if (yes && s !== 'H2' && wild) {
    // The metal meets the water long before any cation: no coating, but
    // hydrogen and the hydroxide, which precipitates the cation where it can.
    const ppt = hydroxidePpt[s] ? `, and the hydroxide formed gives ${hydroxidePpt[s]}` : '';
    h += small(`The ${m} fizzes as it reacts with the water, giving off hydrogen${ppt};`
      + ` no ${s} metal forms on the ${m}.`);
  } else if (yes && s === 'Hg') {
    h += small(`Silvery mercury forms on the ${m} (an amalgam), and the colour of the solution`
      + ' may change.');
  } else if (yes && s !== 'H2') {
    const colour = s === 'Cu' ? ' (reddish-brown)' : s === 'Ag' ? ' (grey/silvery crystals)' : '';
    h += small(`You would see ${s} metal coat the ${m}${colour}, and the colour of the solution`
      + ' may change.');
  }
  if (yes && s === 'H2') {
    h += small('Bubbles of hydrogen gas are given off (it burns with a squeaky pop).');
  }
  if (wild && s === 'H2') {
    h += para('note2', `<b>Safety:</b> ${m} reacts violently with acids, even more vigorously than`
      + ' with water, and the hydrogen given off may catch fire. Do not try this reaction.');
  }
  if (wild && s !== 'H2') {
    h += para('note2', 'In practice these very reactive metals react with the water first (giving'
      + ' the hydroxide and H₂), so they are not used to displace other metals from solutions.');
  }
  if (m === 'Al' && yes) {
    h += small('Aluminium reacts slowly at first because of its protective oxide layer.');
  }
  if (m === 'Pb' && s === 'H2') {
    h += small('Lead reacts only very slowly with dilute HCl or H₂SO₄ '
      + '(an insoluble PbCl₂ or PbSO₄ layer forms).');
  }
  $('#prOut').innerHTML = h;
}

firstOpening.set('predict', () => {
  $('#pm').innerHTML = metals.map((r) => `<option value="${r.s}">${r.s}</option>`).join('');
  $('#ps').innerHTML = ACT.map((r) => `<option value="${r.s}">${r.s === 'H2' ? 'H⁺ (acid)'
    : `${B.fText(B.parseSpecies(r.ion))} (salt solution)`}</option>`).join('');
  $('#pm').value = 'Zn';
  $('#ps').value = 'Cu';
  pred();
});
$('#pm').addEventListener('change', pred);
$('#ps').addEventListener('change', pred);
