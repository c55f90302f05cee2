// The numbers of the page as the panes write and read them: E° and cell
// potentials, ΔG, quantities known by their logarithm, and the numbers
// people type into the fields.

const SUP = '⁰¹²³⁴⁵⁶⁷⁸⁹';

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
export function readNum(text) {
  const digit = (c) => (c === '⁻' ? '-' : c === '⁺' ? '+' : SUP.indexOf(c));
  let t = text.replace(/\s+/g, '').replace(/[−–]/g, '-')
    .replace(/[⁺⁻]?[⁰¹²³⁴⁵⁶⁷⁸⁹]+/g, (s) => '^' + [...s].map(digit).join(''));
  if (!t.includes('.') && t.split(',').length === 2) t = t.replace(',', '.');
  const m = /^([+-]?)(?:(\d+\.?\d*|\.\d+)(?:[eE]([+-]?\d{1,6})|[×xX*·]10\^([+-]?\d{1,6}))?|10\^([+-]?\d{1,6}))$/
    .exec(t);
  if (!m) return null;
  const mant = m[2] === undefined ? 1 : Number(m[2]);
  const exp = Number(m[3] ?? m[4] ?? m[5] ?? 0);
  const v = Number(`${m[1]}${mant}e${exp}`);
  const lg = v !== 0 && Number.isFinite(v) ? Math.log10(Math.abs(v)) : Math.log10(mant) + exp;
  return { v, lg, pos: m[1] !== '-' && mant > 0 };
}
