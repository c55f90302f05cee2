// Finding the catalogue's half-reactions by what a learner types into the
// table's filter: part of a half-reaction as the table shows it or as plain
// text (Fe³⁺, Fe3+, Fe^3+, fe 3+, Fe+3, e⁻, →, ->), a half-reaction with an
// arrow whose terms stand on the sides the query puts them (Cu2+ -> Cu), the
// name of an element it holds (iron, copper, chlor), or its E° (+0.34, 0.34,
// −0.76).

import { catalogue, mvOf } from './catalogue.js';
import { ELX } from './elx.js';

// Names spelt otherwise in many schools' books than in the element table.
const ALSO_CALLED = { Al: ['aluminium'], S: ['sulphur'], Cs: ['caesium'] };

// Shorter queries are symbols or parts of formulas: "co" is cobalt, not the
// start of copper, and "ni" nickel, not nitrogen.
const NAME_FROM = 3;

// One form for the table's texts and for queries: NFKC turns the shown sub-
// and superscripts into plain digits and signs (² to 2, ⁺ to +, ⁻ to −);
// then every minus and dash is the hyphen-minus, every arrow "->", carets
// and states go, and white space is one space, around the arrow too. A
// charge typed apart from its formula (fe 3+) or after its sign (Fe+3) is
// joined to it, as the table writes Fe3+.
// Runs of white space become one space before the arrows are sought, so
// that no pattern here scans a long run more than once.
function canon(text) {
  return text.normalize('NFKC').toLowerCase()
    .replace(/\s+/g, ' ')
    .replace(/[\u2212\u2010\u2011\u2012\u2013\ufe63\uff0d]/g, '-')
    .replace(/ ?(?:<=>|<->|⇌|->|=>|⟶|→|=) ?/g, ' -> ')
    .replace(/[\^_]/g, '')
    .replace(/\((?:aq|s|l|g)\)/g, '')
    .replace(/ {2,}/g, ' ')
    .replace(/([a-z\d)\]]) (\d+[+-])(?= |$)/g, '$1$2')
    .replace(/([a-z)\]])([+-])(\d+)(?= |$)/g, '$1$3$2')
    .trim();
}

// Where a canonical text parts its sides; a query may end with its arrow.
const ARROW = / ?-> ?/;

// The terms of one side of a canonical equation, each as its coefficient
// (null where none is written) and formula. The electron is "e-" even when
// typed as "e".
function termsOf(side) {
  return side.split(' + ').map((t) => t.trim()).filter(Boolean).map((t) => {
    const [, c, f] = /^(\d*)(.*)$/.exec(t);
    return { c: c ? Number(c) : null, f: f === 'e' ? 'e-' : f };
  });
}

// Each term of the query's side is among the row's, with the same
// coefficient where the query writes one.
const within = (want, have) => want.every((q) => have.some((t) => t.f === q.f
  && (q.c === null || q.c === (t.c ?? 1))));

// A query read as an E°: a sign or none, digits with a decimal point or
// comma, a unit of volts or none. Null for anything else.
function valueOf(query) {
  const m = /^([+-]?)(\d*)(?:[.,](\d*))?v?$/.exec(query.replace(/ /g, ''));
  if (!m || !(m[2] || m[3])) return null;
  return { sign: m[1], whole: Number(m[2] || 0), frac: m[3] ?? '' };
}

// The E° matches when it has the query's sign (a query without one takes
// either) and its magnitude as the table shows it, to the millivolt, starts
// with the query's digits: 0.3 finds +0.342 and −0.359, and 1.33 and 1.330
// both find +1.33. Written to two decimals, as books print E°, the query
// also finds what rounds to it: 1.36 finds +1.358. With more decimals than
// the table shows, it finds what the table shows it as: 0.3419 finds +0.342.
function valueMatches(q, mv) {
  if (q.sign && (q.sign === '+' ? mv <= 0 : mv >= 0)) return false;
  const a = Math.abs(mv);
  const d = q.frac.length;
  if (d > 3) return mvOf(Number(`${q.whole}.${q.frac}`)) === a;
  const digits = q.whole * 10 ** d + Number(q.frac || 0);
  return (Math.floor(a / 1000) === q.whole
      && String(a % 1000).padStart(3, '0').startsWith(q.frac))
    || (d >= 2 && Math.round(a / 10 ** (3 - d)) === digits);
}

// What each entry is searched by, worked out on the first search.
let index = null;
function indexed() {
  index ??= catalogue().map((h) => {
    const text = canon(h.text);
    const [L, R] = text.split(ARROW).map(termsOf);
    const names = h.els.flatMap((s) => [ELX.get(s).n.toLowerCase(), ...(ALSO_CALLED[s] ?? [])]);
    return { h, text, L, R, names };
  });
  return index;
}

// The catalogue's entries that the query finds, in the catalogue's order;
// every entry for a query of white space alone.
export function findEntries(query) {
  const q = canon(query);
  if (!q) return catalogue();
  const sides = q.split(ARROW);
  const arrow = sides.length === 2 && sides.map(termsOf);
  const value = valueOf(q);
  const name = q.length >= NAME_FROM && /^[a-z]+$/.test(q) ? q : null;
  return indexed().filter((x) => x.text.includes(q)
    || (arrow && within(arrow[0], x.L) && within(arrow[1], x.R))
    || (value && valueMatches(value, x.h.mv))
    || (name && x.names.some((n) => n.startsWith(name))))
    .map((x) => x.h);
}
