// The numbers of the page as the panes write and read them: E° and cell
// potentials, ΔG, quantities known by their logarithm, and the numbers
// people type into the fields.

const SUP = '⁰¹²³⁴⁵⁶⁷⁸⁹';

// Text typed or echoed, made safe to put into markup.
export function esc(s) {
  return String(s).replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
}

// "a, b and c", for the panes' own sentences.
export const andList = (items) => (items.length < 2 ? items.join('')
  : `${items.slice(0, -1).join(', ')} and ${items[items.length - 1]}`);

// E° as the table writes it, rounded on its decimal text, half away from
// zero: the double of 0.5355 lies just below it, and toFixed would give
// 0.535. The shortest text that reads back as the same double is the
// decimal the table was written with. A third decimal is shown where the
// table writes more than two.
export function fv(v) {
  const m = /^(\d+)(?:\.(\d+))?$/.exec(String(Math.abs(v)));
  const frac = m?.[2] ?? '';
  const mv = !m ? Math.round(Math.abs(v) * 1000)
    : Number(m[1]) * 1000 + Number(frac.padEnd(3, '0').slice(0, 3)) + (frac[3] >= '5' ? 1 : 0);
  const t = mvText(v < 0 ? -mv : mv);
  return frac.length > 2 ? t : t.slice(0, -1);
}

// Whole millivolts as volts to the millivolt: cell potentials everywhere.
export function mvText(mv) {
  const a = Math.abs(mv);
  return (mv > 0 ? '+' : mv < 0 ? '−' : '')
    + `${Math.floor(a / 1000)}.${String(a % 1000).padStart(3, '0')}`;
}

// The step ΔG = −nFE of a cell record (o: '°' at standard conditions), ΔG
// from whole mJ/mol in kJ/mol to one decimal, rounded half away from zero
// on integers, so that the rounding never depends on how a double holds a
// tie.
export function dgHTML({ n, mv, dG }, o, attrs = '') {
  const a = Math.abs(dG);
  const t = Number.isSafeInteger(dG) ? Math.floor((a + 50000) / 100000) : Math.round(a / 1e5);
  return `ΔG${o} = −nFE${o} = −${n} × 96 485 × (${mvText(mv)}) = `
    + `<b${attrs}>${dG < 0 ? '−' : dG > 0 ? '+' : ''}`
    + `${Math.floor(t / 10)}.${t % 10} kJ/mol</b>`;
}

// A number's text as JavaScript writes it (1.5e-7), with the power of ten
// as the page writes it (1.5 × 10<sup>−7</sup>) and the typographic minus.
export function expText(t) {
  const pow = (_, sg, d) => ` × 10<sup>${sg === '-' ? '−' : ''}${d}</sup>`;
  return t.replace(/e([+-]?)(\d+)$/, pow).replace('-', '−');
}

// A quantity known by its base-10 logarithm, as K and Q are written: three
// significant digits, as a plain number from 0.01 to 1000 and as a power of
// ten beyond (1.00 × 10<sup>3</sup>). Mantissa and exponent come from the
// logarithm apart, so 10^4200 is written as readily as 10^2.
export function powText(lg) {
  let e = Math.floor(lg);
  let m = (10 ** (lg - e)).toPrecision(3);
  if (m === '10.0') {
    e += 1;
    m = '1.00';
  }
  if (e >= -2 && e <= 2) return (Number(m) * 10 ** e).toPrecision(3);
  return `${m} × 10<sup>${e < 0 ? '−' : ''}${Math.abs(e)}</sup>`;
}

// The verdict on a cell's reaction as written, at the conditions `at` names.
export function verdictHTML(verdict, at, more = '') {
  if (verdict === 'forward') {
    return `<span class="okt">spontaneous as written${at} (galvanic cell)</span>`;
  }
  if (verdict === 'reverse') {
    return `<span class="badt">not spontaneous as written${at}; the reverse reaction is`
      + ` spontaneous${more}</span>`;
  }
  return '<span>at equilibrium: no net reaction and no current</span>';
}

// Reads a number as people type it: 0.1, .1, 1e-3, 1×10^-3, 1 x 10⁻³, a
// decimal comma, spaces anywhere, either minus sign. Gives the value and
// its base-10 logarithm, or null for text that is no number. The logarithm
// comes from mantissa and exponent apart, so 10^-300 to the fourteenth
// power is still a finite log Q.
function readNum(text) {
  const digit = (c) => (c === '⁻' ? '-' : c === '⁺' ? '+' : SUP.indexOf(c));
  let t = text.replace(/\s+/g, '').replace(/[−–]/g, '-')
    .replace(/[⁺⁻]?[⁰¹²³⁴⁵⁶⁷⁸⁹]+/g, (s) => '^' + [...s].map(digit).join(''));
  if (!t.includes('.') && t.split(',').length === 2) t = t.replace(',', '.');
  const mant = String.raw`(\d+\.?\d*|\.\d+)`;
  const exp = String.raw`([+-]?\d{1,6})`;
  const m = new RegExp(`^([+-]?)(?:${mant}(?:[eE]${exp}|[×xX*·]10\\^${exp})?|10\\^${exp})$`)
    .exec(t);
  if (!m) return null;
  const mv = m[2] === undefined ? 1 : Number(m[2]);
  const ev = Number(m[3] ?? m[4] ?? m[5] ?? 0);
  const v = Number(`${m[1]}${mv}e${ev}`);
  const lg = v !== 0 && Number.isFinite(v) ? Math.log10(Math.abs(v)) : Math.log10(mv) + ev;
  return { v, lg, pos: m[1] !== '-' && mv > 0 };
}

// The unit each kind of field is labelled with, and the units typed into it
// that it reads: a factor to the label's unit, or for kelvin a factor and
// an offset. Spellings are compared with spaces, dots and the superscripts
// of powers removed (mol L⁻¹ is molL-1, cm² is cm2).
const UNITS = {
  'mol/L': {
    say: 'mol/L (M)',
    as: {
      'mol/L': 1, 'mol/l': 1, M: 1, 'molL-1': 1, 'mol/dm3': 1, 'moldm-3': 1,
      mM: 1e-3, 'mmol/L': 1e-3,
    },
  },
  bar: { say: 'bar', as: { bar: 1, kPa: 0.01, Pa: 1e-5, atm: 1.01325 } },
  '°C': { say: '°C', as: { '°C': 1, '℃': 1, C: 1, K: [1, -273.15] } },
  '': { say: '', as: {} },
  A: { say: 'A', as: { A: 1, mA: 1e-3 } },
  s: { say: 's, min or h', as: { s: 1, min: 60, h: 3600 } },
  g: { say: 'g', as: { g: 1, mg: 1e-3, kg: 1e3 } },
  mol: { say: 'mol', as: { mol: 1, mmol: 1e-3 } },
  C: { say: 'C', as: { C: 1, kC: 1e3 } },
  L: { say: 'L', as: { L: 1, l: 1, mL: 1e-3, ml: 1e-3, dm3: 1, cm3: 1e-3 } },
  'cm²': { say: 'cm²', as: { cm2: 1, mm2: 1e-2, m2: 1e4 } },
  'g/cm³': { say: 'g/cm³', as: { 'g/cm3': 1, 'g/mL': 1, 'kg/m3': 1e-3 } },
  'µm': { say: 'µm', as: { 'µm': 1, 'μm': 1, um: 1, nm: 1e-3, mm: 1e3 } },
  '%': { say: '%', as: { '%': 1 } },
};

const TYPE = 'type a number such as 0.25, 2.5e-3 or 1/2';

function plainUnit(u) {
  const sup = { '²': '2', '³': '3', '¹': '1', '⁻': '-' };
  return u.replace(/[\s·.^]/g, '').replace(/[²³¹⁻]/g, (c) => sup[c]);
}

// A number or a fraction a/b of two numbers, read as its quotient.
function readPlain(t) {
  const frac = /^([^/]+)\/([^/]+)$/.exec(t);
  if (!frac) return readNum(t);
  const [a, b] = [readNum(frac[1]), readNum(frac[2])];
  if (!a || !b) return null;
  if (b.v === 0) return { zero: true };
  return { v: a.v / b.v, lg: a.lg - b.lg, pos: a.pos === b.pos && a.v !== 0 };
}

// One number with its unit: the value in the label's unit, or the message
// to show. The number is the longest start of the text that reads as one,
// so that "1 x 10⁻³ M" keeps its power of ten and leaves "M" as the unit.
function readOne(text, kind) {
  const t = text.trim();
  const INF = /^[+−-]?\s*(?:inf(?:inity)?|∞)/i;
  if (INF.test(t)) return { err: `no amount is infinite: ${TYPE}` };
  if (t.length > 100) return { err: TYPE };
  const grouped = /^[+−-]?[1-9]\d{0,2}(?:,\d{3})+(?![\d,.])/.exec(t);
  if (grouped) {
    const g = grouped[0];
    return {
      err: `“${g}” could be read two ways: type ${g.replace(/,/g, '')} with no comma,`
        + ' or a decimal point for a decimal',
    };
  }
  let end = t.length;
  while (end > 0 && !readPlain(t.slice(0, end))) end -= 1;
  const num = t.slice(0, end).trim();
  const unit = t.slice(end).trim();
  const x = num && readPlain(num);
  if (!x || (unit && !/^[a-zA-Zµμ°℃%]/.test(unit))) return { err: TYPE };
  if (x.zero) return { err: 'cannot divide by 0: type a number such as 0.5' };
  if (!unit) return x;
  const allowed = UNITS[kind];
  const f = allowed.as[plainUnit(unit)];
  if (f === undefined) {
    return {
      err: allowed.say ? `the unit must be ${allowed.say}` : 'type the number alone, with no unit',
    };
  }
  const [k, o] = Array.isArray(f) ? f : [f, 0];
  if (!o) return { v: x.v * k, lg: x.lg + Math.log10(k), pos: x.pos };
  const v = x.v * k + o;
  return { v, lg: Math.log10(Math.abs(v)), pos: v > 0 };
}

// Reads a field whose label names the unit `kind` (a key of UNITS): its
// value in that unit, its base-10 logarithm and whether it is above 0, or
// { err } saying what to type. A time may be written in parts (1 h 30 min).
export function readQty(text, kind = '') {
  const one = readOne(text, kind);
  const parts = kind === 's' && one.err && text.match(/[^a-z]+(?:h|min|s)(?![a-z])/gi);
  if (!parts || parts.length < 2 || parts.join('').trim() !== text.trim()) return one;
  const read = parts.map((p) => readOne(p, 's'));
  const bad = read.find((r) => r.err || !r.pos);
  if (bad) return bad.err ? bad : { err: 'type each part of the time above 0' };
  const v = read.reduce((sum, r) => sum + r.v, 0);
  return { v, lg: Math.log10(v), pos: true };
}
