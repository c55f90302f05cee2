// The fields' number reader, as a table: what each typed text is read as in
// a field labelled with the given unit, or the message shown beside it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readQty } from '../../page/ui/format.js';

const TYPE = 'type a number such as 0.25, 2.5e-3 or 1/2';

const reads = [
  ['0.1', 'mol/L', 0.1], ['2.5 M', 'mol/L', 2.5], ['1e-3 mol L⁻¹', 'mol/L', 1e-3],
  ['1 x 10⁻³ M', 'mol/L', 1e-3], ['250 mM', 'mol/L', 0.25], ['0.5 mol/dm³', 'mol/L', 0.5],
  ['1/2', 'mol/L', 0.5], ['3 / 4 M', 'mol/L', 0.75], ['0,25', 'mol/L', 0.25],
  ['0.5 bar', 'bar', 0.5], ['101.325 kPa', 'bar', 1.01325], ['2 atm', 'bar', 2.0265],
  ['25 °C', '°C', 25], ['25 C', '°C', 25], ['300 K', '°C', 26.85],
  ['7', '', 7], ['−1.5', '', -1.5],
  ['2.5 A', 'A', 2.5], ['250 mA', 'A', 0.25],
  ['90', 's', 90], ['90 s', 's', 90], ['15 min', 's', 900], ['1.5 h', 's', 5400],
  ['1 h 30 min', 's', 5400], ['2 h 5 min 10 s', 's', 7510], ['1e4 s', 's', 1e4],
  ['3.3 m²', 'cm²', 33000], ['12 cm2', 'cm²', 12], ['8.96 g/cm³', 'g/cm³', 8.96],
  ['250 mL', 'L', 0.25], ['1.5 kg', 'g', 1500], ['25 µm', 'µm', 25], ['25 um', 'µm', 25],
  ['2 mmol', 'mol', 0.002], ['95 %', '%', 95], ['1.2 kC', 'C', 1200],
];

test('typed values are read in the label\'s unit', () => {
  for (const [text, unit, want] of reads) {
    const got = readQty(text, unit);
    assert.ok(!got.err, `${text} (${unit}): ${got.err}`);
    assert.ok(Math.abs(got.v - want) <= 1e-12 * Math.abs(want), `${text} (${unit}) = ${got.v}`);
    if (want > 0) assert.ok(Math.abs(got.lg - Math.log10(want)) < 1e-12, `log of ${text}`);
    assert.equal(got.pos, want > 0, `sign of ${text}`);
  }
});

const refused = [
  ['', 'mol/L', TYPE], ['abc', 'mol/L', TYPE], ['1.2.3', 'mol/L', TYPE], ['--1', '', TYPE],
  ['Infinity', 'mol/L', `no amount is infinite: ${TYPE}`],
  ['−∞', '', `no amount is infinite: ${TYPE}`],
  ['1,000', 'mol/L', '“1,000” could be read two ways: type 1000 with no comma,'
    + ' or a decimal point for a decimal'],
  ['1,000,000 M', 'mol/L', '“1,000,000” could be read two ways: type 1000000 with no comma,'
    + ' or a decimal point for a decimal'],
  ['2.5 kg', 'mol/L', 'the unit must be mol/L (M)'],
  ['0.1 m', 'mol/L', 'the unit must be mol/L (M)'],
  ['1 atm', 'A', 'the unit must be A'], ['3 days', 's', 'the unit must be s, min or h'],
  ['7 M', '', 'type the number alone, with no unit'],
  ['1/0', 'mol/L', 'cannot divide by 0: type a number such as 0.5'],
  ['1 h −30 min', 's', 'type each part of the time above 0'],
  ['x'.repeat(500), 'mol/L', TYPE],
];

test('text that is no value in the label\'s unit gets a message saying what to type', () => {
  for (const [text, unit, err] of refused) {
    assert.deepEqual(readQty(text, unit), { err }, `${text} (${unit})`);
  }
});
