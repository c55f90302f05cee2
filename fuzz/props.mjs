// The properties the engine must keep under any input. Every call ends in a
// result or in an Error carrying one of the engine's own messages for that
// operation; every coefficient list balances exactly; every half-reaction
// result balances in atoms and charge with positive whole coefficients; and
// a text written from a known structure reads as that structure.
import assert from 'node:assert/strict';
import fc from 'fast-check';
import * as G from './gen.mjs';
import { residue, rat, same, show } from './exact.mjs';

const ARROW = 'Use an arrow (->) between reactants and products.';
const EMPTY = 'Empty formula';
const BRACKETS = 'Unbalanced brackets';
const TOO_DEEP = 'Brackets nest more than 64 deep; no formula needs that many.';
const SIDES = 'Both sides need at least one substance.';
const SAME = 'The same substances are on both sides — nothing reacts.';
const NONE = 'No balanced form exists — check the formulas (and charges).';
const SIGNS = 'This cannot be balanced with all substances on the sides given (a substance may be on the wrong side, or not take part).';
const HALF = [
  'No element changes oxidation number, so this is not a redox reaction. Use the ordinary balancer.',
  'Could not find both an oxidation and a reduction in an ionic skeleton. For molecular reactions such as Fe + O₂ → Fe₂O₃ use the ordinary balancer.',
  'More than two half-reactions: this tool handles one oxidation and one reduction. Try the ordinary balancer.',
  'Could not split this into two simple half-reactions (for example when one compound contains both the oxidised and the reduced element). Use the ordinary balancer.',
];

// The formula reader's templated messages: one symbol the reader does not
// know; one character (a whole code point) of the group it stands in.
function readerTemplate(msg, unknown) {
  const u = /^Unknown element "([A-Z][a-z]?)"$/.exec(msg);
  if (u) return unknown.has(u[1]);
  if (/^A number alone is not a formula: [\d.,]*\d[\d.,]*$/.test(msg)) return true;
  const SPACE = /^A space stands between two numbers in "[^]*\d\s+\d[^]*": write a count without spaces and a charge/;
  if (SPACE.test(msg) && msg.endsWith(' with its sign.')) return true;
  if (/^A coefficient cannot divide by zero: \d+[/⁄]0+$/.test(msg)) return true;
  if (!msg.startsWith('Unexpected "')) return false;
  const cp = msg.codePointAt(12);
  const ch = String.fromCodePoint(cp);
  const rest = msg.slice(12 + ch.length);
  return rest.startsWith('" in ') && rest.slice(5).includes(ch);
}

const HALF_ONE_SIDE = /^Could not balance [A-Z][a-z]? in the (oxidation|reduction) half: it stands on one side only, and no species of the equation carries it unchanged to the other side\. Add that species, or use the ordinary balancer\.$/;
const ONE_SIDE = /^([A-Z][a-z]?) appears only on the (left|right) side, so the equation cannot be balanced\. Check the formulas\.$/;

export function ownMessage(op, msg, unknown) {
  switch (op) {
    case 'parseSpecies': return [EMPTY, BRACKETS, TOO_DEEP].includes(msg) || readerTemplate(msg, unknown);
    case 'parseEquation':
      return [ARROW, EMPTY, BRACKETS, TOO_DEEP, SIDES, SAME].includes(msg) || readerTemplate(msg, unknown);
    case 'balance': return [NONE, SIGNS].includes(msg) || ONE_SIDE.test(msg);
    case 'halfMethod': return HALF.includes(msg) || HALF_ONE_SIDE.test(msg);
    default: return false;
  }
}

const clip = (s, n = 160) => {
  const t = typeof s === 'string' ? s : fc.stringify(s);
  return t.length > n ? `${t.slice(0, n)}… (${t.length} characters)` : t;
};

// Runs one engine call, timing it, and lets through only a result or an
// Error with the operation's own message.
function attempt(ctx, op, input, fn) {
  const t0 = performance.now();
  let value;
  let error;
  let threw = false;
  try {
    value = fn();
  } catch (e) {
    threw = true;
    error = e;
  }
  let ms = performance.now() - t0;
  ctx.stats.calls++;
  if (ms > ctx.stats.slowest.ms) {
    // A garbage collection can land in any call; the calls are pure, so a
    // second run tells a slow input from a pause.
    const t1 = performance.now();
    try {
      fn();
    } catch {
      // the first run's outcome is the one checked
    }
    ms = Math.min(ms, performance.now() - t1);
    if (ms > ctx.stats.slowest.ms) ctx.stats.slowest = { ms, op, input: clip(input, 300) };
  }
  const tally = ctx.stats.outcomes;
  const out = `${op}: ${threw ? String(error?.message).slice(0, 40) : 'result'}`;
  tally.set(out, (tally.get(out) ?? 0) + 1);
  if (!threw) return { value };
  if (!(error instanceof Error) || error.constructor !== Error) {
    assert.fail(`${op} threw ${error?.constructor?.name ?? typeof error}: ${clip(String(error?.message ?? error))}`);
  }
  if (!ownMessage(op, error.message, ctx.unknown)) {
    assert.fail(`${op} failed with a message that is not its own: ${clip(error.message)}`);
  }
  return { error };
}

// A double against an exact fraction: equal when the fraction is a safe
// whole number reached without a decimal multiplier (whose double is not
// exact), close otherwise (or both beyond the double range).
function approx([p, q]) {
  const w = p / q;
  if (w) return Number(w) + Number(((p % q) * 10n ** 17n) / q) / 1e17;
  const k = String(q).length - 300;
  if (k > 0) {
    const s = 10n ** BigInt(k);
    [p, q] = [p / s, q / s];
  }
  return Number(p) / Number(q);
}
function assertCount(v, x, what, decimal) {
  if (!decimal && x[1] === 1n && Number.isSafeInteger(Number(x[0])) && BigInt(Number(x[0])) === x[0]) {
    assert.equal(v, Number(x[0]), what);
    return;
  }
  const a = approx(x);
  if (!Number.isFinite(a)) assert.ok(v === a || Math.abs(v) > 1e300, `${what}: ${v} for ${show(x)}`);
  else assert.ok(Math.abs(v - a) <= 1e-9 * Math.abs(a), `${what}: ${v} for ${show(x)}`);
}

export function assertSpecies(sp, exp, where) {
  assert.equal(sp.f, exp.f, `${where}: formula text`);
  assert.deepEqual(Object.keys(sp.counts), [...exp.counts.keys()], `${where}: elements in order`);
  for (const [el, x] of exp.counts) assertCount(sp.counts[el], x, `${where}: count of ${el}`, exp.f.includes(','));
  assert.equal(sp.charge, Number(exp.charge), `${where}: charge`);
  assert.equal(sp.state, exp.state, `${where}: state`);
  assert.equal(sp.e, exp.e ? true : undefined, `${where}: electron flag`);
}

// Exact counts and charge of a species the engine made, where its doubles
// are exact: safe whole counts and no decimal multiplier in the text.
function fromEngine(sp) {
  if (sp.e) return { counts: new Map(), charge: -1n };
  if (sp.f.includes(',') || !Number.isSafeInteger(sp.charge)) return null;
  const counts = new Map();
  for (const [el, v] of Object.entries(sp.counts)) {
    if (!Number.isSafeInteger(v)) return null;
    counts.set(el, [BigInt(v), 1n]);
  }
  return { counts, charge: BigInt(sp.charge) };
}

const isCoef = (c) => (typeof c === 'number' ? Number.isSafeInteger(c) && c > 0 : typeof c === 'bigint' && c > 0n);
const safeAsNumber = (c) => typeof c === 'number' || c > BigInt(Number.MAX_SAFE_INTEGER);

function firstSeen(S) {
  const els = [];
  for (const sp of S) for (const el of Object.keys(sp.counts)) if (!els.includes(el)) els.push(el);
  return els;
}

// Zero residue per element and charge, in exact arithmetic, when every
// species' exact counts are known; false when one is not.
function assertExact(L, R, cl, cr, exactOf, what) {
  const all = [...L, ...R].map(exactOf);
  if (all.some((x) => !x)) return false;
  const map = new Map([...L, ...R].map((sp, i) => [sp, all[i]]));
  for (const [key, v] of residue(L, R, cl, cr, (sp) => map.get(sp))) {
    assert.ok(same(v, rat(0n)), `${what}: ${key} is off by ${show(v)}`);
  }
  return true;
}

function checkBalance(ctx, L, R, res, exactOf) {
  const els = firstSeen([...L, ...R]);
  assert.deepEqual(res.els, els, 'balance: elements in order of first appearance');
  if (res.multi) {
    assert.ok(res.multi === true && Number.isInteger(res.dim) && res.dim >= 2, `balance: several forms, dim ${res.dim}`);
    return;
  }
  const { coef } = res;
  assert.equal(coef.length, L.length + R.length, 'balance: one coefficient per species');
  for (const c of coef) {
    assert.ok(isCoef(c), `balance: coefficient ${c} is a positive whole number`);
    assert.ok(safeAsNumber(c), `balance: coefficient ${c} is a number where a number is exact`);
  }
  const g = coef.reduce((a, c) => {
    let [x, y] = [a, BigInt(c)];
    while (y) [x, y] = [y, x % y];
    return x;
  }, 0n);
  assert.equal(g, 1n, 'balance: the smallest whole numbers');
  const cl = coef.slice(0, L.length);
  const cr = coef.slice(L.length);
  const exact = assertExact(L, R, cl, cr, exactOf, 'balance');
  ctx.stats.exactBalances += exact ? 1 : 0;
  ctx.stats.bigCoefs += coef.some((c) => typeof c === 'bigint') ? 1 : 0;

  let rows;
  try {
    rows = ctx.BAL.atomTable(L, R, cl, cr);
  } catch (e) {
    assert.fail(`atomTable threw on balance's coefficients: ${e?.constructor?.name}: ${clip(String(e?.message))}`);
  }
  const labels = [...els, ...([...L, ...R].some((sp) => sp.charge) ? ['charge'] : [])];
  assert.deepEqual(rows.map((r) => r[0]), labels, 'atomTable: one row per element, then charge');
  for (const [label, a, b] of rows) assert.ok(a === b, `atomTable: ${label} ${a} on the left, ${b} on the right`);
}

function checkTerms(T, what) {
  for (const [sp, c] of T) {
    assert.ok(sp && typeof sp.f === 'string', `${what}: a species`);
    assert.ok(isCoef(c), `${what}: coefficient ${c} of ${sp.f} is a positive whole number`);
  }
}

function checkHalfResult(ctx, res, exactOf, medium) {
  const what = `halfMethod (${medium})`;
  checkTerms(res.L, what);
  checkTerms(res.R, what);
  assert.ok(![...res.L, ...res.R].some(([sp]) => sp.e), `${what}: no electron in the sum`);
  const sides = (T) => [T.map(([sp]) => sp), T.map(([, c]) => c)];
  const [L, cl] = sides(res.L);
  const [R, cr] = sides(res.R);
  let exact = assertExact(L, R, cl, cr, exactOf, what);
  for (const h of [res.ox, res.red]) {
    assert.ok(h.type === (h === res.ox ? 'ox' : 'red'), `${what}: half type`);
    assert.ok(Number.isSafeInteger(h.n) && h.n > 0, `${what}: ${h.type} half moves ${h.n} electrons`);
    checkTerms(h.L, `${what} ${h.type} half`);
    checkTerms(h.R, `${what} ${h.type} half`);
    const e = (h.type === 'ox' ? h.R : h.L).find(([sp]) => sp.e);
    assert.ok(e && e[1] === h.n, `${what}: the ${h.type} half's electrons stand where they belong`);
    const [hL, hcl] = sides(h.L);
    const [hR, hcr] = sides(h.R);
    exact = assertExact(hL, hR, hcl, hcr, exactOf, `${what} ${h.type} half`) && exact;
  }
  if (!exact && [...cl, ...cr].every((c) => typeof c === 'number')) {
    for (const [label, a, b] of ctx.BAL.atomTable(L, R, cl, cr)) {
      assert.ok(Math.abs(a - b) <= 1e-9 * Math.max(1, Math.abs(a)), `${what}: ${label} ${a} against ${b}`);
    }
  }
  ctx.stats.exactHalves += exact ? 1 : 0;
  assert.ok(Array.isArray(res.steps) && res.steps.every((s) => typeof s.t === 'string' &&
    (typeof s.h === 'string' || (Array.isArray(s.list) && s.list.every((x) => typeof x === 'string')))), `${what}: steps`);
}

function checkOx(ctx, sp, text) {
  const r = attempt(ctx, 'oxNums', text, () => ctx.BAL.oxNums(sp));
  if (sp.e) {
    assert.equal(r.value, null, 'oxNums of the electron');
    return;
  }
  const { on, how, sets } = r.value;
  for (const [el, v] of Object.entries(on)) {
    assert.ok(el in sp.counts && (v === null || typeof v === 'number'), `oxNums: ${el} ${v}`);
  }
  assert.ok(Array.isArray(how) && how.every((s) => typeof s === 'string'), 'oxNums: sentences');
  assert.ok(sets && typeof sets === 'object', 'oxNums: sets');

  // The sites hold every atom of the species, each at a value or at none.
  const { value: sites } = attempt(ctx, 'oxSites', text, () => ctx.BAL.oxSites(sp));
  const held = {};
  for (const s of sites.sites) {
    assert.ok(s.v === null || Number.isFinite(s.v), `oxSites: ${s.el} at ${s.v}`);
    assert.ok(typeof s.text === 'string' && s.text.length > 0, 'oxSites: the site named');
    held[s.el] = (held[s.el] ?? 0) + s.atoms;
  }
  // A decimal multiplier's count is a double that the exact sites need not
  // equal.
  for (const [el, n] of Object.entries(sp.counts)) {
    if (Number.isSafeInteger(n) && !sp.f.includes(',')) assert.equal(held[el], n, `oxSites: atoms of ${el}`);
  }
}

// The ionic equations and the comparison by sites, with the balancer's
// coefficients and without: a record whatever the species, whole positive
// coefficients, and electrons lost equal to electrons gained.
function checkIonic(ctx, L, R, input, coef) {
  const cl = coef && coef.slice(0, L.length);
  const cr = coef && coef.slice(L.length);
  const { value: ni } = attempt(ctx, 'netIonic', input, () => ctx.BAL.netIonic(L, R, cl, cr));
  assert.ok(['molecular', 'ionic', 'dry'].includes(ni.kind), `netIonic: kind ${ni.kind}`);
  if (coef) {
    checkTerms(ni.net.L, 'netIonic');
    checkTerms(ni.net.R, 'netIonic');
    for (const [, k] of ni.spectators) assert.ok(isCoef(k), `netIonic: ${k} spectators`);
  }
  const { value: rx } = attempt(ctx, 'redoxSites', input, () => ctx.BAL.redoxSites(L, R, cl, cr));
  assert.ok([true, false, null].includes(rx.redox), 'redoxSites: redox');
  let lost = 0n;
  let gained = 0n;
  for (const c of rx.changes) {
    assert.ok(Number.isFinite(c.from) && Number.isFinite(c.to) && c.from !== c.to, `redoxSites: ${c.el} ${c.from} → ${c.to}`);
    assert.equal(c.type, c.to > c.from ? 'ox' : 'red', 'redoxSites: the direction');
    if (coef && typeof c.e !== 'bigint' && !Number.isSafeInteger(c.e)) return;
    if (coef) {
      assert.ok(c.e > 0, `redoxSites: ${c.e} electrons`);
      if (c.type === 'ox') lost += BigInt(c.e);
      else gained += BigInt(c.e);
    }
  }
  if (rx.n !== null) {
    assert.ok(isCoef(rx.n), `redoxSites: ${rx.n} electrons in all`);
    assert.equal(lost, BigInt(rx.n), 'redoxSites: electrons lost');
    assert.equal(gained, BigInt(rx.n), 'redoxSites: electrons gained');
  }
}

const MEDIA = ['acidic', 'basic'];

// Balance and the half-reaction method on two lists of species.
function solve(ctx, L, R, input, exactOf) {
  const b = attempt(ctx, 'balance', input, () => ctx.BAL.balance(L, R));
  if (b.value) checkBalance(ctx, L, R, b.value, exactOf);
  checkIonic(ctx, L, R, input, b.value?.coef ?? null);
  for (const medium of MEDIA) {
    const h = attempt(ctx, 'halfMethod', input, () => ctx.BAL.halfMethod(L, R, medium));
    if (h.value) {
      ctx.stats.halves++;
      checkHalfResult(ctx, h.value, exactOf, medium);
    }
  }
}

function resolver(known) {
  return (sp) => known.get(sp) ?? fromEngine(sp);
}

export const PROPERTIES = {
  species: 'parseSpecies, oxNums and oxSites on formula texts',
  equation: 'parseEquation, balance, netIonic, redoxSites and halfMethod on equation texts',
  sides: 'balance, netIonic, redoxSites and halfMethod on any lists of species',
};

export function makeProps(BAL) {
  const { known, unknown } = G.symbolsOf(BAL);
  const ctx = {
    BAL,
    unknown: new Set(unknown),
    stats: { calls: 0, slowest: { ms: -1 }, exactBalances: 0, bigCoefs: 0, halves: 0, exactHalves: 0, outcomes: new Map() },
  };

  const speciesShape = G.speciesArb(known);
  const structuredSpecies = speciesShape.map((s) => G.writeSpecies(s));
  const electron = G.electronArb.map((s) => G.writeSpecies(s));
  const structuredEq = G.equationSpecArb(known).map(G.writeEquation);
  const text = (t) => ({ text: t });

  const speciesInput = fc.oneof(
    { arbitrary: structuredSpecies, weight: 8 },
    { arbitrary: electron, weight: 1 },
    { arbitrary: G.nearValid(structuredSpecies.map((w) => w.text)).map(text), weight: 5 },
    { arbitrary: G.randomText.map(text), weight: 4 },
    { arbitrary: G.longText(G.LONG_SPECIES).map(text), weight: 1 },
  );
  const equationInput = fc.oneof(
    { arbitrary: structuredEq, weight: 4 },
    { arbitrary: G.balanceableArb().map(G.writeEquation), weight: 5 },
    { arbitrary: G.redoxArb(BAL).map(G.writeEquation), weight: 5 },
    { arbitrary: G.nearValid(structuredEq.map((w) => w.text)).map(text), weight: 4 },
    { arbitrary: G.randomText.map(text), weight: 2 },
    { arbitrary: G.longText(G.LONG_EQUATIONS).map(text), weight: 1 },
    { arbitrary: G.longEquation.map(text), weight: 1 },
  );
  const sidesInput = fc.record({
    L: fc.array(fc.oneof({ arbitrary: structuredSpecies, weight: 6 }, electron), { maxLength: 4 }),
    R: fc.array(fc.oneof({ arbitrary: structuredSpecies, weight: 6 }, electron), { maxLength: 4 }),
  });

  const props = {
    species: {
      arb: speciesInput,
      show: (x) => x.text,
      run(x) {
        const r = attempt(ctx, 'parseSpecies', x.text, () => BAL.parseSpecies(x.text));
        if (x.exp) {
          assert.ok(r.value, `a valid formula was refused: ${r.error?.message}`);
          assertSpecies(r.value, x.exp, 'parseSpecies');
        }
        if (r.value) checkOx(ctx, r.value, x.text);
      },
    },
    equation: {
      arb: equationInput,
      show: (x) => x.text,
      run(x) {
        const r = attempt(ctx, 'parseEquation', x.text, () => BAL.parseEquation(x.text));
        const known = new Map();
        if (x.exp) {
          const ids = (E) => E.map((e) => `${e.f}|${e.charge}`).sort().join(' ');
          const same = x.exp.every(Boolean) && ids(x.exp.slice(0, x.nL)) === ids(x.exp.slice(x.nL));
          if (same) {
            assert.equal(r.error?.message, SAME, 'the same substances on both sides');
            return;
          }
          // Couples written as plain text may happen to repeat a side.
          if (!x.exp.every(Boolean) && r.error?.message === SAME) return;
          assert.ok(r.value, `a valid equation was refused: ${r.error?.message}`);
          const all = [...r.value.L, ...r.value.R];
          assert.equal(r.value.L.length, x.nL, 'species on the left');
          assert.equal(all.length, x.exp.length, 'species in all');
          all.forEach((sp, i) => {
            if (!x.exp[i]) return;
            assertSpecies(sp, x.exp[i], `species ${i + 1}`);
            known.set(sp, x.exp[i]);
          });
        }
        if (r.value) solve(ctx, r.value.L, r.value.R, x.text, resolver(known));
      },
    },
    sides: {
      arb: sidesInput,
      show: (x) => `${x.L.map((w) => w.text).join(' , ')} || ${x.R.map((w) => w.text).join(' , ')}`,
      run(x) {
        const known = new Map();
        const read = (W) => W.map((w) => {
          const sp = BAL.parseSpecies(w.text);
          known.set(sp, w.exp);
          return sp;
        });
        solve(ctx, read(x.L), read(x.R), this.show(x), resolver(known));
      },
    },
  };
  return { props, ctx };
}
