// What a learner reads and does that other tests do not see: the Download
// menu from the keyboard, a filter that matches nothing, the lists' texts.
// (The quiz's score as each answer is marked: quiz.test.mjs.)
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { session, expectEq, expectText } from './browser.mjs';

const pages = session();
const withPage = (opts, fn) => pages.checked(opts, fn);
const active = (page) => page.evaluate(() => {
  const el = document.activeElement;
  return el.id || el.dataset.tab || el.tagName;
});

describe('the Download menu from the keyboard', () => {
  // The steps after the menu has been opened with Enter on its button.
  const CASES = [
    { name: 'Escape on the button', keys: ['Escape'], open: false, at: 'dlBtn' },
    { name: 'Escape on the item', keys: ['Tab', 'Escape'], open: false, at: 'dlBtn' },
    { name: 'Tab to the item keeps it open', keys: ['Tab'], open: true, at: 'dlOffline' },
    { name: 'Tab from the item to the filter box below it', keys: ['Tab', 'Tab'], open: false, at: 'tq' },
    { name: 'Shift+Tab from the item to its button', keys: ['Tab', 'Shift+Tab'], open: true, at: 'dlBtn' },
    {
      name: 'Shift+Tab from the button to the open tab', keys: ['Shift+Tab'], open: false,
      at: 'tab-srp',
    },
  ];
  for (const width of [1280, 390]) {
    for (const c of CASES) {
      // The filter box of this pane lies just below the header, where the
      // open menu would cover it.
      test(`${c.name} at ${width}px`, () => withPage({ width, hash: '#srp' }, async (page) => {
        const btn = page.getByRole('button', { name: 'Download ▾' });
        await btn.focus();
        await page.keyboard.press('Enter');
        await expectEq(() => page.locator('#dlMenu').isVisible(), true);
        for (const key of c.keys) await page.keyboard.press(key);
        await expectEq(() => page.locator('#dlMenu').isVisible(), c.open, { message: 'menu shown' });
        assert.equal(await btn.getAttribute('aria-expanded'), String(c.open));
        const at = await active(page);
        assert.equal(at, c.at);
        // Whatever holds focus is drawn on top, not under the menu.
        const onTop = await page.evaluate(() => {
          const el = document.activeElement;
          if (el === document.body) return true;
          const r = el.getBoundingClientRect();
          const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
          return el.contains(hit);
        });
        assert.equal(onTop, true, `${at} is covered`);
      }));
    }
  }

  test('Escape with the menu closed leaves focus where it is', () => withPage({}, async (page) => {
    await page.getByRole('tab', { name: 'Quiz' }).focus();
    await page.keyboard.press('Escape');
    assert.equal(await active(page), 'tab-quiz');
    assert.equal(await page.locator('#dlMenu').isHidden(), true);
  }));

  test('the pointer still opens and closes it, and a click in the page closes it', () => withPage({}, async (page) => {
    const btn = page.getByRole('button', { name: 'Download ▾' });
    await btn.click();
    assert.equal(await page.locator('#dlMenu').isVisible(), true);
    await btn.click();
    assert.equal(await page.locator('#dlMenu').isHidden(), true);
    await btn.click();
    await page.getByRole('heading', { name: 'Activity series of metals' }).click();
    assert.equal(await page.locator('#dlMenu').isHidden(), true);
  }));
});

const NONE = 'No half-reaction matches this filter. Type part of a half-reaction, such as Fe³⁺, '
  + 'Fe3+ or Cu2+ -> Cu (every row is a reduction), the name of an element, such as iron, '
  + 'or an E°, such as −0.76.';

describe('a filter that matches nothing', () => {
  const FILTERS = [
    { q: 'Cu²⁺', rows: 2 },
    { q: 'Cl−', rows: 3 },
    { q: 'Zn → Zn²⁺', rows: 0 },
    { q: 'Cu -> Cu2+', rows: 0 },
    { q: '+0.343', rows: 0 },
    { q: 'xyz', rows: 0 },
    { q: 'Cu2+', rows: 2 },
    { q: '   ', rows: 54 },
  ];
  for (const f of FILTERS) {
    test(`"${f.q}" shows ${f.rows} rows${f.rows ? '' : ' and says what to type'}`, () =>
      pages.kept({ hash: '#srp' }, async (page) => {
        const box = page.getByLabel('Filter');
        await box.fill(f.q);
        await expectEq(() => page.locator('#srpT tr').count(), f.rows + 1);
        await expectText(page.locator('#srpNone'), f.rows ? '' : NONE);
        // The message goes again as soon as something matches.
        await box.fill('Cu');
        await expectText(page.locator('#srpNone'), '');
        assert.equal(await page.locator('#srpT tr').count(), 4);
      }));
  }
});

describe('list options written with sub- and superscripts', () => {
  const CALC = [
    '(+1.33 V) Cr₂O₇²⁻ + 14H⁺ + 6e⁻ → 2Cr³⁺ + 7H₂O',
    '(+0.797 V) Hg₂²⁺ + 2e⁻ → 2Hg',
    '(+1.691 V) PbO₂ + SO₄²⁻ + 4H⁺ + 2e⁻ → PbSO₄ + 2H₂O',
    '(+0.401 V) O₂ + 2H₂O + 4e⁻ → 4OH⁻',
    '(0.00 V) 2H⁺ + 2e⁻ → H₂',
    '(−0.359 V) PbSO₄ + 2e⁻ → Pb + SO₄²⁻',
    '(−3.040 V) Li⁺ + e⁻ → Li',
  ];
  for (const name of ['Cathode (reduction)', 'Anode (oxidation)']) {
    test(`the ${name} list`, () => pages.kept({ hash: '#cell' }, async (page) => {
      const list = page.getByLabel(name);
      const texts = await list.locator('option').allTextContents();
      for (const text of CALC) {
        assert.ok(texts.includes(text), text);
        await list.selectOption({ label: text });
        assert.equal(await list.evaluate((sel) => sel.selectedOptions[0].text), text);
      }
      // Every option reads back through the engine as the half-reaction it
      // stands for, and holds no ASCII minus or caret.
      const bad = await list.evaluate((s) => [...s.options].filter((o) => {
        const h = window.ACTS._t.HR[o.value];
        const m = /^\(([+−]?\d+\.\d+) V\) (.*)$/.exec(o.text);
        if (!m || /[-^]/.test(o.text)) return true;
        const { L, R } = BAL.parseEquation(m[2]);
        const key = (list) => list.map((sp) => `${sp.f}|${sp.charge}`).join(' ');
        return key(L) !== key(h.L) || key(R) !== key(h.R);
      }).map((o) => o.text));
      assert.deepEqual(bad, []);
    }));
  }

  test('the Solution list', () => withPage({ hash: '#predict' }, async (page) => {
    const list = page.locator('#pane-predict').getByLabel('Solution');
    const texts = await list.evaluate((s) => Object.fromEntries([...s.options].map((o) => [o.value, o.text])));
    assert.equal(texts.Hg, 'Hg²⁺ (salt solution)');
    assert.equal(texts.Ag, 'Ag⁺ (salt solution)');
    assert.equal(texts.Au, 'Au³⁺ (salt solution)');
    assert.equal(texts.H2, 'H⁺ (acid)');
    assert.deepEqual(Object.values(texts).filter((t) => /[-^\d]/.test(t)), []);
  }));

  // The chosen text is cut at the list's right edge: whatever the choice, its
  // E° must lie wholly inside the list at a phone's width.
  for (const width of [320, 390]) {
    test(`the E° of every chosen half-reaction is in sight at ${width}px`, () =>
      withPage({ hash: '#cell', width }, async (page) => {
        const cut = await page.evaluate(() => ['cat', 'ano'].flatMap((id) => {
          const s = document.getElementById(id);
          const cs = getComputedStyle(s);
          const probe = document.createElement('span');
          probe.style.cssText = `font: ${cs.font}; white-space: pre; position: absolute;`;
          document.body.append(probe);
          // The browser draws its arrow inside the right padding; leave it room.
          const room = s.clientWidth - parseFloat(cs.paddingLeft) - parseFloat(cs.paddingRight) - 16;
          const out = [...s.options].filter((o) => {
            probe.textContent = o.text.slice(0, o.text.indexOf(' V') + 2);
            return probe.getBoundingClientRect().width > room;
          }).map((o) => `${id}: ${o.text}`);
          probe.remove();
          return out;
        }));
        assert.deepEqual(cut, []);
        for (const id of ['cat', 'ano']) {
          const r = await page.locator('#' + id).boundingBox();
          assert.ok(r.x >= 0 && r.x + r.width <= width, `#${id} spans ${r.x}..${r.x + r.width}`);
        }
      }));
  }
});
