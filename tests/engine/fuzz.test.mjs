// The engine under generated input: valid, near-valid and random formulas
// and equations, long and deeply nested ones included. Each property runs a
// few thousand inputs from a fixed seed, so every run draws the same ones;
// `make fuzz` runs the same properties over a million inputs from a random
// seed. The properties themselves are in fuzz/props.mjs.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { runFuzz, PROPERTIES } from '../../fuzz/harness.mjs';

const SEED = 20260611;
const RUNS = 3000;

// Every message of the engine, as the outcome tally names them.
const MESSAGES = [
  'parseSpecies: Empty formula', 'parseSpecies: Unbalanced brackets', 'parseSpecies: Unknown element',
  'parseSpecies: Brackets nest more than 64', 'parseSpecies: A space stands between two numbers',
  'parseSpecies: Unexpected', 'parseEquation: Use an arrow', 'parseEquation: Both sides need',
  'parseEquation: The same substances', 'balance: appears only on the left', 'balance: appears only on the right',
  'balance: No balanced form', 'balance: This cannot be balanced', 'halfMethod: No element changes',
  'halfMethod: Could not find both', 'halfMethod: More than two', 'halfMethod: Could not split',
  'halfMethod: Could not balance',
];

describe('the engine under generated input', () => {
  const seen = new Map();
  let checked = { exactBalances: 0, bigCoefs: 0, halves: 0, exactHalves: 0 };

  for (const [prop, what] of Object.entries(PROPERTIES)) {
    test(`${prop}: ${what}`, async () => {
      const r = await runFuzz({ seed: SEED, runs: RUNS, props: [prop], hangMs: 20000 });
      const failures = r.failures.map((f) => `${f.message}\n    input: ${JSON.stringify(f.input)}`);
      assert.equal(failures.length, 0, failures.join('\n'));
      assert.equal(r.tried, RUNS);
      for (const [o, n] of r.outcomes) {
        const k = o.replace(/^(balance: )\S+ (appears)/, '$1$2');
        seen.set(k, (seen.get(k) ?? 0) + n);
      }
      checked = Object.fromEntries(Object.entries(checked).map(([k, v]) => [k, v + r[k]]));
    });
  }

  // Properties that hold because nothing reached them would prove nothing.
  test('the inputs reach every message, exact balances past 2^53 and half-reaction results', () => {
    const reached = [...seen.keys()];
    for (const m of MESSAGES) assert.ok(reached.some((o) => o.startsWith(m)), `no input reached ${m}`);
    for (const op of ['parseSpecies', 'parseEquation', 'balance', 'halfMethod', 'oxNums', 'oxSites', 'netIonic', 'redoxSites']) {
      assert.ok(seen.get(`${op}: result`) > 100, `${op} gave ${seen.get(`${op}: result`) ?? 0} results`);
    }
    assert.ok(checked.exactBalances > 200, `${checked.exactBalances} balances checked exactly`);
    assert.ok(checked.bigCoefs > 50, `${checked.bigCoefs} balances with coefficients past 2^53`);
    assert.ok(checked.exactHalves > 100, `${checked.exactHalves} half-reaction results checked exactly`);
  });
});
