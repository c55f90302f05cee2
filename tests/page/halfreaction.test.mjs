// The workbench's half-reaction section through the page: one couple
// completed, a typed half-reaction checked, the solution following what is
// typed, and one final equation on the screen. The tests share one loaded
// page, each typing what it checks.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { session, expectEq, expectText } from './browser.mjs';

const pages = session();
const onPane = (fn) => pages.kept({ hash: '#balance' }, fn);

const box = (page) => page.getByRole('textbox', { name: 'Equation' });
const solution = (page) => page.locator('#pane-balance').getByLabel('Solution');
const part = (page, id) => page.locator(`#${id}`);
// Every equation the output writes as a result: no two may differ.
const finals = (page) => async () => [...new Set(await page.locator('#bOut .beq').allInnerTexts())];

// Each row: what is typed, the solution then chosen, the solution shown
// (the typed equation's own, where it implies one), the one final equation and words the half-reaction section says.
const CASES = [
  ['MnO4^- -> Mn^2+', 'acidic', 'acidic', 'MnO4− + 8H+ + 5e− → Mn2+ + 4H2O',
    'Add 8 H⁺ to the left to balance H: MnO4− + 8H+ → Mn2+ + 4H2O'],
  ['MnO4^- -> MnO2', 'basic', 'basic', 'MnO4− + 2H2O + 3e− → MnO2 + 4OH−',
    'Take 2 H₂O from both sides: MnO4− + 2H2O + 3e− → MnO2 + 4OH−'],
  ['Cl2 + OH- -> Cl- + ClO3- + H2O', 'acidic', 'basic', '3Cl2 + 6OH− → 5Cl− + ClO3− + 3H2O',
    'Basic solution: the equation itself has hydroxide ions.'],
  ['Fe + O2 -> Fe2O3', 'acidic', 'acidic', '4Fe + 3O2 → 2Fe2O3', 'Add 4 e⁻ to the left to balance charge: O2 + 4H+ + 4e− → 2H2O'],
  ['Fe^2+ + e^- -> Fe^3+', 'acidic', 'acidic', 'Fe2+ → Fe3+ + e−',
    'Here the electrons stand on the left: the wrong side for an oxidation.'],
  ['K2Cr2O7 + FeSO4 + H2SO4 -> Cr2(SO4)3 + Fe2(SO4)3 + K2SO4 + H2O', 'basic', 'acidic',
    'K2Cr2O7 + 6FeSO4 + 7H2SO4 → Cr2(SO4)3 + 3Fe2(SO4)3 + K2SO4 + 7H2O',
    'The net ionic equation is Cr2O72− + 6Fe2+ + 14H+ → 2Cr3+ + 6Fe3+ + 7H2O.'],
  ['NH4NO3 -> N2O + H2O', 'acidic', 'acidic', 'NH4NO3 → N2O + 2H2O',
    'Both halves start in one compound: NH4NO3 holds the N oxidised (−3 → +1) and the N reduced (+5 → +1), which meet '
    + 'at one value (comproportionation).'],
];

describe('the half-reaction section', () => {
  for (const [eq, chosen, shown, final, says] of CASES) {
    test(`${eq} (${chosen} chosen)`, () => onPane(async (page) => {
      await box(page).fill(eq);
      await solution(page).selectOption(chosen);
      await expectEq(finals(page), [final]);
      await expectEq(() => solution(page).inputValue(), shown);
      const half = await part(page, 'bHalf').innerText();
      assert.ok(half.includes(says), half);
      for (const words of ['ordinary balancer', 'not a redox reaction']) {
        assert.ok(!half.includes(words), `no "${words}" in: ${half}`);
      }
      // Signs and charges are written with the minus sign, never a hyphen.
      assert.doesNotMatch(half, /-\d|\d-(?!\w)|\s-\s/);
    }));
  }

  test("the learner's own solution comes back once the equation no longer implies one", () =>
    onPane(async (page) => {
      await box(page).fill('');
      await solution(page).selectOption('acidic');
      await box(page).fill('Cl2 + OH- -> Cl- + ClO3- + H2O');
      await expectEq(() => solution(page).inputValue(), 'basic');
      await box(page).fill('MnO4^- + I^- -> MnO2 + I2');
      await expectEq(() => solution(page).inputValue(), 'acidic');
      await expectEq(finals(page), ['2MnO4− + 6I− + 8H+ → 2MnO2 + 3I2 + 4H2O']);
    }));

  test('a single couple is pointed to from the result', () => onPane(async (page) => {
    await box(page).fill('NO3^- -> NO');
    await expectText(part(page, 'bSingle'),
      'As one half-reaction, completed with water, H⁺ and electrons, it balances: see the half-reaction method below.');
    await expectText(part(page, 'bHalfEq'), 'NO3− + 4H+ + 3e− → NO + 2H2O');
  }));
});
