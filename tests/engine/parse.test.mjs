import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import fc from 'fast-check';
import { readFileSync } from 'node:fs';
import { BAL } from '../../page/engine/api.js';
import { cleanSp, exactCounts, parseSpecies } from '../../page/engine/parse.js';
import { exactCharge } from '../../page/engine/species.js';
import { SRP } from '../../page/data/tables.js';

const MSG = {
  arrow: 'Use an arrow (->) between reactants and products.',
  empty: 'Empty formula',
  brackets: 'Unbalanced brackets',
  sides: 'Both sides need at least one substance.',
  same: 'The same substances are on both sides — nothing reacts.',
  deep: 'Brackets nest more than 64 deep; no formula needs that many.',
};
// Every message the reader may raise.
const READER_MESSAGE = new RegExp(
  `^(${Object.values(MSG).map((m) => m.replace(/[.()>-]/g, '\\$&')).join('|')}` +
  '|A number alone is not a formula: [\\d.,]+|Unknown element "[A-Z][a-z]?"|Unexpected "(.|[\\ud800-\\udbff][\\udc00-\\udfff])" in [^]*' +
  '|A space stands between two numbers in "[^]*": write a count without spaces and a charge with its sign\\.)$',
);

const ELECTRON = { f: 'e', counts: {}, charge: -1, state: '', e: true };
// A species as [f, counts as ordered pairs, charge, state]: key order matters.
const brief = (sp) => [sp.f, Object.entries(sp.counts), sp.charge, sp.state];

describe('parseSpecies', () => {
  const cases = [
    ['SO₄²⁻(aq)', 'SO4', [['S', 1], ['O', 4]], -2, 'aq'],
    ['Fe³⁺', 'Fe', [['Fe', 1]], 3, ''],
    ['Fe^{3+}', 'Fe', [['Fe', 1]], 3, ''],
    ['Fe{3+}', 'Fe', [['Fe', 1]], 3, ''],
    ['Fe[3+]', 'Fe', [['Fe', 1]], 3, ''],
    ['Fe3+', 'Fe', [['Fe', 1]], 3, ''],
    ['Fe+++', 'Fe', [['Fe', 1]], 3, ''],
    ['SO42-', 'SO4', [['S', 1], ['O', 4]], -2, ''],
    ['NO3-', 'NO3', [['N', 1], ['O', 3]], -1, ''],
    ['NH4+', 'NH4', [['N', 1], ['H', 4]], 1, ''],
    ['Hg22+', 'Hg2', [['Hg', 2]], 2, ''],
    ['O2-', 'O', [['O', 1]], -2, ''],
    ['O22-', 'O2', [['O', 2]], -2, ''],
    ['I3-', 'I', [['I', 1]], -3, ''],
    ['I3^-', 'I3', [['I', 3]], -1, ''],
    ['[Fe(CN)6]4-', '[Fe(CN)6]', [['Fe', 1], ['C', 6], ['N', 6]], -4, ''],
    ['[Fe(CN)6]^4-', '[Fe(CN)6]', [['Fe', 1], ['C', 6], ['N', 6]], -4, ''],
    ['Fe3⁺', 'Fe3', [['Fe', 3]], 1, ''],
    ['Fe(S)', 'Fe', [['Fe', 1]], 0, 's'],
    // the typographic minus that the page itself writes
    ['Cl−', 'Cl', [['Cl', 1]], -1, ''],
    ['MnO4−', 'MnO4', [['Mn', 1], ['O', 4]], -1, ''],
    ['SO₄²−', 'SO4', [['S', 1], ['O', 4]], -2, ''],
    ['Cr2O72−', 'Cr2O7', [['Cr', 2], ['O', 7]], -2, ''],
    ['Fe^3−', 'Fe', [['Fe', 1]], -3, ''],
    ['CuSO4·5H2O', 'CuSO4.5H2O', [['Cu', 1], ['S', 1], ['O', 9], ['H', 10]], 0, ''],
    ['CuSO4*5H2O', 'CuSO4.5H2O', [['Cu', 1], ['S', 1], ['O', 9], ['H', 10]], 0, ''],
    ['Al2(SO4)3·18H2O', 'Al2(SO4)3.18H2O', [['Al', 2], ['S', 3], ['O', 30], ['H', 36]], 0, ''],
    ['BF3·NH3', 'BF3.NH3', [['B', 1], ['F', 3], ['N', 1], ['H', 3]], 0, ''],
    ['CaSO4·0.5H2O', 'CaSO4.0,5H2O', [['Ca', 1], ['S', 1], ['O', 4.5], ['H', 1]], 0, ''],
    ['K4[Fe(CN)6]', 'K4[Fe(CN)6]', [['K', 4], ['Fe', 1], ['C', 6], ['N', 6]], 0, ''],
    ['Fe(OH]3', 'Fe(OH]3', [['Fe', 1], ['O', 3], ['H', 3]], 0, ''],
    ['2H2O', '2H2O', [['H', 4], ['O', 2]], 0, ''],
    // key order: first appearance, a bracket's elements entering when it closes
    ['Ca(OH)2', 'Ca(OH)2', [['Ca', 1], ['O', 2], ['H', 2]], 0, ''],
    ['(NH4)2SO4', '(NH4)2SO4', [['N', 2], ['H', 8], ['S', 1], ['O', 4]], 0, ''],
    ['H(OH)', 'H(OH)', [['H', 2], ['O', 1]], 0, ''],
    ['((O)2H)3Ca', '((O)2H)3Ca', [['O', 6], ['H', 3], ['Ca', 1]], 0, ''],
    ['Ca(H(O)2)3', 'Ca(H(O)2)3', [['Ca', 1], ['H', 3], ['O', 6]], 0, ''],
    // the other whitespace, sub- and superscripts, and every caret rewrite
    ['  H₂O\u00a0(L) ', 'H2O', [['H', 2], ['O', 1]], 0, 'l'],
    ['Fe ^3+', 'Fe', [['Fe', 1]], 3, ''],
    ['Fe¹⁰⁺', 'Fe', [['Fe', 1]], 10, ''],
    ['Fe^10-', 'Fe', [['Fe', 1]], -10, ''],
    ['Fe^^+', 'Fe', [['Fe', 1]], 1, ''],
    ['Fe^ \t^2+', 'Fe', [['Fe', 1]], 2, ''],
    ['Fe^2^+', 'Fe', [['Fe', 1]], 2, ''],
    ['Fe{2-}(G)', 'Fe', [['Fe', 1]], -2, 'g'],
    ['O--', 'O', [['O', 1]], -2, ''],
    ['Cr2O72-', 'Cr2O7', [['Cr', 2], ['O', 7]], -2, ''],
    ['Fe•H2O∙NH3', 'Fe.H2O.NH3', [['Fe', 1], ['H', 5], ['O', 1], ['N', 1]], 0, ''],
    // multipliers: first comma is the point, as far as it reads
    ['CuSO4·1,2,3H2O', 'CuSO4.1,2,3H2O', [['Cu', 1], ['S', 1], ['O', 5.2], ['H', 2.4]], 0, ''],
    ['0.5O2', '0,5O2', [['O', 1]], 0, ''],
    ['CuSO4.5', 'CuSO4.5', [['Cu', 1], ['S', 1], ['O', 4]], 0, ''],
    ['.H2O..', '.H2O..', [['H', 2], ['O', 1]], 0, ''],
    ['H2O.0.5', 'H2O.0.5', [['H', 2], ['O', 1]], 0, ''],
    // a count of 0 is kept
    ['H0O', 'H0O', [['H', 0], ['O', 1]], 0, ''],
    ['Fe^0+', 'Fe', [['Fe', 1]], 0, ''],
  ];
  for (const [input, f, counts, charge, state] of cases) {
    test(`${input} reads as ${f} ${charge}`, () => {
      const sp = BAL.parseSpecies(input);
      assert.deepEqual(brief(sp), [f, counts, charge, state]);
      assert.ok(!('e' in sp), 'no electron flag');
      assert.ok(Object.is(sp.charge, charge), 'no negative zero');
    });
  }

  for (const input of ['e', 'e-', 'e^-', 'e(-)', 'e⁻', 'E', 'e^', 'e^{-}', 'E (-)', 'e-(aq)', ' e ^ - ']) {
    test(`${input} is the electron`, () => assert.deepEqual(BAL.parseSpecies(input), ELECTRON));
  }

  const failures = [
    ['Fe(aq)^3+', 'Unexpected "a" in Fe(aq)'],
    ['H2−O', 'Unexpected "-" in H2-O'],
    ['2', 'A number alone is not a formula: 2'],
    ['0.5', 'A number alone is not a formula: 0.5'],
    ['₂ (aq)', 'A number alone is not a formula: 2'],
    ['2+', 'A number alone is not a formula: 2'],
    ['Fe+3', 'Unexpected "+" in Fe+3'],
    ['CaSO4·½H2O', 'Unexpected "½" in ½H2O'],
    ['CaSO4⋅H2O', 'Unexpected "⋅" in CaSO4⋅H2O'],
    ['ＨCl', 'Unexpected "Ｈ" in ＨCl'],
    ['H2O😀', 'Unexpected "😀" in H2O😀'],
    ['CaSO4.,H2O', 'Unexpected "," in ,H2O'],
    ['H,2O', 'Unexpected "," in H,2O'],
    ['(2H)', 'Unexpected "2" in (2H)'],
    ['Fe⁺⁺', 'Unexpected "^" in Fe^+'],
    ['ee', 'Unexpected "e" in ee'],
    ['H2O)', MSG.brackets],
    ['(H2O', MSG.brackets],
    [')(', MSG.brackets],
    ['(aq)', MSG.empty],
    ['^2+', MSG.empty],
    ['', MSG.empty],
    [' \t\u2003', MSG.empty],
    ['Fr', 'Unknown element "Fr"'],
    ['Hx', 'Unknown element "Hx"'],
  ];
  for (const [input, message] of failures) {
    test(`${JSON.stringify(input)} fails: ${message}`, () => assert.throws(() => BAL.parseSpecies(input), { message }));
  }
});

describe('parseEquation', () => {
  const side = (S) => S.map((sp) => (sp.e ? 'e' : sp.charge ? `${sp.f} ${sp.charge}` : sp.f)).join(', ');
  const cases = [
    ['2H2+O2=2H2O', 'H2, O2', 'H2O'],
    ['H2 + O2 → H2O', 'H2, O2', 'H2O'],
    ['H2 + O2 ⇒ H2O', 'H2, O2', 'H2O'],
    ['H2 + O2 <=> H2O', 'H2, O2', 'H2O'],
    ['H2 + O2 ⇌ H2O', 'H2, O2', 'H2O'],
    ['H2 + O2 ⟶ H2O', 'H2, O2', 'H2O'],
    ['H2+O2=>H2O', 'H2, O2', 'H2O'],
    ['Zn+Cu2+=Zn2++Cu', 'Zn, Cu 2', 'Zn 2, Cu'],
    ['Na++Cl-=NaCl', 'Na 1, Cl -1', 'NaCl'],
    ['Fe^3+ + e^- -> Fe^2+', 'Fe 3, e', 'Fe 2'],
    ['Cu2+ +2e- -> Cu', 'Cu 2, e', 'Cu'],
    ['H2 +O2 -> H2O', 'H2, O2', 'H2O'],
    ['H2 +(OH) -> H2O', 'H2, (OH)', 'H2O'],
    ['+ H2 + O2 -> H2O', 'H2, O2', 'H2O'],
    ['H2 + O2 + -> H2O', 'H2, O2', 'H2O'],
    ['2 H2 + O2 -> 2 H2O', 'H2, O2', 'H2O'],
    ['H2 + 0.5O2 -> H2O', 'H2, O2', 'H2O'],
    ['H2 + O2 --> H2O', 'H2, O2', 'H2O'],
    ['H2 + O2 ==> H2O', 'H2, O2', 'H2O'],
    ['Ag+ + e-->Ag', 'Ag 1, e', 'Ag'],
    ['H2+O2-->H2O', 'H2, O -2', 'H2O'],
    ['H2 + O2 ---> H2O', 'H2, O2 -2', 'H2O'],
    ['MnO4− + 8H+ + 5e− → Mn2+ + 4H2O', 'MnO4 -1, H 1, e', 'Mn 2, H2O'],
    ['H2\u00a0+\u00a0O2\t->\nH2O', 'H2, O2', 'H2O'],
    ['+H2+2(OH)+[Fe]=H2O', 'H2, (OH), [Fe]', 'H2O'],
    ['Cu^2+ + 2e -> Cu(s)', 'Cu 2, e', 'Cu'],
  ];
  for (const [input, l, r] of cases) {
    test(`${input} reads as ${l} -> ${r}`, () => {
      const { L, R } = BAL.parseEquation(input);
      assert.deepEqual([side(L), side(R)], [l, r]);
    });
  }

  test('H2 + 0.5O2 -> H2O: the decimal coefficient is a coefficient; after a dot it is a multiplier', () => {
    assert.deepEqual(BAL.parseEquation('H2 + 0.5O2 -> H2O').L[1].counts, { O: 2 });
    assert.deepEqual(BAL.parseEquation('H2 + H2O.0.5O2 -> H2O').L[1].counts, { H: 2, O: 2 });
  });

  const failures = [
    ['Fe3++e-=Fe2+', 'Unexpected "+" in Fe3++e'],
    ['H2+O2 -> H2O', 'Unexpected "+" in H2+O2'],
    ['H2 + O2 <- H2O', MSG.arrow],
    ['H2 + O2', MSG.arrow],
    ['', MSG.arrow],
    ['H2 ⇒ O2 ⇒ H2O', MSG.arrow],
    ['H2 -> O2 ⇒ H2O', MSG.arrow],
    ['H2 + O2 = H2O = H2O2', 'Unexpected "=" in H2O=H2O2'],
    ['H2 + O2 -> H2O -> H2O2', 'Unexpected "-" in H2O->H2O2'],
    ['-> H2O', MSG.sides],
    ['--> H2O', MSG.sides],
    ['Ag++e-->Ag', 'Unexpected "+" in Ag++e'],
    ['H2 + 2 -> H2O', 'A number alone is not a formula: 2'],
    ['H2 + O2 -> 2', 'A number alone is not a formula: 2'],
    ['H2O ->', MSG.sides],
    [' + -> + ', MSG.sides],
    ['H2O(l) -> H2O(g)', MSG.same],
    ['2H2O + Na^+ -> Na+ + 3 H2O(g)', MSG.same],
    ['e- -> e^-', MSG.same],
    // the checks run in order: left terms, right terms, empty side, same sides
    ['Xx + Qq -> Zz', 'Unknown element "Xx"'],
    ['-> Zz', 'Unknown element "Zz"'],
    ['H2 -> (aq)', MSG.empty],
    ['(H2 -> H2O)', MSG.brackets],
  ];
  for (const [input, message] of failures) {
    test(`${JSON.stringify(input)} fails: ${message}`, () => assert.throws(() => BAL.parseEquation(input), { message }));
  }

  test('a species written twice counts twice in the same-sides check', () => {
    assert.deepEqual(side(BAL.parseEquation('H2O + H2O -> H2O').L), 'H2O, H2O');
  });
});

describe('coefs', () => {
  // Each case: the equation, then the written coefficients of its left and
  // right terms, in the order parseEquation lists them.
  const cases = [
    ['2H2 + O2 -> 2H2O', [2, null], [2]],
    ['2H2+O2=2H2O', [2, null], [2]],
    ['2 H2 + O2 -> 2 H2O', [2, null], [2]],
    ['MnO4^- + 8H^+ + 5e^- -> Mn^2+ + 4H2O', [null, 8, 5], [null, 4]],
    ['Cu2+ +2e- -> Cu', [null, 2], [null]],
    ['Cr2O7^2- + 14H^+ + 6e^- -> 2Cr^3+ + 7H2O', [null, 14, 6], [2, 7]],
    ['H2 + 0.5O2 -> H2O', [null, [1n, 2n]], [null]],
    ['007H2 + 0O2 -> 10H2O', [7, 0], [10]],
    ['+H2+2(OH)+[Fe]=H2O', [null, 2, null], [null]],
    ['3 e -> 3 e^- + H2', [3], [3, null]],
    ['9007199254740991H2 + O2 -> 9007199254740992H2O', [9007199254740991, null], [9007199254740992n]],
    ['123456789012345678901234567890Fe -> Fe2O3', [123456789012345678901234567890n], [null]],
  ];
  for (const [input, l, r] of cases) {
    test(`${input} is written with ${JSON.stringify(l, (k, v) => (typeof v === 'bigint' ? `${v}n` : v))}`, () => {
      assert.deepEqual(BAL.coefs(input), { L: l, R: r });
      const { L, R } = BAL.parseEquation(input);
      assert.deepEqual([L.length, R.length], [l.length, r.length], 'aligned with the species lists');
    });
  }

  test('every half-reaction of the table gives back the digits written before each term', () => {
    for (const [text] of SRP) {
      const written = text.split(' -> ').map((side) => side.split(' + ').map((p) => {
        const d = /^\d+/.exec(p);
        return d ? Number(d[0]) : null;
      }));
      assert.deepEqual(BAL.coefs(text), { L: written[0], R: written[1] }, text);
    }
  });

  const failures = [
    ['H2 + O2', MSG.arrow],
    ['2H2O(l) -> 2H2O(g)', MSG.same],
    ['2Xx -> H2', 'Unknown element "Xx"'],
    ['-> 2H2O', MSG.sides],
  ];
  for (const [input, message] of failures) {
    test(`${JSON.stringify(input)} fails as parseEquation does: ${message}`, () => {
      assert.throws(() => BAL.coefs(input), { message });
      assert.throws(() => BAL.parseEquation(input), { message });
    });
  }
});

// The normalising rewrites one by one, in their order; the reader does several
// of them in one pass and must come out the same.
function stepwise(s) {
  const SUP = '⁰¹²³⁴⁵⁶⁷⁸⁹';
  s = s.replace(/[₀-₉]/g, (c) => String(c.charCodeAt(0) - 0x2080));
  s = s.replace(/[⁰¹²³⁴⁵⁶⁷⁸⁹]+/g, (r) => `^${[...r].map((c) => SUP.indexOf(c)).join('')}`);
  s = s.replace(/\^\{([^}]*)\}/g, '^$1');
  s = s.replace(/⁺/g, '^+').replace(/⁻/g, '^-').replace(/−/g, '-');
  s = s.replace(/\^\s*\^/g, '^');
  s = s.replace(/\^(\d+)\^([+-])/g, '^$1$2');
  s = s.replace(/[·•∙*]/g, '.');
  return s.trim();
}

describe('normalising', () => {
  const cases = [
    ['SO₄²⁻', 'SO4^2-'], ['Fe¹⁰⁺', 'Fe^10+'], ['Fe^{3+}', 'Fe^3+'], ['Fe^{3+', 'Fe^{3+'], ['^{^{2}+}', '^{2+}'],
    ['Fe^ ^+', 'Fe^+'], ['Fe^^^+', 'Fe^^+'], ['Fe^2^+', 'Fe^2+'], ['a·b•c∙d*e', 'a.b.c.d.e'], ['  H2O　', 'H2O'],
    ['Cl−', 'Cl-'], ['H⋅½', 'H⋅½'],
  ];
  for (const [input, want] of cases) {
    test(`${JSON.stringify(input)} becomes ${JSON.stringify(want)}`, () => assert.equal(cleanSp(input), want));
  }

  test('the one-pass rewrites agree with the rewrites one by one', () => {
    const pieces = ['^', '{', '}', '²', '³', '¹', '⁰', '⁹', '₂', '₀', '⁺', '⁻', '−', '+', '-', '2', ' ', '\u00a0', '·', '•',
      '∙', '*', '.', 'H', '😀'];
    const text = fc.array(fc.constantFrom(...pieces), { maxLength: 16 }).map((a) => a.join(''));
    fc.assert(fc.property(text, (s) => cleanSp(s) === stepwise(s)), { numRuns: 20000 });
  });
});

describe('exact counts', () => {
  const exact = (s) => [...exactCounts(parseSpecies(s))];
  const cases = [
    ['CaSO4·0,1H2O', [['Ca', [1n, 1n]], ['S', [1n, 1n]], ['O', [41n, 10n]], ['H', [1n, 5n]]]],
    ['CaSO4·0.5H2O', [['Ca', [1n, 1n]], ['S', [1n, 1n]], ['O', [9n, 2n]], ['H', [1n, 1n]]]],
    ['H2O.0,1H2O.0,15H2O', [['H', [5n, 2n]], ['O', [5n, 4n]]]],
    ['CuSO4·1,2,3H2O', [['Cu', [1n, 1n]], ['S', [1n, 1n]], ['O', [26n, 5n]], ['H', [12n, 5n]]]],
    ['H123456789012345678901', [['H', [123456789012345678901n, 1n]]]],
    ['(((((H2)64)64)64)64)64O', [['H', [2n ** 31n, 1n]], ['O', [1n, 1n]]]],
    ['((H99999999999)99999999999)99999999999', [['H', [99999999999n ** 3n, 1n]]]],
    ['99999999999999999999H.0,0000000000000000001O', [['H', [99999999999999999999n, 1n]], ['O', [1n, 10n ** 19n]]]],
    ['H0.0,5H0', [['H', [0n, 1n]]]],
    ['e^-', []],
  ];
  for (const [input, want] of cases) {
    test(`${input} counts exactly`, () => {
      assert.deepEqual(exact(input), want);
      assert.deepEqual(want.map(([el]) => el), Object.keys(BAL.parseSpecies(input).counts), 'the key order of counts');
    });
  }

  test('a charge past 2^53 is kept exactly', () => {
    assert.equal(exactCharge(parseSpecies('Fe^123456789012345678901-')), -123456789012345678901n);
    assert.equal(exactCharge(parseSpecies('SO4^2-')), -2n);
    assert.equal(exactCharge(parseSpecies('e')), -1n);
  });

  test('charges that round to the same double are still different substances', () => {
    const { L, R } = BAL.parseEquation('Fe^9007199254740993+ -> Fe^9007199254740992+');
    assert.equal(L[0].charge, R[0].charge);
    assert.throws(() => BAL.parseEquation('Fe^9007199254740993+ -> Fe^9007199254740993+'), { message: MSG.same });
  });

  test('zero times a count past the double range is 0, not NaN', () => {
    const sp = BAL.parseSpecies(`(H0)${'9'.repeat(400)}O`);
    assert.deepEqual(sp.counts, { H: 0, O: 1 });
    assert.deepEqual(BAL.parseSpecies(`${'9'.repeat(400)}H0`).counts, { H: 0 });
  });
});

// Long texts a user might paste or a script might send: each must end in a
// record or one of the reader's messages, quickly (the bench measures how
// quickly), and deep nesting must not use the call stack.
describe('hostile input', () => {
  const M = 1 << 20;
  const rep = (s, n = M) => s.repeat(Math.ceil(n / s.length)).slice(0, n);
  const cases = [
    ['a megabyte of "("', rep('('), MSG.deep],
    ['a megabyte of ")"', rep(')'), MSG.brackets],
    ['a megabyte of "[" then "H"', `${rep('[')}H`, MSG.deep],
    ['a megabyte of pluses', rep('+'), MSG.empty],
    ['a megabyte of " +"', rep(' +'), `Unexpected "+" in ${rep('+', M / 2 - 1)}`],
    ['a megabyte of "^{"', rep('^{'), `Unexpected "^" in ${rep('^{')}`],
    ['a megabyte of commas', rep(','), `Unexpected "," in ${rep(',')}`],
    ['a megabyte of "e"', rep('e'), `Unexpected "e" in ${rep('e')}`],
  ];
  for (const [name, input, message] of cases) {
    test(`${name}: parseSpecies fails with its message`, () => assert.throws(() => BAL.parseSpecies(input), { message }));
  }

  test('64 brackets deep still read; half a million are refused', () => {
    assert.deepEqual(BAL.parseSpecies(`${rep('(', 64)}H${rep(')', 64)}`).counts, { H: 1 });
    assert.deepEqual(BAL.parseSpecies(`${'[('.repeat(32)}H2${')1]'.repeat(32)}O`).counts, { H: 2, O: 1 });
    const n = M / 2;
    assert.throws(() => BAL.parseSpecies(`${rep('(', n)}H${rep(')', n)}`), { message: MSG.deep });
    assert.throws(() => BAL.parseSpecies(`${'[('.repeat(n / 2)}H2${')1]'.repeat(n / 2)}O`), { message: MSG.deep });
  });

  test('a megabyte of digits is a number, not a formula', () => {
    assert.throws(() => BAL.parseSpecies(rep('7')), { message: `A number alone is not a formula: ${rep('7')}` });
    assert.equal(BAL.parseSpecies(`H${rep('1')}`).counts.H, Infinity);
  });

  test('a megabyte of pluses around an arrow', () => {
    assert.throws(() => BAL.parseEquation(`${rep('+')}->${rep('+')}`), { message: MSG.empty });
    assert.throws(() => BAL.parseEquation(rep('+')), { message: MSG.arrow });
    assert.throws(() => BAL.parseEquation(rep('->')), { message: `Unexpected "-" in ${rep('->', M - 2)}` });
  });

  test('a megabyte of terms reads every one', () => {
    const { L, R } = BAL.parseEquation(`${'H2 + '.repeat(Math.floor(M / 5))}H2 -> O2`);
    assert.equal(L.length, Math.floor(M / 5) + 1);
    assert.equal(R.length, 1);
  });

  const pieces = ['H', 'O', 'Fe', 'C', 'l', 'e', 'E', 'q', 'a', '2', '0', '1', '(', ')', '[', ']', '{', '}', '^', '+',
    '-', '.', ',', '*', '·', ' ', '\u00a0', '\t', '=', '>', '<', '->', '⇒', '→', '²', '₃', '⁺', '⁻', '½', '−', '(aq)',
    '(s)', '😀', '\ud800'];
  const text = fc.array(fc.constantFrom(...pieces), { maxLength: 24 }).map((a) => a.join(''));
  const wellFormed = (sp) => {
    assert.match(sp.f, /^[A-Za-z0-9()[\].,]+$/);
    assert.ok(Number.isInteger(sp.charge), `charge ${sp.charge}`);
    assert.ok(['', 's', 'l', 'g', 'aq'].includes(sp.state));
    for (const [el, n] of Object.entries(sp.counts)) {
      assert.match(el, /^[A-Z][a-z]?$/);
      assert.ok(typeof n === 'number' && n >= 0, `${el} ${n}`);
    }
  };
  const outcome = (fn) => {
    try {
      return fn();
    } catch (err) {
      assert.ok(err instanceof Error, 'an Error');
      assert.match(err.message, READER_MESSAGE);
      return null;
    }
  };

  test('any text gives a well-formed species or a reader message', () => {
    fc.assert(fc.property(text, (s) => {
      const sp = outcome(() => BAL.parseSpecies(s));
      if (sp) wellFormed(sp);
    }), { numRuns: 3000 });
  });

  test('any text gives two sides of well-formed species or a reader message', () => {
    fc.assert(fc.property(text, (s) => {
      const eq = outcome(() => BAL.parseEquation(s));
      if (eq) {
        assert.ok(eq.L.length > 0 && eq.R.length > 0);
        for (const sp of [...eq.L, ...eq.R]) wellFormed(sp);
      }
    }), { numRuns: 3000 });
  });
});

// Readings the reader gave before it learnt the typographic minus, the long
// arrows "-->" and "==>", to refuse a bare number, to read a decimal that
// starts a term as its coefficient and digits and a sign after a closing
// square bracket as its charge: every input it accepted then, except the
// few those changes are for, reads the same now.
describe('what the reader accepted before keeps its reading', () => {
  const before = JSON.parse(readFileSync(new URL('./reader-before.json', import.meta.url), 'utf8'));
  const reading = (sp) => [sp.f, Object.entries(sp.counts).map(([k, v]) => `${k} ${v}`).join(', '), sp.charge, sp.state, !!sp.e];
  test(`${before.species.length} species`, () => {
    for (const [input, ...want] of before.species) assert.deepEqual(reading(BAL.parseSpecies(input)), want, input);
  });
  test(`${before.equations.length} equations`, () => {
    for (const [input, l, r] of before.equations) {
      const eq = BAL.parseEquation(input);
      assert.deepEqual([eq.L.map(reading), eq.R.map(reading)], [l, r], input);
    }
  });
});

describe('where a failure points in the typed text', () => {
  const cases = [
    ['H2 + Xq -> H2O', [5, 7], 'Unknown element "Xq"'],
    ['H2 + O2 -> H2O + Na$', [19, 20], 'Unexpected "$" in Na$'],
    ['H2 + O2 --> H2O + Na$', [20, 21], 'Unexpected "$" in Na$'],
    ['H2 + O2 → H2O + (Na', [16, 19], 'Unbalanced brackets'],
    ['H2 + 2 -> H2O', [5, 6], 'A number alone is not a formula: 2'],
    ['  3 H₂O² -> H2', [2, 8], 'Unexpected "^" in H2O^2'],
    ['H2+O2 -> H2O', [2, 3], 'Unexpected "+" in H2+O2'],
  ];
  for (const [input, at, message] of cases) {
    test(`${input}: ${JSON.stringify(input.slice(...at))}`, () => {
      assert.throws(() => BAL.parseEquation(input), (err) => {
        assert.equal(err.message, message);
        assert.deepEqual(err.at, at);
        return true;
      });
    });
  }
  test('a failure of the arrow or of the sides points nowhere', () => {
    for (const input of ['H2 + O2', '-> H2O', 'H2O -> H2O']) {
      assert.throws(() => BAL.parseEquation(input), (err) => err.at === undefined);
    }
  });
});

test('the reader given something other than text fails with a message', () => {
  for (const x of [null, undefined, 42, {}, ['H2'], Symbol('H2')]) {
    assert.throws(() => BAL.parseSpecies(x), { name: 'Error', message: 'Give the formula as text.' });
    assert.throws(() => BAL.parseEquation(x), { name: 'Error', message: 'Give the equation as text.' });
  }
});
