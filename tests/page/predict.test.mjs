// "Will it react?": the verdict, the explanation, the balanced equation and
// the notes, driven through the real selection lists.
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, pagePath, checkedPage } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const withPage = (opts, fn) => checkedPage(browser, { hash: '#predict', ...opts }, fn);

// The rungs of the activity series, most reactive first.
const ORDER = ['Li', 'K', 'Ba', 'Sr', 'Ca', 'Na', 'Mg', 'Al', 'Mn', 'Zn', 'Cr', 'Fe',
  'Cd', 'Co', 'Ni', 'Sn', 'Pb', 'H2', 'Cu', 'Hg', 'Ag', 'Pt', 'Au'];
const IONS = ['Li+', 'K+', 'Ba2+', 'Sr2+', 'Ca2+', 'Na+', 'Mg2+', 'Al3+', 'Mn2+', 'Zn2+', 'Cr3+', 'Fe2+',
  'Cd2+', 'Co2+', 'Ni2+', 'Sn2+', 'Pb2+', null, 'Cu2+', 'Hg2+', 'Ag+', 'Pt2+', 'Au3+'];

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
const RED = ' (reddish-brown)';
const GREY = ' (grey/silvery crystals)';
const H = 'H<sup>+</sup>';
const CU2 = 'Cu<sup>2+</sup>';

const cases = [
  { m: 'Zn', s: 'Cu', out: [YES, above('Zn', 'Cu', CU2), eq(`Zn + ${CU2}`, 'Zn<sup>2+</sup> + Cu'), coat('Cu', 'Zn', RED)] },
  { m: 'Cu', s: 'H2', out: [NO, below('Cu', 'hydrogen', H)] },
  { m: 'Na', s: 'Li', out: [NO, below('Na', 'Li', 'Li<sup>+</sup>'), WATER] },
  { m: 'Na', s: 'Cu', out: [YES, above('Na', 'Cu', CU2), eq(`${cf(2)}Na + ${CU2}`, `${cf(2)}Na<sup>+</sup> + Cu`), coat('Cu', 'Na', RED), WATER] },
  { m: 'Li', s: 'H2', out: [YES, above('Li', 'hydrogen', H), eq(`${cf(2)}Li + ${cf(2)}${H}`, `${cf(2)}Li<sup>+</sup> + H<sub>2</sub>`), BUBBLES] },
  { m: 'Hg', s: 'Ag', out: [YES, above('Hg', 'Ag', 'Ag<sup>+</sup>'), eq(`Hg + ${cf(2)}Ag<sup>+</sup>`, `Hg<sup>2+</sup> + ${cf(2)}Ag`), coat('Ag', 'Hg', GREY)] },
  { m: 'Ag', s: 'Hg', out: [NO, below('Ag', 'Hg', 'Hg<sup>2+</sup>')] },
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

// A copy of the built page whose interface reaches a balancer that can be
// told to fail, so the failure path runs through the real predictor.
function pageWithFaultyBalancer() {
  const html = readFileSync(pagePath, 'utf8');
  const hook = 'const B = BAL;';
  assert.ok(html.includes(hook), 'the interface takes the engine as B');
  const faulty = html.replace(hook, `const B = Object.assign({}, BAL, { balance(L, R) {
    if (window.__fault === 'throw') throw new Error('Cannot balance.');
    if (window.__fault === 'multi') return { multi: true, dim: 2, els: [] };
    return BAL.balance(L, R);
  } });`);
  const file = join(mkdtempSync(join(tmpdir(), 'corvantis-')), 'faulty.html');
  writeFileSync(file, faulty);
  return pathToFileURL(file).href;
}

describe('when the engine gives no single equation', () => {
  for (const fault of ['throw', 'multi']) {
    test(`(${fault}) only the equation is left out`, async () => {
      const url = pageWithFaultyBalancer();
      await withPage({ url }, async (page) => {
        await page.evaluate((f) => { window.__fault = f; }, fault);
        await page.selectOption('#pm', 'Na');
        assert.deepEqual(await blocks(page), [YES, above('Na', 'Cu', CU2), coat('Cu', 'Na', RED), WATER]);
        await page.selectOption('#ps', 'H2');
        assert.deepEqual(await blocks(page), [YES, above('Na', 'hydrogen', H), BUBBLES]);
      });
    });
  }
});
