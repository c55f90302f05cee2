// The offline copy and the Download menu.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, mkdtempSync, copyFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { session, pagePath } from './browser.mjs';

const pages = session();

const NAME = 'TVE_Activity_Series_Offline.html';
const CONTAINERS = ['ladder', 'srpT', 'pm', 'ps', 'cat', 'ano', 'prOut', 'cOut', 'quizBody'];

const withPage = (opts, fn) => pages.checked(opts, fn);

// Saves the copy through the menu; gives its name, its bytes and where it landed.
async function save(page) {
  await page.locator('#dlBtn').click();
  const [dl] = await Promise.all([page.waitForEvent('download'), page.locator('#dlOffline').click()]);
  const file = join(mkdtempSync(join(tmpdir(), 'corvantis-')), dl.suggestedFilename());
  await dl.saveAs(file);
  return { name: dl.suggestedFilename(), bytes: readFileSync(file), file };
}

// What the copy holds before any script of it runs.
async function markupState(file) {
  const context = await pages.browser.newContext({ javaScriptEnabled: false });
  try {
    const page = await context.newPage();
    await page.goto(pathToFileURL(file).href);
    return await page.evaluate((ids) => ({
      on: [...document.querySelectorAll('.tab.on')].map((t) => t.dataset.tab),
      shown: [...document.querySelectorAll('.pane')].filter((p) => !p.hidden).map((p) => p.id),
      menuHidden: document.getElementById('dlMenu').hidden,
      filled: ids.filter((id) => document.getElementById(id).innerHTML !== ''),
      filter: document.getElementById('tq').value,
      scripts: [...document.scripts].map((s) => s.textContent),
    }), CONTAINERS);
  } finally {
    await context.close();
  }
}

const scriptsOf = (html) => [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => m[1]);

describe('the saved copy', () => {
  test('is the page as shipped, whatever the user did before saving', () =>
    withPage({ hash: '#quiz' }, async (page) => {
      await page.locator('#quizBody .qo').first().click();
      await page.getByRole('tab', { name: 'Will it react?' }).click();
      await page.locator('#pane-predict').getByLabel('Metal').selectOption({ label: 'Na' });
      await page.locator('#pane-predict').getByLabel('Solution').selectOption({ label: 'Ag⁺ (salt solution)' });
      await page.getByRole('tab', { name: 'Reduction potentials' }).click();
      await page.getByLabel('Filter').fill('Cu');
      await page.getByRole('tab', { name: 'Cell calculator' }).click();
      await page.getByLabel('Cathode (reduction)').selectOption({ label: '(+0.800 V) Ag⁺ + e⁻ → Ag' });

      const { name, bytes, file } = await save(page);
      assert.equal(name, NAME);
      const text = bytes.toString('utf8');
      assert.ok(text.startsWith('<!DOCTYPE html>\n<html lang="en">'), text.slice(0, 40));
      assert.equal(text, '<!DOCTYPE html>\n' + await page.evaluate(() => window.__SRC__));

      const s = await markupState(file);
      assert.deepEqual(s.on, ['series']);
      assert.deepEqual(s.shown, ['pane-series']);
      assert.equal(s.menuHidden, true);
      assert.deepEqual(s.filled, []);
      assert.equal(s.filter, '');
      // Both scripts come through whole.
      assert.deepEqual(s.scripts, scriptsOf(readFileSync(pagePath, 'utf8')));
    }));

  test('saved twice gives identical files', () => withPage({}, async (page) => {
    const a = await save(page);
    await page.getByRole('tab', { name: 'Quiz', exact: true }).click();
    const b = await save(page);
    assert.equal(b.name, NAME);
    assert.ok(a.bytes.equals(b.bytes));
  }));

  test('opened from disk draws everything afresh and saves itself again', async () => {
    let first;
    await withPage({}, async (page) => { first = await save(page); });
    // The copy as a user would keep it: a file of that name in a folder of its own.
    const file = join(mkdtempSync(join(tmpdir(), 'corvantis-')), NAME);
    copyFileSync(first.file, file);
    await withPage({ url: pathToFileURL(file).href }, async (page) => {
      // Each pane draws its first state as its tab first opens.
      assert.equal(await page.locator('#ladder .rung').count(), 23);
      for (const name of ['Reduction potentials', 'Will it react?', 'Cell calculator']) {
        await page.getByRole('tab', { name, exact: true }).click();
      }
      assert.equal(await page.locator('#srpT tr:is(.pos, .neg, .zero)').count(), 54);
      assert.equal(await page.locator('#pm option').count(), 22);
      assert.equal(await page.locator('#ps option').count(), 23);
      assert.notEqual(await page.locator('#prOut').innerHTML(), '');
      assert.notEqual(await page.locator('#cOut').innerHTML(), '');
      await page.getByRole('tab', { name: 'Quiz', exact: true }).click();
      assert.equal(await page.locator('#quizBody > p.muted').textContent(), 'Question 1 of 10 · Score 0');
      const again = await save(page);
      assert.equal(again.name, NAME);
      assert.ok(again.bytes.equals(first.bytes), 'the copy of the copy is the same file');
    });
  });
});

describe('the Download menu', () => {
  const menuHidden = (page) => page.locator('#dlMenu').evaluate((m) => m.hidden);
  const cases = [
    { name: 'a second click on the button closes it', close: (page) => page.locator('#dlBtn').click() },
    { name: 'a click elsewhere on the page closes it', close: (page) => page.locator('#pane-series h2').click() },
    { name: 'a click inside the menu beside the item closes it',
      close: (page) => page.locator('#dlMenu').click({ position: { x: 2, y: 2 } }) },
    { name: 'choosing the item saves and closes it', close: async (page) => {
      const [dl] = await Promise.all([page.waitForEvent('download'), page.locator('#dlOffline').click()]);
      assert.equal(dl.suggestedFilename(), NAME);
    } },
  ];
  for (const c of cases) {
    test(c.name, () => withPage({}, async (page) => {
      assert.equal(await menuHidden(page), true, 'hidden at load');
      await page.locator('#dlBtn').click();
      assert.equal(await menuHidden(page), false, 'the button opens it');
      assert.equal(await page.locator('#dlOffline').isVisible(), true);
      await c.close(page);
      assert.equal(await menuHidden(page), true);
    }));
  }
});
