// Balancing workbench: whatever the learner types, read, balanced, checked
// and explained by the engine on every keystroke.

import { B } from './engine.js';
import { $, $$ } from './frame.js';
import { andList, esc } from './format.js';

// Everything typed passes through esc before it reaches markup; the
// engine's own markup (fHTML, eqHTML, hh, the method's steps) is built from
// formula texts that the reader restricts to letters, digits and brackets.

// Species drawn in "How the text was read" before the rest is counted.
const BQ_SHOWN = 200;

const num = (x) => String(x).replace('-', '−');
const chargeText = (q) => `${q < 0 ? -q : q}${q < 0 ? '−' : '+'}`;
// A count the reader could not hold exactly is shown as about what it is;
// the formula itself, drawn beside it, keeps every digit written.
const countText = (v) => (Number.isSafeInteger(v) || (Number.isFinite(v) && !Number.isInteger(v))
  ? num(v)
  : Number.isFinite(v)
    ? `about ${num(v.toPrecision(3)).replace(/e\+?(\d+)$/, ' × 10<sup>$1</sup>')}`
    : 'beyond 10<sup>308</sup>');

// A reader's failure, with the place it names marked in the typed text
// (only a window around it, for a long paste).
function readFail(text, err) {
  const msg = err.message.length > 200 ? `${err.message.slice(0, 200)}…` : err.message;
  let h = `<p class="badt">${esc(msg)}</p>`;
  if (err.at) {
    const [a, b] = err.at;
    const from = Math.max(0, a - 60);
    const to = Math.min(text.length, b + 60);
    h += `<p class="bmark">${from > 0 ? '…' : ''}${esc(text.slice(from, a))}`
      + `<mark>${esc(text.slice(a, b))}</mark>`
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
  const more = all > BQ_SHOWN
    ? `<p class="muted small">… and ${all - BQ_SHOWN} more species.</p>` : '';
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
  if (res.kind === 'balanced') return `<p class="beq">${B.rxHTML(res)}</p>`;
  if (res.kind === 'completed') {
    const first = res.oneSide.map(({ el, side }) => `<p class="badt">${el} appears only on `
      + `the ${side} side of the equation as typed.</p>`).join('');
    const added = res.added.length ? `, adding ${andList(res.added.map((sp) => B.fHTML(sp)))}` : '';
    if (res.oneSide.length) {
      return `${first}<p class="note2">A suggestion, worked in ${medium} solution by the `
        + `half-reaction method${added}:</p><p class="beq">${B.rxHTML(res)}</p>`;
    }
    return `<p class="beq">${B.rxHTML(res)}</p>`
      + `<p class="note2">Completed in ${medium} solution by the half-reaction method${added} `
      + '(its steps are below).</p>';
  }
  if (res.kind === 'multi') {
    let h = '<p>There is no single balanced form: these species can be combined in '
      + `${res.dim} independent ways. `;
    h += res.forms
      ? `Every balanced form is a combination of these ${res.dim} independent reactions:</p>`
        + `<ol class="steps">${res.forms.map((f) => `<li>${B.rxHTML(f)}</li>`).join('')}</ol>`
      : 'That is too many independent reactions to list here; '
        + 'check whether some substances should be left out.</p>';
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
      if (el === 'O') {
        t += ` Water (H₂O) on the ${other} side would supply it, `
          + 'or OH⁻ in basic solution.';
      } else if (el === 'H') {
        t += ` H⁺ on the ${other} side would supply it in acidic solution, `
          + 'H₂O in basic solution.';
      } else {
        t += ` A substance with ${el} is missing on the ${other} side, or a formula is wrong.`;
      }
      tips.push(t);
    }
  } else if (why && why.kind === 'none') {
    if (why.e) {
      tips.push(`The atoms balance but the charge cannot: ${why.e.n} e⁻ `
        + `on the ${why.e.side} side would balance it (a half-reaction).`);
    } else if (why.charge) {
      tips.push('The atoms can balance, but the charge cannot: check the charges.');
    } else {
      tips.push('No coefficients make every element balance: check the formulas.');
    }
  } else if (why && why.kind === 'sign') {
    if (why.zero.length) {
      tips.push(`${andList(why.zero.map(name))} ${why.zero.length > 1 ? 'take' : 'takes'} `
        + `no part: ${why.zero.length > 1 ? 'their coefficients come' : 'its coefficient comes'} `
        + 'out 0.');
    }
    if (why.neg.length) {
      tips.push(`${andList(why.neg.map(name))} ${why.neg.length > 1 ? 'belong' : 'belongs'} `
        + 'on the other side.');
    }
    if (why.moved) tips.push(`Written that way: ${B.rxHTML(why.moved)}`);
  }
  if (tips.length) h += `<ul class="steps">${tips.map((t) => `<li>${t}</li>`).join('')}</ul>`;
  return h;
}

// The learner's own coefficients, when the text carries any.
function ownHTML(j, L, R) {
  if (j.ok) {
    const more = j.g > 1
      ? ` They are not the smallest, though: all share a factor of ${j.g}; divide by ${j.g}.`
      : '';
    const whole = j.whole ? ` In whole numbers: ${B.eqHTML(L, R, j.whole.L, j.whole.R)}.` : '';
    return `<p class="okt">Your coefficients balance.${more}${whole}</p>`;
  }
  const rows = j.rows.filter((r) => j.off.includes(r[0]))
    .map(([label, a, b]) => `<li>${label}: ${num(a)} on the left, ${num(b)} on the right</li>`)
    .join('');
  return `<p class="badt">Your coefficients do not balance:</p><ul class="steps">${rows}</ul>`;
}

function checkTable(rows) {
  return '<h3>Check: atoms and charge</h3>'
    + '<table class="kvt"><tr><th>Element</th><th>Left</th><th>Right</th></tr>'
    + rows.map(([label, a, b]) => `<tr><td>${label === 'charge' ? 'Charge' : label}</td>`
      + `<td>${num(a)}</td><td>${num(b)}</td></tr>`).join('')
    + '</table>';
}

// An element's value in one species, site by site where the species is
// built of known ions or is a known mixed-valence compound.
function valuesOf(el, entry) {
  const at = (entry.sites ? entry.sites.sites : []).filter((x) => x.el === el && x.label);
  if (at.length < 2) return `${el} ${B.fmtON(entry.ox.on[el])}`;
  const where = (label) => (label.includes('^')
    ? `in ${B.fText(B.parseSpecies(label))}` : `as ${label}`);
  return `${el} ${andList(at.map((x) => `${B.fmtON(x.v)} ${where(x.label)}`))}`;
}

// One change of oxidation number, with the electrons it counts.
function changeSentence(c) {
  const verb = c.type === 'ox' ? 'oxidised' : 'reduced';
  // Without coefficients there are no amounts, so no electrons to count.
  const e = c.e == null ? '' : `${c.e} e⁻ ${c.type === 'ox' ? 'lost' : 'gained'}`;
  if (c.avg) {
    return `${c.el} is ${verb}: its average oxidation number goes from ${B.fmtON(c.from)} `
      + `to ${B.fmtON(c.to)}${e ? ` (${e})` : ''}`;
  }
  const where = (s) => `${s.label.includes('^')
    ? `${B.fText(B.parseSpecies(s.label))} of` : `the ${s.label} of`} `
    + B.fHTML(s.sp);
  const from = c.site && c.site.label ? `, in ${where(c.site)}` : '';
  const into = c.into && c.into.label ? `, into ${where(c.into)}` : '';
  return `${c.el} is ${verb} (${B.fmtON(c.from)} → ${B.fmtON(c.to)}${from}${into}`
    + `${e ? `; ${e}` : ''})`;
}

// The same change reached by several routes (O into CO₂ and into H₂O) is
// named once, with its electrons added up.
function mergedChanges(list) {
  const out = new Map();
  for (const c of list) {
    const key = [c.type, c.el, c.from, c.to, c.avg, c.site && c.site.label,
      c.into && c.into.label].join('|');
    const was = out.get(key);
    if (was && was.e != null) was.e += c.e;
    else out.set(key, { ...c });
  }
  return [...out.values()];
}

function oxPart(species, rx, shownElectrons) {
  const rows = species.map((entry) => {
    const { sp, ox: r } = entry;
    const vals = Object.keys(sp.counts).map((el) => valuesOf(el, entry)).join(', ');
    const how = r.how.length ? `<ul>${r.how.map((t) => `<li>${esc(t)}</li>`).join('')}</ul>`
      : '<p class="muted small">No rule gives a value here.</p>';
    return `<details><summary>${B.fHTML(sp)}: ${vals}</summary>${how}</details>`;
  }).join('');
  const parts = [];
  const changes = mergedChanges(rx.changes);
  if (changes.length) {
    const ox = changes.filter((c) => c.type === 'ox');
    const red = changes.filter((c) => c.type === 'red');
    parts.push(`${[...ox, ...red].map(changeSentence).join('; ')}.`);
    for (const p of rx.patterns) {
      parts.push(p.kind === 'comproportionation'
        ? `${p.el} at two oxidation numbers ends at one: a comproportionation.`
        : `${p.el} at one oxidation number goes both up and down: a disproportionation.`);
    }
    if (rx.oxAgents.length) {
      parts.push(`Oxidising agent: ${andList(rx.oxAgents.map((x) => B.fHTML(x)))}.`);
    }
    if (rx.redAgents.length) {
      parts.push(`Reducing agent: ${andList(rx.redAgents.map((x) => B.fHTML(x)))}.`);
    }
    if (rx.n) parts.push(`Electrons transferred in the balanced equation: ${rx.n}.`);
    if (species.length && shownElectrons) {
      parts.push('This is a half-reaction: its electrons are written in it.');
    }
  }
  for (const el of rx.unclear) {
    parts.push(`The average oxidation number of ${el} is the same on both sides, and the rules `
      + 'cannot tell its sites apart, so they cannot tell whether electrons move between them.');
  }
  if (!changes.length && !rx.unclear.length) {
    parts.push(rx.unknown.length
      ? 'No oxidation number that the rules found changes, but they found none for '
        + `${andList(rx.unknown)}, `
        + 'so whether this is a redox reaction is left open.'
      : 'Not a redox reaction: no oxidation number changes, so no electrons move.');
  }
  return `<h3>Oxidation numbers</h3>${rows}<p>${parts.join(' ')}</p>`;
}

// The equation as the ions in water write it, for a molecular equation.
function ionicPart(ni) {
  if (!ni || ni.kind !== 'molecular') return '';
  const spect = ni.spectators.map(([sp]) => B.fHTML(sp));
  let h = '<h3>Ionic equations</h3>'
    + `<p>Total ionic equation: ${B.rxHTML(ni.total)}</p>`;
  if (ni.none) {
    return `${h}<p>Every ion stands unchanged on both sides: nothing reacts in solution, `
      + 'so there is no net ionic equation.</p>';
  }
  h += spect.length
    ? `<p>Spectator ions, on both sides unchanged and cancelled: ${andList(spect)}.</p>`
    : '<p>No ion stands unchanged on both sides: there are no spectator ions.</p>';
  return `${h}<p>Net ionic equation: ${B.rxHTML(ni.net)}</p>`;
}

// The half-reaction section, drawn from the engine's plan. It says in its
// own words what the method cannot do, and it never ends in a second final
// equation: where the result above is balanced directly and the method's
// sum would differ from it, the section says why instead of writing both.
const signed = (v) => B.fmtON(v);
const sameEq = (A1, B1, A2, B2) => {
  const key = (T) => T.map(([sp, c]) => `${B.spKey(sp)}*${c}`).sort().join(' ');
  return key(A1) === key(A2) && key(B1) === key(B2);
};
const stepsList = (steps) => '<ol class="steps">' + steps.map((st) => `<li><b>${st.t}</b>: `
  + (st.list ? `<ul>${st.list.map((x) => `<li>${x}</li>`).join('')}</ul>` : st.h)
  + '</li>').join('') + '</ol>';
const changeText = (c, verb) => `${c.el}${verb ? ` ${verb} (` : ' '}`
  + `${signed(c.from)} → ${signed(c.to)}${verb ? ')' : ''}`;
const COUNT = ['no', 'one', 'two', 'three', 'four'];

function halfWhyNot(plan, res) {
  const direct = res.L ? ' The result above is balanced directly.' : '';
  const changes = (list, verb) => andList(list.map((c) => changeText(c, verb)));
  switch (plan.why) {
    case 'one-compound': {
      const inIt = (list) => list.filter((c) => c.el in plan.sp.counts);
      const ox = inIt(plan.ox);
      const red = inIt(plan.red);
      const same = ox.every((c) => red.some((d) => d.el === c.el && d.to === c.to));
      return `<p>Both halves start in one compound: ${B.fHTML(plan.sp)} holds the `
        + `${changes(ox, 'oxidised')} and the ${changes(red, 'reduced')}`
        + `${same ? ', which meet at one value (comproportionation)' : ''}. `
        + 'A half-reaction starts from a substance of its own, so this cannot be split into '
        + 'an oxidation half and a reduction half.'
        + `${direct}</p>`;
    }
    case 'one-product': {
      const inIt = (list) => list.filter((c) => c.el in plan.sp.counts);
      return `<p>Both halves end in one compound: ${B.fHTML(plan.sp)} holds the `
        + `${changes(inIt(plan.ox), 'oxidised')} and the ${changes(inIt(plan.red), 'reduced')}, `
        + 'so neither half-reaction has a product of its own to be '
        + `written with.${direct}</p>`;
    }
    case 'many': {
      const count = (list, what) => `${COUNT[list.length] ?? list.length} `
        + `${what}${list.length > 1 ? 's' : ''} `
        + `(${andList(list.map((c) => changeText(c, '')))})`;
      return '<p>Electrons move here, but the method pairs one oxidation half with one reduction '
        + `half, and this equation has ${count(plan.ox, 'oxidation')} and `
        + `${count(plan.red, 'reduction')}. How much of each takes place is not fixed by the `
        + `equation alone, so the halves cannot be added in one way.${direct}</p>`;
    }
    case 'one-side':
      return `<p>${esc(plan.el)} stands on one side of its half-reaction only, and no substance `
        + 'on the other side carries it there unchanged: add the substance that brings '
        + `${esc(plan.el)} across, such as its ion.${direct}</p>`;
    case 'not-redox':
      return '<p>No element written here changes oxidation number between the substances as '
        + `written, so there are no half-reactions to write.${direct}</p>`;
    default:
      return '<p>Electrons move here, but the substances as written do not split into one '
        + 'oxidation half and one reduction half that water, H⁺ and electrons can complete.'
        + `${direct}</p>`;
  }
}

function typedHalf(c, res) {
  const out = [];
  if (c.type) {
    const ox = c.type === 'ox';
    out.push(`${changeText(c, ox ? 'is oxidised' : 'is reduced')}: `
      + `this is ${ox ? 'an oxidation' : 'a reduction'} half-reaction, which `
      + `${ox
        ? 'gives electrons, so they belong on the right'
        : 'takes electrons, so they belong on the left'}.`);
    if (c.sideOk === false) {
      out.push(`Here the electrons stand on the ${c.side}: `
        + `the wrong side for ${ox ? 'an oxidation' : 'a reduction'}.`);
    }
  } else {
    out.push('No oxidation number that the rules find changes between the substances '
      + 'written, so no electrons should move.');
  }
  if (c.ok) out.push('Atoms and charge balance: the half-reaction is balanced.');
  else {
    out.push(`It does not balance: ${c.rows.filter((r) => c.off.includes(r[0]))
      .map(([label, a, b]) => `${label} ${num(a)} on the left, ${num(b)} on the right`)
      .join('; ')}.`);
  }
  let h = `<ul class="steps">${out.map((t) => `<li>${t}</li>`).join('')}</ul>`;
  const a = c.answer;
  if (!c.ok && a) {
    if (res.L && !sameEq(res.L, res.R, a.L, a.R)) {
      h += '<p>The result above balances it directly.</p>';
    } else {
      h += `<p>Completed in ${a.medium} solution:</p>`
        + `<p id="bHalfEq" class="beq">${B.rxHTML(a)}</p>`;
    }
  }
  return h;
}

function halfPart(L, R, medium, plan, res, mediumBy) {
  let h = `<h3>Half-reaction method (${medium} solution)</h3>`;
  const by = { typed: 'the equation itself', net: 'its net ionic equation' }[mediumBy];
  if (by) {
    h += `<p class="note2">${medium === 'basic' ? `Basic solution: ${by} has hydroxide ions.`
      : `Acidic solution: ${by} has hydrogen ions.`}</p>`;
  }
  if (plan.kind === 'typed') return h + typedHalf(plan.check, res);
  if (plan.kind === 'none') return h + halfWhyNot(plan, res);
  const done = plan.kind === 'pair' ? plan.hm : plan.kind === 'single' ? plan.half : plan;
  if (res.L && !sameEq(res.L, res.R, done.L, done.R)) {
    const keys = (S) => new Set(S.map((sp) => B.spKey(sp)));
    const typedKeys = keys([...L, ...R]);
    const sumKeys = keys([...done.L, ...done.R].map((t) => t[0]));
    const added = [...done.L, ...done.R].map((t) => t[0])
      .filter((sp) => !typedKeys.has(B.spKey(sp)));
    const dropped = [...L, ...R].filter((sp) => !sumKeys.has(B.spKey(sp)));
    const parts = [];
    if (added.length) parts.push(`bring in ${andList(added.map((sp) => B.fHTML(sp)))}`);
    if (dropped.length) parts.push(`leave out ${andList(dropped.map((sp) => B.fHTML(sp)))}`);
    return `${h}<p>Worked by half-reactions, the sum would `
      + `${parts.length ? andList(parts) : 'come out with other coefficients'}, `
      + 'so it would not be the equation written. The result above is balanced directly.</p>';
  }
  if (plan.kind === 'single') {
    h += '<p>One couple: it is completed as a half-reaction with H₂O, '
      + `${medium === 'basic' ? 'OH⁻' : 'H⁺'} and electrons.</p>`;
  }
  return `${h}${stepsList(done.steps)}<p id="bHalfEq" class="beq">${B.rxHTML(done)}</p>`;
}

function workbench() {
  const text = $('#bq').value;
  const out = $('#bOut');
  const a = B.analyse(text, chosen);
  if (a.kind === 'empty') {
    out.innerHTML = '';
    return;
  }
  if (a.kind === 'too large' && !a.read) {
    out.innerHTML = '<p class="badt">This text is too large to work through here: '
      + `${a.chars} characters, and the workbench takes up to ${a.most}.</p>`;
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
    out.innerHTML = `${h}<div id="bEq"><p class="badt">`
      + `This equation is too large to work through here (${why}).</p></div>`;
    return;
  }
  // The selector shows the solution worked in: the learner's own choice,
  // or the one the equation itself implies.
  $('#bm').value = a.mediumBy ? a.medium : chosen;
  h += `<h3>Result</h3><div id="bEq">${resultHTML(L, R, a.result, a.medium)}</div>`;
  if (a.result.single) {
    h += '<p id="bSingle" class="note2">As one half-reaction, completed with water, '
      + `${a.medium === 'basic' ? 'OH⁻' : 'H⁺'} and electrons, it balances: `
      + 'see the half-reaction method below.</p>';
  }
  if (a.own) h += `<div id="bYou">${ownHTML(a.own, L, R)}</div>`;
  if (a.table) h += `<div id="bChk">${checkTable(a.table)}</div>`;
  h += ionicPart(a.ionic);
  if (a.species.length) h += `<div id="bOx">${oxPart(a.species, a.redox, a.halfReaction)}</div>`;
  if (a.half) {
    h += `<div id="bHalf">${halfPart(L, R, a.medium, a.half, a.result, a.mediumBy)}</div>`;
  }
  out.innerHTML = h;
}

$('#bq').addEventListener('input', workbench);
// The learner's own choice of solution, kept apart from what the selector
// shows while an equation implies another.
let chosen = $('#bm').value;
$('#bm').addEventListener('change', () => {
  chosen = $('#bm').value;
  workbench();
});
for (const b of $$('#pane-balance .bex button')) {
  b.addEventListener('click', () => {
    $('#bq').value = b.dataset.eq;
    chosen = b.dataset.m || 'acidic';
    workbench();
  });
}
