// The cell calculator's six standard steps: worked cells as a learner reads
// them, and every ordered pair of half-reactions once, with the conditions
// section beside the steps, checked against the chemistry.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { session, read, readAll } from './browser.mjs';
import { uni, mvText } from './quizrules.mjs';

const pages = session();
// Tests that choose both half-reactions themselves share one loaded pane.
const onPane = (fn) => pages.kept({ hash: '#cell' }, fn);

const CATHODE = 'Cathode (reduction)';
const ANODE = 'Anode (oxidation)';

// Chooses each list's option by the half-reaction its label shows after
// its E°, as in "(+0.342 V) Cu²⁺ + 2e⁻ → Cu".
async function pick(page, list, hr) {
  const labels = await page.getByLabel(list).locator('option').allTextContents();
  const label = labels.find((l) => l.endsWith(`) ${hr}`));
  assert.ok(label, `${list} offers ${hr}`);
  await page.getByLabel(list).selectOption({ label });
}
async function choose(page, cat, ano) {
  await pick(page, CATHODE, cat);
  await pick(page, ANODE, ano);
}

// The output as the learner reads it: the headline and its verdict's
// colour, the six steps and the note under them.
async function output(page) {
  const out = page.locator('#cOut');
  const res = out.locator('.res');
  return {
    res: await read(res),
    colour: await res.locator('span').evaluate((el) => getComputedStyle(el).color),
    steps: await readAll(out.locator('ol.steps > li')),
    note: (await out.locator('p').count()) ? await read(out.locator('p')) : null,
  };
}

const GREEN = 'rgb(30, 122, 67)';
const RED = 'rgb(179, 38, 30)';
const OK = 'spontaneous as written (galvanic cell)';
// Not spontaneous: the least voltage for electrolysis is −E°cell, the E°cell shown without its
// minus sign.
const BAD = (e) => 'not spontaneous as written; the reverse reaction is spontaneous; electrolysis'
  + ` can drive it as written, with at least ${e.replace('−', '')} V applied (more in practice: see`
  + ' Electrolysis)';
const res = (e, ok) => `E°cell = ${e} V — ${ok ? OK : BAD(e)}`;
const s1 = (hr, e) => `Cathode (reduction): ${hr} E° = ${e} V`;
const s2 = (hr, e) => `Anode (oxidation): reverse of ${hr} E° = ${e} V (do not change its sign; it is subtracted)`;
const s3 = (c, a, e) => `E°cell = E°cathode − E°anode = (${c}) − (${a}) = ${e} V`;
const s4 = (n, eq) => `Overall reaction (electrons equalised, ${n} e⁻ transferred): ${eq}`;
const s5 = (n, e, g) => `ΔG° = −nFE° = −${n} × 96 485 × (${e}) = ${g} kJ/mol`;
const s6 = (k) => `K = enFE°/RT ≈ ${k} at 25 °C`;
const note = (a, c) => 'Cell notation: anode | anode solution || cathode solution | cathode. '
  + `Electrons flow through the wire from the anode (${a} electrode) to the cathode (${c} electrode).`;

const CU = 'Cu²⁺ + 2e⁻ → Cu';
const ZN = 'Zn²⁺ + 2e⁻ → Zn';
const AU = 'Au³⁺ + 3e⁻ → Au';
const CALOMEL = 'Hg₂Cl₂ + 2e⁻ → 2Hg + 2Cl⁻';
const PBSO4 = 'PbSO₄ + 2e⁻ → Pb + SO₄²⁻';
const DICHROMATE = 'Cr₂O₇²⁻ + 14H⁺ + 6e⁻ → 2Cr³⁺ + 7H₂O';
const H2 = '2H⁺ + 2e⁻ → H₂';
const WATER = '2H₂O + 2e⁻ → H₂ + 2OH⁻';

const cases = [
  {
    name: 'copper cathode, zinc anode', cat: CU, ano: ZN,
    res: res('+1.104', true),
    steps: [
      s1(CU, '+0.342'), s2(ZN, '−0.762'), s3('+0.342', '−0.762', '+1.104'),
      s4(2, 'Cu²⁺ + Zn → Cu + Zn²⁺'), s5(2, '+1.104', '−213.0'), s6('2.11 × 10³⁷'),
    ],
    note: note('Zn', 'Cu'),
  },
  {
    name: 'zinc cathode, copper anode', cat: ZN, ano: CU,
    res: res('−1.104', false),
    steps: [
      s1(ZN, '−0.762'), s2(CU, '+0.342'), s3('−0.762', '+0.342', '−1.104'),
      s4(2, 'Zn²⁺ + Cu → Zn + Cu²⁺'), s5(2, '−1.104', '+213.0'), s6('4.73 × 10⁻³⁸'),
    ],
    note: null,
  },
  {
    name: 'iron(III) cathode, gold anode: unequal electrons, not spontaneous', cat: 'Fe³⁺ + e⁻ → Fe²⁺', ano: AU,
    res: res('−0.727', false),
    steps: [
      s1('Fe³⁺ + e⁻ → Fe²⁺', '+0.771'), s2(AU, '+1.498'), s3('+0.771', '+1.498', '−0.727'),
      s4(3, '3Fe³⁺ + Au → 3Fe²⁺ + Au³⁺'), s5(3, '−0.727', '+210.4'), s6('1.35 × 10⁻³⁷'),
    ],
    note: null,
  },
  {
    // The E° are shown rounded (0.7996 as +0.800, 0.7973 as +0.797), and
    // E°cell, ΔG° and K follow from the shown figures.
    name: 'silver cathode, mercury(I) anode: tiny E°, plain K', cat: 'Ag⁺ + e⁻ → Ag', ano: 'Hg₂²⁺ + 2e⁻ → 2Hg',
    res: res('+0.003', true),
    steps: {
      2: s3('+0.800', '+0.797', '+0.003'), 3: s4(2, '2Ag⁺ + 2Hg → 2Ag + Hg₂²⁺'),
      4: s5(2, '+0.003', '−0.6'), 5: s6('1.26'),
    },
    note: note('Hg', 'Ag'),
  },
  {
    name: 'sodium cathode, potassium anode: K in exponent notation', cat: 'Na⁺ + e⁻ → Na', ano: 'K⁺ + e⁻ → K',
    res: res('+0.221', true),
    steps: { 3: s4(1, 'Na⁺ + K → Na + K⁺'), 4: s5(1, '+0.221', '−21.3'), 5: s6('5.44 × 10³') },
    note: note('K', 'Na'),
  },
  {
    name: 'permanganate cathode, gold anode: fifteen electrons', cat: 'MnO₄⁻ + 8H⁺ + 5e⁻ → Mn²⁺ + 4H₂O', ano: AU,
    res: res('+0.009', true),
    steps: {
      3: s4(15, '3MnO₄⁻ + 24H⁺ + 5Au → 3Mn²⁺ + 12H₂O + 5Au³⁺'), 4: s5(15, '+0.009', '−13.0'), 5: s6('191'),
    },
    note: note('Au', 'inert Pt'),
  },
  {
    name: 'acid and basic oxygen electrodes: O2 cancels, common factor 4',
    cat: 'O₂ + 4H⁺ + 4e⁻ → 2H₂O', ano: 'O₂ + 2H₂O + 4e⁻ → 4OH⁻',
    res: res('+0.828', true),
    steps: { 3: s4(1, 'H⁺ + OH⁻ → H₂O'), 4: s5(1, '+0.828', '−79.9'), 5: s6('9.93 × 10¹³') },
    note: note('inert Pt', 'inert Pt'),
  },
  {
    name: 'hydrogen electrode and water reduction: H2 cancels, common factor 2', cat: H2, ano: WATER,
    res: res('+0.828', true),
    steps: { 0: s1(H2, '0.00'), 2: s3('0.00', '−0.828', '+0.828'), 3: s4(1, 'H⁺ + OH⁻ → H₂O') },
    note: note('inert Pt', 'inert Pt'),
  },
  {
    name: 'the reverse of the water couple: H2O splits, not spontaneous', cat: WATER, ano: H2,
    res: res('−0.828', false),
    steps: { 3: s4(1, 'H₂O → OH⁻ + H⁺'), 5: s6('1.01 × 10⁻¹⁴') },
    note: null,
  },
  {
    name: 'calomel cathode, zinc anode: mercury electrode', cat: CALOMEL, ano: ZN,
    res: res('+1.030', true),
    steps: { 3: s4(2, 'Hg₂Cl₂ + Zn → 2Hg + 2Cl⁻ + Zn²⁺') },
    note: note('Zn', 'Hg'),
  },
  {
    name: 'silver chloride cathode, lead sulfate anode: solid electrodes', cat: 'AgCl + e⁻ → Ag + Cl⁻', ano: PBSO4,
    res: res('+0.581', true),
    steps: {},
    note: note('Pb', 'Ag'),
  },
  {
    name: 'lead dioxide over calomel: the dioxide is the electrode', cat: 'PbO₂ + 4H⁺ + 2e⁻ → Pb²⁺ + 2H₂O', ano: CALOMEL,
    res: res('+1.187', true),
    steps: {},
    note: note('Hg', 'PbO₂'),
  },
  {
    name: 'lead–acid cell: lead dioxide cathode, lead anode under its sulfate',
    cat: 'PbO₂ + SO₄²⁻ + 4H⁺ + 2e⁻ → PbSO₄ + 2H₂O', ano: PBSO4,
    res: res('+2.050', true),
    steps: {
      2: s3('+1.691', '−0.359', '+2.050'),
      3: s4(2, 'PbO₂ + 2SO₄²⁻ + 4H⁺ + Pb → 2PbSO₄ + 2H₂O'),
      4: s5(2, '+2.050', '−395.6'),
    },
    note: note('Pb', 'PbO₂'),
  },
  {
    name: 'two operands of two decimals: E°cell still to the millivolt', cat: DICHROMATE, ano: 'Pt²⁺ + 2e⁻ → Pt',
    res: res('+0.150', true),
    steps: { 2: s3('+1.33', '+1.18', '+0.150'), 4: s5(6, '+0.150', '−86.8') },
    note: note('Pt', 'inert Pt'),
  },
  {
    name: 'a stored 0.5355 shown as +0.536, rounded on its decimal: E°cell from the shown figures',
    cat: DICHROMATE, ano: 'I₂ + 2e⁻ → 2I⁻',
    res: res('+0.794', true),
    steps: { 2: s3('+1.33', '+0.536', '+0.794') },
    note: note('inert Pt', 'inert Pt'),
  },
];

describe('the six steps', () => {
  test('at load the pane shows the copper–zinc cell', () => pages.checked({ hash: '#cell' }, async (page) => {
    const got = await output(page);
    assert.deepEqual(got, { res: cases[0].res, colour: GREEN, steps: cases[0].steps, note: cases[0].note });
  }));

  test('the lists hold every half-reaction of the table, with its E°, copper and zinc chosen at load', () =>
    pages.checked({ hash: '#srp' }, async (page) => {
      const cells = await readAll(page.locator('#srpT td'));
      const table = [];
      for (let i = 0; i < cells.length; i += 2) table.push(`(${cells[i + 1]} V) ${cells[i]}`);
      assert.equal(table.length, 54);
      await page.getByRole('tab', { name: 'Cell calculator' }).click();
      for (const list of [CATHODE, ANODE]) {
        assert.deepEqual(await page.getByLabel(list).locator('option').allTextContents(), table, list);
      }
      assert.equal(await page.getByLabel(CATHODE).evaluate((sel) => sel.selectedOptions[0].text), `(+0.342 V) ${CU}`);
      assert.equal(await page.getByLabel(ANODE).evaluate((sel) => sel.selectedOptions[0].text), `(−0.762 V) ${ZN}`);
      assert.ok(table.includes('(0.00 V) 2H⁺ + 2e⁻ → H₂'));
      assert.ok(table.includes('(+1.507 V) MnO₄⁻ + 8H⁺ + 5e⁻ → Mn²⁺ + 4H₂O'));
      assert.equal(table.at(-1), '(−3.040 V) Li⁺ + e⁻ → Li');
    }));

  for (const c of cases) {
    test(c.name, () => onPane(async (page) => {
      // From another cell first, so that the case is drawn by its own changes.
      await choose(page, c.cat === CU ? ZN : CU, c.ano === ZN ? CU : ZN);
      await choose(page, c.cat, c.ano);
      const got = await output(page);
      assert.equal(got.res, c.res);
      assert.equal(got.colour, c.res.endsWith(OK) ? GREEN : RED, 'the verdict in the colour it means');
      assert.equal(got.steps.length, 6);
      for (const [i, step] of Object.entries(c.steps)) assert.equal(got.steps[i], step, `step ${Number(i) + 1}`);
      assert.equal(got.note, c.note);
    }));
  }

  // One couple at both electrodes: E°cell = 0 and K = 1 from the top, and
  // the note sends the learner to the amounts that drive such a cell.
  const CONC = 'With every amount at 1 mol/L (or 1 bar) the two electrodes are alike, so the cell is at'
    + ' equilibrium and gives no current. Set different amounts at the anode and the cathode under'
    + ' “At other conditions: the Nernst equation” below to see the E that the difference gives.';
  const concCases = [
    [CU, '+0.342', 2, 'Cu²⁺(cathode) → Cu²⁺(anode)'],
    [H2, '0.00', 2, '2H⁺(cathode) + H₂(anode) → 2H⁺(anode) + H₂(cathode)'],
    ['I₂ + 2e⁻ → 2I⁻', '+0.536', 2, '2I⁻(anode) → 2I⁻(cathode)'],
  ];
  for (const [hr, e, n, eq] of concCases) {
    test(`the same entry twice is a concentration cell from the top: ${hr}`, () => onPane(async (page) => {
      await choose(page, hr === CU ? ZN : CU, ZN);
      await choose(page, hr, hr);
      const got = await output(page);
      assert.deepEqual({ res: got.res, steps: got.steps, note: got.note }, {
        res: 'E°cell = 0.000 V — a concentration cell: the same half-reaction at both electrodes',
        steps: [s1(hr, e), s2(hr, e), s3(e, e, '0.000'), s4(n, eq), s5(n, '0.000', '0.0'),
          'K = enFE°/RT = e⁰ = 1 at any temperature'],
        note: CONC,
      });
      await pick(page, CATHODE, ZN);
      await pick(page, ANODE, CU);
      assert.equal((await output(page)).res, cases[1].res);
    }));
  }

  // The lists carry long half-reaction texts; on a phone they must shrink to
  // the card rather than push the whole pane sideways.
  test('at 390px the lists fit inside the pane', () => pages.checked({ hash: '#cell', width: 390 }, async (page) => {
    const got = await page.evaluate(() => {
      const sec = document.querySelector('#pane-cell .sec').getBoundingClientRect();
      return ['cat', 'ano'].map((id) => document.getElementById(id).getBoundingClientRect().right <= sec.right);
    });
    assert.deepEqual(got, [true, true]);
  }));
});

// ---- every ordered pair ------------------------------------------------------

// The electrode each half-reaction runs on: a conducting solid that takes
// part, else platinum (iodine and sulfur do not conduct).
const ELECTRODE = new Map([
  ['F₂ + 2e⁻ → 2F⁻', 'inert Pt'],
  ['O₃ + 2H⁺ + 2e⁻ → O₂ + H₂O', 'inert Pt'],
  ['S₂O₈²⁻ + 2e⁻ → 2SO₄²⁻', 'inert Pt'],
  ['H₂O₂ + 2H⁺ + 2e⁻ → 2H₂O', 'inert Pt'],
  ['PbO₂ + SO₄²⁻ + 4H⁺ + 2e⁻ → PbSO₄ + 2H₂O', 'PbO₂'],
  ['MnO₄⁻ + 8H⁺ + 5e⁻ → Mn²⁺ + 4H₂O', 'inert Pt'],
  ['Au³⁺ + 3e⁻ → Au', 'Au'],
  ['PbO₂ + 4H⁺ + 2e⁻ → Pb²⁺ + 2H₂O', 'PbO₂'],
  ['Cl₂ + 2e⁻ → 2Cl⁻', 'inert Pt'],
  ['Cr₂O₇²⁻ + 14H⁺ + 6e⁻ → 2Cr³⁺ + 7H₂O', 'inert Pt'],
  ['O₂ + 4H⁺ + 4e⁻ → 2H₂O', 'inert Pt'],
  ['MnO₂ + 4H⁺ + 2e⁻ → Mn²⁺ + 2H₂O', 'MnO₂'],
  ['Pt²⁺ + 2e⁻ → Pt', 'Pt'],
  ['Br₂ + 2e⁻ → 2Br⁻', 'inert Pt'],
  ['NO₃⁻ + 4H⁺ + 3e⁻ → NO + 2H₂O', 'inert Pt'],
  ['Hg²⁺ + 2e⁻ → Hg', 'Hg'],
  ['Ag⁺ + e⁻ → Ag', 'Ag'],
  ['Hg₂²⁺ + 2e⁻ → 2Hg', 'Hg'],
  ['Fe³⁺ + e⁻ → Fe²⁺', 'inert Pt'],
  ['O₂ + 2H⁺ + 2e⁻ → H₂O₂', 'inert Pt'],
  ['MnO₄⁻ + 2H₂O + 3e⁻ → MnO₂ + 4OH⁻', 'MnO₂'],
  ['I₂ + 2e⁻ → 2I⁻', 'inert Pt'],
  ['Cu⁺ + e⁻ → Cu', 'Cu'],
  ['O₂ + 2H₂O + 4e⁻ → 4OH⁻', 'inert Pt'],
  ['Cu²⁺ + 2e⁻ → Cu', 'Cu'],
  ['Hg₂Cl₂ + 2e⁻ → 2Hg + 2Cl⁻', 'Hg'],
  ['AgCl + e⁻ → Ag + Cl⁻', 'Ag'],
  ['SO₄²⁻ + 4H⁺ + 2e⁻ → H₂SO₃ + H₂O', 'inert Pt'],
  ['Cu²⁺ + e⁻ → Cu⁺', 'inert Pt'],
  ['Sn⁴⁺ + 2e⁻ → Sn²⁺', 'inert Pt'],
  ['S + 2H⁺ + 2e⁻ → H₂S', 'inert Pt'],
  ['2H⁺ + 2e⁻ → H₂', 'inert Pt'],
  ['Fe³⁺ + 3e⁻ → Fe', 'Fe'],
  ['Pb²⁺ + 2e⁻ → Pb', 'Pb'],
  ['Sn²⁺ + 2e⁻ → Sn', 'Sn'],
  ['Ni²⁺ + 2e⁻ → Ni', 'Ni'],
  ['Co²⁺ + 2e⁻ → Co', 'Co'],
  ['PbSO₄ + 2e⁻ → Pb + SO₄²⁻', 'Pb'],
  ['Cd²⁺ + 2e⁻ → Cd', 'Cd'],
  ['Cr³⁺ + e⁻ → Cr²⁺', 'inert Pt'],
  ['Fe²⁺ + 2e⁻ → Fe', 'Fe'],
  ['Cr³⁺ + 3e⁻ → Cr', 'Cr'],
  ['Zn²⁺ + 2e⁻ → Zn', 'Zn'],
  ['2H₂O + 2e⁻ → H₂ + 2OH⁻', 'inert Pt'],
  ['Mn²⁺ + 2e⁻ → Mn', 'Mn'],
  ['Al³⁺ + 3e⁻ → Al', 'Al'],
  ['Be²⁺ + 2e⁻ → Be', 'Be'],
  ['Mg²⁺ + 2e⁻ → Mg', 'Mg'],
  ['Na⁺ + e⁻ → Na', 'Na'],
  ['Ca²⁺ + 2e⁻ → Ca', 'Ca'],
  ['Sr²⁺ + 2e⁻ → Sr', 'Sr'],
  ['Ba²⁺ + 2e⁻ → Ba', 'Ba'],
  ['K⁺ + e⁻ → K', 'K'],
  ['Li⁺ + e⁻ → Li', 'Li'],
]);

// ---- chemistry of the shown text, for the sweep ----

const DIGIT = { '₀': 0, '₁': 1, '₂': 2, '₃': 3, '₄': 4, '₅': 5, '₆': 6, '₇': 7, '₈': 8, '₉': 9 };
const SUPD = { '⁰': 0, '¹': 1, '²': 2, '³': 3, '⁴': 4, '⁵': 5, '⁶': 6, '⁷': 7, '⁸': 8, '⁹': 9 };
const small = (t, map) => Number([...t].map((c) => map[c]).join(''));

// "3MnO₄⁻" as its coefficient, atoms and charge; null if it does not read
// as a species.
function term(t) {
  const m = /^(\d*)((?:[A-Z][a-z]?[₀-₉]*)+)([⁰¹²³⁴⁵⁶⁷⁸⁹]*[⁺⁻])?$/.exec(t);
  if (!m) return null;
  const atoms = {};
  for (const [, el, n] of m[2].matchAll(/([A-Z][a-z]?)([₀-₉]*)/g)) atoms[el] = (atoms[el] || 0) + (n ? small(n, DIGIT) : 1);
  const sign = m[3]?.endsWith('⁺') ? 1 : -1;
  const charge = m[3] ? sign * (m[3].length > 1 ? small(m[3].slice(0, -1), SUPD) : 1) : 0;
  return { coef: m[1] ? Number(m[1]) : 1, sp: m[2] + (m[3] || ''), atoms, charge };
}

// A half-reaction as shown: its species with their coefficients, left
// positive and right negative, and its electrons.
function half(text) {
  const [l, r] = text.split(' → ');
  const net = new Map();
  let n = 0;
  for (const [side, sign] of [[l, 1], [r, -1]]) {
    for (const t of side.split(' + ')) {
      const e = /^(\d*)e⁻$/.exec(t);
      if (e) { n = e[1] ? Number(e[1]) : 1; continue; }
      const x = term(t);
      net.set(x.sp, (net.get(x.sp) || 0) + sign * x.coef);
    }
  }
  return { net, n };
}

const gcd = (a, b) => (b ? gcd(b, a % b) : a);

// The overall reaction of a cell worked by hand: the cathode's reaction
// and the anode's reversed, each taken as often as equalises the electrons,
// what appears on both sides cancelled, and the whole divided by any
// common factor. Gives the net coefficient of each species and n.
function overall(cat, ano) {
  const c = half(cat);
  const a = half(ano);
  const lcm = (c.n * a.n) / gcd(c.n, a.n);
  const net = new Map();
  for (const [sp, k] of c.net) net.set(sp, (net.get(sp) || 0) + k * (lcm / c.n));
  for (const [sp, k] of a.net) net.set(sp, (net.get(sp) || 0) - k * (lcm / a.n));
  for (const [sp, k] of net) if (k === 0) net.delete(sp);
  const g = [...net.values()].reduce((x, k) => gcd(x, Math.abs(k)), 0);
  return { net: new Map([...net].map(([sp, k]) => [sp, k / g])), n: lcm / g };
}

// The reaction shown, read back: the same map, and whether its atoms and
// charge balance and every term reads as a species.
function shown(eq) {
  const [l, r] = eq.split(' → ');
  const net = new Map();
  const tally = {};
  let ok = true;
  for (const [side, sign] of [[l, 1], [r, -1]]) {
    for (const t of side.split(' + ')) {
      const x = term(t);
      if (!x) { ok = false; continue; }
      net.set(x.sp, (net.get(x.sp) || 0) + sign * x.coef);
      for (const [el, n] of Object.entries({ ...x.atoms, charge: x.charge })) tally[el] = (tally[el] || 0) + sign * x.coef * n;
    }
  }
  return { net, ok, balanced: Object.values(tally).every((v) => v === 0) };
}

const sameMap = (a, b) => a.size === b.size && [...a].every(([k, v]) => b.get(k) === v);
const mv = (t) => Math.round(Number(t.replace('−', '-')) * 1000);
// K as shown: three significant digits, plain from 0.01 to 1000, else as a
// power of ten, 2.11 × 10³⁷.
const POW = /^(\d\.\d\d) × 10(⁻?[⁰¹²³⁴⁵⁶⁷⁸⁹]+)$/;
const PLAIN = /^(?=(?:0\.0*)?\d{3}$|\d\.\d\d$|\d\d\.\d$|\d{3}$)[\d.]+$/;
const log10K = (k) => {
  const p = POW.exec(k);
  if (p) return Math.log10(Number(p[1])) + Number(`${p[2].startsWith('⁻') ? '-' : ''}${small(p[2].replace('⁻', ''), SUPD)}`);
  return Math.log10(Number(k));
};

describe('every ordered pair', () => {
  // Each pair chosen in turn as a script would choose it, read as the learner
  // would read it, and held to the chemistry: the steps add up from the shown
  // E°, the overall reaction is the two halves combined and balances, the
  // verdict, the note and the electrodes agree, and the conditions section
  // gives the steps' own figures at standard conditions.
  test('every pair gives the whole, balanced working, and the conditions agree at standard conditions', () =>
    onPane(async (page) => {
      const rows = await page.evaluate(() => {
        const cat = document.getElementById('cat');
        const ano = document.getElementById('ano');
        const out = document.getElementById('cOut');
        const html = (el) => (el ? el.innerHTML : null);
        const got = [];
        for (const c of cat.options) {
          for (const a of ano.options) {
            if (c.value === a.value) continue;
            cat.value = c.value;
            ano.value = a.value;
            ano.dispatchEvent(new Event('change'));
            const verdict = out.querySelector('.res span');
            got.push({
              c: c.text,
              a: a.text,
              res: html(out.querySelector('.res')),
              colour: verdict && getComputedStyle(verdict).color,
              steps: [...out.querySelectorAll('ol.steps > li')].map(html),
              note: html(out.querySelector('p')),
              cNot: document.getElementById('cNot').textContent,
              nE: document.getElementById('nE').textContent,
              nG: document.getElementById('nG').textContent,
              nQ: document.getElementById('nQ').textContent,
              kCond: /≈ (.*?) at 25 °C/.exec(html(document.querySelectorAll('#nOut ol.steps > li')[3]) ?? '')?.[1] ?? null,
              text: out.textContent + document.getElementById('cond').textContent,
            });
          }
        }
        return got;
      });
      assert.equal(rows.length, 54 * 53);

      const bad = [];
      const kinds = { other: 0, plain: 0, pow: 0 };
      let notes = 0;
      for (const r of rows) {
        const [, ec, hc] = /^\((\S+) V\) (.*)$/.exec(r.c);
        const [, ea, ha] = /^\((\S+) V\) (.*)$/.exec(r.a);
        const diff = mv(ec) - mv(ea);
        const e = mvText(diff);
        const ok = diff > 0;
        const steps = r.steps.map(uni);
        const want = overall(hc, ha);
        const s4m = /^Overall reaction \(electrons equalised, (\d+) e⁻ transferred\): (.*)$/.exec(steps[3] ?? '');
        const got4 = s4m && shown(s4m[2]);
        const s5m = /^ΔG° = −nFE° = −(\d+) × 96 485 × \((\S+)\) = (\S+) kJ\/mol$/.exec(steps[4] ?? '');
        const k = /^K = enFE°\/RT ≈ (.+?) at 25 °C$/.exec(steps[5] ?? '')?.[1];
        if (POW.test(k)) kinds.pow += 1;
        else if (PLAIN.test(k)) kinds.plain += 1;
        else kinds.other += 1;
        const n = Number(s4m?.[1]);
        const lnK = n * 96485 * (diff / 1000) / (8.314 * 298.15);
        const [left, right] = (r.cNot ?? '').split(' || ');
        const metal = (el) => (el === 'inert Pt' ? 'Pt(s)' : el);
        const fault = [
          steps.length !== 6 && 'six steps',
          /undefined|NaN|Infinity|null|\[object/.test(r.text) && 'bad text',
          uni(r.res ?? '') !== res(e, ok) && `headline ${uni(r.res ?? '')}`,
          r.colour !== (ok ? GREEN : RED) && 'verdict colour',
          steps[0] !== s1(hc, ec) && 'step 1',
          steps[1] !== s2(ha, ea) && 'step 2',
          steps[2] !== s3(ec, ea, e) && `step 3 ${steps[2]}`,
          !got4?.ok && `step 4 reads ${steps[3]}`,
          got4 && !got4.balanced && 'unbalanced',
          got4 && !sameMap(got4.net, want.net) && `overall ${s4m[2]}`,
          n !== want.n && `${n} e⁻, not ${want.n}`,
          !s5m && 'step 5',
          s5m && (Number(s5m[1]) !== n || s5m[2] !== e) && `step 5 operands ${steps[4]}`,
          s5m && Math.abs(-n * 96485 * (diff / 1000) / 1000 - Number(s5m[3].replace('−', '-'))) > 0.05 + 1e-9 && `ΔG° ${s5m[3]}`,
          (!k || Math.abs(log10K(k) - lnK / Math.LN10) > 0.05 + 1e-6 * Math.abs(lnK)) && `K ${k}`,
          (r.note !== null) !== ok && 'note',
          r.note !== null && uni(r.note) !== note(ELECTRODE.get(ha), ELECTRODE.get(hc)) && `note ${uni(r.note)}`,
          !(left?.split(' | ')[0].startsWith(metal(ELECTRODE.get(ha))) && right?.split(' | ').at(-1).startsWith(metal(ELECTRODE.get(hc))))
            && `line notation ${r.cNot}`,
          r.nE !== `${e} V` && 'E',
          s5m && r.nG !== `${s5m[3]} kJ/mol` && 'ΔG',
          (r.kCond === null || uni(r.kCond) !== k) && 'K at conditions',
          !['1', '1.00'].includes(r.nQ) && 'Q',
        ].filter(Boolean);
        if (r.note !== null) notes += 1;
        if (fault.length) bad.push(`${hc} | ${ha}: ${fault.join(', ')}`);
      }
      assert.deepEqual(bad.slice(0, 10), []);
      assert.equal(notes, 54 * 53 / 2, 'one of each pair and its reverse is spontaneous');
      assert.deepEqual(kinds, { other: 0, plain: 75, pow: 2862 - 75 });
    }));
});
