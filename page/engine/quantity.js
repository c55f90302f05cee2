// Measured quantities as the electrolysis working writes them: four
// significant figures, the minus sign U+2212, and powers of ten in
// superscripts ("1.234 × 10⁻⁵"), never "e-5"; and a time in hours and
// minutes.

import { SUP } from './parse.js';

const MINUS = '−';
// An exponent in superscript digits.
export const sup = (e) => (e < 0 ? '⁻' : '') + [...String(Math.abs(e))].map((d) => SUP[d]).join('');

// Plain digits from 0.001 up to 9999; a power of ten outside that, since
// "12 340" would claim a fifth significant figure. The exponent is read
// after rounding, so 9999.7 becomes 1.000 × 10⁴.
export function sig(x, n = 4) {
  if (!Number.isFinite(x)) throw new Error(`Not a finite number: ${x}`);
  if (x === 0) return '0';
  const sign = x < 0 ? MINUS : '';
  const [mant, exp] = Math.abs(x).toExponential(n - 1).split('e');
  const e = Number(exp);
  if (e >= -3 && e <= 3) return sign + Math.abs(x).toPrecision(n);
  return `${sign}${mant} × 10${sup(e)}`;
}

// A number with its unit, as every step writes it.
export const qty = (x, unit) => `${sig(x)} ${unit}`;

// A time in seconds as hours and minutes, the minutes to a tenth, rounded
// once as a whole so that 59.96 min is 1 h 0.0 min, not 60.0 min.
export function hoursMinutes(s) {
  const tenths = Math.round(s / 6);
  const h = Math.floor(tenths / 600);
  const min = `${Math.floor((tenths % 600) / 10)}.${tenths % 10} min`;
  return h ? `${h} h ${min}` : min;
}

// A whole or decimal count from its exact [numerator, denominator] of
// BigInt, as a formula's hydrate can give it (4.5 for 9/2). The reader's
// counts are decimals, so the division ends.
export function countText([p, q]) {
  const whole = p / q;
  let r = p % q;
  if (!r) return String(whole);
  let out = `${whole}.`;
  for (let i = 0; r && i < 30; i++) {
    r *= 10n;
    out += String(r / q);
    r %= q;
  }
  return out;
}
