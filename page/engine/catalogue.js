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

// An E° to the millivolt as the page shows it. toFixed rounds the exact
// value the double holds, so a stored 0.5355 (held just below it) is 535.
const mvOf = (v) => Math.round(Number(v.toFixed(3)) * 1000);

// An ion taking electrons to give its element alone, as a metal plates out
// (for hydrogen, the hydrogen electrode): the ion and the element, or null.
function coupleIn([ion, e, ...more], [metal, ...others]) {
  const one = !more.length && !others.length && e?.e
    && Object.keys({ ...ion.counts, ...metal.counts }).length === 1;
  return one && ion.charge > 0 && metal.charge === 0 ? { ion, metal } : null;
}

// An entry: its key (the row of SRP), text and E° (volts and shown
// millivolts), species, the terms with the coefficients its text writes,
// the electrons it takes, its couple, and the equation written as markup
// and as plain text. Every row writes whole coefficients, or none for 1.
function entry([e, v], k) {
  const read = readWritten(e);
  const L = speciesOf(read.L);
  const R = speciesOf(read.R);
  const terms = { L: filled(read.L), R: filled(read.R) };
  const el = terms.L.find(([sp]) => sp.e);
  const couple = coupleIn(L, R);
  [L, R, terms, terms.L, terms.R, ...terms.L, ...terms.R, couple].forEach(Object.freeze);
  const [html, text] = [hh, termsText].map((write) => write(terms));
  return Object.freeze({
    k, e, v, mv: mvOf(v), L, R, n: el ? el[1] : 0, terms, couple, html, text,
  });
}

let built = null;

export function catalogue() {
  built ??= Object.freeze(SRP.map(entry));
  return built;
}
