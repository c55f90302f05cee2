// The formula and equation reader. Every scan here walks the text once, left
// to right or back from the end; no pattern may backtrack over a long run, so
// that reading time stays linear in the text whatever a user types.

import { ELX } from './elx.js';
import { BIG_CHARGE, electron, spKey } from './species.js';
import { gcdBig } from './rational.js';
import { amountsOf, reaction } from './reaction.js';

// A character's position in these texts is its digit value (¹²³ sit in
// Latin-1, the other superscripts in the U+207x block).
export const SUP = '⁰¹²³⁴⁵⁶⁷⁸⁹';
export const SUB = '₀₁₂₃₄₅₆₇₈₉';

export const isDigit = (c) => c >= 48 && c <= 57;
export const isUpper = (c) => c >= 65 && c <= 90;
export const isLower = (c) => c >= 97 && c <= 122;
// Brackets: ( and [ open a group, ) and ] close one.
const isOpen = (c) => c === 40 || c === 91;
const isClose = (c) => c === 41 || c === 93;
const CLOSE_SQUARE = 93;
const CLOSE_ROUND = 41;
// The hydrate dot as typed: *, ·, • and ∙.
const isHydrateDot = (c) => c === 42 || c === 0xB7 || c === 0x2022 || c === 0x2219;
// A decimal point or comma.
const isPoint = (c) => c === 46 || c === 44;
const STAR = 42;
const LOWER_E = 101;
// The same characters as the \s class and String.prototype.trim.
function isWS(c) {
  return c === 32 || (c >= 9 && c <= 13) || c === 0xA0 || c === 0x1680 ||
    (c >= 0x2000 && c <= 0x200A) || c === 0x2028 || c === 0x2029 ||
    c === 0x202F || c === 0x205F || c === 0x3000 || c === 0xFEFF;
}
const noWS = (s) => s.replace(/\s+/g, '');

// The formula without its whitespace; a number on each side of a space is
// refused rather than joined, so that SO4 2 never reads as SO42.
function noWSKeepCounts(s) {
  const n = s.length;
  let i = 0;
  while (i < n) {
    if (!isWS(s.charCodeAt(i))) {
      i++;
      continue;
    }
    const before = i > 0 && isDigit(s.charCodeAt(i - 1));
    while (i < n && isWS(s.charCodeAt(i))) i++;
    if (before && i < n && isDigit(s.charCodeAt(i))) {
      throw new Error(`A space stands between two numbers in "${s.trim()}": ` +
        'write a count without spaces and a charge with its sign.');
    }
  }
  return noWS(s);
}

// A caret and a brace group lose the braces. Written out rather than as a
// pattern: with many "^{" and no "}" a pattern rescans to the end each time.
function dropBraces(s) {
  let i = s.indexOf('^{');
  if (i < 0) return s;
  let out = '';
  let from = 0;
  while (i >= 0) {
    const j = s.indexOf('}', i + 2);
    if (j < 0) break;
    out += s.slice(from, i + 1) + s.slice(i + 2, j);
    from = j + 1;
    i = s.indexOf('^{', from);
  }
  return out + s.slice(from);
}

const digitsOf = (text) => new Map([...text].map((ch, d) => [ch.charCodeAt(0), d]));
const SUP_DIGIT = digitsOf(SUP);
const SUB_DIGIT = digitsOf(SUB);

// The one-character rewrites (subscript digits, runs of superscript digits,
// superscript signs, hydrate dots) touch no caret or brace, so they share one
// pass. It writes character codes into a buffer: a text with a million
// replacements would otherwise be built from a million pieces.
function mapChars(s) {
  const n = s.length;
  let i = 0;
  while (i < n && s.charCodeAt(i) < 0x80 && s.charCodeAt(i) !== STAR) i++;
  if (i === n) return s;
  const buf = new Uint16Array(2 * n);
  let k = 0;
  let prevSup = false;
  for (i = 0; i < n; i++) {
    const c = s.charCodeAt(i);
    const d = SUP_DIGIT.get(c);
    if (d !== undefined) {
      if (!prevSup) buf[k++] = 94;
      buf[k++] = 48 + d;
    } else if (SUB_DIGIT.has(c)) {
      buf[k++] = 48 + SUB_DIGIT.get(c);
    } else if (c === 0x207A || c === 0x207B) {
      buf[k++] = 94;
      buf[k++] = c === 0x207A ? 43 : 45;
    } else if (c === 0x2212) {
      // The page itself writes charges with the typographic minus, so text
      // copied from it reads back.
      buf[k++] = 45;
    } else if (isHydrateDot(c)) {
      buf[k++] = 46;
    } else {
      buf[k++] = c;
    }
    prevSup = d !== undefined;
  }
  let out = '';
  for (i = 0; i < k; i += 8192) {
    out += String.fromCharCode.apply(null, buf.subarray(i, Math.min(k, i + 8192)));
  }
  return out;
}

export function cleanSp(s) {
  s = dropBraces(mapChars(s));
  s = s.replace(/\^\s*\^/g, '^');
  s = s.replace(/\^(\d+)\^([+-])/g, '^$1$2');
  return s.trim();
}

const ELECTRON = new Set(['e', 'e^', 'e-', 'e^-', 'e^-1', 'e(-)']);

// Whether the text is one of the electron's spellings once whitespace is
// gone; it stops at the sixth other character, so a long text costs little.
function isElectron(t) {
  if (t[0] !== 'e' && t[0] !== 'E') return false;
  let bare = '';
  for (let i = 0; i < t.length; i++) {
    if (isWS(t.charCodeAt(i))) continue;
    if (bare.length === 5) return false;
    bare += t[i];
  }
  return ELECTRON.has(bare.toLowerCase());
}

// The charge suffix: [text kept, sign ('' for none), digits of the magnitude
// ('' for 1), and true where a lone symbol, one digit and a sign was read as
// a monatomic ion]. The forms are tried in this order; the first that
// applies decides.
function cutCharge(t) {
  const n = t.length;
  const last = t[n - 1];
  if (last === '+' || last === '-') {
    let i = n - 1;
    while (i > 0 && isDigit(t.charCodeAt(i - 1))) i--;
    if (i > 0 && t[i - 1] === '^') return [t.slice(0, i - 1), last, t.slice(i, n - 1)];
  }
  const caret = caretCharge(t);
  if (caret) return caret;
  if (last === '}' || last === ']') {
    const sign = t[n - 2];
    if (sign === '+' || sign === '-') {
      let i = n - 2;
      while (i > 0 && isDigit(t.charCodeAt(i - 1))) i--;
      if (i > 0 && t[i - 1] === (last === '}' ? '{' : '[')) {
        return [t.slice(0, i - 1), sign, t.slice(i, n - 2)];
      }
    }
  }
  if (last !== '+' && last !== '-') return [t, '', ''];
  // Digits and a sign after whitespace, or after the bracket that closes a
  // complex, are a charge: SO4 2-, [Cu(NH3)4]2+. A round bracket closes a
  // complex only when it opens the formula, since Al(OH)4- is the
  // aluminate ion, with four OH groups and charge 1−.
  let d = n - 1;
  while (d > 0 && isDigit(t.charCodeAt(d - 1))) d--;
  if (d > 0 && d < n - 1) {
    const p = t.charCodeAt(d - 1);
    if (isWS(p) || p === CLOSE_SQUARE || (p === CLOSE_ROUND && closesWhole(t, d - 1))) {
      return [t.slice(0, d), last, t.slice(d, n - 1)];
    }
  }
  // A lone symbol, one digit and a sign is a monatomic ion: O2- is oxide and
  // I3- is iodide; the polyatomic readings need the caret.
  if ((n === 3 || (n === 4 && isLower(t.charCodeAt(1)))) && isUpper(t.charCodeAt(0)) &&
      isDigit(t.charCodeAt(n - 2))) {
    return [t.slice(0, n - 2), last, t[n - 2], true];
  }
  if (n >= 3 && isDigit(t.charCodeAt(n - 2)) && isDigit(t.charCodeAt(n - 3))
    && t.indexOf('^') < 0) {
    return [t.slice(0, n - 2), last, t[n - 2]];
  }
  let i = n;
  while (i > 0 && (t[i - 1] === '+' || t[i - 1] === '-')) i--;
  return [t.slice(0, i), t[i], String(n - i)];
}

// A caret followed by its sign and then the magnitude (Fe^+3, MnO4^-1) or
// by a run of one sign (Fe^+++), as cutCharge gives it, or null.
function caretCharge(t) {
  const n = t.length;
  let i = n;
  while (i > 0 && isDigit(t.charCodeAt(i - 1))) i--;
  if (i < n) {
    const sign = t[i - 1];
    return (sign === '+' || sign === '-') && t[i - 2] === '^'
      ? [t.slice(0, i - 2), sign, t.slice(i)] : null;
  }
  const last = t[n - 1];
  if (last !== '+' && last !== '-') return null;
  while (i > 0 && t[i - 1] === last) i--;
  return t[i - 1] === '^' ? [t.slice(0, i - 1), last, String(n - i)] : null;
}

// Whether the bracket at `end` closes the one that opens the text. The
// reader pairs round and square brackets alike.
function closesWhole(t, end) {
  if (t[0] !== '(' && t[0] !== '[') return false;
  let depth = 0;
  for (let i = 0; i <= end; i++) {
    const c = t.charCodeAt(i);
    if (isOpen(c)) depth++;
    else if (isClose(c)) {
      depth--;
      if (depth === 0) return i === end;
    }
  }
  return false;
}

// The oxidation states an element's atom can take, as far as a reading
// needs them: the lowest, only for the elements whose lowest is fixed by
// their group, and the highest. Both bounds are generous, so what the note
// below says holds even where a rare state is known beyond a usual one.
const OX_LOWEST = {
  H: -1, D: -1, T: -1, B: -5, C: -4, N: -3, O: -2, F: -1, Si: -4, P: -3, S: -2, Cl: -1,
  Ge: -4, As: -3,
  Se: -2, Br: -1, Sb: -3, Te: -2, I: -1, Po: -2, At: -1,
};
const OX_HIGHEST = {};
for (const [max, els] of [
  [0, 'F'], [1, 'H D T Li Na K Rb Cs'], [2, 'Be Mg Ca Sr Ba Ra O Zn Cd Kr'],
  [3, 'B Al Ga In Tl Sc Y La Pm Sm Eu Gd Ho Er Yb Lu Ac'],
  [4, 'C Si Ge Sn Pb Ti Zr Hf Ni Cu Ag Hg Ce Nd Tb Dy Tm Th'],
  [5, 'N P As Sb Bi V Nb Ta Co Au Pr Pa'],
  [6, 'S Se Te Po Cr Mo W Pd Pt U Rn'], [7, 'Cl Br I At Mn Tc Re Fe Rh Np Am'],
  [8, 'Ru Os Xe Pu'], [9, 'Ir'],
]) for (const s of els.split(' ')) OX_HIGHEST[s] = max;

const NUMBER_WORD = ['', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];

// What the page says when a lone symbol, one digit and a sign was read as a
// monatomic ion with a charge its element never takes: I3- as I³⁻, where
// I₃⁻ was most likely meant. Null when the charge is one it can take.
function loneNote(sym, sign, digit) {
  const d = Number(digit);
  if (d < 2) return null;
  const bound = sign === '-' ? OX_LOWEST[sym] : OX_HIGHEST[sym];
  if (bound === undefined || (sign === '-' ? -d >= bound : d <= bound)) return null;
  const minus = sign === '-';
  const sup = minus ? '⁻' : '⁺';
  const word = minus ? '−' : '+';
  const limit = minus ? `below −${-bound}` : `above ${bound > 0 ? '+' : ''}${bound}`;
  return `${sym}${d}${sign} is read as ${sym}${SUP[d]}${sup}, ` +
    `one ${sym} atom with charge ${d}${word}, ` +
    `but ${sym} takes no oxidation state ${limit}. For ${sym}${SUB[d]}${sup}, ` +
    `${NUMBER_WORD[d]} ${sym} atoms with charge 1${word}, write ${sym}${d}^${sign}.`;
}

// A multiplier written with a "." becomes a comma, at the start of the text or
// right after a ".", when digits "." digits lead into a formula, so that the
// split into parts leaves it whole.
function markDecimals(t) {
  if (t.indexOf('.') < 0) return t;
  const n = t.length;
  let out = '';
  let from = 0;
  let p = 0;
  while (p < n) {
    let q = p;
    while (q < n && isDigit(t.charCodeAt(q))) q++;
    if (q > p && t[q] === '.') {
      let r = q + 1;
      while (r < n && isDigit(t.charCodeAt(r))) r++;
      const c = t.charCodeAt(r);
      if (r > q + 1 && (isUpper(c) || isOpen(c))) {
        out += t.slice(from, q) + ',';
        from = q + 1;
      }
    }
    const dot = t.indexOf('.', p);
    if (dot < 0) break;
    p = dot + 1;
  }
  return out + t.slice(from);
}

// The multiplier of a part: its leading run of digits and commas, with the
// first comma as the decimal point, as far as that reads as a number. Gives
// where the group starts and the whole and fraction digits, or null. A run
// that reads as no number (a lone comma) is no multiplier: the group then
// starts at the comma, which the group scan rejects.
function readMult(part) {
  const n = part.length;
  let end = 0;
  while (end < n && (isDigit(part.charCodeAt(end)) || part[end] === ',')) end++;
  if (end === 0) return null;
  const c = part.indexOf(',');
  if (c < 0 || c >= end) return { end, whole: part.slice(0, end), frac: '' };
  let k = c + 1;
  while (k < end && part[k] !== ',') k++;
  if (c === 0 && k === 1) return null;
  return { end, whole: part.slice(0, c), frac: part.slice(c + 1, k) };
}

function addTo(m, el, v) {
  m[el] = m[el] === undefined ? v : m[el] + v;
}

const MAX_DEPTH = 64;
const TOO_DEEP = `Brackets nest more than ${MAX_DEPTH} deep; no formula needs that many.`;

// One scan serves both number kinds: `read` turns a digit text into a count
// (Number for the record, BigInt for the exact counts) and `one` is the count
// written as nothing. Only the bracket levels that hold something get a map,
// kept with its depth; nesting deeper than anyone writes a formula is
// refused as soon as it is reached.
function scanGroup(s, read, one) {
  const maps = [{}];
  const at = [0];
  let depth = 0;
  const n = s.length;
  let i = 0;
  while (i < n) {
    const c = s.charCodeAt(i);
    if (isOpen(c)) {
      if (++depth > MAX_DEPTH) throw new Error(TOO_DEEP);
      i++;
    } else if (isClose(c)) {
      let j = i + 1;
      while (j < n && isDigit(s.charCodeAt(j))) j++;
      if (depth === 0) throw new Error('Unbalanced brackets');
      const top = at.length - 1;
      if (at[top] === depth) {
        const k = j > i + 1 ? read(s.slice(i + 1, j)) : one;
        if (at[top - 1] === depth - 1) {
          const inner = maps.pop();
          at.pop();
          const m = maps[top - 1];
          for (const el in inner) addTo(m, el, inner[el] * k);
        } else {
          // The level below holds nothing yet: the group's map becomes its map.
          at[top] = depth - 1;
          if (k !== one) {
            const m = maps[top];
            for (const el in m) m[el] *= k;
          }
        }
      }
      depth--;
      i = j;
    } else if (isUpper(c)) {
      let j = i + 1;
      if (j < n && isLower(s.charCodeAt(j))) j++;
      const sym = s.slice(i, j);
      if (!ELX.has(sym)) throw new Error(`Unknown element "${sym}"`);
      let m = j;
      while (m < n && isDigit(s.charCodeAt(m))) m++;
      if (at[at.length - 1] !== depth) {
        maps.push({});
        at.push(depth);
      }
      addTo(maps[maps.length - 1], sym, m > j ? read(s.slice(j, m)) : one);
      i = m;
    } else {
      throw new Error(`Unexpected "${String.fromCodePoint(s.codePointAt(i))}" in ${s}`);
    }
  }
  if (depth > 0) throw new Error('Unbalanced brackets');
  return maps[0];
}

function parseGroup(s) {
  return scanGroup(s, Number, 1);
}

// Digits, points and commas only, with a digit among them: a coefficient or
// multiplier standing where a formula should be, as in H2 + 2 -> H2O.
function isNumberText(t) {
  let digit = false;
  for (let i = 0; i < t.length; i++) {
    const c = t.charCodeAt(i);
    if (isDigit(c)) digit = true;
    else if (!isPoint(c)) return false;
  }
  return digit;
}

export function parseSpecies(raw) {
  if (typeof raw !== 'string') throw new Error('Give the formula as text.');
  let t = cleanSp(raw);
  let state = '';
  if (t[t.length - 1] === ')') {
    const tail = t.slice(-4).toLowerCase();
    if (tail === '(aq)') {
      state = 'aq';
    } else if (tail.endsWith('(s)') || tail.endsWith('(l)') || tail.endsWith('(g)')) {
      state = tail[tail.length - 2];
    }
    if (state) t = t.slice(0, t.length - state.length - 2).trim();
  }

  if (isElectron(t)) return electron();

  const [kept, sign, digits, lone] = cutCharge(t);
  let charge = 0;
  if (sign) {
    const mag = digits === '' ? 1 : Number(digits);
    charge = (sign === '-' ? -mag : mag) + 0;
  }
  const note = lone ? loneNote(kept, sign, digits) : null;
  t = noWSKeepCounts(kept);
  if (!t) throw new Error('Empty formula');
  if (isNumberText(t)) throw new Error(`A number alone is not a formula: ${t}`);
  const f = markDecimals(t);

  const counts = {};
  let lost = false;
  for (const part of f.split('.')) {
    if (!part) continue;
    const m = readMult(part);
    const g = parseGroup(m ? part.slice(m.end) : part);
    const k = m ? Number(m.frac ? `${m.whole}.${m.frac}` : m.whole) : 1;
    for (const el in g) {
      const v = k === 1 ? g[el] : g[el] * k;
      addTo(counts, el, v);
      if (!Number.isFinite(v)) lost = true;
    }
  }
  const sp = { f, counts, charge, state };
  if (note) sp.note = note;
  // 0 times a count past the double range gives NaN, and a small multiplier
  // times one gives Infinity where the product is in range; the exact
  // reading knows the count, so take the double from it.
  if (lost) for (const [el, [p, q]] of exactCounts(sp)) counts[el] = ratioToDouble(p, q);
  if (sign && !Number.isSafeInteger(charge)) BIG_CHARGE.set(sp, BigInt(sign + digits));
  return sp;
}

export function ratioToDouble(p, q) {
  const a = Number(p);
  const b = Number(q);
  if (Number.isFinite(a) && Number.isFinite(b)) return a / b;
  return Number(p / q) + Number(((p % q) << 64n) / q) / 2 ** 64;
}

// The counts of a species as exact fractions [num, den] of BigInt, in the key
// order of `counts`: the balancer needs them where doubles fail, for counts
// past 2^53 and for decimal multipliers such as 0,1 that no double holds.
export function exactCounts(sp) {
  const out = new Map();
  if (sp.e) return out;
  for (const part of sp.f.split('.')) {
    if (!part) continue;
    const m = readMult(part);
    const g = scanGroup(m ? part.slice(m.end) : part, BigInt, 1n);
    let num = 1n;
    let den = 1n;
    if (m) {
      num = BigInt(m.whole + m.frac);
      den = 10n ** BigInt(m.frac.length);
      const d = den === 1n ? 1n : gcdBig(num, den) || 1n;
      num /= d;
      den /= d;
    }
    for (const el in g) {
      let p = g[el] * num;
      let q = den;
      const had = out.get(el);
      if (had) {
        p = had[0] * q + p * had[1];
        q *= had[1];
      }
      if (q !== 1n) {
        const d = gcdBig(p, q) || 1n;
        p /= d;
        q /= d;
      }
      out.set(el, [p, q]);
    }
  }
  return out;
}

// One element's exact count in a species, as exactCounts gives it ([0n, 1n]
// where it has none); each species is read once however often it is asked.
const EXACT = new WeakMap();
export function exactCount(sp, el) {
  let m = EXACT.get(sp);
  if (!m) {
    m = exactCounts(sp);
    EXACT.set(sp, m);
  }
  return m.get(el) || [0n, 1n];
}

const ARROW = '⇒';

// The leftmost arrow form: [start, length], or null.
function findArrow(s) {
  const n = s.length;
  for (let i = 0; i < n; i++) {
    const c = s[i];
    if (c === '⇌' || c === '⟶' || c === '→') return [i, 1];
    if (c === '<' && s[i + 1] === '=' && s[i + 2] === '>') return [i, 3];
    // "-->" is an arrow only after whitespace (or at the start): in compact
    // text its first "-" belongs to a charge, as in Ag++e-->Ag. No charge
    // ends in "=", so "==>" is an arrow wherever it stands.
    const long = s[i + 1] === c && s[i + 2] === '>';
    if (long && (c === '=' || (c === '-' && (i === 0 || isWS(s.charCodeAt(i - 1)))))) return [i, 3];
    if (c === '-' && s[i + 1] === '>') return [i, 2];
    if (c === '=') return [i, s[i + 1] === '>' ? 2 : 1];
  }
  return null;
}

// The vulgar fractions a coefficient may be written with: [numerator,
// denominator] by character code.
const VULGAR = new Map([
  [0xBD, [1, 2]], [0xBC, [1, 4]], [0xBE, [3, 4]],
  [0x2150, [1, 7]], [0x2151, [1, 9]], [0x2152, [1, 10]],
  [0x2153, [1, 3]], [0x2154, [2, 3]], [0x2155, [1, 5]],
  [0x2156, [2, 5]], [0x2157, [3, 5]], [0x2158, [4, 5]],
  [0x2159, [1, 6]], [0x215A, [5, 6]], [0x215B, [1, 8]],
  [0x215C, [3, 8]], [0x215D, [5, 8]], [0x215E, [7, 8]],
]);

// Where a coefficient written from `i` ends (`i` when none starts there):
// whole digits, then a decimal part (3.5, 3,5) or a fraction (7/2, 7⁄2), or
// a vulgar fraction after any whole digits (½, 1½).
function numberEnd(s, i) {
  const n = s.length;
  let j = i;
  while (j < n && isDigit(s.charCodeAt(j))) j++;
  if (VULGAR.has(s.charCodeAt(j))) return j + 1;
  if (j === i) return i;
  const c = s[j];
  if (c === '.' || c === ',' || c === '/' || c === '⁄') {
    let k = j + 1;
    while (k < n && isDigit(s.charCodeAt(k))) k++;
    if (k > j + 1) return k;
  }
  return j;
}

// Without whitespace a "+" separates only when a formula follows it, so that
// the "+" of a charge stays with its ion (Fe3++Cu).
function splitCompact(side) {
  const terms = [];
  let from = 0;
  for (let i = side.indexOf('+'); i >= 0; i = side.indexOf('+', i + 1)) {
    const j = numberEnd(side, i + 1);
    const c = side.charCodeAt(j);
    if (isUpper(c) || isOpen(c)) {
      terms.push(side.slice(from, i));
      from = i + 1;
    }
  }
  terms.push(side.slice(from));
  return terms;
}

// With whitespace a "+" separates only when whitespace stands before it: on
// both sides, or before it with a formula, coefficient or electron after it.
// A "+" that opens the side separates too.
function splitSpaced(side) {
  const terms = [];
  const n = side.length;
  let from = 0;
  let i = 0;
  if (side[0] === '+') {
    terms.push('');
    from = i = 1;
  }
  while (i < n - 1) {
    if (side[i + 1] === '+' && isWS(side.charCodeAt(i))) {
      const c = side.charCodeAt(i + 2);
      if (isWS(c)) {
        terms.push(side.slice(from, i));
        from = i = i + 3;
        continue;
      }
      if (isUpper(c) || isDigit(c) || VULGAR.has(c) || isOpen(c) || c === LOWER_E) {
        terms.push(side.slice(from, i));
        from = i = i + 2;
        continue;
      }
    }
    i++;
  }
  terms.push(side.slice(from));
  return terms;
}

// A term's written coefficient: where its number ends and where its species
// starts, or null when none is written. A number may be whole, decimal or a
// fraction; inside a formula (CaSO4·0.5H2O) it stays a multiplier.
function coefAt(t) {
  const n = t.length;
  const i = numberEnd(t, 0);
  if (i === 0) return null;
  let j = i;
  while (j < n && isWS(t.charCodeAt(j))) j++;
  const c = t.charCodeAt(j);
  if (!(isUpper(c) || isOpen(c) || c === LOWER_E)) return null;
  const num = t.slice(0, i);
  const slash = num.search(/[/⁄]/);
  if (slash > 0 && /^0+$/.test(num.slice(slash + 1))) {
    throw new Error(`A coefficient cannot divide by zero: ${num}`);
  }
  return [i, j];
}

// The species of a side's terms, in written order. The balancer finds its
// own coefficients; the written ones are only collected, as digit texts
// ('' for none), when `digits` is given. The side starts at `at` in the
// equation's text: a term that cannot be read fails with its message and,
// in `at` of the error, the place in the text to point at, the character
// the message names where the term holds it, otherwise the whole term.
function readSide(side, compact, at, digits) {
  const out = [];
  let from = 0;
  for (const piece of compact ? splitCompact(side) : splitSpaced(side)) {
    const start = side.indexOf(piece, from);
    from = start + piece.length;
    const t = piece.trim();
    if (!t) continue;
    let c = null;
    try {
      c = coefAt(t);
      out.push(parseSpecies(c ? t.slice(c[1]) : t));
    } catch (err) {
      const begin = at + start + piece.indexOf(t);
      const named = /^(?:Unexpected|Unknown element) "([^"]+)"/.exec(err.message);
      const k = named ? t.indexOf(named[1]) : -1;
      err.at = k < 0 ? [begin, begin + t.length] : [begin + k, begin + k + named[1].length];
      throw err;
    }
    if (digits) digits.push(c ? t.slice(0, c[0]) : '');
  }
  return out;
}

function readEquation(eq, digits) {
  if (typeof eq !== 'string') throw new Error('Give the equation as text.');
  let s = eq;
  const a = findArrow(s);
  if (a) s = s.slice(0, a[0]) + ARROW + s.slice(a[0] + a[1]);
  const cut = s.indexOf(ARROW);
  if (cut < 0 || s.indexOf(ARROW, cut + 1) >= 0) {
    throw new Error('Use an arrow (->) between reactants and products.');
  }
  const compact = !/\s/.test(s.trim());
  const L = readSide(s.slice(0, cut), compact, 0, digits && digits.L);
  const R = readSide(s.slice(cut + 1), compact, cut + (a ? a[1] : 1), digits && digits.R);
  if (!L.length || !R.length) throw new Error('Both sides need at least one substance.');
  const ids = (side) => side.map(spKey).sort();
  const l = ids(L);
  const r = ids(R);
  if (l.length === r.length && l.every((x, i) => x === r[i])) {
    throw new Error('The same substances are on both sides — nothing reacts.');
  }
  return { L, R };
}

export function parseEquation(eq) {
  return readEquation(eq, null);
}

// One reading of an equation: the reaction, each species with the
// coefficient written before it: a whole number (a BigInt past 2^53), null
// where none is written, and for a decimal or fraction that is not whole,
// the exact value in lowest terms as [numerator, denominator] of BigInt
// (3.5 and 7/2 as [7n, 2n]).
export function readWritten(eq) {
  const digits = { L: [], R: [] };
  const { L, R } = readEquation(eq, digits);
  const value = (d) => {
    if (!d) return null;
    const [p, q] = coefValue(d);
    if (q !== 1n) return [p, q];
    const n = Number(p);
    return Number.isSafeInteger(n) ? n : p;
  };
  return reaction(L, R, digits.L.map(value), digits.R.map(value));
}

// The written coefficients alone, as readWritten gives them.
export function coefs(eq) {
  const rx = readWritten(eq);
  return { L: amountsOf(rx.L), R: amountsOf(rx.R) };
}

// A coefficient's text as coefAt took it, as an exact fraction in lowest
// terms.
function coefValue(d) {
  let p;
  let q;
  const v = VULGAR.get(d.charCodeAt(d.length - 1));
  const cut = /[.,/⁄]/.exec(d);
  if (v) {
    q = BigInt(v[1]);
    p = BigInt(d.slice(0, -1) || '0') * q + BigInt(v[0]);
  } else if (!cut) {
    return [BigInt(d), 1n];
  } else if (cut[0] === '.' || cut[0] === ',') {
    const frac = d.slice(cut.index + 1);
    p = BigInt(d.slice(0, cut.index) + frac);
    q = 10n ** BigInt(frac.length);
  } else {
    p = BigInt(d.slice(0, cut.index));
    q = BigInt(d.slice(cut.index + 1));
  }
  const g = gcdBig(p, q) || 1n;
  return [p / g, q / g];
}
