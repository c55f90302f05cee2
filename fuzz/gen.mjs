// Generators of formula and equation texts. A structured species is drawn as
// a tree and written out as text, so its normalised formula, exact counts,
// charge and state are known without reading the text back; near-valid and
// random texts only have to end in a result or in one of the engine's own
// messages.
import fc from 'fast-check';
import { rat, mul, addInto } from './exact.mjs';

const SUP = '⁰¹²³⁴⁵⁶⁷⁸⁹';
const SUB = '₀₁₂₃₄₅₆₇₈₉';
const sub = (digits) => [...digits].map((d) => SUB[d]).join('');
const sup = (digits) => [...digits].map((d) => SUP[d]).join('');

const digits = (minLength, maxLength) =>
  fc.string({ unit: fc.constantFrom(...'0123456789'), minLength, maxLength });

// A count as written; '' stands for none (1). Most are small; some pass 2^53
// and a few pass the range of a double altogether.
const countArb = fc.oneof(
  { arbitrary: fc.constant(''), weight: 10 },
  { arbitrary: fc.integer({ min: 1, max: 12 }).map(String), weight: 10 },
  { arbitrary: fc.constantFrom('0', '00', '01', '007'), weight: 1 },
  { arbitrary: digits(3, 15), weight: 1 },
  { arbitrary: digits(16, 40), weight: 2 },
  { arbitrary: digits(300, 420), weight: 1 },
);
const smallCount = fc.oneof(
  { arbitrary: fc.constant(''), weight: 3 },
  { arbitrary: fc.integer({ min: 2, max: 9 }).map(String), weight: 3 },
);
const big = (c) => (c === '' ? 1n : BigInt(c));

// The symbols the reader knows and some it does not, found by asking it.
export function symbolsOf(BAL) {
  const known = [];
  const unknown = [];
  const A = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ';
  for (const u of A) {
    for (const l of ['', ...A.toLowerCase()]) {
      const s = u + l;
      try {
        BAL.parseSpecies(`[${s}]`);
        known.push(s);
      } catch {
        unknown.push(s);
      }
    }
  }
  return { known, unknown };
}

// One level of a formula: elements with counts and bracketed groups.
function itemsArb(symbols) {
  const el = fc.record({ k: fc.constant('el'), sym: fc.constantFrom(...symbols), count: countArb });
  return fc.letrec((tie) => ({
    items: fc.array(tie('item'), { minLength: 1, maxLength: 4 }),
    item: fc.oneof(
      { depthSize: 'small', maxDepth: 3 },
      { arbitrary: el, weight: 4 },
      {
        arbitrary: fc.record({
          k: fc.constant('br'),
          open: fc.constantFrom('(', '['),
          close: fc.constantFrom(')', ']'),
          items: fc.oneof({ arbitrary: tie('items'), weight: 9 }, { arbitrary: fc.constant([]), weight: 1 }),
          count: countArb,
        }),
        weight: 1,
      },
    ),
  })).items;
}

// A chain of brackets up to 64 deep, the most the reader takes, around a
// small core; the counts multiply down the chain, so a few levels of 2 pass
// 2^53.
function deepArb(symbols) {
  return fc.record({
    k: fc.constant('deep'),
    core: fc.array(fc.record({ k: fc.constant('el'), sym: fc.constantFrom(...symbols), count: smallCount }),
      { minLength: 1, maxLength: 2 }),
    depth: fc.integer({ min: 1, max: 64 }),
    open: fc.constantFrom('(', '['),
    close: fc.constantFrom(')', ']'),
    count: fc.constantFrom('', '', '1', '2', '3', '10'),
  });
}

function itemsText(items, subs) {
  let out = '';
  for (const it of items) {
    const c = subs ? sub(it.count) : it.count;
    out += it.k === 'el' ? it.sym + c : it.open + itemsText(it.items, subs) + it.close + c;
  }
  return out;
}

function itemsCounts(items) {
  const m = new Map();
  for (const it of items) {
    const c = big(it.count);
    if (it.k === 'el') m.set(it.sym, (m.get(it.sym) ?? 0n) + c);
    else for (const [s, v] of itemsCounts(it.items)) m.set(s, (m.get(s) ?? 0n) + v * c);
  }
  return m;
}

// A body's text (ASCII and as written) and its exact counts.
function body(b, subs) {
  if (b.k !== 'deep') {
    return { ascii: itemsText(b.items, false), text: itemsText(b.items, subs), counts: itemsCounts(b.items) };
  }
  const core = itemsText(b.core, false);
  const coreW = itemsText(b.core, subs);
  const c = subs ? sub(b.count) : b.count;
  const ascii = b.open.repeat(b.depth) + core + (b.close + b.count).repeat(b.depth);
  const text = b.open.repeat(b.depth) + coreW + (b.close + c).repeat(b.depth);
  const k = big(b.count) ** BigInt(b.depth);
  const counts = new Map();
  for (const [s, v] of itemsCounts(b.core)) counts.set(s, v * k);
  return { ascii, text, counts };
}

// A multiplier: whole digits, and a fraction after "." or ",". A "." needs
// digits on both sides to read as a decimal point.
const multArb = fc.oneof(
  { arbitrary: fc.record({ whole: fc.integer({ min: 1, max: 20 }).map(String), sep: fc.constant(''), frac: fc.constant('') }), weight: 4 },
  { arbitrary: fc.record({ whole: fc.constantFrom('0', '1', '2'), sep: fc.constantFrom('.', ','), frac: fc.constantFrom('5', '25', '75', '1', '3') }), weight: 4 },
  { arbitrary: fc.record({ whole: fc.constantFrom('', '0', '3'), sep: fc.constant(','), frac: digits(0, 3) }), weight: 1 },
  { arbitrary: fc.record({ whole: digits(1, 25), sep: fc.constantFrom('.', ','), frac: digits(1, 25) }), weight: 1 },
  { arbitrary: fc.record({ whole: fc.constant('0'), sep: fc.constant('.'), frac: fc.constantFrom('0', '00000000000000000000001') }), weight: 1 },
).filter((m) => m.whole !== '' || m.frac !== '');

const multValue = (m) => rat(BigInt(`${m.whole}${m.frac}` || '0'), 10n ** BigInt(m.frac.length));

const chargeArb = fc.record({
  sign: fc.constantFrom('+', '-'),
  mag: fc.oneof(
    { arbitrary: fc.constant(''), weight: 6 },
    { arbitrary: fc.integer({ min: 1, max: 9 }).map(String), weight: 6 },
    { arbitrary: fc.integer({ min: 10, max: 99 }).map(String), weight: 1 },
    { arbitrary: fc.constantFrom('0', '00'), weight: 1 },
    { arbitrary: digits(16, 30), weight: 1 },
  ),
  form: fc.constantFrom('caret', 'brace', 'curly', 'square', 'super', 'supCaret', 'short', 'short'),
});

const stateArb = fc.record({
  word: fc.constantFrom('s', 'l', 'g', 'aq', 'S', 'L', 'G', 'AQ', 'Aq'),
  ws: fc.constantFrom('', '', ' ', '\u00a0'),
});

export function speciesArb(symbols) {
  const bodyArb = fc.oneof(
    { arbitrary: fc.record({ k: fc.constant('items'), items: itemsArb(symbols) }), weight: 12 },
    { arbitrary: deepArb(symbols), weight: 1 },
  );
  return fc.record({
    parts: fc.array(fc.record({ mult: fc.option(multArb, { freq: 3 }), body: bodyArb }), { minLength: 1, maxLength: 3 }),
    dots: fc.array(fc.constantFrom('.', '·', '•', '∙', '*'), { minLength: 2, maxLength: 2 }),
    lead: fc.option(multArb, { freq: 4 }),
    charge: fc.option(chargeArb, { freq: 2 }),
    state: fc.option(stateArb, { freq: 2 }),
    subs: fc.boolean(),
  });
}

export const electronArb = fc.record({
  e: fc.constantFrom('e', 'e-', 'e^-', 'e(-)', 'E', 'e⁻', 'e^{-}', 'E^-', 'e^', 'E(-)'),
  state: fc.option(stateArb, { freq: 4 }),
});

const ELECTRON = { f: 'e', counts: new Map(), charge: -1n, state: '', e: true };

// The charge as written after formula text `f` (ASCII). A short form that
// would read differently after this formula (O2- is the oxide ion) is
// written with the caret instead.
function chargeText(q, f, compact) {
  const { sign, mag } = q;
  const m = mag === '' ? 1n : BigInt(mag);
  switch (q.form) {
    case 'caret': return `^${mag}${sign}`;
    case 'brace': return `^{${mag}${sign}}`;
    case 'curly': return `{${mag}${sign}}`;
    case 'square': return `[${mag}${sign}]`;
    case 'super': return sup(mag) + (sign === '+' ? '⁺' : '⁻');
    case 'supCaret': return mag === '' ? (compact ? '^^' : '^ ^') + sign : `^${mag}^${sign}`;
    default: {
      // The short forms: one digit and a sign after a count or a lone
      // symbol (Fe3+, SO42-), or a run of signs (NH4+, O--).
      const endsDigit = /\d$/.test(f);
      const symbol = /^[A-Z][a-z]?$/.test(f);
      // After a bracket's count, digits and a sign are the bracket's charge.
      if (/[)\]]\d+$/.test(f)) return `^${mag}${sign}`;
      if (mag.length === 1 && (endsDigit || symbol)) return mag + sign;
      if (m >= 1n && m <= 4n) {
        const n = Number(m);
        if (n >= 2 || !(/^[A-Z][a-z]?\d$/.test(f) || /\d\d$/.test(f))) return sign.repeat(n);
      }
      return `^${mag}${sign}`;
    }
  }
}

// Whether a multiplier written at the start of a term reads as its
// coefficient: whole digits, or digits on both sides of the point.
const isCoefForm = (m) => m.whole !== '' && (m.sep === '' || m.frac !== '');

// Writes a species out. `ctx.eq`: inside an equation, where a multiplier at
// the start is a coefficient the reader drops; `ctx.plain`: the term follows
// a "+" in compact mode, where it must start with an uppercase letter, a
// bracket or a coefficient. Returns the text and what it must read as.
export function writeSpecies(s, ctx = {}) {
  if (s.e !== undefined) {
    let e = s.e;
    if (ctx.plain && e[0] === 'e') e = `E${e.slice(1)}`;
    if (ctx.compact) e = e.replace(/\s/g, '');
    const st = s.state ? (ctx.compact ? '' : s.state.ws) + `(${s.state.word})` : '';
    return { text: e + st, exp: ELECTRON };
  }
  const subs = s.subs;
  let text = '';
  let f = '';
  const counts = new Map();
  s.parts.forEach((p, i) => {
    let mult = i === 0 ? s.lead : p.mult;
    if (i === 0 && mult && ctx.plain && !isCoefForm(mult)) mult = null;
    const b = body(p.body, subs);
    if (i > 0) {
      text += s.dots[i - 1];
      f += '.';
    }
    let k = [1n, 1n];
    if (mult) {
      const w = mult.sep === '' ? mult.whole : `${mult.whole}${mult.sep}${mult.frac}`;
      text += w;
      // A leading number in an equation is the term's coefficient.
      if (!(ctx.eq && i === 0 && isCoefForm(mult))) {
        f += mult.sep === '' ? mult.whole : `${mult.whole},${mult.frac}`;
        k = multValue(mult);
      }
    }
    text += b.text;
    f += b.ascii;
    addInto(counts, [...b.counts].map(([el, v]) => [el, [v, 1n]]), k);
  });
  let charge = 0n;
  if (s.charge) {
    const ct = chargeText(s.charge, f, ctx.compact);
    text += ct;
    const m = s.charge.mag === '' ? 1n : BigInt(s.charge.mag);
    charge = s.charge.sign === '-' ? -m : m;
  }
  let state = '';
  // Without whitespace, a "+" before "(" separates terms: Fe^3+(aq)+Cu
  // splits after the charge.
  if (s.state && !(ctx.compact && text.endsWith('+'))) {
    text += (ctx.compact ? '' : s.state.ws) + `(${s.state.word})`;
    state = s.state.word.toLowerCase();
  }
  // A final "(S)" with nothing after it is the solid state, not sulfur.
  if (!s.charge && !s.state && /\(S\)$/.test(f)) {
    text += '(aq)';
    state = 'aq';
  }
  return { text, exp: { f, counts, charge, state, e: false } };
}

const wsArb = fc.constantFrom(' ', ' ', ' ', '\t', '\u00a0', '\u2003', '  ');
const arrowArb = fc.constantFrom('->', '=>', '=', '==>', '<=>', '→', '⟶', '⇌', '⇒');

// One term: an optional coefficient (ignored by the reader) and a species.
function termArb(symbols) {
  return fc.record({
    coef: fc.oneof({ arbitrary: fc.constant(''), weight: 4 }, { arbitrary: digits(1, 3), weight: 1 },
      { arbitrary: digits(20, 25), weight: 1 },
      { arbitrary: fc.constantFrom('3.5', '0,25', '7/2', '1⁄3', '½', '1½', '⅔'), weight: 1 }),
    coefWs: fc.boolean(),
    sp: fc.oneof({ arbitrary: speciesArb(symbols), weight: 6 }, { arbitrary: electronArb, weight: 1 }),
  });
}

export function equationSpecArb(symbols, terms = termArb(symbols)) {
  return fc.record({
    L: fc.array(terms, { minLength: 1, maxLength: 4 }),
    R: fc.array(terms, { minLength: 1, maxLength: 4 }),
    arrow: arrowArb,
    compact: fc.boolean(),
    ws: fc.array(wsArb, { minLength: 4, maxLength: 4 }),
    tight: fc.boolean(),
  });
}

// What the extra terms of the redox skeletons read as.
const one = (el) => [el, [1n, 1n]];
const EXTRA = {
  'H^+': { f: 'H', counts: new Map([one('H')]), charge: 1n, state: '', e: false },
  'H2O': { f: 'H2O', counts: new Map([['H', [2n, 1n]], one('O')]), charge: 0n, state: '', e: false },
  'OH^-': { f: 'OH', counts: new Map([one('O'), one('H')]), charge: -1n, state: '', e: false },
  'K^+': { f: 'K', counts: new Map([one('K')]), charge: 1n, state: '', e: false },
  'Na^+': { f: 'Na', counts: new Map([one('Na')]), charge: 1n, state: '', e: false },
};

// Writes an equation out: its text and the species it must read as.
export function writeEquation(q) {
  const exp = [];
  const side = (T) => T.map((t, i) => {
    let text;
    if (t.raw) {
      // Only the added terms have their reading written out; the checks
      // take the others' exact counts from the record, where its doubles
      // are exact.
      text = t.raw;
      exp.push(EXTRA[t.raw] ?? null);
    } else {
      const plain = q.compact && i > 0;
      const w = writeSpecies(t.sp, { eq: true, compact: q.compact, plain });
      exp.push(w.exp);
      // A coefficient before a written multiplier would join it.
      const coef = t.sp.e === undefined && t.sp.lead ? '' : t.coef;
      text = coef + (coef && t.coefWs && !q.compact ? ' ' : '') + w.text;
    }
    if (i === 0) return text;
    if (q.compact) return `+${text}`;
    // With whitespace before it, a "+" needs none after it when a formula,
    // coefficient or electron follows.
    const tight = q.tight && /^[A-Z([0-9e]/.test(text);
    return `${q.ws[0]}+${tight ? '' : q.ws[1]}${text}`;
  }).join('');
  const left = side(q.L);
  const right = side(q.R);
  const arrow = q.compact ? q.arrow : `${q.ws[2]}${q.arrow}${q.ws[3]}`;
  return { text: left + arrow + right, exp, nL: q.L.length };
}

// Equations built to balance: k elements over k + 1 species, each element
// on both sides, with counts from 1 to far past 2^53, so that most have one
// balanced form and many need coefficients past the range of a double.
export function balanceableArb() {
  const els = ['H', 'O', 'C', 'N', 'Fe', 'Cl', 'S', 'Na'];
  const cnt = fc.oneof(
    { arbitrary: fc.integer({ min: 1, max: 9 }).map(String), weight: 4 },
    { arbitrary: fc.integer({ min: 10, max: 999 }).map(String), weight: 2 },
    { arbitrary: fc.bigInt({ min: 10n ** 15n, max: 10n ** 30n }).map(String), weight: 2 },
  );
  const plain = (items) => ({
    parts: [{ mult: null, body: { k: 'items', items } }], dots: [], lead: null, charge: null, state: null, subs: false,
  });
  return fc.shuffledSubarray(els, { minLength: 2, maxLength: 4 }).chain((set) => {
    const n = set.length + 1;
    return fc.record({
      nL: fc.integer({ min: 1, max: n - 1 }),
      // Per element: a species on the left and one on the right that hold
      // it, and which other species hold it too.
      at: fc.array(fc.tuple(fc.nat(), fc.nat(), fc.array(fc.boolean(), { minLength: n, maxLength: n })),
        { minLength: set.length, maxLength: set.length }),
      counts: fc.array(cnt, { minLength: n * set.length, maxLength: n * set.length }),
      arrow: arrowArb,
      ws: fc.array(wsArb, { minLength: 4, maxLength: 4 }),
    }).map(({ nL, at, counts, arrow, ws }) => {
      const items = Array.from({ length: n }, () => []);
      set.forEach((sym, e) => {
        const [l, r, extra] = at[e];
        const holds = extra.map((x, j) => x || j === l % nL || j === nL + (r % (n - nL)));
        holds.forEach((x, j) => { if (x) items[j].push({ k: 'el', sym, count: counts[j * set.length + e] }); });
      });
      const term = (j) => ({ coef: '', coefWs: false, sp: plain(items[j].length ? items[j] : [{ k: 'el', sym: set[0], count: '' }]) });
      return {
        L: items.slice(0, nL).map((_, j) => term(j)),
        R: items.slice(nL).map((_, j) => term(nL + j)),
        arrow, compact: false, ws, tight: false,
      };
    });
  });
}

// Redox skeletons: two couples, each a species and its partner in another
// oxidation state of one element, with the odd spectator, water or acid.
// `BAL` orders each couple, when it can tell, so that the first is oxidised
// and the second reduced; the checks never rely on that.
export function redoxArb(BAL) {
  const els = ['Fe', 'Cu', 'Zn', 'Ag', 'Sn', 'Mn', 'Cr', 'Pb', 'Cl', 'Br', 'I', 'S', 'N', 'C', 'P', 'Co', 'Ni', 'Hg', 'As'];
  const cnt = fc.oneof(
    { arbitrary: fc.constant(''), weight: 6 },
    { arbitrary: fc.integer({ min: 2, max: 8 }).map(String), weight: 5 },
    { arbitrary: digits(16, 30), weight: 1 },
    { arbitrary: fc.constant('9'.repeat(400)), weight: 1 },
  );
  const ocnt = fc.oneof(
    { arbitrary: fc.constant(null), weight: 3 },
    { arbitrary: fc.integer({ min: 1, max: 8 }).map(String), weight: 3 },
    { arbitrary: digits(16, 20), weight: 1 },
  );
  const q = fc.option(fc.record({
    sign: fc.constantFrom('+', '-'),
    mag: fc.oneof({ arbitrary: fc.integer({ min: 1, max: 7 }).map(String), weight: 8 }, { arbitrary: digits(16, 20), weight: 1 }),
    form: fc.constantFrom('caret', 'super', 'short'),
  }), { freq: 2 });
  const form = (el) => fc.record({ n: cnt, o: ocnt, h: fc.option(fc.integer({ min: 1, max: 4 }).map(String), { freq: 4 }), q })
    .map(({ n, o, h, q: charge }) => {
      const items = [];
      if (h) items.push({ k: 'el', sym: 'H', count: h === '1' ? '' : h });
      items.push({ k: 'el', sym: el, count: n });
      if (o !== null) items.push({ k: 'el', sym: 'O', count: o === '1' ? '' : o });
      return { parts: [{ mult: null, body: { k: 'items', items } }], dots: [], lead: null, charge, state: null, subs: false };
    });
  const value = (tree, el) => {
    try {
      return BAL.oxNums(BAL.parseSpecies(writeSpecies(tree).text)).on[el];
    } catch {
      return undefined;
    }
  };
  // The couple made to go up (dir 1) or down (dir -1) in oxidation number.
  const orient = (x, y, el, dir) => {
    const a = value(x, el);
    const b = value(y, el);
    return typeof a === 'number' && typeof b === 'number' && (b - a) * dir < 0 ? [y, x] : [x, y];
  };
  const extra = fc.constantFrom('H^+', 'H2O', 'OH^-', 'K^+', 'Na^+');
  const term = (sp) => ({ coef: '', coefWs: false, sp });
  const raw = (text) => ({ raw: text });
  const drawn = fc.shuffledSubarray(els, { minLength: 2, maxLength: 2 }).chain(([a, b]) => fc.record({
    a1: form(a), a2: form(a), b1: form(b), b2: form(b),
  }).map((r) => {
    const [a1, a2] = orient(r.a1, r.a2, a, 1);
    const [b1, b2] = orient(r.b1, r.b2, b, -1);
    return [[term(a1), term(a2)], [term(b1), term(b2)]];
  }));
  // Real couples, each written with its oxidised partner second or first.
  const real = fc.tuple(fc.constantFrom(...OXIDATIONS), fc.constantFrom(...REDUCTIONS))
    .filter(([[x], [y]]) => x.replace(/[^A-Z]+/g, '')[0] !== y.replace(/[^A-Z]+/g, '')[0])
    .map(([o, r]) => [o.map(raw), r.map(raw)]);
  return fc.record({
    couples: fc.oneof({ arbitrary: drawn, weight: 3 }, { arbitrary: real, weight: 1 }),
    xl: fc.option(extra, { freq: 4 }), xr: fc.option(extra, { freq: 4 }),
    arrow: arrowArb,
  }).map(({ couples: [[a1, a2], [b1, b2]], xl, xr, arrow }) => ({
    L: [a1, b1, ...(xl ? [raw(xl)] : [])],
    R: [a2, b2, ...(xr ? [raw(xr)] : [])],
    arrow, compact: false, ws: [' ', ' ', ' ', ' '], tight: false,
  }));
}

const OXIDATIONS = [
  ['Fe^2+', 'Fe^3+'], ['I^-', 'I2'], ['Zn', 'Zn^2+'], ['H2S', 'S'], ['SO3^2-', 'SO4^2-'], ['C2O4^2-', 'CO2'],
  ['Sn^2+', 'Sn^4+'], ['NO2^-', 'NO3^-'], ['Mn^2+', 'MnO4^-'], ['Cr^3+', 'Cr2O7^2-'], ['Br^-', 'Br2'],
  ['S2O3^2-', 'S4O6^2-'], ['NH3', 'N2'], ['CH3OH', 'HCOOH'], [`Fe${'9'.repeat(400)}`, 'Fe^2+'],
  ['Cu', 'Cu^2+'], ['H3AsO3', 'H3AsO4'], ['Fe(OH)2', 'Fe(OH)3'],
];
const REDUCTIONS = [
  ['MnO4^-', 'Mn^2+'], ['Cr2O7^2-', 'Cr^3+'], ['NO3^-', 'NO'], ['Cl2', 'Cl^-'], ['H2O2', 'H2O'], ['Cu^2+', 'Cu'],
  ['Ag^+', 'Ag'], ['ClO3^-', 'Cl^-'], ['IO3^-', 'I2'], ['O2', 'H2O'], ['MnO4^-', 'MnO2'], ['PbO2', 'Pb^2+'],
  ['BrO3^-', 'Br^-'], ['Hg^2+', 'Hg'], [`Cu${'9'.repeat(30)}^2+`, 'Cu'], ['Fe^3+', 'Fe^2+'],
];

// Characters and pieces that mean something to the reader, and some that
// look as if they should.
const PIECES = [
  ...'()[]{}^+-.,*·•∙⋅½−=<> \t\u00a0\u2003\n0123456789eEaqslgHOCNSFKX',
  ...SUP, ...SUB, '⁺', '⁻', '→', '⟶', '⇌', '⇒', '(aq)', '(s)', '->', '^2+', '^-', 'e-', ' + ', '+',
  'Fe', 'Cl', 'Hx', 'Fr', 'Mn', 'SO4', '(OH)2', '[Fe(CN)6]', '·5H2O', '0.5', '😀', '\ud800', '\udfff', 'Ａ',
];
const pieceArb = fc.constantFrom(...PIECES);

export const randomText = fc.oneof(
  { arbitrary: fc.string({ unit: pieceArb, maxLength: 30 }), weight: 6 },
  { arbitrary: fc.string({ unit: 'binary', maxLength: 30 }), weight: 1 },
  { arbitrary: fc.string({ unit: fc.integer({ min: 0, max: 0xffff }).map((c) => String.fromCharCode(c)), maxLength: 20 }), weight: 1 },
);

// A valid text with a few characters inserted, dropped, replaced or doubled.
export function nearValid(textArb) {
  const edit = fc.record({ op: fc.constantFrom('ins', 'del', 'rep', 'dup'), at: fc.nat(), piece: pieceArb });
  return fc.tuple(textArb, fc.array(edit, { minLength: 1, maxLength: 3 })).map(([t, edits]) => {
    for (const { op, at, piece } of edits) {
      const i = t.length ? at % (t.length + 1) : 0;
      if (op === 'ins') t = t.slice(0, i) + piece + t.slice(i);
      else if (op === 'del') t = t.slice(0, i) + t.slice(i + 1);
      else if (op === 'rep') t = t.slice(0, i) + piece + t.slice(i + 1);
      else t = t.slice(0, i) + t.slice(i, i + 8).repeat(2) + t.slice(i + 8);
    }
    return t;
  });
}

// Long texts: a short piece repeated thousands of times.
export function longText(pieces) {
  return fc.tuple(fc.oneof(fc.constantFrom(...pieces), fc.string({ unit: pieceArb, minLength: 1, maxLength: 6 })),
    fc.integer({ min: 100, max: 20000 }), fc.constantFrom('', 'H2O', 'Fe^3+', ' -> H2O'))
    .map(([p, k, tail]) => p.repeat(Math.max(1, Math.floor(k / p.length))) + tail);
}

// Equations long on both sides: every reactant meets every product in the
// half-reaction method, so these stay to a few thousand terms a side.
export const longEquation = fc.tuple(
  fc.constantFrom('Fe', 'H2O', 'MnO4^-', 'Cu^2+', '(H2O)', 'e^-', 'H2O2'),
  fc.constantFrom('Fe^2+', 'H2O2', 'Mn^2+', 'Cu', 'O2', 'H^+', 'H2O'),
  fc.oneof({ arbitrary: fc.integer({ min: 1, max: 300 }), weight: 19 }, { arbitrary: fc.integer({ min: 300, max: 2000 }), weight: 1 }),
  fc.constantFrom(' + ', '+'),
).map(([a, b, k, sep]) => `${Array(k).fill(a).join(sep)} + Cu^2+ -> ${Array(k).fill(b).join(sep)} + Cu`);

export const LONG_SPECIES = [
  '(', ')', '[', ']', '((H)2)2', 'H2O.', '·', '^{', '^', '²', '⁺', '⁻', '+', '-', '9', 'Fe', 'e', ' ', '.0,5', '₂', '(aq)',
];
export const LONG_EQUATIONS = [
  ' + H2O', '+H2', ' + Fe^3+', ' + e^-', '->', '=', ' + ', '+', '(H', 'H2+O2->H2O ', ' + Cu^2+ + Zn',
];
