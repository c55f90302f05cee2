// Balancing workbench: whatever the learner types, read, balanced, checked
// and explained by the engine on every keystroke.

import { B } from './engine.js';
import { $, $$ } from './frame.js';

// Everything typed passes through esc before it reaches markup; the
// engine's own markup (fHTML, eqHTML, hh, the method's steps) is built from
// formula texts that the reader restricts to letters, digits and brackets.
function esc(s) {
  return String(s).replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
}

// Species drawn in "How the text was read" before the rest is counted.
const BQ_SHOWN = 200;

const num = (x) => String(x).replace('-', '−');
const chargeText = (q) => `${q < 0 ? -q : q}${q < 0 ? '−' : '+'}`;
// A count the reader could not hold exactly is shown as about what it is;
// the formula itself, drawn beside it, keeps every digit written.
const countText = (v) => (Number.isSafeInteger(v) || (Number.isFinite(v) && !Number.isInteger(v)) ? num(v)
  : Number.isFinite(v) ? `about ${num(v.toPrecision(3)).replace(/e\+?(\d+)$/, ' × 10<sup>$1</sup>')}` : 'beyond 10<sup>308</sup>');
const andList = (items) => (items.length < 2 ? items.join('')
  : `${items.slice(0, -1).join(', ')} and ${items[items.length - 1]}`);
const eqOf = (A, Bt) => B.eqHTML(A.map((t) => t[0]), Bt.map((t) => t[0]), A.map((t) => t[1]), Bt.map((t) => t[1]));

// A reader's failure, with the place it names marked in the typed text
// (only a window around it, for a long paste).
function readFail(text, err) {
  const msg = err.message.length > 200 ? `${err.message.slice(0, 200)}…` : err.message;
  let h = `<p class="badt">${esc(msg)}</p>`;
  if (err.at) {
    const [a, b] = err.at;
    const from = Math.max(0, a - 60);
    const to = Math.min(text.length, b + 60);
    h += `<p class="bmark">${from > 0 ? '…' : ''}${esc(text.slice(from, a))}<mark>${esc(text.slice(a, b))}</mark>`
      + `${esc(text.slice(b, to))}${to < text.length ? '…' : ''}</p>`;
  }
  return h;
}

function readAs(L, R) {
  const chip = (sp) => {
    if (sp.e) return '<li>e<sup>−</sup> <span class="muted small">electron</span></li>';
    const parts = Object.keys(sp.counts).map((el) => `${el} ${countText(sp.counts[el])}`);
    if (sp.charge) parts.push(`charge ${chargeText(sp.charge)}`);
    if (sp.state) parts.push(`state ${sp.state}`);
    return `<li>${B.spHTML(sp)} <span class="muted small">${parts.join(' · ')}</span></li>`;
  };
  const side = (S, room) => S.slice(0, Math.max(0, room)).map(chip).join('');
  const all = L.length + R.length;
  const more = all > BQ_SHOWN ? `<p class="muted small">… and ${all - BQ_SHOWN} more species.</p>` : '';
  // The reader's notes on a reading that is likely not what was meant.
  const notes = [...new Set(L.concat(R).map((sp) => sp.note).filter(Boolean))]
    .map((t) => `<p class="note2">${esc(t)}</p>`).join('');
  return '<h3>How the text was read</h3>'
    + `<ul class="bread">${side(L, BQ_SHOWN)}<li class="arr" aria-label="gives">→</li>`
    + `${side(R, BQ_SHOWN - L.length)}</ul>${more}${notes}`;
}

// The result: the balanced equation, the independent reactions, the
// completion by the half-reaction method, or why there is none.
function resultHTML(L, R, res, medium) {
  if (res.kind === 'balanced') return `<p class="beq">${eqOf(res.L, res.R)}</p>`;
  if (res.kind === 'completed') {
    return `<p class="beq">${eqOf(res.L, res.R)}</p>`
      + `<p class="note2">Completed in ${medium} solution by the half-reaction method (its steps are below).</p>`;
  }
  if (res.kind === 'multi') {
    let h = `<p>There is no single balanced form: the balanced forms make a family of dimension ${res.dim}. `;
    h += res.forms ? `Every balanced form is a combination of these ${res.dim} independent reactions:</p>`
      + `<ol class="steps">${res.forms.map((f) => `<li>${eqOf(f.L, f.R)}</li>`).join('')}</ol>`
      : 'That is too many independent reactions to list here; check whether some substances should be left out.</p>';
    return h;
  }
  const sp = L.concat(R);
  const name = (j) => B.fHTML(sp[j]);
  const why = res.why;
  let h = `<p class="badt">${esc(res.message)}</p>`;
  const tips = [];
  if (why && why.kind === 'side') {
    for (const { el, side } of why.side) {
      const other = side === 'left' ? 'right' : 'left';
      let t = `${el} appears only on the ${side} side.`;
      if (el === 'O') t += ` Water (H₂O) on the ${other} side would supply it, or OH⁻ in basic solution.`;
      else if (el === 'H') t += ` H⁺ on the ${other} side would supply it in acidic solution, H₂O in basic solution.`;
      else t += ` A substance with ${el} is missing on the ${other} side, or a formula is wrong.`;
      tips.push(t);
    }
  } else if (why && why.kind === 'none') {
    if (why.e) {
      tips.push(`The atoms balance but the charge cannot: ${why.e.n} e⁻ on the ${why.e.side} side would balance it (a half-reaction).`);
    } else if (why.charge) {
      tips.push('The atoms can balance, but the charge cannot: check the charges.');
    } else {
      tips.push('No coefficients make every element balance: check the formulas.');
    }
  } else if (why && why.kind === 'sign') {
    if (why.zero.length) {
      tips.push(`${andList(why.zero.map(name))} ${why.zero.length > 1 ? 'take' : 'takes'} no part: ${why.zero.length > 1 ? 'their coefficients come' : 'its coefficient comes'} out 0.`);
    }
    if (why.neg.length) {
      tips.push(`${andList(why.neg.map(name))} ${why.neg.length > 1 ? 'belong' : 'belongs'} on the other side.`);
    }
    if (why.moved) tips.push(`Written that way: ${eqOf(why.moved.L, why.moved.R)}`);
  }
  if (tips.length) h += `<ul class="steps">${tips.map((t) => `<li>${t}</li>`).join('')}</ul>`;
  return h;
}

// The learner's own coefficients, when the text carries any.
function ownHTML(j, L, R) {
  if (j.ok) {
    const more = j.g > 1 ? ` They are not the smallest, though: all share a factor of ${j.g}; divide by ${j.g}.` : '';
    const whole = j.whole ? ` In whole numbers: ${B.eqHTML(L, R, j.whole.L, j.whole.R)}.` : '';
    return `<p class="okt">Your coefficients balance.${more}${whole}</p>`;
  }
  const rows = j.rows.filter((r) => j.off.includes(r[0]))
    .map(([label, a, b]) => `<li>${label}: ${num(a)} on the left, ${num(b)} on the right</li>`).join('');
  return `<p class="badt">Your coefficients do not balance:</p><ul class="steps">${rows}</ul>`;
}

function checkTable(rows) {
  return '<h3>Check: atoms and charge</h3><table class="kvt"><tr><th>Element</th><th>Left</th><th>Right</th></tr>'
    + rows.map(([label, a, b]) => `<tr><td>${label === 'charge' ? 'Charge' : label}</td><td>${num(a)}</td><td>${num(b)}</td></tr>`).join('')
    + '</table>';
}

function oxPart(species, rx, shownElectrons) {
  const rows = species.map(({ sp, ox: r }) => {
    const vals = Object.keys(sp.counts).map((el) => `${el} ${B.fmtON(r.on[el])}`).join(', ');
    const how = r.how.length ? `<ul>${r.how.map((s) => `<li>${esc(s)}</li>`).join('')}</ul>` : '<p class="muted small">No rule gives a value here.</p>';
    return `<details><summary>${B.fHTML(sp)}: ${vals}</summary>${how}</details>`;
  }).join('');
  const change = (c, verb) => `${c.el} is ${verb} (${B.fmtON(c.from)} → ${B.fmtON(c.to)})`;
  let s;
  if (rx.ox.length || rx.red.length) {
    s = [...rx.ox.map((c) => change(c, 'oxidised')), ...rx.red.map((c) => change(c, 'reduced'))].join('; ') + '.';
    if (rx.oxAgents.length) s += ` Oxidising agent: ${andList(rx.oxAgents.map((x) => B.fHTML(x)))}.`;
    if (rx.redAgents.length) s += ` Reducing agent: ${andList(rx.redAgents.map((x) => B.fHTML(x)))}.`;
    if (rx.n) s += ` Electrons transferred in the balanced equation: ${rx.n}.`;
    if (species.length && shownElectrons) s += ' This is a half-reaction: its electrons are written in it.';
  } else if (rx.unknown.length) {
    s = `No oxidation number that the rules found changes, but they found none for ${andList(rx.unknown)}, so whether this is a redox reaction is left open.`;
  } else {
    s = 'Not a redox reaction: no oxidation number changes.';
  }
  return `<h3>Oxidation numbers</h3>${rows}<p>${s}</p>`;
}

function halfPart(half, medium) {
  const h = `<h3>Half-reaction method (${medium} solution)</h3>`;
  if (!half.method) return `${h}<p class="badt">${esc(half.message)}</p>`;
  const hm = half.method;
  const steps = hm.steps.map((st) => `<li><b>${st.t}</b>: `
    + (st.list ? `<ul>${st.list.map((x) => `<li>${x}</li>`).join('')}</ul>` : st.h) + '</li>').join('');
  return `${h}<ol class="steps">${steps}</ol><p id="bHalfEq" class="beq">${eqOf(hm.L, hm.R)}</p>`;
}

function workbench() {
  const text = $('#bq').value;
  const out = $('#bOut');
  const a = B.analyse(text, $('#bm').value);
  if (a.kind === 'empty') {
    out.innerHTML = '';
    return;
  }
  if (a.kind === 'too large' && !a.read) {
    out.innerHTML = `<p class="badt">This text is too large to work through here: ${a.chars} characters, and the workbench takes up to ${a.most}.</p>`;
    return;
  }
  if (a.kind === 'unread') {
    out.innerHTML = `<div id="bEq">${readFail(text, a)}</div>`;
    return;
  }
  const { L, R } = a.read;
  let h = readAs(L, R);
  if (a.kind === 'too large') {
    const why = a.most ? `${a.species} species, and the workbench takes up to ${a.most}`
      : `${a.species} species with ${a.elements} elements between them`;
    out.innerHTML = `${h}<div id="bEq"><p class="badt">This equation is too large to work through here (${why}).</p></div>`;
    return;
  }
  h += `<h3>Result</h3><div id="bEq">${resultHTML(L, R, a.result, a.medium)}</div>`;
  if (a.own) h += `<div id="bYou">${ownHTML(a.own, L, R)}</div>`;
  if (a.table) h += `<div id="bChk">${checkTable(a.table)}</div>`;
  if (a.species.length) h += `<div id="bOx">${oxPart(a.species, a.redox, a.halfReaction)}</div>`;
  if (a.half) h += `<div id="bHalf">${halfPart(a.half, a.medium)}</div>`;
  out.innerHTML = h;
}

$('#bq').addEventListener('input', workbench);
$('#bm').addEventListener('change', workbench);
for (const b of $$('#pane-balance .bex button')) {
  b.addEventListener('click', () => {
    $('#bq').value = b.dataset.eq;
    $('#bm').value = b.dataset.m || 'acidic';
    workbench();
  });
}
