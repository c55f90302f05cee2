// Displacement predictor ("Will it react?"): the engine's record of the
// metal in the solution, drawn as the verdict, the reason, the equations
// and the notes.

import { fv, mvText } from './format.js';
import { ACT, B } from './engine.js';
import { $, firstOpening } from './frame.js';
import { metals } from './series.js';

const para = (cls, t) => `<p class="${cls}">${t}</p>`;
const small = (t) => para('muted small', t);
const f = (sp) => B.fHTML(sp);
const ec = (mv) => `E°<sub>cell</sub> = ${mvText(mv)} V`;

// A skeleton { L, R } balanced by the engine, as markup, or '' when the
// engine gives no single balanced form: the rest of the prediction stands
// without it.
function eqHTML(e) {
  if (!e) return '';
  try {
    const r = B.balance(e.L, e.R);
    // Several independent forms would leave the skeleton unbalanced on screen.
    if (!r.coef) return '';
    return B.eqHTML(e.L, e.R, r.coef.slice(0, e.L.length), r.coef.slice(e.L.length));
  } catch (err) {
    return '';
  }
}

// The verdict and why, as the record has it.
function head(r, other) {
  const { metal: m, ion } = r;
  const yes = '<div class="res">Yes — a reaction occurs</div>';
  if (r.kind === 'water') {
    const order = r.place === 'above'
      ? ` Although ${m} is above ${other} in the activity series, it does not displace ${other}.`
      : r.place === 'below'
        ? ` It could not displace ${other} in any case: ${m} is below ${other} in the activity`
          + ' series.'
        : ` The ${f(r.couples.metal.couple.ion)} ions it gives join those already there.`;
    return `<div class="res">Yes — ${m} reacts with the water</div>`
      + `<p>${m} reacts with cold water, so in a solution of ${f(ion)} it reacts with the water,`
      + ` giving ${f(r.couples.metal.couple.ion)} ions, hydroxide ions and hydrogen gas.`
      + `${order}</p>`;
  }
  if (r.kind === 'hydrolysis') {
    return `<div class="res">Yes — ${m} reacts with the acidic solution</div>`
      + `<p>A solution of ${f(ion)} is acidic: the hydrated ${f(ion)} ion gives up H⁺ ions.`
      + ` ${m} reacts with them, giving ${f(r.couples.metal.couple.ion)} ions and hydrogen gas,`
      + ` and the ${f(ion)} ions come down as ${f(r.ppt.sp)}. Although ${m} is above ${other} in`
      + ` the activity series, it does not set ${other} free: no metal from the top of the series`
      + ` down to aluminium can be set free from water.</p>`;
  }
  if (!r.disagree) {
    return r.reacts
      ? `${yes}<p>${m} is above ${other} in the activity series, so it is more reactive and gives`
        + ` up electrons to ${f(ion)}.</p>`
      : '<div class="res">No reaction</div>'
        + `<p>${m} is below ${other} in the activity series, so it is less reactive and cannot`
        + ` reduce ${f(ion)}.</p>`;
  }
  // Where the series and E° disagree, E° decides, with the product it gives.
  const own = r.couples.metal;
  if (!r.reacts) {
    return '<div class="res">No reaction</div>'
      + `<p>By E°, ${f(ion)} ions cannot oxidise ${m} (${ec(r.disagree.e0)}).</p>`;
  }
  if (r.via === own) {
    return `${yes}<p>By E°, ${m} does reduce ${f(ion)} ions (${ec(r.e0)}).</p>`;
  }
  const to = f(r.via.couple.ion);
  const barely = r.barely ? ', and only barely' : '';
  return `<div class="res">Yes — but only to ${to}${barely}</div>`
    + `<p>By E°, ${f(ion)} ions cannot oxidise ${m} to ${f(own.couple.ion)}`
    + ` (${ec(r.disagree.e0)}); they oxidise it only to ${to}${barely} (${ec(r.e0)}).</p>`;
}

// Why the series, which ranks metals by how readily they react, puts mercury
// above silver.
const HG_OVER_AG = 'mercury, unlike silver, forms an oxide when heated in air';

function orderNote(r, other) {
  const { metal: m, couples: { metal: cm, solution: cs } } = r;
  const why = [m, other].sort().join() === 'Ag,Hg' ? ` (${HG_OVER_AG})` : '';
  const pair = (c, x) => `E° of ${f(c.couple.ion)}/${x} (${fv(c.v)} V)`;
  return para('note2', `The activity series and E° disagree here: the series puts ${m}`
    + ` ${r.place} ${other}${why}, but in solution E° decides: ${pair(cm, m)} lies`
    + ` ${cm.v > cs.v ? 'above' : 'below'} ${pair(cs, other)}.`);
}

// What is seen of the metal set free, by the record's sight.
function sightText(r, other) {
  const m = r.metal;
  const colour = r.deposit ? ` (${r.deposit})` : '';
  switch (r.sight) {
    case 'coat':
      return `You would see ${other} metal coat the ${m}${colour}, and the colour of the solution`
        + ' may change.';
    case 'amalgam':
      return `Silvery mercury forms on the ${m} (an amalgam).`;
    case 'droplets':
      return `Droplets of mercury form on the ${m} without wetting it: ${m} forms no amalgam`
        + ' with mercury.';
    case 'dissolves':
      return `The ${other} set free dissolves in the mercury (an amalgam).`;
    case 'on mercury':
      return `${other} metal forms on the surface of the mercury.`;
    default:
      return '';
  }
}

// The hydroxide from the water meeting the solution's cation.
function hydroxideHTML(r) {
  const ion = f(r.ion);
  if (r.hydroxide === 'soluble') {
    return small(`The ${ion} ions stay in solution: their hydroxide is soluble.`);
  }
  if (!r.ppt) return '';
  const eq = eqHTML(r.then);
  return r.hydroxide === 'slightly'
    ? `<p>${f(r.ppt.sp)} is only slightly soluble, so some of the ${ion} ions may come down with`
      + ` the hydroxide ions${eq ? `: ${eq}` : '.'}</p>`
    : `<p>The hydroxide ions then precipitate the ${ion} ions${eq ? `: ${eq}` : '.'}</p>`;
}

function fizzText(r) {
  const p = r.ppt;
  const seen = !p ? '' : `, and ${p.look} of ${f(p.sp)}${p.later}`
    + (r.hydroxide === 'slightly' ? ' may form' : ' forms');
  const what = r.kind === 'water' ? 'the water' : 'the solution';
  return `The ${r.metal} fizzes as it reacts with ${what}, giving off hydrogen${seen}.`;
}

const NOTES = {
  water: () => para('note2', 'In practice these very reactive metals react with the water first'
    + ' (giving the hydroxide and H₂), so they are not used to displace other metals from'
    + ' solutions.'),
  violent: (r) => para('note2', `<b>Safety:</b> ${r.metal} reacts violently with acids, even`
    + ' more vigorously than with water, and the hydrogen given off may catch fire. Do not try'
    + ' this reaction.'),
  lead: () => small('Lead reacts only very slowly with dilute HCl or H₂SO₄ '
    + '(a layer of sparingly soluble PbCl₂, or of insoluble PbSO₄, forms).'),
  'oxide layer': () => small('Aluminium reacts slowly at first because of its protective oxide'
    + ' layer.'),
  'aluminium amalgam': () => small('The mercury breaks through aluminium’s protective oxide'
    + ' layer, so the aluminium then goes on to react with the water as well, giving hydrogen and'
    + ' white Al(OH)₃.'),
  magnesium: () => small('Magnesium reacts only very slowly with cold water, so here it displaces'
    + ' the metal rather than reacting with the water; a few bubbles of hydrogen may still be'
    + ' seen.'),
  barely: (r) => small(`With E°<sub>cell</sub> this close to zero the reaction goes only part of`
    + ` the way: it reaches equilibrium with much of the ${f(r.ion)} still in solution.`),
};

function pred() {
  const r = B.predict($('#pm').value, $('#ps').value);
  if (r.kind === 'self') {
    $('#prOut').innerHTML = '<p class="muted">A metal does not displace itself.</p>';
    return;
  }
  const other = r.solution === 'H2' ? 'hydrogen' : r.solution;
  let h = head(r, other);
  const eq = eqHTML(r.eq);
  if (eq) h += `<p><b>Net ionic equation:</b> ${eq}</p>`;
  if (r.kind === 'water') h += hydroxideHTML(r);
  if (r.disagree) h += orderNote(r, other);
  if (r.kind === 'water' || r.kind === 'hydrolysis') h += small(fizzText(r));
  else if (r.kind === 'acid') {
    h += small('Bubbles of hydrogen gas are given off (it burns with a squeaky pop).');
  } else if (r.reacts) h += small(sightText(r, other));
  h += r.notes.map((k) => NOTES[k](r)).join('');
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
