// The balancing workbench through the page: what a learner types, what each
// part of the output then says, by keyboard alone, and with hostile text.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { session, expectEq, expectText } from './browser.mjs';

const pages = session();
const withPage = (opts, fn) => pages.checked(opts, fn);
// Tests that set the solution and type their own equation share one pane.
const onPane = (fn) => pages.kept({ hash: '#balance' }, fn);
const box = (page) => page.getByRole('textbox', { name: 'Equation' });
const medium = (page) => page.locator('#pane-balance').getByLabel('Solution');
const part = (page, id) => page.locator(`#${id}`);
const textOf = async (page, id) => ((await part(page, id).count()) ? part(page, id).innerText() : null);

// Each row: what is typed, the solution, and what parts of the output then
// say (`null`: the part is absent; a string: the part holds that text).
// Formulas read as the page draws them: subscripts and charges flattened.
const CASES = [
  {
    name: 'a plain equation is balanced, with its redox summary',
    eq: 'Fe + O2 -> Fe2O3',
    bEq: '4Fe + 3O2 → 2Fe2O3',
    bChk: ['Fe\t4\t4', 'O\t6\t6'],
    bOx: 'Fe is oxidised (0 → +3; 12 e⁻ lost); O is reduced (0 → −2; 12 e⁻ gained). Oxidising agent: O2. Reducing agent: Fe. Electrons transferred in the balanced equation: 12.',
  },
  {
    name: 'a redox equation in acid, balanced and worked by half-reactions',
    eq: 'MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O',
    bEq: 'MnO4− + 5Fe2+ + 8H+ → Mn2+ + 5Fe3+ + 4H2O',
    bHalfEq: 'MnO4− + 5Fe2+ + 8H+ → Mn2+ + 5Fe3+ + 4H2O',
  },
  {
    name: 'a redox equation in base',
    eq: 'MnO4^- + I^- + H2O -> MnO2 + I2 + OH^-',
    medium: 'basic',
    bEq: '2MnO4− + 6I− + 4H2O → 2MnO2 + 3I2 + 8OH−',
    bHalfEq: '2MnO4− + 6I− + 4H2O → 2MnO2 + 3I2 + 8OH−',
    bHalf: 'Convert to basic solution',
  },
  {
    name: 'a skeleton is completed in acid',
    eq: 'Cr2O7^2- + I^- -> Cr^3+ + I2',
    bEq: 'Cr2O72− + 6I− + 14H+ → 2Cr3+ + 3I2 + 7H2O\n\nCompleted in acidic solution by the half-reaction method, adding H+ and H2O (its steps are below).',
    bChk: ['Cr\t2\t2', 'O\t7\t7', 'I\t6\t6', 'H\t14\t14', 'Charge\t6\t6'],
    bOx: 'I is oxidised (−1 → 0; 6 e⁻ lost); Cr is reduced (+6 → +3; 6 e⁻ gained). Oxidising agent: Cr2O72−. Reducing agent: I−. Electrons transferred in the balanced equation: 6.',
  },
  {
    name: 'a skeleton is completed in base',
    eq: 'MnO4^- + I^- -> MnO2 + I2',
    medium: 'basic',
    bEq: '2MnO4− + 6I− + 4H2O → 2MnO2 + 3I2 + 8OH−\n\nCompleted in basic solution by the half-reaction method, adding H2O and OH− (its steps are below).',
  },
  {
    name: 'several forms give their independent reactions',
    eq: 'H2 + O2 -> H2O + H2O2',
    bEq: 'There is no single balanced form: these species can be combined in 2 independent ways. Every balanced form is a combination of these 2 independent reactions:\n\n2H2 + O2 → 2H2O\nH2 + O2 → H2O2',
    bChk: null,
  },
  {
    name: 'an element on one side only is named, with what would supply it',
    eq: 'Zn -> Zn^2+ + H2',
    bEq: 'H appears only on the right side, so the equation cannot be balanced. Check the formulas.\n\nH appears only on the right side. H⁺ on the left side would supply it in acidic solution, H₂O in basic solution.',
    bChk: null,
  },
  {
    name: 'species whose coefficient comes out 0 take no part',
    eq: 'NaCl + H2 -> NaCl + HCl',
    bEq: 'This cannot be balanced with all substances on the sides given (a substance may be on the wrong side, or not take part).\n\nH2 and HCl take no part: their coefficients come out 0.',
  },
  {
    name: 'a species with a negative coefficient belongs on the other side',
    eq: 'H2O2 -> H2O + H2',
    bEq: 'This cannot be balanced with all substances on the sides given (a substance may be on the wrong side, or not take part).\n\nH2 belongs on the other side.\nWritten that way: H2O2 + H2 → 2H2O',
  },
  {
    name: 'a charge that only electrons can balance',
    eq: 'Fe^3+ -> Fe^2+',
    bEq: 'No balanced form exists — check the formulas (and charges).\n\nThe atoms balance but the charge cannot: 1 e⁻ on the left side would balance it (a half-reaction).',
  },
  {
    name: 'a reaction that is not redox has no half-reaction part',
    eq: 'AgNO3 + NaCl -> AgCl + NaNO3',
    bEq: 'AgNO3 + NaCl → AgCl + NaNO3',
    bOx: 'Not a redox reaction: no oxidation number changes, so no electrons move.',
    bHalf: null,
  },
  {
    name: 'own coefficients that balance',
    eq: '2H2 + O2 -> 2H2O',
    bYou: 'Your coefficients balance.',
  },
  {
    name: 'own coefficients that do not balance, with both totals',
    eq: '2H2 + 2O2 -> 2H2O',
    bYou: 'Your coefficients do not balance:\n\nO: 4 on the left, 2 on the right',
  },
  {
    name: 'own coefficients that are a multiple of the smallest form',
    eq: '4H2 + 2O2 -> 4H2O',
    bYou: 'Your coefficients balance. They are not the smallest, though: all share a factor of 2; divide by 2.',
  },
  {
    name: 'own coefficients off in the charge',
    eq: 'Fe^3+ + 2e^- -> Fe^2+',
    bYou: 'Your coefficients do not balance:\n\ncharge: 1 on the left, 2 on the right',
  },
  {
    name: 'no own coefficients, no verdict on them',
    eq: 'H2 + O2 -> H2O',
    bEq: '2H2 + O2 → 2H2O',
    bYou: null,
  },
  {
    name: 'a row copied from the potential table, with its typographic minus',
    eq: 'MnO4− + 8H+ + 5e− → Mn2+ + 4H2O',
    bEq: 'MnO4− + 8H+ + 5e− → Mn2+ + 4H2O',
  },
  {
    name: 'a long arrow after a space',
    eq: 'H2 + O2 --> H2O',
    bEq: '2H2 + O2 → 2H2O',
  },
  {
    name: 'a bare number is refused, and marked',
    eq: 'H2 + 2 -> H2O',
    bEq: 'A number alone is not a formula: 2\n\nH2 + 2 -> H2O',
    mark: '2',
  },
  {
    name: 'how the text was read shows a complex with its charge',
    eq: '[Cu(NH3)4]2+ -> Cu^2+ + NH3',
    read: 'Cu 1 · N 4 · H 12 · charge 2+',
  },
  {
    name: 'own decimal coefficients that balance, with the whole-number form',
    eq: 'C2H6 + 3.5O2 -> 2CO2 + 3H2O',
    bYou: 'Your coefficients balance. In whole numbers: 2C2H6 + 7O2 → 4CO2 + 6H2O.',
    bOx: 'C is oxidised (−3 → +4; 28 e⁻ lost); O is reduced (0 → −2; 28 e⁻ gained). Oxidising agent: O2. Reducing agent: C2H6. Electrons transferred in the balanced equation: 28.',
  },
  {
    name: 'a one-element ion with a charge its element never takes is noted, with the other reading',
    eq: 'I2 + I- -> I3-',
    note: 'I3- is read as I³⁻, one I atom with charge 3−, but I takes no oxidation state below −1. For I₃⁻, three I atoms with charge 1−, write I3^-.',
  },
  {
    name: 'brackets nested deeper than anyone writes are refused',
    eq: `${'('.repeat(65)}H${')'.repeat(65)} -> H2`,
    bad: 'Brackets nest more than 64 deep; no formula needs that many.',
  },
  {
    name: 'a count longer than a double holds is read as about its size',
    eq: 'H999999999999999999999999999999 + O2 -> H2O',
    read: 'H999999999999999999999999999999 H about 1.00 × 1030',
  },
  {
    name: 'a half-reaction is named as one',
    eq: 'MnO4^- + 8H^+ + 5e^- -> Mn^2+ + 4H2O',
    bOx: 'Mn is reduced (+7 → +2; 5 e⁻ gained). Oxidising agent: MnO4−. This is a half-reaction: its electrons are written in it.',
  },
  {
    name: 'markup typed in the box is a formula error, shown as text',
    eq: '<img src=x onerror=alert(1)>',
    bEq: 'Unexpected "<" in <imgsrc\n\n<img src=x onerror=alert(1)>',
    mark: '<',
  },
];

describe('the workbench', () => {
  for (const c of CASES) {
    test(c.name, () => onPane(async (page) => {
      await box(page).fill('');
      await medium(page).selectOption({ label: c.medium ?? 'acidic' });
      await box(page).fill(c.eq);
      if (c.bEq !== undefined) await expectText(part(page, 'bEq'), c.bEq);
      if (c.bHalfEq) await expectText(part(page, 'bHalfEq'), c.bHalfEq);
      if (c.bYou) await expectText(part(page, 'bYou'), c.bYou);
      else if (c.bYou === null) assert.equal(await textOf(page, 'bYou'), null);
      if (c.bOx) await expectEq(async () => (await part(page, 'bOx').innerText()).split('\n').at(-1), c.bOx);
      if (c.bChk === null) assert.equal(await textOf(page, 'bChk'), null);
      else if (c.bChk) {
        await expectEq(async () => (await part(page, 'bChk').locator('tr').allInnerTexts()).slice(1), c.bChk);
      }
      if (c.bHalf === null) assert.equal(await textOf(page, 'bHalf'), null);
      else if (c.bHalf) assert.match(await part(page, 'bHalf').innerText(), new RegExp(c.bHalf));
      if (c.mark) await expectText(page.locator('#bOut mark'), c.mark);
      if (c.read) assert.match(await page.locator('.bread').innerText(), new RegExp(c.read.replace(/[()+]/g, '\\$&')));
      if (c.note) await expectText(page.locator('#bOut > .note2'), c.note);
      if (c.bad) await expectText(page.locator('#bEq .badt'), c.bad);
      assert.equal(await page.locator('#bOut img, #bOut script').count(), 0, 'nothing typed became markup');
    }));
  }

  test('the half-reaction steps follow the medium chosen after typing', () => withPage({ hash: '#balance' }, async (page) => {
    await box(page).fill('MnO4^- + I^- -> MnO2 + I2');
    await expectText(part(page, 'bHalfEq'), '2MnO4− + 6I− + 8H+ → 2MnO2 + 3I2 + 4H2O');
    await medium(page).selectOption({ label: 'basic' });
    await expectText(part(page, 'bHalfEq'), '2MnO4− + 6I− + 4H2O → 2MnO2 + 3I2 + 8OH−');
  }));

  test('each oxidation number opens to its reasoning', () => withPage({ hash: '#balance' }, async (page) => {
    await box(page).fill('KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2');
    const km = page.locator('#bOx summary', { hasText: 'KMnO4: K +1, Mn +7, O −2' });
    await km.click();
    await expectText(km.locator('xpath=..').locator('ul'), 'K (group 1) is +1.\nO is −2 (usual).\nSum of oxidation numbers = charge (0): Mn + (+1) + 4×(−2) = 0 → Mn = +7.');
  }));

  test('an emptied box clears the output', () => withPage({ hash: '#balance' }, async (page) => {
    await box(page).fill('H2 + O2 -> H2O');
    await expectText(part(page, 'bEq'), '2H2 + O2 → 2H2O');
    await box(page).fill('');
    await expectText(part(page, 'bOut'), '');
  }));

  // Sets the box as a paste does, in one input event, and reads the answer
  // the moment the event has been handled: a large paste is answered within
  // the same event, not later. (How fast is for bench/workbench.mjs.)
  const paste = (page, text, id) => page.evaluate(([t, part]) => {
    const el = document.getElementById('bq');
    el.value = t;
    el.dispatchEvent(new Event('input'));
    return document.getElementById(part).innerText;
  }, [text, id]);

  test('a 100 kB paste is answered within the same event', () => withPage({ hash: '#balance' }, async (page) => {
    assert.equal(await paste(page, `${'H2 + '.repeat(20000)}O2 -> H2O`, 'bEq'), // 100 009 characters
      'This equation is too large to work through here (20002 species, and the workbench takes up to 100).');
    // Many elements in every species: exact elimination would take seconds.
    const els = ['H', 'C', 'N', 'O', 'F', 'Na', 'Mg', 'Al', 'Si', 'P', 'S', 'Cl', 'K', 'Ca', 'Ti', 'Cr', 'Mn', 'Fe', 'Co', 'Ni'];
    const sp = (i) => els.map((e, j) => `${e}${(i * 7 + j * 13) % 89 + 1}`).join('');
    const side = (from) => Array.from({ length: 20 }, (_, i) => sp(from + i)).join(' + ');
    assert.equal(await paste(page, `${side(0)} -> ${side(20)}`, 'bEq'),
      'This equation is too large to work through here (40 species with 20 elements between them).');
    assert.equal(await paste(page, 'x'.repeat(102401), 'bOut'),
      'This text is too large to work through here: 102401 characters, and the workbench takes up to 102400.');
  }));
});

describe('by keyboard alone', () => {
  test('the tab, the box, the solution and an example', () => withPage({}, async (page) => {
    await page.getByRole('tab', { name: 'Activity series' }).focus();
    // From the last tab back past "How to use them" and "Electrolysis".
    await page.keyboard.press('End');
    for (let i = 0; i < 3; i++) await page.keyboard.press('ArrowLeft');
    await expectEq(() => page.evaluate(() => location.hash), '#balance');
    // Past the other tabs and the Download button into the pane.
    for (let i = 0; i < 6 && await page.evaluate(() => document.activeElement.id) !== 'bq'; i++) {
      await page.keyboard.press('Tab');
    }
    await expectEq(() => page.evaluate(() => document.activeElement.id), 'bq');
    await page.keyboard.type('Cr2O7^2- + I^- -> Cr^3+ + I2');
    await expectText(part(page, 'bHalfEq'), 'Cr2O72− + 6I− + 14H+ → 2Cr3+ + 3I2 + 7H2O');
    await page.keyboard.press('Tab');
    await page.keyboard.press('ArrowDown');
    await expectText(part(page, 'bHalfEq'), 'Cr2O72− + 6I− + 7H2O → 2Cr3+ + 3I2 + 14OH−');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await expectText(part(page, 'bEq'), '4Fe + 3O2 → 2Fe2O3');
    await expectEq(() => page.evaluate(() => document.getElementById('bq').value), 'Fe + O2 -> Fe2O3');
  }));
});
