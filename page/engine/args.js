// Every published operation checks the kind of its arguments first, so that
// a script or the console calling it wrongly gets an Error that says what
// the operation takes, not a TypeError from deep inside it. The reader
// checks its own text.

import { catalogue } from './catalogue.js';
import { ACT } from '../data/tables.js';

const isSpecies = (x) => x !== null && typeof x === 'object' && typeof x.f === 'string'
  && x.counts !== null && typeof x.counts === 'object'
  && (typeof x.charge === 'number' || typeof x.charge === 'bigint');
const isCoef = (c) => c == null || typeof c === 'number' || typeof c === 'bigint';
// The learner's own coefficients may be fractions, as coefs gives them.
const isOwnCoef = (c) => isCoef(c) || (Array.isArray(c) && c.length === 2
  && typeof c[0] === 'bigint' && typeof c[1] === 'bigint' && c[0] >= 0n && c[1] > 0n);
const isNum = (x) => typeof x === 'number';
const isTerms = (x) => Array.isArray(x)
  && x.every((t) => Array.isArray(t) && isSpecies(t[0]) && isCoef(t[1]));

const SPECIES = ['a species, as parseSpecies gives it', isSpecies];
const LIST = ['a list of species, as parseEquation gives it',
  (x) => Array.isArray(x) && x.every(isSpecies)];
const TERMS = ['a list of terms, each a species and its coefficient', isTerms];
// A coefficient list stands beside the species list `of` places before it,
// one entry per species.
const coefsFor = (of, what, each = isCoef) => [what,
  (x, args) => Array.isArray(x) && Array.isArray(args[of]) && x.length === args[of].length
    && x.every(each)];
const orNothing = ([what, ok]) => [`nothing or ${what}`, (x, args) => x == null || ok(x, args)];
const OWN = [0, 1].map((of) => coefsFor(of, 'a list of coefficients, one per species', isOwnCoef));
const COEFS = [0, 1].map((of) => orNothing(
  coefsFor(of, 'a list of coefficients, one per species')));
const NUMBER = ['a number', isNum];
// sumHalves judges the coefficients itself, with its own message.
const isHalfSide = (x) => Array.isArray(x) && x.every((t) => Array.isArray(t) && isSpecies(t[0]));
const HALF = ['a half-reaction: { L, R } or [L, R], each a list of terms',
  (x) => x !== null && typeof x === 'object' && (Array.isArray(x)
    ? isHalfSide(x[0]) && isHalfSide(x[1])
    : isHalfSide(x.L) && isHalfSide(x.R))];
const REACTION = ['a reaction: { L, R }, each a list of terms',
  (x) => x !== null && typeof x === 'object' && isTerms(x.L) && isTerms(x.R)];
const NET = ['an equation: { L, R } or [L, R], each a list of terms', HALF[1]];
const VALUE = ['a number or nothing', (x) => x == null || isNum(x)];
const ANY = ['anything', () => true];
const MEDIUM = ["nothing, 'acidic' or 'basic'",
  (x) => x == null || x === 'acidic' || x === 'basic'];
const ENTRY = ['an entry of the catalogue, as catalogue gives it', (x) => catalogue().includes(x)];
const VALS = ['nothing or a list of log10 amounts, { pH } or nothing',
  (x) => x == null || (Array.isArray(x) && x.every((v) => v == null || isNum(v) || isNum(v.pH)))];

const RUNG = ['the symbol of a rung of the activity series',
  (x) => ACT.some((r) => r.s === x)];
const METAL = ['the symbol of a metal of the activity series',
  (x) => x !== 'H2' && RUNG[1](x)];
const TEXT = ['a text', (x) => typeof x === 'string'];
const RECORD = ['an object', (x) => x !== null && typeof x === 'object' && !Array.isArray(x)];
const ELECTRODE_HALF = ['a half-reaction, as electrodeHalf gives it',
  (x) => x !== null && typeof x === 'object' && isSpecies(x.sp) && typeof x.n === 'number'
    && typeof x.c === 'number' && x.molar !== null && typeof x.molar === 'object'];
const UNKNOWNS = ['mass', 'amount', 'volume', 'thickness', 'charge', 'time', 'current'];
const SOLVE = [`one of ${UNKNOWNS.join(', ')}`, (x) => UNKNOWNS.includes(x)];
const KNOWN = ["nothing, 'm', 'n', 'V' or 'd'",
  (x) => x == null || ['m', 'n', 'V', 'd'].includes(x)];
const VALUES = ['nothing or an object of numbers or nothing, by field',
  (x) => x == null || (typeof x === 'object' && !Array.isArray(x)
    && Object.values(x).every((v) => v == null || isNum(v)))];

const ARGS = {
  balance: [LIST, LIST],
  eqHTML: [LIST, LIST, ...COEFS, ANY],
  atomTable: [LIST, LIST, ...COEFS],
  oxNums: [SPECIES],
  fmtON: [VALUE],
  halfMethod: [LIST, LIST, ANY],
  fHTML: [SPECIES],
  spHTML: [SPECIES, ANY],
  hh: [TERMS, TERMS],
  gcd: [NUMBER, NUMBER],
  sumHalves: [HALF, HALF],
  electrode: [LIST, LIST],
  lcm: [NUMBER, NUMBER],
  judge: [LIST, LIST, ...OWN],
  whyNot: [LIST, LIST],
  forms: [LIST, LIST, ['nothing or a number', (x) => x == null || isNum(x)]],
  redoxOf: [LIST, LIST, ...COEFS],
  fText: [SPECIES],
  spKey: [SPECIES],
  analyse: [TEXT, ANY],
  splitIons: [SPECIES],
  oxSites: [SPECIES],
  netIonic: [LIST, LIST, ...COEFS],
  redoxSites: [LIST, LIST, ...COEFS],
  fromNet: [LIST, LIST, NET],
  mediumOf: [LIST, LIST],
  halfReaction: [LIST, LIST, MEDIUM],
  checkHalf: [LIST, LIST, ...COEFS],
  halfPlan: [LIST, LIST, MEDIUM, ...COEFS],
  cell: [ENTRY, ENTRY, VALS, VALUE],
  findEntries: [TEXT],
  predict: [METAL, RUNG],
  rxHTML: [REACTION, ANY],
  molarMass: [SPECIES],
  electrodeHalf: [TEXT, orNothing(TEXT)],
  faraday: [ELECTRODE_HALF, SOLVE, KNOWN, VALUES],
  electrolysis: [RECORD],
};

const ORDINAL = ['first', 'second', 'third', 'fourth', 'fifth'];

export function checked(ops) {
  const out = {};
  for (const [name, fn] of Object.entries(ops)) {
    const kinds = ARGS[name];
    out[name] = !kinds ? fn : (...args) => {
      kinds.forEach(([what, ok], i) => {
        if (!ok(args[i], args)) {
          throw new Error(`${name}: the ${ORDINAL[i]} argument must be ${what}.`);
        }
      });
      return fn(...args);
    };
  }
  return out;
}
