// "Will it react?": the verdict, the explanation, the balanced equation and
// the notes, driven through the real selection lists.
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { launch, checkedPage, expectEq } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const withPage = (opts, fn) => checkedPage(browser, { hash: '#predict', ...opts }, fn);

// The rungs of the activity series, most reactive first.
const ORDER = ['Li', 'K', 'Ba', 'Sr', 'Ca', 'Na', 'Mg', 'Al', 'Mn', 'Zn', 'Cr', 'Fe',
  'Cd', 'Co', 'Ni', 'Sn', 'Pb', 'H2', 'Cu', 'Hg', 'Ag', 'Pt', 'Au'];
const IONS = ['Li⁺', 'K⁺', 'Ba²⁺', 'Sr²⁺', 'Ca²⁺', 'Na⁺', 'Mg²⁺', 'Al³⁺', 'Mn²⁺', 'Zn²⁺', 'Cr³⁺', 'Fe²⁺',
  'Cd²⁺', 'Co²⁺', 'Ni²⁺', 'Sn²⁺', 'Pb²⁺', null, 'Cu²⁺', 'Hg²⁺', 'Ag⁺', 'Pt²⁺', 'Au³⁺'];

const YES = '<div class="res">Yes — a reaction occurs</div>';
const NO = '<div class="res">No reaction</div>';
const above = (m, o, ion) => `<p>${m} is above ${o} in the activity series, so it is more reactive and gives up electrons to ${ion}.</p>`;
const below = (m, o, ion) => `<p>${m} is below ${o} in the activity series, so it is less reactive and cannot reduce ${ion}.</p>`;
const cf = (n) => `<b class="cf">${n}</b>`;
const eq = (l, r) => `<p><b>Net ionic equation:</b> ${l} <span class="arr">→</span> ${r}</p>`;
const coat = (s, m, colour = '') => `<p class="muted small">You would see ${s} metal coat the ${m}${colour}, and the colour of the solution may change.</p>`;
const AMALGAM = (m) => `<p class="muted small">Silvery mercury forms on the ${m} (an amalgam), and the colour of the solution may change.</p>`;
const BUBBLES = '<p class="muted small">Bubbles of hydrogen gas are given off (it burns with a squeaky pop).</p>';
const WATER = '<p class="note2">In practice these very reactive metals react with the water first (giving the hydroxide and H₂), so they are not used to displace other metals from solutions.</p>';
const AL = '<p class="muted small">Aluminium reacts slowly at first because of its protective oxide layer.</p>';
const PB = '<p class="muted small">Lead reacts only very slowly with dilute HCl or H₂SO₄ (an insoluble PbCl₂ or PbSO₄ layer forms).</p>';
const SELF = '<p class="muted">A metal does not displace itself.</p>';
const FIZZ = (m, s, ppt = '') => `<p class="muted small">The ${m} fizzes as it reacts with the water, giving off hydrogen${ppt ? `, and the hydroxide formed gives ${ppt}` : ''}; no ${s} metal forms on the ${m}.</p>`;
const SAFETY = (m) => `<p class="note2"><b>Safety:</b> ${m} reacts violently with acids, even more vigorously than with water, and the hydrogen given off may catch fire. Do not try this reaction.</p>`;
const RED = ' (reddish-brown)';
const GREY = ' (grey/silvery crystals)';
const H = 'H<sup>+</sup>';
const CU2 = 'Cu<sup>2+</sup>';

// Mercury stands above silver in the series, but by E° of their couples the
// other way round; for mercury(I) silver ions just win.
const HG_AG = '<p class="note2">The activity series and E° disagree here: E° of Hg<sup>2+</sup>/Hg (+0.851 V) lies above '
  + 'E° of Ag<sup>+</sup>/Ag (+0.800 V), so by E° Ag<sup>+</sup> ions cannot oxidise Hg to Hg<sup>2+</sup> '
  + '(E°<sub>cell</sub> = −0.051 V). They oxidise it only to Hg<sub>2</sub><sup>2+</sup>, and only barely '
  + `(E°<sub>cell</sub> = +0.003 V): ${cf(2)}Hg + ${cf(2)}Ag<sup>+</sup> <span class="arr">→</span> Hg<sub>2</sub><sup>2+</sup> + ${cf(2)}Ag.</p>`;
const AG_HG = '<p class="note2">The activity series and E° disagree here: E° of Ag<sup>+</sup>/Ag (+0.800 V) lies below '
  + 'E° of Hg<sup>2+</sup>/Hg (+0.851 V), so by E° Ag does reduce Hg<sup>2+</sup> ions (E°<sub>cell</sub> = +0.051 V): '
  + `${cf(2)}Ag + Hg<sup>2+</sup> <span class="arr">→</span> ${cf(2)}Ag<sup>+</sup> + Hg.</p>`;

const cases = [
  { m: 'Zn', s: 'Cu', out: [YES, above('Zn', 'Cu', CU2), eq(`Zn + ${CU2}`, 'Zn<sup>2+</sup> + Cu'), coat('Cu', 'Zn', RED)] },
  { m: 'Cu', s: 'H2', out: [NO, below('Cu', 'hydrogen', H)] },
  { m: 'Na', s: 'Li', out: [NO, below('Na', 'Li', 'Li<sup>+</sup>'), WATER] },
  { m: 'Na', s: 'Cu', out: [YES, above('Na', 'Cu', CU2), eq(`${cf(2)}Na + ${CU2}`, `${cf(2)}Na<sup>+</sup> + Cu`), FIZZ('Na', 'Cu', 'a blue precipitate of Cu(OH)₂'), WATER] },
  { m: 'Li', s: 'H2', out: [YES, above('Li', 'hydrogen', H), eq(`${cf(2)}Li + ${cf(2)}${H}`, `${cf(2)}Li<sup>+</sup> + H<sub>2</sub>`), BUBBLES, SAFETY('Li')] },
  { m: 'Hg', s: 'Ag', out: [YES, above('Hg', 'Ag', 'Ag<sup>+</sup>'), eq(`Hg + ${cf(2)}Ag<sup>+</sup>`, `Hg<sup>2+</sup> + ${cf(2)}Ag`), HG_AG, coat('Ag', 'Hg', GREY)] },
  { m: 'Ag', s: 'Hg', out: [NO, below('Ag', 'Hg', 'Hg<sup>2+</sup>'), AG_HG] },
  { m: 'Pb', s: 'H2', out: [YES, above('Pb', 'hydrogen', H), eq(`Pb + ${cf(2)}${H}`, 'Pb<sup>2+</sup> + H<sub>2</sub>'), BUBBLES, PB] },
  { m: 'Al', s: 'H2', out: [YES, above('Al', 'hydrogen', H), eq(`${cf(2)}Al + ${cf(6)}${H}`, `${cf(2)}Al<sup>3+</sup> + ${cf(3)}H<sub>2</sub>`), BUBBLES, AL] },
  { m: 'Al', s: 'Cu', out: [YES, above('Al', 'Cu', CU2), eq(`${cf(2)}Al + ${cf(3)}${CU2}`, `${cf(2)}Al<sup>3+</sup> + ${cf(3)}Cu`), coat('Cu', 'Al', RED), AL] },
  { m: 'Al', s: 'Mg', out: [NO, below('Al', 'Mg', 'Mg<sup>2+</sup>')] },
  { m: 'Zn', s: 'Hg', out: [YES, above('Zn', 'Hg', 'Hg<sup>2+</sup>'), eq('Zn + Hg<sup>2+</sup>', 'Zn<sup>2+</sup> + Hg'), AMALGAM('Zn')] },
  { m: 'Zn', s: 'Au', out: [YES, above('Zn', 'Au', 'Au<sup>3+</sup>'), eq(`${cf(3)}Zn + ${cf(2)}Au<sup>3+</sup>`, `${cf(3)}Zn<sup>2+</sup> + ${cf(2)}Au`), coat('Au', 'Zn')] },
  { m: 'Fe', s: 'Cu', out: [YES, above('Fe', 'Cu', CU2), eq(`Fe + ${CU2}`, 'Fe<sup>2+</sup> + Cu'), coat('Cu', 'Fe', RED)] },
  { m: 'Cr', s: 'Cu', out: [YES, above('Cr', 'Cu', CU2), eq(`${cf(2)}Cr + ${cf(3)}${CU2}`, `${cf(2)}Cr<sup>3+</sup> + ${cf(3)}Cu`), coat('Cu', 'Cr', RED)] },
  { m: 'Zn', s: 'Zn', out: [SELF] },
  { m: 'Au', s: 'Au', out: [SELF] },
];

const blocks = (page) => page.$$eval('#prOut > *', (els) => els.map((e) => e.outerHTML));

describe('the lists', () => {
  test('hold the metals and the solutions in series order, set to Zn and Cu2+', () => withPage({}, async (page) => {
    const opts = (sel) => page.$$eval(`${sel} option`, (os) => os.map((o) => [o.value, o.textContent]));
    const metals = ORDER.filter((s) => s !== 'H2');
    assert.deepEqual(await opts('#pm'), metals.map((s) => [s, s]));
    assert.deepEqual(await opts('#ps'), ORDER.map((s, i) => [s, IONS[i] ? `${IONS[i]} (salt solution)` : 'H⁺ (acid)']));
    assert.equal(await page.inputValue('#pm'), 'Zn');
    assert.equal(await page.inputValue('#ps'), 'Cu');
  }));
});

describe('a prediction', () => {
  test('at load, Zn with Cu2+, shows every block exactly', () => withPage({}, async (page) => {
    assert.deepEqual(await blocks(page), cases[0].out);
  }));

  for (const c of cases) {
    test(`${c.m} with ${c.s}`, () => withPage({}, async (page) => {
      // Leave the defaults first so that each case is drawn by its own change event.
      await page.selectOption('#pm', c.m === 'Au' ? 'Li' : 'Au');
      await page.selectOption('#ps', c.s);
      await page.selectOption('#pm', c.m);
      assert.deepEqual(await blocks(page), c.out);
    }));
  }
});

test('every metal with every solution: verdict from the series order, an equation with each yes', () =>
  withPage({}, async (page) => {
    const rows = await page.evaluate(() => {
      const pm = document.getElementById('pm');
      const ps = document.getElementById('ps');
      const out = [];
      for (const m of [...pm.options].map((o) => o.value)) {
        for (const s of [...ps.options].map((o) => o.value)) {
          pm.value = m;
          pm.dispatchEvent(new Event('change'));
          ps.value = s;
          ps.dispatchEvent(new Event('change'));
          const box = document.getElementById('prOut');
          out.push({
            m, s,
            first: box.firstElementChild.textContent,
            eq: [...box.querySelectorAll('p')].filter((p) => p.textContent.startsWith('Net ionic equation:'))
              .map((p) => p.innerHTML),
            html: box.innerHTML,
          });
        }
      }
      return out;
    });
    assert.equal(rows.length, 506);
    const bad = [];
    for (const r of rows) {
      const want = r.m === r.s ? 'A metal does not displace itself.'
        : ORDER.indexOf(r.m) < ORDER.indexOf(r.s) ? 'Yes — a reaction occurs' : 'No reaction';
      const yes = want.startsWith('Yes');
      if (r.first !== want) bad.push(`${r.m}/${r.s}: "${r.first}", expected "${want}"`);
      if (yes && !(r.eq.length === 1 && r.eq[0].includes('<span class="arr">→</span>'))) bad.push(`${r.m}/${r.s}: no equation`);
      if (!yes && r.eq.length) bad.push(`${r.m}/${r.s}: an equation without a reaction`);
      if (/undefined|NaN|null/.test(r.html)) bad.push(`${r.m}/${r.s}: ${r.html}`);
    }
    assert.deepEqual(bad, []);
  }));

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
    test(`(${fault}) only the equation is left out`, async () => {
      await withPage({}, async (page) => {
        await failWith(page, fault);
        await page.locator('#pane-predict').getByLabel('Metal').selectOption('Na');
        await expectEq(() => blocks(page), [YES, above('Na', 'Cu', CU2), FIZZ('Na', 'Cu', 'a blue precipitate of Cu(OH)₂'), WATER]);
        await page.locator('#pane-predict').getByLabel('Solution').selectOption('H2');
        await expectEq(() => blocks(page), [YES, above('Na', 'hydrogen', H), BUBBLES, SAFETY('Na')]);
      });
    });
  }
});

// ---- what a learner would really see ----------------------------------------

const SIX = ['Li', 'K', 'Ba', 'Sr', 'Ca', 'Na'];
const choose = async (page, m, s) => {
  await page.getByLabel('Metal').selectOption(m);
  await page.locator('#pane-predict').getByLabel('Solution').selectOption(s);
};
const shown = (page) => page.locator('#prOut > *').allInnerTexts();

// What hydroxide ions give with each cation (the oxides for mercury(II) and
// silver); none is promised for the cations whose hydroxide stays dissolved
// or whose precipitate is in doubt.
const PRECIPITATES = [
  ['K', ''], ['Ba', ''], ['Sr', ''], ['Ca', ''], ['Na', ''],
  ['Mg', 'a white precipitate of Mg(OH)₂'],
  ['Al', 'a white precipitate of Al(OH)₃'],
  ['Mn', 'an off-white precipitate of Mn(OH)₂ that darkens in air'],
  ['Zn', 'a white precipitate of Zn(OH)₂'],
  ['Cr', 'a grey-green precipitate of Cr(OH)₃'],
  ['Fe', 'a green precipitate of Fe(OH)₂ that turns brown in air'],
  ['Cd', 'a white precipitate of Cd(OH)₂'],
  ['Co', 'a blue precipitate of Co(OH)₂ that turns pink on standing'],
  ['Ni', 'a green precipitate of Ni(OH)₂'],
  ['Sn', 'a white precipitate of Sn(OH)₂'],
  ['Pb', 'a white precipitate of Pb(OH)₂'],
  ['Cu', 'a blue precipitate of Cu(OH)₂'],
  ['Hg', 'a yellow precipitate of HgO'],
  ['Ag', 'a brown precipitate of Ag₂O'],
  ['Pt', ''], ['Au', ''],
];

describe('a very reactive metal in a salt solution fizzes instead of being coated', () => {
  for (const [s, ppt] of PRECIPITATES) {
    test(`the metals above ${s} in a solution of its ions`, () => withPage({}, async (page) => {
      const metals = SIX.filter((m) => ORDER.indexOf(m) < ORDER.indexOf(s));
      for (const m of metals) {
        await choose(page, m, s);
        const want = `The ${m} fizzes as it reacts with the water, giving off hydrogen`
          + `${ppt ? `, and the hydroxide formed gives ${ppt}` : ''}; no ${s} metal forms on the ${m}.`;
        await expectEq(async () => (await shown(page)).filter((t) => t.startsWith(`The ${m} fizzes`)), [want]);
        const all = (await shown(page)).join('\n');
        assert.doesNotMatch(all, /coat|amalgam/, `${m} with ${s}`);
      }
    }));
  }
});

describe('acids: a safety line for the very reactive metals only', () => {
  const rows = [...SIX.map((m) => [m, true]), ['Mg', false], ['Al', false], ['Zn', false], ['Pb', false]];
  for (const [m, violent] of rows) {
    test(`${m} with the acid`, () => withPage({}, async (page) => {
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
  test('only mercury and silver, in both directions, carry the note', () => withPage({}, async (page) => {
    const disagree = [];
    for (const m of ORDER) {
      for (const s of ORDER) {
        if (m !== s && m !== 'H2' && (E0[m] < E0[s]) !== (ORDER.indexOf(m) < ORDER.indexOf(s))) disagree.push(`${m}/${s}`);
      }
    }
    assert.deepEqual(disagree, ['Hg/Ag', 'Ag/Hg']);
    const noted = await page.evaluate(() => {
      const pm = document.getElementById('pm');
      const ps = document.getElementById('ps');
      const out = [];
      for (const m of [...pm.options].map((o) => o.value)) {
        for (const s of [...ps.options].map((o) => o.value)) {
          pm.value = m;
          pm.dispatchEvent(new Event('change'));
          ps.value = s;
          ps.dispatchEvent(new Event('change'));
          if (document.getElementById('prOut').innerText.includes('The activity series and E° disagree')) out.push(`${m}/${s}`);
        }
      }
      return out;
    });
    assert.deepEqual(noted, disagree);
  }));

  const rows = [
    { m: 'Hg', s: 'Ag', note: 'The activity series and E° disagree here: E° of Hg2+/Hg (+0.851 V) lies above E° of Ag+/Ag (+0.800 V), '
      + 'so by E° Ag+ ions cannot oxidise Hg to Hg2+ (E°cell = −0.051 V). They oxidise it only to Hg22+, and only barely '
      + '(E°cell = +0.003 V): 2Hg + 2Ag+ → Hg22+ + 2Ag.',
      cells: [[16, 15, '−0.051'], [16, 17, '+0.003']] },
    { m: 'Ag', s: 'Hg', note: 'The activity series and E° disagree here: E° of Ag+/Ag (+0.800 V) lies below E° of Hg2+/Hg (+0.851 V), '
      + 'so by E° Ag does reduce Hg2+ ions (E°cell = +0.051 V): 2Ag + Hg2+ → 2Ag+ + Hg.',
      cells: [[15, 16, '+0.051']] },
  ];
  for (const r of rows) {
    test(`${r.m} with ${r.s}: the note, and the calculator's figures for its cells`, () => withPage({}, async (page) => {
      await choose(page, r.m, r.s);
      await expectEq(async () => (await shown(page)).filter((t) => t.startsWith('The activity series and E°')), [r.note]);
      // Each E°cell the note gives is the calculator's for the same cell
      // (catalogue keys: 15 Hg2+/Hg, 16 Ag+/Ag, 17 Hg2 2+/Hg).
      await page.getByRole('tab', { name: 'Cell calculator' }).click();
      for (const [cat, ano, want] of r.cells) {
        await page.getByLabel('Cathode (reduction)').selectOption(String(cat));
        await page.getByLabel('Anode (oxidation)').selectOption(String(ano));
        await expectEq(async () => (await page.locator('#cOut .res').innerText()).split(' — ')[0], `E°cell = ${want} V`);
        assert.ok(r.note.includes(`(E°cell = ${want} V)`), want);
      }
    }));
  }
});
