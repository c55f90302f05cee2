// The two scripts of the page as other scripts and the browser's console
// see them: what is reachable by name, what stays private to its module, and
// what the interface script does first.
import { test } from 'node:test';
import { session, expectEq } from './browser.mjs';

const pages = session();

const withPage = (opts, fn) => pages.checked(opts, fn);

// How a name reads from a script outside the page's own: a global binding,
// a property of the window too, or nothing.
const reach = (page, names) => page.evaluate((ns) => Object.fromEntries(ns.map((n) => {
  // eslint-disable-next-line no-new-func
  const known = new Function(`try { ${n}; return true; } catch (err) { return false; }`)();
  return [n, known ? (n in window ? 'window property' : 'by name') : 'unreachable'];
})), names);

test('the tables and BAL are top-level constants of the first script, not window properties', () =>
  withPage({}, async (page) => {
    const names = ['ELS', 'SRP', 'ACT', 'HALO', 'BAL'];
    await expectEq(() => reach(page, names), Object.fromEntries(names.map((n) => [n, 'by name'])));
  }));

test('the engine and the interface keep their helpers private', () => withPage({}, async (page) => {
  const names = ['ELX', 'spKey', 'exactCounts', 'sumHalves', 'cleanSp', 'HR', 'combine', 'hrCoef', 'B',
    'firstOpening', 'QZ', 'newQuiz', 'openTab'];
  await expectEq(() => reach(page, names), Object.fromEntries(names.map((n) => [n, 'unreachable'])));
  await expectEq(() => reach(page, ['ACTS', '__SRC__']), { ACTS: 'window property', __SRC__: 'window property' });
}));

test('the snapshot is taken before anything is drawn, and ends inside the interface script', () =>
  withPage({ hash: '#cell' }, async (page) => {
    const got = () => page.evaluate(() => {
      const doc = new DOMParser().parseFromString(window.__SRC__, 'text/html');
      const scripts = [...doc.scripts].map((s) => s.textContent);
      return {
        drawn: ['ladder', 'srpT', 'cOut', 'prOut', 'quizBody'].filter((id) => doc.getElementById(id).innerHTML !== ''),
        scripts: scripts.length,
        first: scripts[1].trimStart().split('\n').map((line) => line.trim()).find((line) => line && !line.startsWith('//') && !['{', '(() => {', "'use strict';"].includes(line)),
      };
    });
    await expectEq(got, {
      drawn: [], scripts: 2, first: 'const shot = document.documentElement.cloneNode(true);',
    });
  }));
