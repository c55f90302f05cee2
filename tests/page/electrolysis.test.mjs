// The Electrolysis tab through the page: Faraday's working for half-reactions
// chosen from the table or typed, the fields each unknown shows and their
// messages, and what forms at each electrode. Worked by hand with
// F = 96 485 C/mol and the standard atomic weights (Ag 107.87, Cr 51.996,
// Ni 58.693, Cu 63.546, Al 26.982).
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { session, expectEq, expectText, read, readAll } from './browser.mjs';

const pages = session();
const withPage = (fn) => pages.checked({ hash: '#electrolysis' }, fn);

const pane = (page) => page.locator('#pane-electrolysis');
const field = (page, label) => pane(page).getByLabel(label, { exact: true });
const TYPED = 'Another, typed below';

// Sets the half-reaction (a label of the list, or typed text), the
// substance, the unknown and the known, then each field.
async function setUp(page, { half, typed, sub, solve, known, set = [] }) {
  if (half) await field(page, 'Half-reaction').selectOption({ label: half });
  if (typed) {
    await field(page, 'Half-reaction').selectOption({ label: TYPED });
    await field(page, 'Typed half-reaction').fill(typed);
  }
  if (sub) await field(page, 'Substance').fill(sub);
  if (solve) await field(page, 'Solve for').selectOption({ label: solve });
  if (known) await field(page, 'Known').selectOption({ label: known });
  for (const [label, value] of set) await field(page, label).fill(value);
}

// The fields shown, by label, in order.
const shown = (page) => page.locator('#fIn .nf:visible label').allInnerTexts();

const FARADAY = [
  // 7200 C ÷ 96 485 = 0.074623 mol e⁻ = mol Ag; × 107.87 = 8.0496 g.
  { name: 'the first view: silver, 2.00 A for 1 h', ans: 'Mass of Ag: 8.050 g',
    fields: ['Current (A)', 'Time', 'Charge (C)', 'Current efficiency (%)'],
    says: 'Ag⁺ + e⁻ → Ag 1 e⁻ per Ag. M(Ag) = 107.87 g/mol.' },
  // 9000 C ÷ 96 485 ÷ 3 = 0.031093 mol Cr; × 51.996 = 1.6167 g.
  { name: 'chromium from Cr³⁺, 5 A for 30 min', half: 'Cr³⁺ + 3e⁻ → Cr', sub: 'Cr',
    set: [['Current (A)', '5'], ['Time', '30 min']], ans: 'Mass of Cr: 1.617 g' },
  // 12 e⁻ for 2 Cr: 9000 C ÷ 96 485 × 2/12 = 0.015546 mol; × 51.996 = 0.80835 g.
  { name: 'chromium from dichromate, typed', typed: 'Cr2O7^2- + 14H^+ + 12e^- -> 2Cr + 7H2O',
    sub: 'Cr', set: [['Current (A)', '5 A'], ['Time', '1800 s']], ans: 'Mass of Cr: 0.8084 g',
    says: 'Cr₂O₇²⁻ + 14H⁺ + 12e⁻ → 2Cr + 7H₂O 12 e⁻ for 2 Cr: 6 e⁻ per Cr. M(Cr) = 52.00 g/mol.' },
  // Unbalanced as typed: the page balances it and says so.
  { name: 'dichromate typed without coefficients', typed: 'Cr2O7^2- + H^+ + e^- -> Cr + H2O',
    sub: 'Cr', set: [['Current (A)', '5'], ['Time', '30 min']], ans: 'Mass of Cr: 0.8084 g' },
  // 5400 C ÷ 96 485 ÷ 2 = 0.027984 mol; × 0.08314 × 298.15 ÷ 1 = 0.69366 L.
  { name: 'chlorine gas at 25 °C and 1 bar', half: 'Cl₂ + 2e⁻ → 2Cl⁻', sub: 'Cl2',
    solve: 'Gas volume (L)', set: [['Current (A)', '3'], ['Time', '0.5 h']],
    fields: ['Current (A)', 'Time', 'Charge (C)', 'Temperature (°C)', 'Pressure (bar)',
      'Current efficiency (%)'],
    ans: 'Gas volume of Cl₂: 0.6937 L' },
  // 8100 C × 95 % = 7695 C; ÷ 96 485 ÷ 2 × 58.693 = 2.3405 g; ÷ (8.908 × 25)
  // = 0.010510 cm = 105.10 µm.
  { name: 'a nickel plate at 95 %', half: 'Ni²⁺ + 2e⁻ → Ni', solve: 'Thickness (µm)',
    set: [['Current (A)', '1.5'], ['Time', '1 h 30 min'], ['Area (cm²)', '25'],
      ['Density (g/cm³)', '8.908 g/cm³'], ['Current efficiency (%)', '95']],
    ans: 'Thickness of Ni: 105.1 µm' },
  // 5.00 g ÷ 63.546 × 2 × 96 485 = 15 183.5 C; ÷ 2.00 A = 7591.7 s.
  { name: 'the time to plate 5 g of copper', half: 'Cu²⁺ + 2e⁻ → Cu', solve: 'Time',
    known: 'its mass', set: [['Mass (g)', '5'], ['Current (A)', '2']],
    fields: ['Mass (g)', 'Current (A)', 'Current efficiency (%)'],
    ans: 'Time of Cu: 7592 s (2 h 6.5 min)' },
  // 1.00 g ÷ 107.87 × 96 485 = 894.46 C; ÷ 600 s = 1.4908 A.
  { name: 'the current for 1 g of silver in 10 min', solve: 'Current (A)', known: 'its mass',
    set: [['Mass (g)', '1000 mg'], ['Time', '10 min']], ans: 'Current of Ag: 1.491 A' },
  // A charge given wins: 1.00 × 10⁴ C ÷ 96 485 ÷ 3 = 0.034548 mol Al.
  { name: 'aluminium from a charge given', half: 'Al³⁺ + 3e⁻ → Al', solve: 'Amount (mol)',
    set: [['Charge (C)', '1.00e4']], ans: 'Amount of Al: 0.03455 mol' },
];

describe('Faraday\'s laws, worked by hand', () => {
  for (const c of FARADAY) {
    test(c.name, () => withPage(async (page) => {
      await setUp(page, c);
      await expectText(page.locator('#fAns').locator('..'), c.ans);
      if (c.fields) assert.deepEqual(await shown(page), c.fields);
      if (c.says) {
        const said = await readAll(page.locator('#fHalfOut p'));
        assert.equal(said.join(' ').replace(/^Half-reaction: /, ''), c.says);
      }
      const steps = await readAll(page.locator('#fOut li'));
      assert.ok(steps.length >= 3, 'the working is shown');
      assert.equal(steps.at(-1).split(' = ').at(-1), (await read(page.locator('#fAns')))
        .replace(/ \(.*\)$/, ''), 'the last step ends in the answer');
    }));
  }

  test('the steps, numbered, each with its numbers and units', () => withPage(async (page) => {
    await setUp(page, { typed: 'Cr2O7^2- + 14H^+ + 12e^- -> 2Cr + 7H2O', sub: 'Cr',
      set: [['Current (A)', '5'], ['Time', '30 min']] });
    await expectEq(() => readAll(page.locator('#fOut li')), [
      'Q = I·t = 5.000 A × 1800 s = 9000 C',
      'n(e⁻) = Q/F = 9000 C ÷ 96 485 C/mol = 0.09328 mol',
      'n(Cr) = n(e⁻) × (2 Cr ÷ 12 e⁻) = 0.09328 mol × 2/12 = 0.01555 mol',
      'M(Cr) = 52.00 g/mol',
      'm = n·M = 0.01555 mol × 52.00 g/mol = 0.8084 g',
    ]);
    assert.equal(await page.locator('#fOut').evaluate((el) => el.tagName), 'OL');
  }));

  test('a half-reaction typed wrongly is balanced, and the page says so', () => withPage(async (page) => {
    await setUp(page, { typed: 'Cr2O7^2- + 2H^+ + e^- -> Cr + H2O', sub: 'Cr',
      set: [['Current (A)', '5'], ['Time', '30 min']] });
    await expectText(page.locator('#fAns'), '0.8084 g');
    assert.ok((await read(page.locator('#fHalfOut'))).includes('The coefficients written leave'
      + ' Cr, O, charge unbalanced, so the page balanced it as above.'));
  }));

  test('choosing another half-reaction sets its product as the substance', () => withPage(async (page) => {
    await setUp(page, { half: 'Cr₂O₇²⁻ + 14H⁺ + 6e⁻ → 2Cr³⁺ + 7H₂O' });
    await expectEq(() => field(page, 'Substance').inputValue(), 'Cr³⁺');
    await setUp(page, { half: 'Cl₂ + 2e⁻ → 2Cl⁻' });
    await expectEq(() => field(page, 'Substance').inputValue(), 'Cl⁻');
    assert.deepEqual(await page.locator('#fSubs option').evaluateAll((os) => os.map((o) => o.value)),
      ['Cl₂', 'Cl⁻']);
  }));

  test('the unknowns offered follow the substance', () => withPage(async (page) => {
    const offered = () => readAll(field(page, 'Solve for').locator('option'));
    assert.deepEqual(await offered(), ['Mass (g)', 'Amount (mol)', 'Thickness (µm)', 'Charge (C)',
      'Time', 'Current (A)']);
    await setUp(page, { half: 'Cl₂ + 2e⁻ → 2Cl⁻', sub: 'Cl₂' });
    await expectEq(offered, ['Mass (g)', 'Amount (mol)', 'Gas volume (L)', 'Charge (C)', 'Time',
      'Current (A)']);
    await setUp(page, { solve: 'Charge (C)' });
    assert.deepEqual(await readAll(field(page, 'Known').locator('option')),
      ['its mass', 'its amount', 'its gas volume']);
  }));
});

// [what is done, the field that shows the message, the message]
const MESSAGES = [
  [{ typed: 'Cu^2+ -> Cu' }, 'Typed half-reaction', 'This half-reaction has no electrons: write'
    + ' them as e^-, on the left of a reduction (Cu^2+ + 2e^- -> Cu) or on the right of an'
    + ' oxidation (2Cl^- -> Cl2 + 2e^-).'],
  [{ sub: 'Zn' }, 'Substance', 'Zn is not in this half-reaction, which holds Ag⁺ and Ag.'],
  [{ sub: 'e-' }, 'Substance', 'Choose a substance of the half-reaction, not the electron: the'
    + ' electrons are what the charge counts.'],
  [{ set: [['Current (A)', '0']] }, 'Current (A)', 'must be above 0'],
  [{ set: [['Current (A)', '−2']] }, 'Current (A)', 'must be above 0'],
  [{ set: [['Current (A)', '']] }, 'Current (A)', 'needed, unless the charge is given: type a value'],
  [{ set: [['Current (A)', '2.5 V']] }, 'Current (A)', 'the unit must be A'],
  [{ set: [['Time', 'soon']] }, 'Time', 'type a number such as 0.25, 2.5e-3 or 1/2'],
  [{ set: [['Current efficiency (%)', '150']] }, 'Current efficiency (%)',
    'must be above 0 % and at most 100 %'],
  [{ half: 'Cl₂ + 2e⁻ → 2Cl⁻', sub: 'Cl2', solve: 'Gas volume (L)',
    set: [['Temperature (°C)', '−300']] }, 'Temperature (°C)',
  'must be above −273.15 °C: nothing is colder than absolute zero'],
  [{ solve: 'Time', known: 'its mass' }, 'Mass (g)', 'needed for this answer: type a value'],
  [{ solve: 'Thickness (µm)', set: [['Area (cm²)', '1,000']] }, 'Area (cm²)',
    '“1,000” could be read two ways: type 1000 with no comma, or a decimal point for a decimal'],
];

describe('messages beside the fields', () => {
  for (const [does, label, message] of MESSAGES) {
    test(`${label}: ${message}`, () => withPage(async (page) => {
      await setUp(page, does);
      const input = field(page, label);
      const said = page.locator(`#${await input.getAttribute('aria-describedby').then((d) =>
        d.split(' ').at(-1))}`);
      await expectText(said, message);
      assert.equal(await input.getAttribute('aria-invalid'), 'true');
      await expectText(page.locator('#fAns'), '');
      assert.equal(await page.locator('#fOut li').count(), 0);
      assert.equal(await read(page.locator('#fNote')), 'Correct the marked field to see the working.');
      const text = await read(pane(page));
      for (const bad of ['NaN', 'undefined', 'Infinity']) assert.ok(!text.includes(bad), bad);
    }));
  }

  test('a charge given stands in for current and time: their messages go', () => withPage(async (page) => {
    await setUp(page, { set: [['Current (A)', ''], ['Time', '']] });
    await expectText(page.locator('#fe-I'), 'needed, unless the charge is given: type a value');
    await setUp(page, { set: [['Charge (C)', '7200']] });
    await expectText(page.locator('#fAns'), '8.050 g');
    assert.equal(await page.locator('#fe-I').innerText(), '');
    assert.equal(await field(page, 'Current (A)').getAttribute('aria-invalid'), null);
  }));
});

// [request, cathode product, anode product, overall reaction, least voltage]
const PREDICTIONS = [
  [{ compound: 'NaCl' }, 'H₂', 'Cl₂', '2Cl⁻ + 2H₂O → H₂ + Cl₂ + 2OH⁻', '2.186 V'],
  [{ compound: 'NaCl', strength: 'dilute' }, 'H₂', 'O₂', '2H₂O → 2H₂ + O₂', '1.229 V'],
  [{ compound: 'NaCl', state: 'molten' }, 'Na', 'Cl₂', '2Na⁺ + 2Cl⁻ → 2Na + Cl₂',
    'no figure from the E° table'],
  [{ compound: 'CuSO₄' }, 'Cu', 'O₂', '2Cu²⁺ + 2H₂O → 2Cu + O₂ + 4H⁺', '0.887 V'],
  [{ compound: 'CuSO4', anode: 'copper' }, 'Cu', 'Cu²⁺', 'Cu(anode) → Cu(cathode)',
    '0 V in principle'],
  [{ compound: 'KI' }, 'H₂', 'I₂', '2I⁻ + 2H₂O → H₂ + I₂ + 2OH⁻', '1.364 V'],
  [{ compound: 'ZnSO₄' }, 'Zn', 'O₂', '2Zn²⁺ + 2H₂O → 2Zn + O₂ + 4H⁺', '1.991 V'],
  [{ compound: 'MnSO₄' }, 'H₂', 'MnO₂', 'Mn²⁺ + 2H₂O → H₂ + MnO₂ + 2H⁺', '1.224 V'],
  [{ compound: 'H₂SO₄' }, 'H₂', 'O₂', '2H₂O → 2H₂ + O₂', '1.229 V'],
  [{ compound: 'CuSO₄', anode: 'zinc' }, 'Cu', 'Zn²⁺', 'Cu²⁺ + Zn → Cu + Zn²⁺',
    'none: the reaction runs by itself'],
];

async function predict(page, { compound, state, strength, anode, cathode }) {
  await field(page, 'Compound').fill(compound);
  if (state) await field(page, 'State').selectOption(state);
  if (strength) await field(page, 'Strength').selectOption(strength);
  if (anode) await field(page, 'Anode').selectOption({ label: anode });
  if (cathode) await field(page, 'Cathode').selectOption({ label: cathode });
}

describe('what forms at each electrode', () => {
  for (const [q, cat, an, all, volt] of PREDICTIONS) {
    test(`${Object.values(q).join(', ')}`, () => withPage(async (page) => {
      await predict(page, q);
      await expectText(page.locator('#eCat .prod'), cat);
      assert.equal(await read(page.locator('#eAn .prod')), an);
      assert.equal(await read(page.locator('#eAll .feq')), all);
      assert.equal(await read(page.locator('#eVolt .prod')), volt);
      assert.match(await read(page.locator('#eCat h4')), /^Cathode \(reduction\): \S+ \(.+\)$/);
    }));
  }

  test('the strength is asked for a chloride in water only', () => withPage(async (page) => {
    const strength = field(page, 'Strength');
    await expectEq(() => strength.isVisible(), true);
    await predict(page, { compound: 'CuSO4' });
    await expectEq(() => strength.isVisible(), false);
    await predict(page, { compound: 'CuCl2' });
    await expectEq(() => strength.isVisible(), true);
    await predict(page, { compound: 'NaCl', state: 'molten' });
    await expectEq(() => strength.isVisible(), false);
  }));

  const refused = [
    [{ compound: 'CuSO4', state: 'molten' }, 'Molten CuSO₄ is not predicted here: a molten salt'
      + ' gives its metal and its non-metal, so the page takes halides only (of F⁻, Cl⁻, Br⁻ or'
      + ' I⁻).'],
    [{ compound: 'BaSO4' }, 'BaSO₄ is insoluble in water, so it gives no solution to'
      + ' electrolyse. Sulfates are soluble, except those of Ba²⁺, Sr²⁺, Pb²⁺ and Hg₂²⁺; those of'
      + ' Ca²⁺ and Ag⁺ are only slightly soluble.'],
    [{ compound: 'Xq2' }, 'Unknown element "Xq"'],
  ];
  for (const [q, message] of refused) {
    test(`refused: ${Object.values(q).join(', ')}`, () => withPage(async (page) => {
      await predict(page, q);
      await expectText(page.locator('#eErr'), message);
      assert.equal(await field(page, 'Compound').getAttribute('aria-invalid'), 'true');
      assert.equal(await page.locator('#eRes').isVisible(), false);
      await predict(page, { compound: 'NaCl', state: 'aqueous' });
      await expectText(page.locator('#eCat .prod'), 'H₂');
      assert.equal(await field(page, 'Compound').getAttribute('aria-invalid'), null);
    }));
  }
});

describe('keyboard and phone', () => {
  test('reached and used with the keyboard alone', () => withPage(async (page) => {
    await page.getByRole('tab', { name: 'Electrolysis' }).focus();
    const order = [];
    for (let i = 0; i < 16; i++) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    // The tab list is one stop: the Download button comes next, then the
    // pane's controls in the order they are read; hidden fields are not reached.
    const from = order.indexOf('fHalf');
    assert.deepEqual(order.slice(0, from), ['dlBtn']);
    assert.deepEqual(order.slice(from, from + 8), ['fHalf', 'fSub', 'fSolve', 'f-I', 'f-t', 'f-Q',
      'f-eff', 'eComp']);
    await field(page, 'Solve for').focus();
    await page.keyboard.press('ArrowDown');
    await expectText(page.locator('#fAnsL'), 'Amount of Ag: ');
    await field(page, 'Current (A)').focus();
    await page.keyboard.press('Control+A');
    await page.keyboard.type('20');
    await expectText(page.locator('#fAns'), '0.7462 mol');
  }));

  test('at 390 px nothing is wider than the screen', () =>
    pages.checked({ hash: '#electrolysis', width: 390, height: 844 }, async (page) => {
      await setUp(page, { typed: 'Cr2O7^2- + 14H^+ + 12e^- -> 2Cr + 7H2O', sub: 'Cr' });
      // 7200 C ÷ 96 485 × 2/12 × 51.996 = 0.64668 g.
      await expectText(page.locator('#fAns'), '0.6467 g');
      const wide = await page.evaluate(() => [...document.querySelectorAll('#pane-electrolysis *')]
        .filter((el) => el.getBoundingClientRect().right > window.innerWidth + 0.5)
        .map((el) => el.id || el.tagName));
      assert.deepEqual(wide, []);
    }));
});
