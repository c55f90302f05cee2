// The half-reaction catalogue: every row of SRP read once, on first asking,
// into a record that the potential table, the calculator, the predictor and
// the quiz all share. Frozen, since every caller holds the same records.

import { SRP } from '../data/tables.js';
import { readWritten } from './parse.js';
import { filled, speciesOf } from './reaction.js';
import { fText, hh } from './notation.js';

// An equation as plain text with Unicode sub- and superscripts, for places
// that hold no markup. A term may carry a third part, where it stands, which
// follows its species in brackets: Cu²⁺(anode).
export function termsText(rx) {
  const side = (T) => T.map(([sp, c, at]) => (c > 1 ? c : '') + fText(sp) + (at ? `(${at})` : ''))
    .join(' + ');
  return `${side(rx.L)} → ${side(rx.R)}`;
}

// An E° to the millivolt as the page shows it: its decimal text rounded,
// half away from zero, in BigInt. The double of 0.5355 lies just below it,
// so rounding the double would give 535; the shortest text that reads back
// as that double is the decimal SRP was written with, and gives 536.
export function mvOf(v) {
  const m = /^(-?)(\d+)(?:\.(\d+))?$/.exec(String(v));
  if (!m) return Math.round(v * 1000);
  const frac = (m[3] ?? '').padEnd(4, '0');
  const units = BigInt(m[2] + frac.slice(0, 3)) + (frac[3] >= '5' ? 1n : 0n);
  return Number(m[1] ? -units : units);
}

// An ion taking electrons to give its element alone, as a metal plates out
// (for hydrogen, the hydrogen electrode): the ion and the element, or null.
function coupleIn([ion, e, ...more], [metal, ...others]) {
  const one = !more.length && !others.length && e?.e
    && Object.keys({ ...ion.counts, ...metal.counts }).length === 1;
  return one && ion.charge > 0 && metal.charge === 0 ? { ion, metal } : null;
}

// An entry: its key (the row of SRP), text and E° (volts and shown
// millivolts), species, the terms with the coefficients its text writes,
// the electrons it takes, its couple, the equation written as markup and
// as plain text, and the symbols of the elements it holds, in the order
// they first appear.
// Every row writes whole coefficients, or none for 1.
function entry([e, v], k) {
  const read = readWritten(e);
  const L = speciesOf(read.L);
  const R = speciesOf(read.R);
  const terms = { L: filled(read.L), R: filled(read.R) };
  const el = terms.L.find(([sp]) => sp.e);
  const couple = coupleIn(L, R);
  const els = [...new Set([...L, ...R].flatMap((sp) => Object.keys(sp.counts)))];
  [L, R, terms, terms.L, terms.R, ...terms.L, ...terms.R, couple, els].forEach(Object.freeze);
  const [html, text] = [hh, termsText].map((write) => write(terms));
  return Object.freeze({
    k, e, v, mv: mvOf(v), L, R, n: el ? el[1] : 0, terms, couple, html, text, els,
  });
}

let built = null;

export function catalogue() {
  built ??= Object.freeze(SRP.map(entry));
  return built;
}
