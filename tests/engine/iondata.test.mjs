// The ion and solubility tables checked against themselves: every ion's
// oxidation numbers add up to its charge, every strong electrolyte is made
// of the ions it is written as, and every ion a rule names is a known ion.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import {
  ANIONS, MONATOMIC_ANIONS, CATIONS, METAL_CHARGES, LIGANDS, MIXED_VALENCE,
} from '../../page/data/ions.js';
import { STRONG_ACIDS, STRONG_BASES, WEAK_AS_WRITTEN, SOLUBILITY_RULES } from '../../page/data/solubility.js';
import { ELS } from '../../page/data/ELS.js';
import { readFormula, readEquation, total } from './tally.mjs';

const metals = new Set(ELS.filter((el) => el.m === 'Metal').map((el) => el.s));
// The reader also knows the heavy metals after Rn.
for (const s of ['Ra', 'Ac', 'Th', 'Pa', 'U', 'Np', 'Pu', 'Am']) metals.add(s);

const near = (a, b) => Math.abs(a - b) < 1e-9;

describe('ions', () => {
  test('each spelling is listed once', () => {
    const all = [...ANIONS, ...MONATOMIC_ANIONS, ...CATIONS].map((x) => x.ion);
    assert.equal(new Set(all).size, all.length);
  });

  test('the oxidation numbers of each polyatomic ion add up to its charge', () => {
    for (const { ion, on, avg = [] } of [...ANIONS, ...CATIONS]) {
      const sp = readFormula(ion);
      assert.deepEqual(Object.keys(on).sort(), Object.keys(sp.counts).sort(), `${ion}: one value per element`);
      const sum = Object.entries(sp.counts).reduce((t, [el, n]) => t + n * on[el], 0);
      assert.ok(near(sum, sp.charge), `${ion}: values add up to ${sum}, not ${sp.charge}`);
      for (const el of avg) assert.ok(el in sp.counts, `${ion}: average for ${el}, which it lacks`);
    }
  });

  test('anions are negative, cations positive, monatomic ions one atom', () => {
    for (const { ion } of ANIONS) assert.ok(readFormula(ion).charge < 0, ion);
    for (const { ion } of CATIONS) assert.ok(readFormula(ion).charge > 0, ion);
    for (const { ion } of MONATOMIC_ANIONS) {
      const sp = readFormula(ion);
      assert.ok(sp.charge < 0 && Object.values(sp.counts).join() === '1', ion);
    }
  });

  test('metal charges are positive, without repeats, and for metals only', () => {
    for (const [el, qs] of Object.entries(METAL_CHARGES)) {
      assert.ok(metals.has(el), `${el} is no metal`);
      assert.ok(qs.length > 0 && qs.every((q) => Number.isInteger(q) && q > 0), el);
      assert.equal(new Set(qs).size, qs.length, el);
    }
  });

  test('ligands carry whole charges of zero or less', () => {
    for (const { f, charge } of LIGANDS) {
      readFormula(f);
      assert.ok(Number.isInteger(charge) && charge <= 0, f);
    }
  });

  test('the sites of each mixed-valence compound make up its formula and are neutral together', () => {
    for (const { f, sites } of MIXED_VALENCE) {
      const { counts } = readFormula(f);
      const held = {};
      let sum = 0;
      for (const { el, n, on } of sites) {
        held[el] = (held[el] || 0) + n;
        sum += n * on;
      }
      assert.deepEqual(held, counts, f);
      assert.equal(sum, 0, f);
      assert.equal(new Set(sites.map((s) => s.label)).size, sites.length, f);
      // Two states of one metal, or it would not be mixed-valence.
      const metal = sites.filter((s) => metals.has(s.el));
      assert.equal(new Set(metal.map((s) => s.on)).size, 2, f);
    }
  });
});

describe('strong electrolytes and solubility', () => {
  const ions = new Set([...ANIONS, ...MONATOMIC_ANIONS, ...CATIONS].map((x) => x.ion));
  const known = (ion) => {
    if (ions.has(ion)) return true;
    const { counts, charge } = readFormula(ion);
    const [el, ...rest] = Object.keys(counts);
    return !rest.length && counts[el] === 1 && (METAL_CHARGES[el] || []).includes(charge);
  };

  test('each strong acid and base is made of the ions it is written as', () => {
    for (const [f, text] of Object.entries({ ...STRONG_ACIDS, ...STRONG_BASES })) {
      const [, parts] = readEquation(`${f} -> ${text}`);
      const sorted = (m) => JSON.stringify(Object.entries(m).sort());
      assert.equal(sorted(total(parts)), sorted(readFormula(f).counts), f);
      for (const [, sp] of parts) assert.ok(known(sp.text), `${f}: ${sp.text} is no known ion`);
    }
    assert.ok(Object.values(STRONG_ACIDS).every((t) => t.includes('H^+')));
    assert.ok(Object.values(STRONG_BASES).every((t) => t.includes('OH^-')));
    for (const f of WEAK_AS_WRITTEN) readFormula(f);
  });

  test('every ion a rule names is a known ion, named once per rule', () => {
    for (const r of SOLUBILITY_RULES) {
      const named = [r.anions, r.cations, r.complexAnion].filter(Boolean);
      assert.equal(named.length, 1, r.rule);
      const all = [...(r.anions || []), ...(r.cations || []), ...(r.except || []), ...(r.slightly || [])];
      for (const ion of all) assert.ok(known(ion), `${r.rule}: ${ion}`);
      assert.equal(new Set(all).size, all.length, r.rule);
      assert.equal(typeof r.soluble, 'boolean');
      assert.ok(r.rule.endsWith('.'));
    }
  });

  test('an anion is decided by one rule only', () => {
    const seen = new Map();
    for (const r of SOLUBILITY_RULES) {
      for (const ion of r.anions || []) {
        assert.ok(!seen.has(ion), `${ion} in "${seen.get(ion)}" and "${r.rule}"`);
        seen.set(ion, r.rule);
      }
    }
  });
});
