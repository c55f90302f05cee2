// "Will it react?": the verdict, the explanation, the balanced equation and
// the notes, as a learner reads them, driven through the real selection
// lists.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { session, once, expectEq, readAll } from './browser.mjs';

const pages = session();
const withPage = (opts, fn) => pages.checked({ hash: '#predict', ...opts }, fn);
// Tests that choose both the metal and the solution share one loaded pane.
const onPane = (fn) => pages.kept({ hash: '#predict' }, fn);

// The rungs of the activity series, most reactive first.
const ORDER = ['Li', 'K', 'Ba', 'Sr', 'Ca', 'Na', 'Mg', 'Al', 'Mn', 'Zn', 'Cr', 'Fe',
  'Cd', 'Co', 'Ni', 'Sn', 'Pb', 'H2', 'Cu', 'Hg', 'Ag', 'Pt', 'Au'];
const IONS = ['Li⁺', 'K⁺', 'Ba²⁺', 'Sr²⁺', 'Ca²⁺', 'Na⁺', 'Mg²⁺', 'Al³⁺', 'Mn²⁺', 'Zn²⁺', 'Cr³⁺', 'Fe²⁺',
  'Cd²⁺', 'Co²⁺', 'Ni²⁺', 'Sn²⁺', 'Pb²⁺', null, 'Cu²⁺', 'Hg²⁺', 'Ag⁺', 'Pt²⁺', 'Au³⁺'];
// The Solution list's label for each rung, as the learner picks it.
const SOLUTION = Object.fromEntries(ORDER.map((m, i) => [m, IONS[i] ? `${IONS[i]} (salt solution)` : 'H⁺ (acid)']));

const metalList = (page) => page.locator('#pane-predict').getByLabel('Metal');
const solutionList = (page) => page.locator('#pane-predict').getByLabel('Solution');
async function choose(page, m, sol) {
  await metalList(page).selectOption({ label: m });
  await solutionList(page).selectOption({ label: SOLUTION[sol] });
}

// Each block of the answer as "look: text": the headline, a note set apart
// on its tinted panel, small print, muted text, or plain text.
function blocks(page) {
  return page.locator('#prOut > *').evaluateAll((els) => els.map((el) => {
    const cs = getComputedStyle(el);
    const look = cs.fontSize === '26px' ? 'headline' : cs.borderLeftStyle === 'solid' ? 'note'
      : cs.fontSize === '12.5px' ? 'small' : cs.color === 'rgb(93, 103, 120)' ? 'muted' : 'text';
    return look;
  })).then(async (looks) => {
    const texts = await readAll(page.locator('#prOut > *'));
    return looks.map((look, i) => `${look}: ${texts[i]}`);
  });
}

const YES = 'headline: Yes — a reaction occurs';
const NO = 'headline: No reaction';
const above = (m, o, ion) => `text: ${m} is above ${o} in the activity series, so it is more reactive and gives up electrons to ${ion}.`;
const below = (m, o, ion) => `text: ${m} is below ${o} in the activity series, so it is less reactive and cannot reduce ${ion}.`;
const eq = (l, r) => `text: Net ionic equation: ${l} → ${r}`;
const coat = (sol, m, colour = '') => `small: You would see ${sol} metal coat the ${m}${colour}, and the colour of the solution may change.`;
const AMALGAM = (m) => `small: Silvery mercury forms on the ${m} (an amalgam).`;
const DROPLETS = (m) => `small: Droplets of mercury form on the ${m} without wetting it: ${m} forms no amalgam with mercury.`;
const BUBBLES = 'small: Bubbles of hydrogen gas are given off (it burns with a squeaky pop).';
const WATER = 'note: In practice these very reactive metals react with the water first (giving the hydroxide and H₂), so they are not used to displace other metals from solutions.';
const AL = 'small: Aluminium reacts slowly at first because of its protective oxide layer.';
const AL_HG = 'small: The mercury breaks through aluminium’s protective oxide layer, so the aluminium then goes on to react with the water as well, giving hydrogen and white Al(OH)₃.';
const MG = 'small: Magnesium reacts only very slowly with cold water, so here it displaces the metal rather than reacting with the water; a few bubbles of hydrogen may still be seen.';
const PB = 'small: Lead reacts only very slowly with dilute HCl or H₂SO₄ (a layer of sparingly soluble PbCl₂, or of insoluble PbSO₄, forms).';
const SELF = 'muted: A metal does not displace itself.';
const SAFETY = (m) => `note: Safety: ${m} reacts violently with acids, even more vigorously than with water, and the hydrogen given off may catch fire. Do not try this reaction.`;
const RED = ' (reddish-brown)';
const GREY = ' (grey/silvery crystals)';
const H = 'H⁺';
const CU2 = 'Cu²⁺';

// A metal that reacts with cold water, in any salt solution: the headline,
// why, and the reaction with the water.
const WET = (m) => `headline: Yes — ${m} reacts with the water`;
const wet = (m, ion, own, order) => `text: ${m} reacts with cold water, so in a solution of ${ion} it reacts with the water, giving ${own} ions, hydroxide ions and hydrogen gas. ${order}`;
const notAbove = (m, o) => `Although ${m} is above ${o} in the activity series, it does not displace ${o}.`;
const notBelow = (m, o) => `It could not displace ${o} in any case: ${m} is below ${o} in the activity series.`;
// 2Na + 2H₂O → 2Na⁺ + 2OH⁻ + H₂; Ca + 2H₂O → Ca²⁺ + 2OH⁻ + H₂.
const withWater = (m, own) => (own.includes('²⁺') ? eq(`${m} + 2H₂O`, `${own} + 2OH⁻ + H₂`)
  : eq(`2${m} + 2H₂O`, `2${own} + 2OH⁻ + H₂`));
const STAYS = (ion) => `small: The ${ion} ions stay in solution: their hydroxide is soluble.`;
const PRECIP = (ion, e) => `text: The hydroxide ions then precipitate the ${ion} ions${e ? `: ${e}` : '.'}`;
const FIZZ = (m, ppt = '') => `small: The ${m} fizzes as it reacts with the water, giving off hydrogen${ppt ? `, and ${ppt}` : ''}.`;

// Mercury stands above silver in the series, but by E° of their couples the
// other way round: silver ions take mercury only to Hg₂²⁺, by 3 mV, and
// silver does reduce Hg²⁺.
const ORDER_NOTE = (m, place, o, first, second) => `note: The activity series and E° disagree here: the series puts ${m} ${place} ${o} (mercury, unlike silver, forms an oxide when heated in air), but in solution E° decides: ${first} lies ${place} ${second}.`;
const HG2 = 'E° of Hg²⁺/Hg (+0.851 V)';
const AG1 = 'E° of Ag⁺/Ag (+0.800 V)';
const HG_AG = [
  'headline: Yes — but only to Hg₂²⁺, and only barely',
  'text: By E°, Ag⁺ ions cannot oxidise Hg to Hg²⁺ (E°cell = −0.051 V); they oxidise it only to Hg₂²⁺, and only barely (E°cell = +0.003 V).',
  eq('2Hg + 2Ag⁺', 'Hg₂²⁺ + 2Ag'),
  ORDER_NOTE('Hg', 'above', 'Ag', HG2, AG1),
  'small: The Ag set free dissolves in the mercury (an amalgam).',
  'small: With E°cell this close to zero the reaction goes only part of the way: it reaches equilibrium with much of the Ag⁺ still in solution.',
];
const AG_HG = [
  YES,
  'text: By E°, Ag does reduce Hg²⁺ ions (E°cell = +0.051 V).',
  eq('2Ag + Hg²⁺', '2Ag⁺ + Hg'),
  ORDER_NOTE('Ag', 'below', 'Hg', AG1, HG2),
  AMALGAM('Ag'),
];

const cases = [
  { m: 'Zn', s: 'Cu', out: [YES, above('Zn', 'Cu', CU2), eq(`Zn + ${CU2}`, 'Zn²⁺ + Cu'), coat('Cu', 'Zn', RED)] },
  { m: 'Cu', s: 'H2', out: [NO, below('Cu', 'hydrogen', H)] },
  // Lithium and potassium ions: lithium meets the water, and KOH stays dissolved.
  { m: 'Li', s: 'K', out: [WET('Li'), wet('Li', 'K⁺', 'Li⁺', notAbove('Li', 'K')), withWater('Li', 'Li⁺'), STAYS('K⁺'), FIZZ('Li'), WATER] },
  { m: 'Na', s: 'Li', out: [WET('Na'), wet('Na', 'Li⁺', 'Na⁺', notBelow('Na', 'Li')), withWater('Na', 'Na⁺'), STAYS('Li⁺'), FIZZ('Na'), WATER] },
  { m: 'Na', s: 'Cu', out: [WET('Na'), wet('Na', CU2, 'Na⁺', notAbove('Na', 'Cu')), withWater('Na', 'Na⁺'), PRECIP(CU2, 'Cu²⁺ + 2OH⁻ → Cu(OH)₂'), FIZZ('Na', 'a blue precipitate of Cu(OH)₂ forms'), WATER] },
  { m: 'Ca', s: 'Ag', out: [WET('Ca'), wet('Ca', 'Ag⁺', 'Ca²⁺', notAbove('Ca', 'Ag')), withWater('Ca', 'Ca²⁺'), PRECIP('Ag⁺', '2Ag⁺ + 2OH⁻ → Ag₂O + H₂O'), FIZZ('Ca', 'a brown precipitate of Ag₂O forms'), WATER] },
  { m: 'K', s: 'Ca', out: [WET('K'), wet('K', 'Ca²⁺', 'K⁺', notAbove('K', 'Ca')), withWater('K', 'K⁺'), 'text: Ca(OH)₂ is only slightly soluble, so some of the Ca²⁺ ions may come down with the hydroxide ions: Ca²⁺ + 2OH⁻ → Ca(OH)₂', FIZZ('K', 'a white precipitate of Ca(OH)₂ may form'), WATER] },
  { m: 'Na', s: 'Na', out: [WET('Na'), wet('Na', 'Na⁺', 'Na⁺', 'The Na⁺ ions it gives join those already there.'), withWater('Na', 'Na⁺'), STAYS('Na⁺'), FIZZ('Na'), WATER] },
  { m: 'Li', s: 'H2', out: [YES, above('Li', 'hydrogen', H), eq(`2Li + 2${H}`, '2Li⁺ + H₂'), BUBBLES, SAFETY('Li')] },
  { m: 'Hg', s: 'Ag', out: HG_AG },
  { m: 'Ag', s: 'Hg', out: AG_HG },
  { m: 'Pb', s: 'H2', out: [YES, above('Pb', 'hydrogen', H), eq(`Pb + 2${H}`, 'Pb²⁺ + H₂'), BUBBLES, PB] },
  { m: 'Al', s: 'H2', out: [YES, above('Al', 'hydrogen', H), eq(`2Al + 6${H}`, '2Al³⁺ + 3H₂'), BUBBLES, AL] },
  { m: 'Al', s: 'Cu', out: [YES, above('Al', 'Cu', CU2), eq(`2Al + 3${CU2}`, '2Al³⁺ + 3Cu'), coat('Cu', 'Al', RED), AL] },
  { m: 'Al', s: 'Mg', out: [NO, below('Al', 'Mg', 'Mg²⁺')] },
  { m: 'Mg', s: 'Cu', out: [YES, above('Mg', 'Cu', CU2), eq(`Mg + ${CU2}`, 'Mg²⁺ + Cu'), coat('Cu', 'Mg', RED), MG] },
  // No aluminium from water: the acid of the hydrated Al³⁺ ion gives hydrogen.
  { m: 'Mg', s: 'Al', out: ['headline: Yes — Mg reacts with the acidic solution',
    'text: A solution of Al³⁺ is acidic: the hydrated Al³⁺ ion gives up H⁺ ions. Mg reacts with them, giving Mg²⁺ ions and hydrogen gas, and the Al³⁺ ions come down as Al(OH)₃. Although Mg is above Al in the activity series, it does not set Al free: no metal from the top of the series down to aluminium can be set free from water.',
    eq('3Mg + 2Al³⁺ + 6H₂O', '3Mg²⁺ + 2Al(OH)₃ + 3H₂'),
    'small: The Mg fizzes as it reacts with the solution, giving off hydrogen, and a white precipitate of Al(OH)₃ forms.'] },
  { m: 'Zn', s: 'Hg', out: [YES, above('Zn', 'Hg', 'Hg²⁺'), eq('Zn + Hg²⁺', 'Zn²⁺ + Hg'), AMALGAM('Zn')] },
  { m: 'Cu', s: 'Hg', out: [YES, above('Cu', 'Hg', 'Hg²⁺'), eq(`Cu + Hg²⁺`, `${CU2} + Hg`), AMALGAM('Cu')] },
  { m: 'Al', s: 'Hg', out: [YES, above('Al', 'Hg', 'Hg²⁺'), eq('2Al + 3Hg²⁺', '2Al³⁺ + 3Hg'), AMALGAM('Al'), AL_HG] },
  // Iron, chromium, cobalt and nickel form no amalgam: mercury is kept in iron flasks.
  { m: 'Fe', s: 'Hg', out: [YES, above('Fe', 'Hg', 'Hg²⁺'), eq('Fe + Hg²⁺', 'Fe²⁺ + Hg'), DROPLETS('Fe')] },
  { m: 'Cr', s: 'Hg', out: [YES, above('Cr', 'Hg', 'Hg²⁺'), eq('2Cr + 3Hg²⁺', '2Cr³⁺ + 3Hg'), DROPLETS('Cr')] },
  { m: 'Co', s: 'Hg', out: [YES, above('Co', 'Hg', 'Hg²⁺'), eq('Co + Hg²⁺', 'Co²⁺ + Hg'), DROPLETS('Co')] },
  { m: 'Ni', s: 'Hg', out: [YES, above('Ni', 'Hg', 'Hg²⁺'), eq('Ni + Hg²⁺', 'Ni²⁺ + Hg'), DROPLETS('Ni')] },
  { m: 'Hg', s: 'Au', out: [YES, above('Hg', 'Au', 'Au³⁺'), eq('3Hg + 2Au³⁺', '3Hg²⁺ + 2Au'), 'small: The Au set free dissolves in the mercury (an amalgam).'] },
  { m: 'Zn', s: 'Au', out: [YES, above('Zn', 'Au', 'Au³⁺'), eq('3Zn + 2Au³⁺', '3Zn²⁺ + 2Au'), coat('Au', 'Zn')] },
  { m: 'Fe', s: 'Cu', out: [YES, above('Fe', 'Cu', CU2), eq(`Fe + ${CU2}`, 'Fe²⁺ + Cu'), coat('Cu', 'Fe', RED)] },
  { m: 'Cr', s: 'Cu', out: [YES, above('Cr', 'Cu', CU2), eq(`2Cr + 3${CU2}`, '2Cr³⁺ + 3Cu'), coat('Cu', 'Cr', RED)] },
  { m: 'Zn', s: 'Zn', out: [SELF] },
  { m: 'Au', s: 'Au', out: [SELF] },
];

describe('the lists', () => {
  test('hold the metals and the solutions in series order, set to Zn and Cu²⁺', () => withPage({}, async (page) => {
    assert.deepEqual(await readAll(metalList(page).locator('option')), ORDER.filter((m) => m !== 'H2'));
    assert.deepEqual(await readAll(solutionList(page).locator('option')), ORDER.map((m) => SOLUTION[m]));
    const chosen = (list) => list.evaluate((sel) => sel.selectedOptions[0].text);
    assert.equal(await chosen(metalList(page)), 'Zn');
    assert.equal(await chosen(solutionList(page)), 'Cu²⁺ (salt solution)');
  }));
});

describe('a prediction', () => {
  test('at load, Zn with Cu²⁺, shows every block exactly', () => withPage({}, async (page) => {
    assert.deepEqual(await blocks(page), cases[0].out);
  }));

  for (const c of cases) {
    test(`${c.m} with ${c.s}`, () => onPane(async (page) => {
      // Leave the case first so that it is drawn by its own change events.
      await choose(page, c.m === 'Au' ? 'Li' : 'Au', c.s);
      await metalList(page).selectOption({ label: c.m });
      assert.deepEqual(await blocks(page), c.out);
    }));
  }
});

// Every metal with every solution, chosen in turn as a script would choose
// them; read once for the tests below.
const everyPair = once(() => onPane((page) => page.evaluate(() => {
  const pm = document.getElementById('pm');
  const ps = document.getElementById('ps');
  const out = [];
  for (const m of [...pm.options]) {
    for (const sol of [...ps.options]) {
      pm.value = m.value;
      ps.value = sol.value;
      ps.dispatchEvent(new Event('change'));
      const box = document.getElementById('prOut');
      out.push({
        m: m.text,
        s: sol.text,
        first: box.firstElementChild.textContent,
        eq: [...box.querySelectorAll('p')].filter((p) => p.textContent.startsWith('Net ionic equation:')).map((p) => p.textContent),
        text: box.innerText,
      });
    }
  }
  return out;
})));
const rung = (label) => ORDER.find((m) => SOLUTION[m] === label) ?? label;

const SIX = ['Li', 'K', 'Ba', 'Sr', 'Ca', 'Na'];

test('every metal with every solution: the water first for the six, else the series order, an equation with each yes', async () => {
  const rows = await everyPair();
  assert.equal(rows.length, 22 * 23);
  const bad = [];
  for (const r of rows) {
    const sol = rung(r.s);
    // Mercury and silver alone go by E° against the series (read off the
    // screen, where sub- and superscripts run on as plain text).
    const want = SIX.includes(r.m) && sol !== 'H2' ? `Yes — ${r.m} reacts with the water`
      : r.m === sol ? 'A metal does not displace itself.'
        : r.m === 'Hg' && sol === 'Ag' ? 'Yes — but only to Hg22+, and only barely'
          : r.m === 'Mg' && sol === 'Al' ? 'Yes — Mg reacts with the acidic solution'
          : (r.m === 'Ag' && sol === 'Hg') || ORDER.indexOf(r.m) < ORDER.indexOf(sol) ? 'Yes — a reaction occurs'
            : 'No reaction';
    const yes = want.startsWith('Yes');
    if (r.first !== want) bad.push(`${r.m}/${sol}: "${r.first}", expected "${want}"`);
    if (yes && !(r.eq.length === 1 && / → /.test(r.eq[0]))) bad.push(`${r.m}/${sol}: no equation`);
    if (!yes && r.eq.length) bad.push(`${r.m}/${sol}: an equation without a reaction`);
    if (/undefined|NaN|null/.test(r.text)) bad.push(`${r.m}/${sol}: ${r.text}`);
  }
  assert.deepEqual(bad, []);
});

describe('when the engine gives no single equation', () => {
  // The page reaches the engine through BAL, as any script can; its
  // balance is replaced there, after load, by one that fails as told.
  const failWith = (page, fault) => page.evaluate((f) => {
    BAL.balance = () => {
      if (f === 'throw') throw new Error('Cannot balance.');
      return { multi: true, dim: 2, els: [] };
    };
  }, fault);
  for (const fault of ['throw', 'multi']) {
    test(`(${fault}) only the equations are left out`, async () => {
      await withPage({}, async (page) => {
        await failWith(page, fault);
        await metalList(page).selectOption({ label: 'Na' });
        await expectEq(() => blocks(page), [WET('Na'), wet('Na', CU2, 'Na⁺', notAbove('Na', 'Cu')), PRECIP(CU2, ''),
          FIZZ('Na', 'a blue precipitate of Cu(OH)₂ forms'), WATER]);
        await solutionList(page).selectOption({ label: SOLUTION.H2 });
        await expectEq(() => blocks(page), [YES, above('Na', 'hydrogen', H), BUBBLES, SAFETY('Na')]);
      });
    });
  }
});

// ---- what a learner would really see ----------------------------------------

const shown = (page) => readAll(page.locator('#prOut > *'));

// What the hydroxide from the water gives with each cation (the oxides for
// mercury(II) and silver); none is promised for the cations whose hydroxide
// stays dissolved or whose precipitate is in doubt, and calcium hydroxide,
// only slightly soluble, may come down.
const PRECIPITATES = [
  ['Li', ''], ['K', ''], ['Ba', ''], ['Sr', ''], ['Na', ''],
  ['Ca', 'a white precipitate of Ca(OH)₂ may form'],
  ['Mg', 'a white precipitate of Mg(OH)₂ forms'],
  ['Al', 'a white precipitate of Al(OH)₃ forms'],
  ['Mn', 'an off-white precipitate of Mn(OH)₂ that darkens in air forms'],
  ['Zn', 'a white precipitate of Zn(OH)₂ forms'],
  ['Cr', 'a grey-green precipitate of Cr(OH)₃ forms'],
  ['Fe', 'a green precipitate of Fe(OH)₂ that turns brown in air forms'],
  ['Cd', 'a white precipitate of Cd(OH)₂ forms'],
  ['Co', 'a blue precipitate of Co(OH)₂ that turns pink on standing forms'],
  ['Ni', 'a green precipitate of Ni(OH)₂ forms'],
  ['Sn', 'a white precipitate of Sn(OH)₂ forms'],
  ['Pb', 'a white precipitate of Pb(OH)₂ forms'],
  ['Cu', 'a blue precipitate of Cu(OH)₂ forms'],
  ['Hg', 'a yellow precipitate of HgO forms'],
  ['Ag', 'a brown precipitate of Ag₂O forms'],
  ['Pt', ''], ['Au', ''],
];

describe('a very reactive metal in any salt solution reacts with the water, never coated', () => {
  for (const [sol, ppt] of PRECIPITATES) {
    test(`the six in a solution of ${sol} ions`, () => onPane(async (page) => {
      for (const m of SIX) {
        await choose(page, m, sol);
        await expectEq(async () => (await shown(page))[0], `Yes — ${m} reacts with the water`);
        const want = `The ${m} fizzes as it reacts with the water, giving off hydrogen${ppt ? `, and ${ppt}` : ''}.`;
        assert.deepEqual((await shown(page)).filter((t) => t.startsWith(`The ${m} fizzes`)), [want]);
        const all = (await shown(page)).join('\n');
        assert.match(all, new RegExp(`Net ionic equation: 2?${m} \\+ 2H₂O → `), `${m} with ${sol}`);
        assert.doesNotMatch(all, /coat|amalgam|Yes — a reaction occurs/, `${m} with ${sol}`);
      }
    }));
  }
});

describe('acids: a safety line for the very reactive metals only', () => {
  const rows = [...SIX.map((m) => [m, true]), ['Mg', false], ['Al', false], ['Zn', false], ['Pb', false]];
  for (const [m, violent] of rows) {
    test(`${m} with the acid`, () => onPane(async (page) => {
      await choose(page, m, 'H2');
      const want = violent
        ? [`Safety: ${m} reacts violently with acids, even more vigorously than with water, and the hydrogen given off may catch fire. Do not try this reaction.`]
        : [];
      await expectEq(async () => (await shown(page)).filter((t) => t.startsWith('Safety:')), want);
      assert.ok((await shown(page)).includes('Bubbles of hydrogen gas are given off (it burns with a squeaky pop).'));
    }));
  }
});

// E° of each rung's own couple (ion to metal), as a second source beside the
// page's table: where the two orders differ the predictor must say so.
const E0 = {
  Li: -3.0401, K: -2.931, Ba: -2.912, Sr: -2.899, Ca: -2.868, Na: -2.71, Mg: -2.372, Al: -1.662,
  Mn: -1.185, Zn: -0.7618, Cr: -0.744, Fe: -0.447, Cd: -0.403, Co: -0.28, Ni: -0.257, Sn: -0.1375,
  Pb: -0.1262, H2: 0, Cu: 0.3419, Hg: 0.851, Ag: 0.7996, Pt: 1.18, Au: 1.498,
};

describe('where the series and E° disagree', () => {
  test('only mercury and silver, in both directions, carry the note', async () => {
    const disagree = [];
    for (const m of ORDER) {
      for (const sol of ORDER) {
        if (m !== sol && m !== 'H2' && (E0[m] < E0[sol]) !== (ORDER.indexOf(m) < ORDER.indexOf(sol))) disagree.push(`${m}/${sol}`);
      }
    }
    assert.deepEqual(disagree, ['Hg/Ag', 'Ag/Hg']);
    const rows = await everyPair();
    const noted = rows.filter((r) => r.text.includes('The activity series and E° disagree')).map((r) => `${r.m}/${rung(r.s)}`);
    assert.deepEqual(noted, disagree);
  });

  const HG = 'Hg²⁺ + 2e⁻ → Hg';
  const AG = 'Ag⁺ + e⁻ → Ag';
  const HG2 = 'Hg₂²⁺ + 2e⁻ → 2Hg';
  const rows = [
    { m: 'Hg', s: 'Ag', out: HG_AG, cells: [[AG, HG, '−0.051'], [AG, HG2, '+0.003']] },
    { m: 'Ag', s: 'Hg', out: AG_HG, cells: [[HG, AG, '+0.051']] },
  ];
  for (const r of rows) {
    test(`${r.m} with ${r.s}: the headline follows E°, and the calculator gives the same figures`, () => withPage({}, async (page) => {
      await choose(page, r.m, r.s);
      await expectEq(() => blocks(page), r.out);
      const said = (await shown(page)).join('\n');
      // Each E°cell the prediction gives is the calculator's for the same cell.
      await page.getByRole('tab', { name: 'Cell calculator' }).click();
      for (const [cat, ano, want] of r.cells) {
        for (const [list, hr] of [['Cathode (reduction)', cat], ['Anode (oxidation)', ano]]) {
          const label = (await page.getByLabel(list).locator('option').allTextContents()).find((l) => l.endsWith(`) ${hr}`));
          await page.getByLabel(list).selectOption({ label });
        }
        await expectEq(async () => (await page.locator('#cOut .res').innerText()).split(' — ')[0], `E°cell = ${want} V`);
        assert.ok(said.includes(`(E°cell = ${want} V)`), want);
      }
    }));
  }
});
