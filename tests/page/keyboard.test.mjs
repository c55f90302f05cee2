// Everything the page offers, reached and used with the keyboard alone:
// no mouse, no script driving the controls.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { session } from './browser.mjs';

const pages = session();

const withPage = (opts, fn) => pages.checked(opts, fn);

// Presses Tab (or Shift+Tab) until the focused element matches sel.
async function tabTo(page, sel, { back = false, max = 40 } = {}) {
  for (let i = 0; i < max; i++) {
    await page.keyboard.press(back ? 'Shift+Tab' : 'Tab');
    if (await page.evaluate((s) => document.activeElement.matches(s), sel)) return;
  }
  assert.fail(`${sel} is not reached with ${back ? 'Shift+Tab' : 'Tab'}`);
}

// Tab to the tab list, then the arrow keys along it to the tab `key`,
// which they open.
async function openByKeys(page, key) {
  await tabTo(page, '.tab.on');
  for (let i = 0; i < 7 && await focused(page) !== key; i++) {
    await page.keyboard.press('ArrowRight');
  }
  assert.equal(await focused(page), key);
  assert.deepEqual(await openPane(page), ['pane-' + key]);
}

const openPane = (page) => page.evaluate(() =>
  [...document.querySelectorAll('.pane')].filter((p) => !p.hidden).map((p) => p.id));
const focused = (page) => page.evaluate(() => document.activeElement.dataset.tab || document.activeElement.id || '');

describe('tabs', () => {
  test('arrow keys, Home and End move along the tabs and open each pane', () =>
    withPage({}, async (page) => {
      await tabTo(page, '.tab.on');
      const steps = [
        ['ArrowRight', 'predict'], ['ArrowRight', 'srp'], ['End', 'quiz'],
        ['ArrowLeft', 'how'], ['Home', 'series'], ['ArrowLeft', 'quiz'],
      ];
      for (const [key, tab] of steps) {
        await page.keyboard.press(key);
        assert.equal(await focused(page), tab, `focus after ${key}`);
        assert.deepEqual(await openPane(page), ['pane-' + tab], `pane after ${key}`);
      }
      assert.match(await page.locator('#quizBody').innerText(), /Question 1 of 10/);
    }));

  // The whole list is one stop for Tab, at the open tab: from the top of
  // the page Tab reaches it first, the next Tab leaves the list for the
  // Download button, and Shift+Tab comes back to it, wherever the arrow
  // keys have moved it.
  for (const [hash, on, moves] of [
    ['', 'series', [['ArrowRight', 'predict'], ['End', 'quiz']]],
    ['#srp', 'srp', [['ArrowLeft', 'predict'], ['Home', 'series']]],
    ['#quiz', 'quiz', [['ArrowRight', 'series']]],
  ]) {
    test(`one Tab stop for the tab list, opened at ${hash || 'the start'}`, () =>
      withPage({ hash }, async (page) => {
        const stops = () => page.evaluate(() => [...document.querySelectorAll('[role=tab]')]
          .filter((t) => t.tabIndex >= 0).map((t) => t.dataset.tab));
        assert.deepEqual(await stops(), [on]);
        await page.keyboard.press('Tab');
        assert.equal(await focused(page), on, 'the first Tab');
        await page.keyboard.press('Tab');
        assert.equal(await focused(page), 'dlBtn', 'the next Tab leaves the tab list');
        for (const [key, tab] of moves) {
          await page.keyboard.press('Shift+Tab');
          assert.equal(await focused(page), (await stops())[0]);
          await page.keyboard.press(key);
          assert.equal(await focused(page), tab, `focus after ${key}`);
          assert.deepEqual(await openPane(page), ['pane-' + tab], `pane after ${key}`);
          assert.deepEqual(await stops(), [tab], `the one stop after ${key}`);
          await page.keyboard.press('Tab');
          assert.equal(await focused(page), 'dlBtn', `Tab after ${key}`);
        }
        await page.keyboard.press('Shift+Tab');
        assert.equal(await focused(page), moves.at(-1)[1], 'Shift+Tab back to the open tab');
      }));
  }

  // A tab focused without opening it (a click held, a screen reader's
  // cursor) opens on either key.
  for (const key of ['Enter', 'Space']) {
    test(`${key} on a focused tab opens it`, () =>
      withPage({}, async (page) => {
        await page.getByRole('tab', { name: 'Cell calculator' }).focus();
        assert.deepEqual(await openPane(page), ['pane-series'], 'focus alone opens nothing');
        await page.keyboard.press(key);
        assert.deepEqual(await openPane(page), ['pane-cell']);
        assert.equal(await page.evaluate(() => location.hash), '#cell');
        await page.getByRole('tab', { name: 'Will it react?' }).focus();
        await page.keyboard.press(key);
        assert.deepEqual(await openPane(page), ['pane-predict']);
      }));
  }
});

// Both lists of a pane: Tab to each, step it with the arrow keys, and the
// pane's output is redrawn for the new choice.
const lists = [
  { pane: 'predict', ids: ['pm', 'ps'], out: 'prOut' },
  { pane: 'cell', ids: ['cat', 'ano'], out: 'cOut' },
];

describe('selection lists', () => {
  for (const c of lists) {
    test(`#${c.ids.join(' and #')} change the output of ${c.pane}`, () =>
      withPage({ hash: '#' + c.pane }, async (page) => {
        const out = () => page.locator('#' + c.out).innerHTML();
        const step = async (id) => {
          for (const key of ['ArrowDown', 'ArrowUp', 'End', 'Home']) {
            const [v0, o0] = [await page.inputValue('#' + id), await out()];
            await page.keyboard.press(key);
            assert.notEqual(await page.inputValue('#' + id), v0, `${key} changes #${id}`);
            assert.notEqual(await out(), o0, `${key} on #${id} redraws #${c.out}`);
          }
        };
        const [a, b] = c.ids;
        await tabTo(page, '#' + a);
        await step(a);
        await page.keyboard.press('Tab');
        assert.equal(await focused(page), b);
        await step(b);
        await page.keyboard.press('Shift+Tab');
        assert.equal(await focused(page), a);
        await page.keyboard.press('End');
        assert.equal(await page.inputValue('#' + a), await page.locator(`#${a} option`).last().getAttribute('value'));
      }));
  }
});

test('the filter is typed into from the keyboard', () =>
  withPage({ hash: '#srp' }, async (page) => {
    await tabTo(page, '#tq');
    await page.keyboard.type('MnO4');
    assert.equal(await page.locator('#srpT tr').count(), 3);
    for (let i = 0; i < 4; i++) await page.keyboard.press('Backspace');
    assert.equal(await page.locator('#srpT tr').count(), 55);
  }));

test('a whole quiz is answered with Enter and Space, then dealt again', () =>
  withPage({}, async (page) => {
    await openByKeys(page, 'quiz');
    for (let q = 1; q <= 10; q++) {
      assert.match(await page.locator('#quizBody .muted').first().innerText(), new RegExp(`Question ${q} of 10`));
      await tabTo(page, '.qo:enabled');
      await page.keyboard.press(q % 2 ? 'Enter' : 'Space');
      assert.equal(await page.locator('.qo:disabled').count(), await page.locator('.qo').count(), `question ${q} answered`);
      await tabTo(page, '.qfb .btn');
      await page.keyboard.press(q % 2 ? 'Space' : 'Enter');
    }
    assert.match(await page.locator('#quizBody h3').innerText(), /^Score: \d+ \/ 10$/);
    await tabTo(page, '#qAgain');
    await page.keyboard.press('Enter');
    assert.match(await page.locator('#quizBody .muted').first().innerText(), /Question 1 of 10 · Score 0/);
  }));

test('after an answer focus waits on the next button, then on the next question\'s first option', () =>
  withPage({ hash: '#quiz' }, async (page) => {
    const at = () => page.evaluate(() => {
      const el = document.activeElement;
      return el.matches('.qfb .btn') ? 'next' : el.matches('.qo') ? `option ${[...el.parentNode.children].indexOf(el)}`
        : el.id || el.tagName;
    });
    for (let q = 1; q <= 10; q++) {
      await tabTo(page, '.qo:enabled');
      await page.keyboard.press('Enter');
      assert.equal(await at(), 'next', `question ${q}`);
      await page.keyboard.press('Enter');
      assert.equal(await at(), q < 10 ? 'option 0' : 'qAgain', `after question ${q}`);
    }
    assert.equal(await page.locator('.qfb').count(), 0);
  }));

test('the Download menu opens, and its item saves the copy, from the keyboard', () =>
  withPage({}, async (page) => {
    const menu = page.locator('#dlMenu');
    await tabTo(page, '#dlBtn');
    await page.keyboard.press('Space');
    assert.equal(await menu.isVisible(), true);
    await page.keyboard.press('Enter');
    assert.equal(await menu.isVisible(), false, 'the button toggles the menu shut');
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('#dlBtn').getAttribute('aria-expanded'), 'true');
    await tabTo(page, '#dlOffline');
    const [dl] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
    assert.equal(dl.suggestedFilename(), 'TVE_Activity_Series_Offline.html');
    assert.equal(await menu.isVisible(), false, 'choosing the item closes the menu');
  }));

// Tabs through every focusable control of each pane (and the open menu) and
// checks that the focus outline is drawn and not cut off by a scrolling
// container such as the tab bar.
async function outlines(page) {
  return page.evaluate(() => {
    const el = document.activeElement;
    const cs = getComputedStyle(el);
    const grow = parseFloat(cs.outlineWidth) + parseFloat(cs.outlineOffset);
    const r = el.getBoundingClientRect();
    const box = { l: r.left - grow, t: r.top - grow, r: r.right + grow, b: r.bottom + grow };
    const cut = [];
    for (let a = el.parentElement; a && a !== document.documentElement; a = a.parentElement) {
      const as = getComputedStyle(a);
      if (as.overflowX === 'visible' && as.overflowY === 'visible') continue;
      const ar = a.getBoundingClientRect();
      const inner = {
        l: ar.left + a.clientLeft, t: ar.top + a.clientTop,
        r: ar.left + a.clientLeft + a.clientWidth, b: ar.top + a.clientTop + a.clientHeight,
      };
      if (box.l < inner.l - 0.5 || box.t < inner.t - 0.5 || box.r > inner.r + 0.5 || box.b > inner.b + 0.5) {
        cut.push(a.tagName.toLowerCase() + (a.className ? '.' + a.className : ''));
      }
    }
    return {
      name: el.dataset.tab || el.id || el.className || el.tagName,
      tab: el.getAttribute('role') === 'tab',
      visible: el.matches(':focus-visible'),
      style: cs.outlineStyle,
      width: parseFloat(cs.outlineWidth),
      cut,
    };
  });
}

describe('focus outline', () => {
  for (const width of [1280, 390]) {
    test(`every control shows an uncut outline at ${width}px`, () =>
      withPage({ width, hash: '#quiz' }, async (page) => {
        const seen = new Set();
        for (const key of ['series', 'predict', 'srp', 'cell', 'balance', 'electrolysis', 'how', 'quiz', 'menu']) {
          if (key === 'menu') {
            await tabTo(page, '#dlBtn');
            await page.keyboard.press('Enter');
          } else {
            await openByKeys(page, key);
            const o = await outlines(page);
            seen.add(o.name);
            assert.equal(o.visible, true, `${o.name} matches :focus-visible`);
            assert.deepEqual(o.cut, [], `${o.name} outline is cut off`);
          }
          // Forward through the whole page until focus wraps to the tabs.
          for (let i = 0; i < 40; i++) {
            await page.keyboard.press('Tab');
            const o = await outlines(page);
            if (o.name === 'BODY' || o.tab) break;
            seen.add(o.name);
            assert.equal(o.visible, true, `${o.name} matches :focus-visible`);
            assert.notEqual(o.style, 'none', `${o.name} has an outline`);
            assert.ok(o.width >= 1, `${o.name} outline width ${o.width}`);
            assert.deepEqual(o.cut, [], `${o.name} outline is cut off`);
          }
        }
        // And backwards from the end, which scrolls the tab bar the other way.
        for (let i = 0; i < 40; i++) {
          await page.keyboard.press('Shift+Tab');
          const o = await outlines(page);
          if (o.name === 'BODY') break;
          assert.deepEqual(o.cut, [], `${o.name} outline is cut off going backwards`);
          if (o.tab) break;
        }
        for (const name of ['predict', 'quiz', 'dlBtn', 'dlOffline', 'pm', 'ps', 'tq', 'cat', 'ano', 'quizNew', 'qo',
          'fHalf', 'fSub', 'fSolve', 'f-I', 'f-eff', 'eComp', 'eState', 'eAnode', 'eCathode']) {
          assert.ok(seen.has(name), `${name} was reached`);
        }
      }));
  }
});
