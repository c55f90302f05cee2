// The electrode a half-reaction runs on: the conducting solid that takes
// part, with the salt that sits on it, or platinum.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from '../../page/engine/api.js';

const cases = [
  ['Cu^2+ + 2e^- -> Cu', 'Cu', null],
  ['Hg2^2+ + 2e^- -> 2Hg', 'Hg', null],
  ['PbSO4 + 2e^- -> Pb + SO4^2-', 'Pb', 'PbSO4'],
  ['AgCl + e^- -> Ag + Cl^-', 'Ag', 'AgCl'],
  ['Hg2Cl2 + 2e^- -> 2Hg + 2Cl^-', 'Hg', 'Hg2Cl2'],
  ['PbO2 + SO4^2- + 4H^+ + 2e^- -> PbSO4 + 2H2O', 'PbO2', 'PbSO4'],
  ['PbO2 + 4H^+ + 2e^- -> Pb^2+ + 2H2O', 'PbO2', null],
  ['MnO2 + 4H^+ + 2e^- -> Mn^2+ + 2H2O', 'MnO2', null],
  ['MnO4^- + 2H2O + 3e^- -> MnO2 + 4OH^-', 'MnO2', null],
  // Iodine and sulfur take part as solids but do not conduct.
  ['I2 + 2e^- -> 2I^-', null, null],
  ['S + 2H^+ + 2e^- -> H2S', null, null],
  ['2H^+ + 2e^- -> H2', null, null],
  ['Fe^3+ + e^- -> Fe^2+', null, null],
  ['O2 + 2H2O + 4e^- -> 4OH^-', null, null],
  ['Pt^2+ + 2e^- -> Pt', 'Pt', null],
];

for (const [text, el, on] of cases) {
  test(text, () => {
    const { L, R } = BAL.parseEquation(text);
    const got = BAL.electrode(L, R);
    assert.deepEqual([got.el?.f ?? null, got.on?.f ?? null], [el, on]);
    if (got.el) assert.ok([...L, ...R].includes(got.el), 'the species record itself');
  });
}

test('anything but two species lists is refused with a message', () => {
  const { L } = BAL.parseEquation('Cu^2+ + 2e^- -> Cu');
  assert.throws(() => BAL.electrode(L, 'Cu'), { message: 'electrode: the second argument must be a list of species, as parseEquation gives it.' });
});
