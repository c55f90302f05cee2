// Self-check quiz: ten questions from four generators, Math.random the only
// random source, nothing kept beyond the page.

import { metals, veryReactive } from './series.js';
import { ACT, B } from './engine.js';
import { fv, mvText } from './format.js';
import { HR } from './catalogue.js';
import { $, $$, firstOpening } from './frame.js';

let QZ = []; // stays empty until the first deal, at the tab's first opening
let qi = 0;
let sc = 0;

// Fisher–Yates on a copy.
function shuf(list) {
  const a = list.slice();
  for (let k = a.length - 1; k > 0; k--) {
    const j = Math.floor(Math.random() * (k + 1));
    [a[k], a[j]] = [a[j], a[k]];
  }
  return a;
}

function rnd(list) {
  return list[Math.floor(Math.random() * list.length)];
}

// One from each list, drawn again together until the pair is fit to ask.
function drawPair(xs, ys, fit) {
  for (;;) {
    const x = rnd(xs);
    const y = rnd(ys);
    if (fit(x, y)) return [x, y];
  }
}

const q1Metals = metals.filter((r) => !veryReactive.includes(r.s));
const q1Sols = ACT.filter((r) => !veryReactive.includes(r.s));

// Will the metal react?
function q1() {
  // A pair on which the series and E° disagree (Hg and Ag) has no answer a
  // teacher would accept either way, so it is drawn again.
  const [a, b] = drawPair(q1Metals, q1Sols, (x, y) => {
    const r = B.predict(x.s, y.s);
    return r.kind !== 'self' && !r.disagree;
  });
  // The predictor's verdict, which on these pairs is the series order.
  const r = B.predict(a.s, b.s);
  const yes = r.reacts;
  const acid = b.s === 'H2';
  let why = `${a.s} is ${yes ? 'above' : 'below'} ${acid ? 'hydrogen' : b.s} in the activity`
    + ' series.';
  if (a.s === 'Pb' && acid) {
    why += ' (Lead reacts only very slowly, because a layer of sparingly soluble PbCl₂ forms.)';
  }
  if (acid && !yes) {
    why += a.s === 'Pt' || a.s === 'Au'
      ? ' It does not dissolve in nitric acid either, only in aqua regia (a mixture of'
        + ' concentrated nitric and hydrochloric acids).'
      : ' It does react with oxidising acids such as nitric acid, which give NO or NO₂ instead'
        + ' of H₂.';
  }
  return {
    q: acid
      ? `Will ${a.s} react with dilute hydrochloric acid?`
      : `Will ${a.s} react with a solution of ${b.ion.replace(/\^/g, '')} ions?`,
    o: ['Yes', 'No'],
    a: yes ? 'Yes' : 'No',
    why,
  };
}

// One species on each side besides the electron; the hydrogen electrode has
// no metal-like reduced form to ask about.
const H2 = B.spKey(B.parseSpecies('H2'));
const q2Pool = HR.filter((h) => h.L.length === 2 && h.R.length === 1 && B.spKey(h.R[0]) !== H2);

// The strongest oxidising or reducing agent of four.
function q2() {
  const four = shuf(q2Pool).slice(0, 4);
  const ox = Math.random() < 0.5;
  const best = four.reduce((x, h) => ((ox ? h.v > x.v : h.v < x.v) ? h : x));
  const label = (h) => B.fHTML(ox ? h.L.find((sp) => !sp.e) : h.R[0]);
  const labels = four.map(label);
  // Two couples of one ion (Fe3+, Cu2+, Cr3+) or one metal (Hg, Cu, Fe) would
  // give two identical options.
  if (new Set(labels).size < labels.length) return q1();
  return {
    q: 'Using standard reduction potentials, which is the strongest'
      + ` <b>${ox ? 'oxidising' : 'reducing'} agent</b>?`,
    o: shuf(labels),
    a: label(best),
    why: ox
      ? 'The strongest oxidising agent is the reactant of the half-reaction with the most'
        + ` positive E° (${fv(best.v)} V).`
      : 'The strongest reducing agent is the product of the half-reaction with the most'
        + ` negative E° (${fv(best.v)} V).`,
  };
}

// Simple metal-ion/metal couples: one atom of the metal in the ion and in
// the product.
const q3Pool = HR.filter((h) => h.couple && h.couple.ion.f === h.couple.metal.f);

// E°cell of two metal couples.
function q3() {
  const [c, a] = drawPair(q3Pool, q3Pool, (x, y) => x !== y && Math.abs(x.v - y.v) >= 0.05);
  const [hi, lo] = c.v > a.v ? [c, a] : [a, c];
  // Worked in whole millivolts from the E° as shown, like the calculator, so
  // the sum in the feedback adds up by hand and E°cell has its three decimals;
  // the wrong options are the usual slips with those figures.
  const h = hi.mv;
  const l = lo.mv;
  const opt = (mv) => mvText(mv) + ' V';
  const ans = opt(h - l);
  return {
    q: `What is E°<sub>cell</sub> for a galvanic cell made from ${hi.html} (E° = ${fv(hi.v)} V)`
      + ` and ${lo.html} (E° = ${fv(lo.v)} V)?`,
    o: shuf([ans, opt(h + l), opt(l - h), opt(Math.abs(h) + Math.abs(l) + 100)]),
    a: ans,
    why: 'The half-reaction with the higher E° is the cathode:'
      + ` E°cell = ${fv(hi.v)} − (${fv(lo.v)}) = ${ans}.`,
  };
}

// What forms at the cathode, for the listed salts of a metal whose anion
// gives a fourth option, in water (a chloride concentrated) and molten,
// wherever the prediction is made. The answer and its reason are the
// prediction's.
const WRONG = { 'F^-': 'F2', 'Cl^-': 'Cl2', 'Br^-': 'Br2', 'I^-': 'I2', 'SO4^2-': 'SO2',
  'NO3^-': 'NO2' };
let q4Pool = null;
function q4Draws() {
  q4Pool ??= B.electrolytes().flatMap((c) => {
    const ions = B.splitIons(B.parseSpecies(c.f));
    const [cat, an] = ['cation', 'anion'].map((side) => ions.find((p) => p.side === side));
    if (cat.label === 'H^+' || !WRONG[an.label]) return [];
    return [...(c.aqueous ? ['aqueous'] : []), ...(c.molten ? ['molten'] : [])]
      .map((state) => ({ c, state, cat, an }));
  });
  return q4Pool;
}

function q4() {
  const { c, state, cat, an } = rnd(q4Draws());
  const r = B.electrolysis({ compound: c.f, state });
  const how = state === 'molten' ? 'molten' : r.conc ? `${r.conc} aqueous` : 'aqueous';
  const metal = B.parseSpecies(cat.label.replace(/\^.*$/, ''));
  const label = (t) => B.fHTML(B.parseSpecies(t));
  return {
    q: `What forms at the cathode when ${how} ${c.text} is electrolysed with inert electrodes?`,
    o: shuf([B.fHTML(metal), label('H2'), label('O2'), label(WRONG[an.label])]),
    a: label(r.cat.product),
    why: r.cat.why[0],
  };
}

export const QG = [q1, q2, q3, q4];

function newQuiz() {
  const qs = [];
  for (let k = 0; k < 10; k++) qs.push(QG[k % QG.length]());
  QZ = shuf(qs);
  qi = 0;
  sc = 0;
  showQ();
}

const progress = () => `Question ${qi + 1} of ${QZ.length} · Score ${sc}`;

function showQ() {
  const body = $('#quizBody');
  if (qi >= QZ.length) {
    body.innerHTML = `<h3>Score: ${sc} / ${QZ.length}</h3>`
      + '<button type="button" class="btn pri" id="qAgain">New quiz</button>';
    $('#qAgain').addEventListener('click', newQuiz);
    return;
  }
  const q = QZ[qi];
  body.innerHTML = `<p class="muted">${progress()}</p>`
    + `<h3 class="qq">${q.q}</h3>`
    + `<div class="qopts">${q.o.map((o) => `<button type="button" class="qo">${o}</button>`)
      .join('')}</div>`
    + '<div class="qfb" aria-live="polite"></div>';
  const opts = $$('.qo', body);
  for (const btn of opts) btn.addEventListener('click', () => answer(q, btn, opts, body));
}

// Options hold only text, sub and sup, so a button's serialised content is
// the option text itself and can be compared with the answer.
function answer(q, btn, opts, body) {
  const right = btn.innerHTML === q.a;
  if (right) sc++;
  // The score counts this answer as soon as it is marked.
  $('p.muted', body).textContent = progress();
  for (const b of opts) {
    b.disabled = true;
    if (b.innerHTML === q.a) b.classList.add('ok');
  }
  if (!right) btn.classList.add('bad');
  const fb = $('.qfb', body);
  fb.innerHTML = `<p class="${right ? 'okt' : 'badt'}"><b>${right ? 'Correct.' : 'Not quite.'}</b>`
    + ` ${right ? '' : `The right answer is ${q.a}. `}${q.why}</p>`
    + '<button type="button" class="btn pri">'
    + `${qi + 1 < QZ.length ? 'Next question →' : 'See score'}</button>`;
  // The clicked option is now disabled and has lost focus: keyboard users
  // carry on from the next button, then from the first option it shows.
  const next = $('button', fb);
  next.addEventListener('click', () => {
    qi++;
    showQ();
    $('.qo, #qAgain', body).focus();
  });
  next.focus();
}

$('#quizNew').addEventListener('click', newQuiz);
// The first opening of the tab deals the first quiz, unless one is dealt.
firstOpening.set('quiz', () => {
  if (!QZ.length) newQuiz();
});
