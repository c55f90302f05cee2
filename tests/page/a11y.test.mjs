// axe-core on every tab, as first drawn and after use, at desktop and phone
// widths. A state is only checked once the page shows that it was reached.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { session } from './browser.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

const pages = session();

// The footer's brand is the muted ink (#5d6778) at the brand's fixed 0.75
// opacity on the page background, 3.2:1; its mark is the same at 11px.
// Both colour and opacity are the design's own, so color-contrast is waived
// on those two nodes and nowhere else.
const WAIVED = [{ rule: 'color-contrast', nodes: 'footer .brand, footer .brand .mark' }];

// Violations left after the waivers in the parts of the page given (the
// whole document when none is), as "rule: target" lines; also reports how
// many nodes each waiver covered, so a waiver that stops applying shows.
async function audit(page, parts = null) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ path: axePath });
  return page.evaluate(async ([waived, include]) => {
    const context = include ? { include: include.map((sel) => [sel]) } : document;
    const res = await window.axe.run(context, { resultTypes: ['violations'] });
    const left = [];
    const covered = waived.map(() => 0);
    for (const v of res.violations) {
      for (const n of v.nodes) {
        const el = document.querySelector(n.target[0]);
        const w = waived.findIndex((x) => x.rule === v.id && el && el.matches(x.nodes));
        if (w >= 0) covered[w] += 1;
        else left.push(`${v.id}: ${n.target.join(' ')} (${n.failureSummary.replace(/\s+/g, ' ').trim()})`);
      }
    }
    return { left, covered };
  }, [WAIVED, parts]);
}

const withPage = (opts, fn) => pages.checked(opts, fn);

async function clean(page, parts) {
  const { left } = await audit(page, parts);
  assert.deepEqual(left, []);
}

// What a state can change: its pane, and the header with its tabs and menu.
const partsOf = (key) => [`#pane-${key}`, 'header'];

const firstStates = ['series', 'predict', 'srp', 'cell', 'balance', 'electrolysis', 'how', 'quiz'];
const TAB = {
  series: 'Activity series', predict: 'Will it react?', srp: 'Reduction potentials', cell: 'Cell calculator',
  balance: 'Balance equations', electrolysis: 'Electrolysis', how: 'How to use them', quiz: 'Quiz',
};

// Each width's tabs opened one after another on one page: each pane is drawn
// when its tab first opens, so each is audited as first drawn; the whole
// document is audited as it loads.
describe('every tab as first drawn', () => {
  for (const width of [1280, 390]) {
    for (const key of firstStates) {
      test(`#${key} at ${width}px`, () => pages.kept({ width }, async (page) => {
        if (key === 'series') {
          assert.equal(await page.locator('#pane-series').isVisible(), true);
          await clean(page);
          return;
        }
        await page.getByRole('tab', { name: TAB[key], exact: true }).click();
        assert.equal(await page.locator('#pane-' + key).isVisible(), true);
        await clean(page, partsOf(key));
      }));
    }
  }
});

// Each use leaves the pane in a state with other classes and colours.
const uses = [
  {
    name: 'a prediction of no reaction',
    hash: '#predict',
    act: async (page) => {
      await page.locator('#pane-predict').getByLabel('Metal').selectOption({ label: 'Au' });
      await page.locator('#prOut .res', { hasText: 'No reaction' }).waitFor();
    },
  },
  {
    name: 'a prediction with the very-reactive-metal note',
    hash: '#predict',
    act: async (page) => {
      await page.locator('#pane-predict').getByLabel('Metal').selectOption({ label: 'Na' });
      await page.locator('#pane-predict').getByLabel('Solution').selectOption({ label: 'Ag⁺ (salt solution)' });
      await page.locator('#prOut .note2').waitFor();
    },
  },
  {
    name: 'a metal with itself',
    hash: '#predict',
    act: async (page) => {
      await page.locator('#pane-predict').getByLabel('Solution').selectOption({ label: 'Zn²⁺ (salt solution)' });
      await page.locator('#prOut', { hasText: 'A metal does not displace itself.' }).waitFor();
    },
  },
  {
    name: 'a cell that is not spontaneous',
    hash: '#cell',
    act: async (page) => {
      // Sodium against the zinc anode chosen at load.
      await page.getByLabel('Cathode (reduction)').selectOption({ label: '(−2.71 V) Na⁺ + e⁻ → Na' });
      await page.locator('#cOut .badt').waitFor();
    },
  },
  {
    name: 'a cell of one half-reaction twice',
    hash: '#cell',
    act: async (page) => {
      await page.getByLabel('Anode (oxidation)').selectOption({ label: '(+0.342 V) Cu²⁺ + 2e⁻ → Cu' });
      await page.locator('#cOut', { hasText: 'a concentration cell' }).waitFor();
    },
  },
  {
    name: 'a filter with three rows',
    hash: '#srp',
    act: async (page) => {
      await page.getByLabel('Filter').fill('Cu');
      assert.equal(await page.locator('#srpT tr').count(), 4);
    },
  },
  {
    name: 'a filter that matches nothing',
    hash: '#srp',
    act: async (page) => {
      await page.getByLabel('Filter').fill('Zn → Zn²⁺');
      assert.equal(await page.locator('#srpT tr').count(), 1);
    },
  },
  {
    name: 'a completed skeleton with its reasoning open',
    hash: '#balance',
    act: async (page) => {
      await page.getByRole('textbox', { name: 'Equation' }).fill('Cr2O7^2- + I^- -> Cr^3+ + I2');
      await page.locator('#bOx summary').first().click();
      await page.locator('#bHalfEq').waitFor();
    },
  },
  {
    name: 'a workbench failure with the typed text marked',
    hash: '#balance',
    act: async (page) => {
      await page.getByRole('textbox', { name: 'Equation' }).fill('H2 + Xq -> H2O');
      await page.locator('#bOut mark').waitFor();
    },
  },
  {
    name: 'an electrolysis field with its message, and a typed half-reaction',
    hash: '#electrolysis',
    act: async (page) => {
      await page.getByLabel('Half-reaction', { exact: true }).selectOption({ label: 'Another, typed below' });
      await page.getByLabel('Typed half-reaction').fill('Cr2O7^2- + 14H^+ + 12e^- -> 2Cr + 7H2O');
      await page.getByLabel('Substance').fill('Cr');
      await page.getByLabel('Current (A)', { exact: true }).fill('0');
      await page.locator('#fe-I', { hasText: 'must be above 0' }).waitFor();
    },
  },
  {
    name: 'a gas volume worked out, and a compound refused',
    hash: '#electrolysis',
    act: async (page) => {
      await page.getByLabel('Half-reaction', { exact: true }).selectOption({ label: 'Cl₂ + 2e⁻ → 2Cl⁻' });
      await page.getByLabel('Substance').fill('Cl2');
      await page.getByLabel('Solve for').selectOption({ label: 'Gas volume (L)' });
      await page.locator('#fAns', { hasText: 'L' }).waitFor();
      await page.getByLabel('Compound').fill('BaSO4');
      await page.locator('#eErr', { hasText: 'insoluble' }).waitFor();
    },
  },
  {
    name: 'a copper anode in copper sulfate',
    hash: '#electrolysis',
    act: async (page) => {
      await page.getByLabel('Compound').fill('CuSO4');
      await page.getByLabel('Anode', { exact: true }).selectOption({ label: 'copper' });
      await page.locator('#eVolt', { hasText: '0 V in principle' }).waitFor();
    },
  },
  {
    name: 'the open Download menu',
    hash: '',
    act: async (page) => {
      await page.locator('#dlBtn').click();
      await page.locator('#dlOffline').waitFor();
    },
  },
];

describe('after use', () => {
  for (const u of uses) {
    test(u.name, () => withPage({ hash: u.hash }, async (page) => {
      await u.act(page);
      await clean(page, partsOf(u.hash.slice(1) || 'series'));
    }));
  }

  // Answers the first option of each question until a right and a wrong
  // answer have both been checked, then goes on to the score screen.
  test('quiz answered right, answered wrong, and the score screen', () =>
    withPage({ hash: '#quiz' }, async (page) => {
      const seen = new Set();
      for (let deal = 0; deal < 5 && seen.size < 2; deal++) {
        if (deal) await page.locator('#quizNew').click();
        for (let q = 0; q < 10; q++) {
          await page.locator('.qo').first().click();
          const verdict = await page.locator('.qfb p b').innerText();
          if (!seen.has(verdict)) {
            seen.add(verdict);
            await clean(page, partsOf('quiz'));
          }
          await page.locator('.qfb .btn').click();
        }
      }
      assert.deepEqual([...seen].sort(), ['Correct.', 'Not quite.']);
      await page.locator('#qAgain').waitFor();
      await clean(page, partsOf('quiz'));
    }));
});

test('the waiver still covers the footer brand and nothing else', () =>
  withPage({}, async (page) => {
    const { covered } = await audit(page);
    // If the brand ever passes, the waiver is dead and should go.
    assert.deepEqual(covered, [2]);
  }));
