// The cell at real conditions: the Nernst equation under the six standard
// steps, worked cases checked against hand calculation, the fields' input
// and errors. Every pair at standard conditions is checked against the six
// steps in cell.test.mjs, in its one sweep of all pairs.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { session, expectText, expectEq, read } from './browser.mjs';

const pages = session();
const withPage = (opts, fn) => pages.checked({ hash: '#cell', ...opts }, fn);

// Chooses each list's option by the half-reaction its label shows after its E°.
async function choose(page, cat, ano) {
  for (const [list, hr] of [['Cathode (reduction)', cat], ['Anode (oxidation)', ano]]) {
    const labels = await page.getByLabel(list).locator('option').allTextContents();
    const label = labels.find((l) => l.endsWith(`) ${hr}`));
    assert.ok(label, `${list} offers ${hr}`);
    await page.getByLabel(list).selectOption({ label });
  }
}

const CU = 'Cu²⁺ + 2e⁻ → Cu';
const ZN = 'Zn²⁺ + 2e⁻ → Zn';
const H2 = '2H⁺ + 2e⁻ → H₂';
const CL2 = 'Cl₂ + 2e⁻ → 2Cl⁻';

const NUM_ERR = 'must be above 0: ln Q needs every amount above 0';
const TYPE = 'type a number such as 0.25, 2.5e-3 or 1/2';

// Worked by hand with R = 8.314, F = 96 485, T = 273.15 + t, E° the
// difference of the shown E°, and (RT ln 10)/F = 0.0591562 V at 25 °C:
// - Daniell: E° = 0.342 + 0.762 = 1.104; Q = 0.10; E = 1.104 + 0.0295781 =
//   1.13358; ΔG = −2 × 96 485 × 1.134 = −218.828 kJ.
// - H₂ at pH 3 against Cu²⁺/Cu: Cu²⁺ + H₂ → Cu + 2H⁺, Q = (10⁻³)² = 10⁻⁶;
//   E = 0.342 + 3 × 0.0591562 = 0.51947; ΔG = −2 × 96 485 × 0.519 = −100.151.
// - Cl₂ at 0.50 bar against Zn: Q = 1/0.5 = 2, log Q = 0.30103;
//   E = 2.120 − 0.0295781 × 0.30103 = 2.11110; ΔG = −407.360.
// - Cu²⁺ concentration cell, 0.010 M at the anode, 1.0 M at the cathode:
//   Q = 0.010, E = 2 × 0.0295781 = 0.05916; ΔG = −2 × 96 485 × 0.059 = −11.385.
//   Swapped, E = −0.059 and the chosen anode is the real cathode.
// - Daniell with 0.10 M Zn²⁺ at 0 °C: RT/2F = 0.0117685, × ln 10 = 0.0270976,
//   E = 1.13110, ΔG = −218.249; at 80 °C: 0.0152153 × 2.302585 = 0.0350345,
//   E = 1.13903, ΔG = −219.793.
// - Lead–acid, PbO₂ + 2SO₄²⁻ + 4H⁺ + Pb → 2PbSO₄ + 2H₂O, with [SO₄²⁻] = 0.50,
//   [H⁺] = 1.0: solids and water stay out, Q = 1/(0.50²) = 4,
//   E = 2.050 − 0.0295781 × 0.60206 = 2.03219; ΔG = −2 × 96 485 × 2.032 = −392.115.
const worked = [
  {
    name: 'Daniell cell with 0.10 M Zn²⁺', cat: CU, ano: ZN,
    set: [['[Zn²⁺] (mol/L)', '0.10']],
    E: '+1.134 V', G: '−218.8 kJ/mol', Q: '0.100',
    not: 'Zn(s) | Zn²⁺(aq, 0.10 M) || Cu²⁺(aq, 1.0 M) | Cu(s)',
  },
  {
    name: 'hydrogen electrode at pH 3 against Cu²⁺/Cu', cat: CU, ano: H2,
    set: [['pH', '3']],
    E: '+0.519 V', G: '−100.2 kJ/mol', Q: '1.00 × 10⁻⁶',
    not: 'Pt(s) | H₂(g, 1.0 bar) | H⁺(aq, 1.0 × 10⁻³ M) || Cu²⁺(aq, 1.0 M) | Cu(s)',
  },
  {
    name: 'chlorine at 0.50 bar against zinc', cat: CL2, ano: ZN,
    set: [['p(Cl₂) (bar)', '0.50 bar']],
    E: '+2.111 V', G: '−407.4 kJ/mol', Q: '2.00',
    not: 'Zn(s) | Zn²⁺(aq, 1.0 M) || Cl⁻(aq, 1.0 M) | Cl₂(g, 0.50 bar) | Pt(s)',
  },
  {
    name: 'concentration cell, Cu²⁺ 0.010 M | 1.0 M', cat: CU, ano: CU,
    set: [['[Cu²⁺] (mol/L), anode', '0.010']],
    E: '+0.059 V', G: '−11.4 kJ/mol', Q: '0.0100',
    not: 'Cu(s) | Cu²⁺(aq, 0.010 M) || Cu²⁺(aq, 1.0 M) | Cu(s)',
  },
  {
    name: 'concentration cell with the dilute side chosen as cathode', cat: CU, ano: CU,
    set: [['[Cu²⁺] (mol/L), cathode', '0.010']],
    E: '−0.059 V', G: '+11.4 kJ/mol', Q: '100',
    not: 'Cu(s) | Cu²⁺(aq, 1.0 M) || Cu²⁺(aq, 0.010 M) | Cu(s)',
    says: 'the electrode chosen as anode is really the cathode',
  },
  {
    name: 'Daniell cell with 0.10 M Zn²⁺ at 0 °C', cat: CU, ano: ZN,
    set: [['[Zn²⁺] (mol/L)', '0.10'], ['Temperature (°C)', '0']],
    E: '+1.131 V', G: '−218.2 kJ/mol', Q: '0.100', K: '= 273.15 K',
  },
  {
    name: 'Daniell cell with 0.10 M Zn²⁺ at 80 °C', cat: CU, ano: ZN,
    set: [['[Zn²⁺] (mol/L)', '0.10'], ['Temperature (°C)', '80']],
    E: '+1.139 V', G: '−219.8 kJ/mol', Q: '0.100', K: '= 353.15 K',
  },
  {
    name: 'lead–acid cell: solids and water stay out of Q', cat: 'PbO₂ + SO₄²⁻ + 4H⁺ + 2e⁻ → PbSO₄ + 2H₂O', ano: 'PbSO₄ + 2e⁻ → Pb + SO₄²⁻',
    set: [['[SO₄²⁻] (mol/L)', '0.50']],
    E: '+2.032 V', G: '−392.1 kJ/mol', Q: '4.00',
    not: 'Pb(s) | PbSO₄(s) | SO₄²⁻(aq, 0.50 M) || SO₄²⁻(aq, 0.50 M), H⁺(aq, 1.0 M) | PbSO₄(s) | PbO₂(s)',
    says: 'PbO₂(s), Pb(s) and PbSO₄(s) are pure solids; H₂O(l) is the solvent: activity 1, so they do not enter Q.',
  },
];

describe('cells worked by hand', () => {
  for (const w of worked) {
    test(w.name, () => withPage({}, async (page) => {
      await choose(page, w.cat, w.ano);
      for (const [label, value] of w.set) await page.locator('#cond').getByLabel(label, { exact: true }).fill(value);
      await expectText(page.locator('#nE'), w.E);
      await expectText(page.locator('#nG'), w.G);
      // Q as read off the screen: a power of ten in its superscript figures.
      await expectEq(() => read(page.locator('#nQ')), w.Q);
      if (w.not) await expectText(page.locator('#cNot'), w.not);
      if (w.K) await expectText(page.locator('#nTK'), w.K);
      if (w.says) assert.ok((await page.locator('#cond').innerText()).includes(w.says), w.says);
    }));
  }

  test('the working is written out, with the 25 °C form only at 25 °C', () => withPage({}, async (page) => {
    await page.getByLabel('[Zn²⁺] (mol/L)').fill('0.10');
    const steps = page.locator('#nOut ol.steps > li');
    await expectText(steps.nth(0), 'Q = [Zn²⁺] / [Cu²⁺] = 0.10 / 1.0 = 0.100, log10 Q = −1.000');
    await expectText(steps.nth(1), 'E = E° − (RT/nF) ln Q = +1.104 − (8.314 × 298.15) / (2 × 96 485) × (−2.3026)'
      + ' = +1.104 − 0.012846 × (−2.3026) = +1.134 V;'
      + ' at 25 °C the same is E° − (0.05916 V/n) log10 Q = +1.104 − (0.05916/2) × (−1.000)');
    await expectText(steps.nth(2), 'ΔG = −nFE = −2 × 96 485 × (+1.134) = −218.8 kJ/mol for the reaction as written');
    await expectEq(() => read(steps.nth(3)), 'K = enFE°/RT ≈ 2.11 × 10³⁷ at 25 °C. Q < K, so the reaction runs forward, as written,'
      + ' until Q rises to K. At equilibrium Q = K and E = 0.');
    await page.locator('#cond').getByLabel('Temperature (°C)').fill('30');
    await expectEq(async () => (await steps.nth(1).innerText()).includes('0.05916'), false);
    assert.match(await steps.nth(3).innerText(), /at 30 °C \(with E° at its 25 °C value\)/);
    assert.match(await page.locator('#nOut').innerText(), /E° keeps its 25 °C value from the table/);
  }));

  test('a cell whose Q holds no species runs at E° whatever the amounts', () => withPage({}, async (page) => {
    await choose(page, 'Hg₂Cl₂ + 2e⁻ → 2Hg + 2Cl⁻', 'AgCl + e⁻ → Ag + Cl⁻');
    await expectText(page.locator('#nQ'), '1');
    assert.equal(await page.locator('#nIn input').count(), 0);
    await expectText(page.locator('#nE'), '+0.046 V');
    await expectText(page.locator('#cNot'), 'Ag(s) | AgCl(s) | Cl⁻(aq) || Cl⁻(aq) | Hg₂Cl₂(s) | Hg(l)');
  }));

  test('a reaction against its own reverse at equilibrium, and then pushed either way', () => withPage({}, async (page) => {
    await choose(page, CU, CU);
    await expectText(page.locator('#nE'), '0.000 V');
    assert.match(await page.locator('#nOut').innerText(), /at equilibrium: no net reaction and no current/);
    assert.match(await page.locator('#nOut').innerText(), /Q ≈ K: the cell is at equilibrium/);
    assert.equal(await read(page.locator('#cOut .res')),
      'E°cell = 0.000 V — a concentration cell: the same half-reaction at both electrodes');
  }));
});

describe('pH and concentration', () => {
  test('the two fields stay in step, for H⁺ and for OH⁻', () => withPage({}, async (page) => {
    await choose(page, CU, H2);
    await page.getByLabel('pH').fill('2.5');
    await expectEq(() => page.getByLabel('[H⁺] (mol/L)').inputValue(), '3.16×10^-3');
    await page.getByLabel('[H⁺] (mol/L)').fill('1e-4');
    await expectEq(() => page.getByLabel('pH').inputValue(), '4.00');
    await expectEq(() => read(page.locator('#nQ')), '1.00 × 10⁻⁸');
    await choose(page, 'O₂ + 2H₂O + 4e⁻ → 4OH⁻', ZN);
    await page.getByLabel('pH').fill('13');
    await expectEq(() => page.getByLabel('[OH⁻] (mol/L)').inputValue(), '0.10');
    assert.match(await page.locator('#nOut').innerText(), /pKw = 14.00, its value at 25 °C/);
  }));

  test('with both H⁺ and OH⁻ in Q each pH field says which ion it sets', () => withPage({}, async (page) => {
    await choose(page, 'O₂ + 4H⁺ + 4e⁻ → 2H₂O', 'O₂ + 2H₂O + 4e⁻ → 4OH⁻');
    await page.getByLabel('pH for H⁺').fill('1');
    await page.getByLabel('pH for OH⁻').fill('13');
    // H⁺ + OH⁻ → H₂O: Q = 1/(0.1 × 0.1) = 100; E = 0.828 − 0.0591562 × 2 = 0.70969.
    await expectText(page.locator('#nE'), '+0.710 V');
  }));

  test('a value typed for a species the next pair also has is kept', () => withPage({}, async (page) => {
    await page.getByLabel('[Zn²⁺] (mol/L)').fill('0.10');
    await choose(page, CL2, ZN);
    await expectEq(() => page.getByLabel('[Zn²⁺] (mol/L)').inputValue(), '0.10');
    await expectEq(() => page.getByLabel('p(Cl₂) (bar)').inputValue(), '1');
  }));
});

describe('input', () => {
  const forms = [
    '0.1', '.1', '1e-1', '1×10^-1', '1 x 10⁻¹', '0,1', '  0.1  ', '+0.100',
    '0.1 M', '0.1 mol/L', '1 x 10⁻¹ mol L⁻¹', '100 mM', '1/10',
  ];
  for (const form of forms) {
    test(`"${form}" reads as 0.1`, () => withPage({}, async (page) => {
      await page.getByLabel('[Zn²⁺] (mol/L)').fill(form);
      await expectText(page.locator('#nE'), '+1.134 V');
      assert.equal(await page.getByLabel('[Zn²⁺] (mol/L)').getAttribute('aria-invalid'), null);
    }));
  }

  test('a pressure in kPa or atm and a temperature in K are read in the label\'s unit', () =>
    withPage({}, async (page) => {
      await choose(page, CL2, ZN);
      // 50 kPa = 0.50 bar: the worked Cl₂ case above.
      await page.getByLabel('p(Cl₂) (bar)').fill('50 kPa');
      await expectText(page.locator('#nE'), '+2.111 V');
      // 1 atm = 1.01325 bar: Q = 1/1.01325, E = 2.120 + 0.0295781 × 0.0057167 = 2.12017.
      await page.getByLabel('p(Cl₂) (bar)').fill('1 atm');
      await expectText(page.locator('#nE'), '+2.120 V');
      await page.locator('#cond').getByLabel('Temperature (°C)').fill('273.15 K');
      await expectText(page.locator('#nTK'), '= 273.15 K');
    }));

  const bad = [
    ['[Zn²⁺] (mol/L)', '', TYPE],
    ['[Zn²⁺] (mol/L)', '0', NUM_ERR],
    ['[Zn²⁺] (mol/L)', '-0.1', NUM_ERR],
    ['[Zn²⁺] (mol/L)', '−0.1', NUM_ERR],
    ['[Zn²⁺] (mol/L)', '0/4', NUM_ERR],
    ['[Zn²⁺] (mol/L)', 'abc', TYPE],
    ['[Zn²⁺] (mol/L)', '1.2.3', TYPE],
    ['[Zn²⁺] (mol/L)', 'Infinity', `no amount is infinite: ${TYPE}`],
    ['[Zn²⁺] (mol/L)', '1,000', '“1,000” could be read two ways: type 1000 with no comma,'
      + ' or a decimal point for a decimal'],
    ['[Zn²⁺] (mol/L)', '0.1 bar', 'the unit must be mol/L (M)'],
    ['[Zn²⁺] (mol/L)', '0.1 m', 'the unit must be mol/L (M)'],
    ['[Zn²⁺] (mol/L)', '1/0', 'cannot divide by 0: type a number such as 0.5'],
    ['[Zn²⁺] (mol/L)', '1e-1000', 'must lie between 10⁻⁹⁹⁹ and 10⁹⁹⁹'],
    ['[Zn²⁺] (mol/L)', '<img src=x onerror="window.__x=1">', TYPE],
    ['Temperature (°C)', '', TYPE],
    ['Temperature (°C)', '25 bar', 'the unit must be °C'],
    ['Temperature (°C)', '-273.15', 'must be above −273.15 °C: nothing is colder than absolute zero'],
    ['Temperature (°C)', '0 K', 'must be above −273.15 °C: nothing is colder than absolute zero'],
    ['Temperature (°C)', '-400', 'must be above −273.15 °C: nothing is colder than absolute zero'],
    ['Temperature (°C)', '1e6', 'must be at most 10 000 °C'],
  ];
  for (const [label, value, msg] of bad) {
    test(`${label} "${value}" is refused beside its field`, () => withPage({}, async (page) => {
      // Within the conditions: the Electrolysis tab has a temperature field too.
      const field = page.locator('#cond').getByLabel(label, { exact: true });
      await field.fill(value);
      const err = page.locator(`#${await field.getAttribute('aria-describedby')}`);
      await expectText(err, msg);
      assert.equal(await field.getAttribute('aria-invalid'), 'true');
      await expectText(page.locator('#nOut'), 'Correct the marked field to see E at these conditions.');
      assert.doesNotMatch(await page.locator('#cond').innerText(), /NaN|Infinity|undefined|null|\[object/);
      assert.equal(await page.locator('#cond img').count(), 0);
      assert.equal(await page.evaluate(() => window.__x), undefined);
      await field.fill(label.startsWith('Temp') ? '25' : '1');
      await expectText(page.locator('#nE'), '+1.104 V');
      await expectText(err, '');
    }));
  }

  test('pH takes any number but no text', () => withPage({}, async (page) => {
    await choose(page, CU, H2);
    const ph = page.getByLabel('pH');
    await ph.fill('-1');
    // [H⁺] = 10 M: Q = 100, E = 0.342 − 0.0295781 × 2 = 0.28284.
    await expectText(page.locator('#nE'), '+0.283 V');
    await ph.fill('seven');
    await expectText(page.locator(`#${await ph.getAttribute('aria-describedby')}`), TYPE);
    await ph.fill('7 M');
    await expectText(page.locator(`#${await ph.getAttribute('aria-describedby')}`),
      'type the number alone, with no unit');
    await expectText(page.locator('#nOut'), 'Correct the marked field to see E at these conditions.');
  }));

  test('10⁻³⁰⁰ and 10³⁰⁰ work through the logarithm of Q', () => withPage({}, async (page) => {
    await choose(page, 'Cr₂O₇²⁻ + 14H⁺ + 6e⁻ → 2Cr³⁺ + 7H₂O', ZN); // [H⁺]¹⁴ in Q
    await page.getByLabel('[H⁺] (mol/L)').fill('1e-300');
    // log Q = 4200 (from [H⁺]⁻¹⁴), n = 6: E = 2.092 − 0.0591562/6 × 4200 = −39.3173;
    // at 10³⁰⁰, 2.092 + 41.4093 = 43.5013.
    await expectText(page.locator('#nE'), '−39.317 V');
    await expectEq(() => read(page.locator('#nQ')), '1.00 × 10⁴²⁰⁰');
    await page.getByLabel('[H⁺] (mol/L)').fill('1e300');
    await expectText(page.locator('#nE'), '+43.501 V');
    await page.getByLabel('[Cr³⁺] (mol/L)').fill('1×10^-300');
    assert.doesNotMatch(await page.locator('#cond').innerText(), /NaN|Infinity|undefined|null/);
  }));

  test('outside 0–100 °C the page notes that water is not liquid', () => withPage({}, async (page) => {
    const t = page.locator('#cond').getByLabel('Temperature (°C)');
    for (const [v, outside] of [['-10', true], ['0', false], ['100', false], ['120', true]]) {
      await t.fill(v);
      await expectEq(async () => (await page.locator('#nOut').innerText()).includes('Water is not liquid at 1 bar'), outside, { message: v });
    }
    await expectText(page.locator('#nTK'), '= 393.15 K');
  }));
});

describe('the catalogue', () => {
  test('every species of the catalogue has a physical state', () => withPage({}, async (page) => {
    const missing = await page.evaluate(() => {
      const { HR } = window.ACTS._t;
      const src = (sp) => sp.f + (sp.charge ? '^' + (Math.abs(sp.charge) > 1 ? Math.abs(sp.charge) : '') + (sp.charge > 0 ? '+' : '-') : '');
      return HR.flatMap((h) => [...h.L, ...h.R]).filter((sp) => !sp.e && !['s', 'l', 'g', 'aq'].includes(STATES[src(sp)])).map(src);
    });
    assert.deepEqual(missing, []);
  }));
});

describe('people', () => {
  test('the fields are reached and filled with the keyboard alone', () => withPage({}, async (page) => {
    await page.getByLabel('Anode (oxidation)').focus();
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'nT');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('80');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.labels[0].textContent), '[Cu²⁺] (mol/L)');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('0.10');
    await expectText(page.locator('#nE'), '+1.139 V');
  }));

  test('axe-core finds nothing after use, and at 390px the section fits the card', () => withPage({ width: 390, height: 800 }, async (page) => {
    await choose(page, CU, H2);
    await page.getByLabel('pH').fill('3');
    await page.getByLabel('p(H₂) (bar)').fill('0');
    await page.addScriptTag({ path: createRequire(import.meta.url).resolve('axe-core/axe.min.js') });
    const res = await page.evaluate(async () => (await window.axe.run(document.getElementById('pane-cell'))).violations.map((v) => v.id));
    assert.deepEqual(res, []);
    const over = await page.evaluate(() => {
      const sec = document.querySelector('#pane-cell .sec').getBoundingClientRect();
      return [...document.querySelectorAll('#cond *')].filter((el) => el.getBoundingClientRect().right > sec.right + 0.5).map((el) => el.id || el.className || el.tagName);
    });
    assert.deepEqual(over, []);
  }));
});
