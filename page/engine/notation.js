// Formula and equation markup. Formula texts hold only letters, digits,
// brackets, dots and commas, and states are four fixed words, so nothing
// here needs escaping.

import { SUB, SUP, exactCount, isDigit, isLower, isUpper, ratioToDouble } from './parse.js';
import { exactCharge } from './species.js';
import { bigToNum, exactSum } from './rational.js';
import { filled } from './reaction.js';

const MINUS = '−';

// A hydrate multiplier after its dot: a half is written ½ (½, 1½, 2½).
function hydrateRun(run) {
  const c = run.indexOf(',');
  if (c > 0 && run.length === c + 2 && run[c + 1] === '5' && /^\d+$/.test(run.slice(0, c))) {
    return (/^0+$/.test(run.slice(0, c)) ? '' : run.slice(0, c)) + '½';
  }
  return run;
}

// Past this length a formula is written in sub- and superscript characters
// instead of markup: a pasted formula of thousands of counts would
// otherwise be thousands of elements, each laid out again on every
// keystroke, and hold the page for seconds.
const LONG_FORMULA = 1000;

export function fHTML(sp) {
  if (sp.e) return `e<sup>${MINUS}</sup>`;
  if (sp.f.length > LONG_FORMULA) return fText(sp);
  return formulaWith(sp.f, (d) => `<sub>${d}</sub>`) + chargeHTML(sp.charge);
}

// The formula text with each count written by sub; everything else as is.
function formulaWith(f, sub) {
  const n = f.length;
  const out = [];
  let i = 0;
  while (i < n) {
    const c = f.charCodeAt(i);
    if (c === 46) {
      let j = i + 1;
      while (j < n && (isDigit(f.charCodeAt(j)) || f[j] === ',')) j++;
      out.push('·', hydrateRun(f.slice(i + 1, j)));
      i = j;
    } else if (isDigit(c)) {
      let j = i + 1;
      while (j < n && isDigit(f.charCodeAt(j))) j++;
      const p = i > 0 ? f.charCodeAt(i - 1) : 0;
      // Only a count follows a symbol or a closing bracket; a multiplier at
      // the start or after a comma stays plain.
      const count = isUpper(p) || isLower(p) || p === 41 || p === 93;
      out.push(count ? sub(f.slice(i, j)) : f.slice(i, j));
      i = j;
    } else {
      // The run up to the next dot or digit goes in as one piece.
      let j = i + 1;
      while (j < n && f.charCodeAt(j) !== 46 && !isDigit(f.charCodeAt(j))) j++;
      out.push(f.slice(i, j));
      i = j;
    }
  }
  return out.join('');
}

function chargeHTML(q) {
  if (!q) return '';
  const m = Math.abs(q);
  return `<sup>${m === 1 ? '' : m}${q < 0 ? MINUS : '+'}</sup>`;
}

export function spHTML(sp, st) {
  const h = fHTML(sp);
  return (st === undefined || st) && sp.state ? `${h}<span class="st">(${sp.state})</span>` : h;
}

const isOne = (c) => c === 1 || c === 1n;
const cfHTML = (c) => (c == null || isOne(c) ? '' : `<b class="cf">${c}</b>`);

export function eqHTML(rx, arrow) {
  const side = (T) => T.map(([sp, c]) => cfHTML(c) + spHTML(sp, true)).join(' + ');
  return `${side(rx.L)} `
    + `<span class="arr">${arrow === undefined ? '→' : arrow}</span> ${side(rx.R)}`;
}

// Rows of [element or 'charge', left total, right total]; a coefficient not
// given counts as 1.
export function atomTable(rx) {
  const els = [];
  const seen = new Set();
  let charged = false;
  for (const T of [rx.L, rx.R]) {
    for (const [sp] of T) {
      if (sp.charge) charged = true;
      for (const el in sp.counts) {
        if (!seen.has(el)) {
          seen.add(el);
          els.push(el);
        }
      }
    }
  }
  const TL = filled(rx.L);
  const TR = filled(rx.R);
  const rows = els.map((el) => [el, ...rowTotals(TL, TR, (sp) => sp.counts[el] || 0,
    (sp) => exactCount(sp, el))]);
  if (charged) {
    rows.push(['charge', ...rowTotals(TL, TR, (sp) => sp.charge, (sp) => [exactCharge(sp), 1n])]);
  }
  return rows;
}

// Doubles are exact while every product and partial sum is a safe whole
// number. Past that (a BigInt coefficient from balance, a count past 2^53,
// a decimal multiplier such as 0.1) the row is summed exactly from the
// formula text, so that a balanced equation shows equal totals; a whole
// total past 2^53 comes back as a BigInt.
function rowTotals(TL, TR, of, exact) {
  const dbl = (T) => {
    let t = 0;
    for (const [sp, c] of T) {
      if (typeof c !== 'number') return null;
      const v = of(sp) * c;
      t += v;
      if (!Number.isSafeInteger(v) || !Number.isSafeInteger(t)) return null;
    }
    return t;
  };
  const a = dbl(TL);
  const b = dbl(TR);
  if (a !== null && b !== null) return [a, b];
  const whole = ([, c]) => typeof c === 'bigint' || Number.isSafeInteger(c);
  if (![...TL, ...TR].every(whole)) {
    const sum = (T) => T.reduce((t, [sp, c]) => t + of(sp) * Number(c), 0);
    return [sum(TL), sum(TR)];
  }
  const ex = (T) => {
    const [p, q] = exactSum(T, exact);
    return q === 1n ? bigToNum(p) : ratioToDouble(p, q);
  };
  return [ex(TL), ex(TR)];
}

// A term may carry a third part, where it stands, written after its species
// in brackets as catalogue's termsText writes it: Cu²⁺(anode).
export function hh(rx) {
  const side = (T) => T.map(([sp, c, at]) => cfHTML(c) + fHTML(sp) + (at ? `(${at})` : ''))
    .join(' + ');
  return `${side(rx.L)} → ${side(rx.R)}`;
}

// Plain text for places that cannot hold markup, such as the options of a
// list: counts and charges in Unicode sub- and superscript characters, so
// that Cr₂O₇²⁻ cannot be read as Cr₂O₇₂⁻. The reader takes these back.
const SUP_MINUS = '⁻';
const SUP_PLUS = '⁺';
function digitsIn(set, d) {
  let out = '';
  for (let i = 0; i < d.length; i++) out += set[d.charCodeAt(i) - 48];
  return out;
}

export function fText(sp) {
  if (sp.e) return 'e' + SUP_MINUS;
  const m = Math.abs(sp.charge);
  const charge = sp.charge
    ? (m === 1 ? '' : digitsIn(SUP, String(m))) + (sp.charge < 0 ? SUP_MINUS : SUP_PLUS)
    : '';
  return formulaWith(sp.f, (d) => digitsIn(SUB, d)) + charge;
}

// Items joined as a sentence lists them: "A", "A and B", "A, B and C".
export const andList = (items) => (items.length < 2 ? items.join('')
  : `${items.slice(0, -1).join(', ')} and ${items[items.length - 1]}`);
