// The quiz: its three generators, with a scripted and with the real random
// source, and the question-by-question flow in the pane.
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, checkedPage, expectText } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const withPage = (opts, fn) => checkedPage(browser, opts, fn);

// ---- scripted random source ----------------------------------------------

// A draw that makes floor(random * n) give i.
const pick = (i, n) => (i + 0.5) / n;

// The draws that make the Fisher–Yates shuffle of `list` come out as `target`.
function shuffleTo(list, target) {
  const a = list.slice();
  const seq = [];
  for (let k = a.length - 1; k > 0; k--) {
    const j = a.indexOf(target[k]);
    assert.ok(j >= 0 && j <= k, `${target[k]} can be placed at ${k}`);
    seq.push(pick(j, k + 1));
    [a[k], a[j]] = [a[j], a[k]];
  }
  return seq;
}
const keepOrder = (n) => shuffleTo([...Array(n).keys()], [...Array(n).keys()]);

// Runs generator i with Math.random answering from seq; every scripted draw
// must be used, and no more.
function generate(page, i, seq) {
  return page.evaluate(([i, seq]) => {
    const real = Math.random;
    let n = 0;
    Math.random = () => {
      if (n >= seq.length) throw new Error(`more than ${seq.length} draws`);
      return seq[n++];
    };
    try {
      return { ...window.ACTS._t.QG[i](), used: n };
    } finally {
      Math.random = real;
    }
  }, [i, seq]);
}

// The pools, by position in the catalogue of half-reactions.
const Q1_METALS = ['Mg', 'Al', 'Mn', 'Zn', 'Cr', 'Fe', 'Cd', 'Co', 'Ni', 'Sn', 'Pb', 'Cu', 'Hg', 'Ag', 'Pt', 'Au'];
const Q1_SOLS = ['Mg', 'Al', 'Mn', 'Zn', 'Cr', 'Fe', 'Cd', 'Co', 'Ni', 'Sn', 'Pb', 'H2', 'Cu', 'Hg', 'Ag', 'Pt', 'Au'];
const range = (a, b) => Array.from({ length: b - a + 1 }, (_, i) => a + i);
const Q2_POOL = [0, 2, 6, 8, 12, 13, 15, 16, 17, 18, 21, 22, 24, 28, 29, 32, 33, 34, 35, 36, 38, 39, 40, 41, 42, ...range(44, 53)];
const Q3_POOL = [6, 12, 15, 16, 22, 24, 32, 33, 34, 35, 36, 38, 40, 41, 42, ...range(44, 53)];

const q1Draws = (m, s) => [pick(Q1_METALS.indexOf(m), 16), pick(Q1_SOLS.indexOf(s), 17)];

// The four entries first, the rest of the pool after them in its own order.
function q2Draws(four, ox) {
  const target = [...four, ...Q2_POOL.filter((k) => !four.includes(k))];
  return [...shuffleTo(Q2_POOL, target), ox ? 0.25 : 0.75];
}

const q3Draws = (c, a) => [pick(Q3_POOL.indexOf(c), 25), pick(Q3_POOL.indexOf(a), 25)];

describe('q1: will the metal react', () => {
  const cases = [
    { name: 'Zn with Cu2+', draws: q1Draws('Zn', 'Cu'),
      q: 'Will Zn react with a solution of Cu2+ ions?', a: 'Yes', why: 'Zn is above Cu in the activity series.' },
    // The series puts Hg above Ag, E° of their couples the other way round.
    { name: 'Hg with Ag+ and Ag with Hg2+, where the series and E° disagree, are drawn again',
      draws: [...q1Draws('Hg', 'Ag'), ...q1Draws('Ag', 'Hg'), ...q1Draws('Hg', 'Cu')],
      q: 'Will Hg react with a solution of Cu2+ ions?', a: 'No', why: 'Hg is below Cu in the activity series.' },
    { name: 'Au with Mg2+', draws: q1Draws('Au', 'Mg'),
      q: 'Will Au react with a solution of Mg2+ ions?', a: 'No', why: 'Au is below Mg in the activity series.' },
    { name: 'lead with the acid', draws: q1Draws('Pb', 'H2'),
      q: 'Will Pb react with dilute hydrochloric acid?', a: 'Yes',
      why: 'Pb is above hydrogen in the activity series. (Lead reacts only very slowly, because an insoluble PbCl₂ layer forms.)' },
    { name: 'lead with Sn2+ gets no lead sentence', draws: q1Draws('Pb', 'Sn'),
      q: 'Will Pb react with a solution of Sn2+ ions?', a: 'No', why: 'Pb is below Sn in the activity series.' },
    ...['Cu', 'Hg', 'Ag'].map((m) => ({
      name: `${m} with the acid`, draws: q1Draws(m, 'H2'),
      q: `Will ${m} react with dilute hydrochloric acid?`, a: 'No',
      why: `${m} is below hydrogen in the activity series. It does react with oxidising acids such as nitric acid, which give NO or NO₂ instead of H₂.`,
    })),
    // Nitric acid alone dissolves neither platinum nor gold.
    ...['Pt', 'Au'].map((m) => ({
      name: `${m} with the acid`, draws: q1Draws(m, 'H2'),
      q: `Will ${m} react with dilute hydrochloric acid?`, a: 'No',
      why: `${m} is below hydrogen in the activity series. It does not dissolve in nitric acid either, only in aqua regia (a mixture of concentrated nitric and hydrochloric acids).`,
    })),
    { name: 'the same rung twice is drawn again', draws: [...q1Draws('Zn', 'Zn'), ...q1Draws('Fe', 'Fe'), ...q1Draws('Zn', 'Cu')],
      q: 'Will Zn react with a solution of Cu2+ ions?', a: 'Yes', why: 'Zn is above Cu in the activity series.' },
  ];
  for (const c of cases) {
    test(c.name, () => withPage({}, async (page) => {
      const r = await generate(page, 0, c.draws);
      assert.deepEqual(r, { q: c.q, o: ['Yes', 'No'], a: c.a, why: c.why, used: c.draws.length });
    }));
  }
});

describe('q2: the strongest agent', () => {
  const OXQ = 'Using standard reduction potentials, which is the strongest <b>oxidising agent</b>?';
  const REDQ = 'Using standard reduction potentials, which is the strongest <b>reducing agent</b>?';
  const cases = [
    { name: 'set 16, 42, 8, 18 as oxidising agents', draws: [...q2Draws([16, 42, 8, 18], true), ...keepOrder(4)],
      want: { q: OXQ, o: ['Ag<sup>+</sup>', 'Zn<sup>2+</sup>', 'Cl<sub>2</sub>', 'Fe<sup>3+</sup>'], a: 'Cl<sub>2</sub>',
        why: 'The strongest oxidising agent is the reactant of the half-reaction with the most positive E° (+1.358 V).' } },
    { name: 'set 16, 42, 8, 18 as reducing agents', draws: [...q2Draws([16, 42, 8, 18], false), ...keepOrder(4)],
      want: { q: REDQ, o: ['Ag', 'Zn', 'Cl<sup>−</sup>', 'Fe<sup>2+</sup>'], a: 'Zn',
        why: 'The strongest reducing agent is the product of the half-reaction with the most negative E° (−0.762 V).' } },
    { name: 'the options are shuffled', draws: [...q2Draws([16, 42, 8, 18], true), ...shuffleTo([0, 1, 2, 3], [3, 1, 0, 2])],
      want: { q: OXQ, o: ['Fe<sup>3+</sup>', 'Zn<sup>2+</sup>', 'Ag<sup>+</sup>', 'Cl<sub>2</sub>'], a: 'Cl<sub>2</sub>',
        why: 'The strongest oxidising agent is the reactant of the half-reaction with the most positive E° (+1.358 V).' } },
    { name: 'both iron(III) couples as oxidising agents fall back to q1',
      draws: [...q2Draws([18, 32, 16, 42], true), ...q1Draws('Zn', 'Cu')],
      want: { q: 'Will Zn react with a solution of Cu2+ ions?', o: ['Yes', 'No'], a: 'Yes', why: 'Zn is above Cu in the activity series.' } },
    { name: 'both iron(III) couples as reducing agents stay apart', draws: [...q2Draws([18, 32, 16, 42], false), ...keepOrder(4)],
      want: { q: REDQ, o: ['Fe<sup>2+</sup>', 'Fe', 'Ag', 'Zn'], a: 'Zn',
        why: 'The strongest reducing agent is the product of the half-reaction with the most negative E° (−0.762 V).' } },
    { name: 'both mercury couples as reducing agents fall back to q1',
      draws: [...q2Draws([15, 17, 0, 53], false), ...q1Draws('Cu', 'H2')],
      want: { q: 'Will Cu react with dilute hydrochloric acid?', o: ['Yes', 'No'], a: 'No',
        why: 'Cu is below hydrogen in the activity series. It does react with oxidising acids such as nitric acid, which give NO or NO₂ instead of H₂.' } },
    { name: 'the reducing agent at the bottom of the table', draws: [...q2Draws([0, 53, 15, 2], false), ...keepOrder(4)],
      want: { q: REDQ, o: ['F<sup>−</sup>', 'Li', 'Hg', 'SO<sub>4</sub><sup>2−</sup>'], a: 'Li',
        why: 'The strongest reducing agent is the product of the half-reaction with the most negative E° (−3.040 V).' } },
  ];
  for (const c of cases) {
    test(c.name, () => withPage({}, async (page) => {
      const r = await generate(page, 1, c.draws);
      assert.deepEqual(r, { ...c.want, used: c.draws.length });
    }));
  }
});

describe('q3: the cell potential', () => {
  const cuHr = 'Cu<sup>2+</sup> + <b class="cf">2</b>e<sup>−</sup> → Cu';
  const znHr = 'Zn<sup>2+</sup> + <b class="cf">2</b>e<sup>−</sup> → Zn';
  const cases = [
    { name: 'Cu2+/Cu and Zn2+/Zn', draws: [...q3Draws(24, 42), ...keepOrder(4)],
      q: `What is E°<sub>cell</sub> for a galvanic cell made from ${cuHr} (E° = +0.342 V) and ${znHr} (E° = −0.762 V)?`,
      o: ['+1.104 V', '−0.420 V', '−1.104 V', '+1.204 V'], a: '+1.104 V',
      why: 'The half-reaction with the higher E° is the cathode: E°cell = +0.342 − (−0.762) = +1.104 V.' },
    { name: 'the same pair drawn the other way round, after a repeat and a too-close pair',
      draws: [...q3Draws(24, 24), ...q3Draws(33, 34), ...q3Draws(42, 24), ...keepOrder(4)],
      q: `What is E°<sub>cell</sub> for a galvanic cell made from ${cuHr} (E° = +0.342 V) and ${znHr} (E° = −0.762 V)?`,
      o: ['+1.104 V', '−0.420 V', '−1.104 V', '+1.204 V'], a: '+1.104 V',
      why: 'The half-reaction with the higher E° is the cathode: E°cell = +0.342 − (−0.762) = +1.104 V.' },
    { name: 'Hg2+/Hg and Ag+/Ag, 0.0514 V apart, shuffled',
      draws: [...q3Draws(16, 15), ...shuffleTo([0, 1, 2, 3], [3, 2, 1, 0])],
      q: 'What is E°<sub>cell</sub> for a galvanic cell made from Hg<sup>2+</sup> + <b class="cf">2</b>e<sup>−</sup> → Hg (E° = +0.851 V) and Ag<sup>+</sup> + e<sup>−</sup> → Ag (E° = +0.800 V)?',
      o: ['+1.751 V', '−0.051 V', '+1.651 V', '+0.051 V'], a: '+0.051 V',
      why: 'The half-reaction with the higher E° is the cathode: E°cell = +0.851 − (+0.800) = +0.051 V.' },
    { name: 'Au3+/Au and Li+/Li', draws: [...q3Draws(6, 53), ...keepOrder(4)],
      q: 'What is E°<sub>cell</sub> for a galvanic cell made from Au<sup>3+</sup> + <b class="cf">3</b>e<sup>−</sup> → Au (E° = +1.498 V) and Li<sup>+</sup> + e<sup>−</sup> → Li (E° = −3.040 V)?',
      o: ['+4.538 V', '−1.542 V', '−4.538 V', '+4.638 V'], a: '+4.538 V',
      why: 'The half-reaction with the higher E° is the cathode: E°cell = +1.498 − (−3.040) = +4.538 V.' },
  ];
  for (const c of cases) {
    test(c.name, () => withPage({}, async (page) => {
      const r = await generate(page, 2, c.draws);
      assert.deepEqual(r, { q: c.q, o: c.o, a: c.a, why: c.why, used: c.draws.length });
    }));
  }
});

// ---- real random source ----------------------------------------------------

test('several thousand questions of each kind keep their rules', () => withPage({}, async (page) => {
  const N = 6000;
  const qs = await page.evaluate((n) => {
    const QG = window.ACTS._t.QG;
    return QG.map((g) => Array.from({ length: n }, () => g()));
  }, N);
  const ORDER = ['Li', 'K', 'Ba', 'Sr', 'Ca', 'Na', 'Mg', 'Al', 'Mn', 'Zn', 'Cr', 'Fe',
    'Cd', 'Co', 'Ni', 'Sn', 'Pb', 'H2', 'Cu', 'Hg', 'Ag', 'Pt', 'Au'];
  const SIX = ['Li', 'K', 'Ba', 'Sr', 'Ca', 'Na'];
  const bad = [];
  const Q1 = /^Will ([A-Z][a-z]?) react with (?:dilute hydrochloric acid|a solution of ([A-Z][a-z]?)\d?\+ ions)\?$/;

  // q1, and every q2 that fell back to one.
  const checkQ1 = (r) => {
    const m = Q1.exec(r.q);
    if (!m) return bad.push(`q1 text: ${r.q}`);
    const [, metal, ion] = m;
    const sol = ion || 'H2';
    if (SIX.includes(metal) || SIX.includes(sol)) bad.push(`q1 names a very reactive metal: ${r.q}`);
    if (metal === sol) bad.push(`q1 metal with its own ion: ${r.q}`);
    const yes = ORDER.indexOf(metal) < ORDER.indexOf(sol);
    if (r.a !== (yes ? 'Yes' : 'No') || r.o.join() !== 'Yes,No') bad.push(`q1 answer: ${r.q} ${r.a}`);
    if (['Hg/Ag', 'Ag/Hg'].includes(`${metal}/${sol}`)) bad.push(`q1 asks where the series and E° disagree: ${r.q}`);
    const tail = !ion && !yes && (['Pt', 'Au'].includes(metal) ? 'only in aqua regia' : 'nitric acid, which give NO');
    if (tail && !r.why.includes(tail)) bad.push(`q1 acid sentence: ${r.q} ${r.why}`);
  };
  const seen1 = new Set();
  for (const r of qs[0]) {
    checkQ1(r);
    seen1.add(Q1.exec(r.q)?.slice(1, 3).join('/'));
  }

  // The E° of every label, from the catalogue itself; a label shared by two
  // couples (Fe3+, Cu2+, Cr3+, Hg, Cu, Fe) has two.
  const labels = await page.evaluate((pool) => {
    const ox = {};
    const red = {};
    for (const k of pool) {
      const h = window.ACTS._t.HR[k];
      const o = h.L.find((s) => !s.e);
      (ox[o.f + '|' + o.charge] ||= []).push(h.v);
      (red[h.R[0].f + '|' + h.R[0].charge] ||= []).push(h.v);
    }
    return { ox, red };
  }, Q2_POOL);
  const keyOf = (html) => {
    // Label markup back to formula|charge: Cl<sub>2</sub> → Cl2|0, SO<sub>4</sub><sup>2−</sup> → SO4|-2.
    const sup = /<sup>(\d*)([+−])<\/sup>$/.exec(html);
    const charge = sup ? (sup[2] === '+' ? 1 : -1) * Number(sup[1] || 1) : 0;
    return html.replace(/<sup>.*<\/sup>$/, '').replace(/<\/?sub>/g, '') + '|' + charge;
  };
  let fellBack = 0;
  const seen2 = new Set();
  for (const r of qs[1]) {
    if (r.q.startsWith('Will ')) { fellBack++; checkQ1(r); continue; }
    const ox = r.q.includes('<b>oxidising agent</b>');
    const vals = r.o.map((l) => (ox ? labels.ox : labels.red)[keyOf(l)]);
    r.o.forEach((l) => seen2.add(`${ox}:${l}`));
    if (r.o.length !== 4 || new Set(r.o).size !== 4 || !r.o.includes(r.a) || vals.some((v) => !v)) {
      bad.push(`q2 options: ${JSON.stringify(r)}`);
      continue;
    }
    const best = Number(/\(([+−]?[\d.]+) V\)\.$/.exec(r.why)[1].replace('−', '-'));
    const bv = vals[r.o.indexOf(r.a)].find((v) => Math.abs(v - best) < 0.0006);
    // Every other option must hold a couple that the answer beats.
    const beaten = r.o.every((l, i) => l === r.a || vals[i].some((v) => (ox ? v < bv : v > bv)));
    if (bv === undefined || !beaten) bad.push(`q2 answer not the extreme: ${JSON.stringify(r)}`);
  }

  const seen3 = new Set();
  const E = /\(E° = ([+−]?[\d.]+) V\)/g;
  for (const r of qs[2]) {
    const [hi, lo] = [...r.q.matchAll(E)].map((m) => Number(m[1].replace('−', '-')));
    seen3.add(hi).add(lo);
    const ok = r.o.length === 4 && new Set(r.o).size === 4 && r.o.includes(r.a)
      && r.o.every((o) => /^[+−]?\d+\.\d{3} V$/.test(o))
      && hi > lo && hi - lo >= 0.05
      && Math.round(Number(r.a.replace('−', '-').slice(0, -2)) * 1000) === Math.round(hi * 1000) - Math.round(lo * 1000);
    if (!ok) bad.push(`q3: ${JSON.stringify(r)}`);
  }

  assert.deepEqual(bad.slice(0, 10), []);
  // The whole of each pool comes up: 16 metals × 17 solutions less the 16
  // same-rung pairs and the two where the series and E° disagree.
  assert.equal(seen1.size, 16 * 17 - 16 - 2);
  assert.equal(seen3.size, 25);
  assert.equal(seen2.size, 35 * 2 - 6, 'every label of the pool, colliding ones counted once');
  // About 3% of the sets collide (1,581 of 52,360).
  assert.ok(fellBack > N * 0.015 && fellBack < N * 0.05, `${fellBack} of ${N} fell back to q1`);
}));

// ---- the pane --------------------------------------------------------------

const header = (page) => page.locator('#quizBody > p.muted').first().textContent();
const question = (page) => page.locator('#quizBody h3.qq').innerHTML();

// A fixed sequence in place of Math.random, so the walk through a quiz is the
// same on every run.
const seeded = () => {
  let x = 20240611;
  Math.random = () => {
    x = (Math.imul(x, 1103515245) + 12345) >>> 0;
    return x / 2 ** 32;
  };
};

// Answers the current question with option `which`; returns what was shown.
async function answer(page, which) {
  const opts = page.locator('#quizBody .qo');
  const n = await opts.count();
  const i = which(n);
  const chosen = await opts.nth(i).innerHTML();
  await opts.nth(i).click();
  const state = await page.$$eval('#quizBody .qo', (bs) => bs.map((b) => ({
    html: b.innerHTML, disabled: b.disabled, ok: b.classList.contains('ok'), bad: b.classList.contains('bad'),
  })));
  const fb = await page.locator('#quizBody .qfb p').evaluate((p) => ({ cls: p.className, html: p.innerHTML, text: p.textContent }));
  const next = await page.locator('#quizBody .qfb button').textContent();
  return { i, chosen, state, fb, next };
}

describe('the quiz pane', () => {
  test('nothing is dealt before the tab opens; the first opening deals ten', () => withPage({}, async (page) => {
    assert.equal(await page.locator('#quizBody').innerHTML(), '');
    await page.getByRole('tab', { name: 'Quiz', exact: true }).click();
    assert.equal(await header(page), 'Question 1 of 10 · Score 0');
    assert.ok((await question(page)).length > 0);
    assert.equal(await page.locator('#quizBody .qfb').innerHTML(), '');
    const n = await page.locator('#quizBody .qo:enabled').count();
    assert.ok(n === 2 || n === 4, `${n} options`);
  }));

  test('leaving the tab and coming back keeps the place', () => withPage({}, async (page) => {
    await page.getByRole('tab', { name: 'Quiz', exact: true }).click();
    await answer(page, () => 0);
    await page.locator('#quizBody .qfb button').click();
    const before = [await header(page), await question(page)];
    await page.getByRole('tab', { name: 'Will it react?' }).click();
    await page.getByRole('tab', { name: 'Quiz', exact: true }).click();
    assert.deepEqual([await header(page), await question(page)], before);
    assert.match(before[0], /^Question 2 of 10 · Score [01]$/);
  }));

  test('a page opened at #quiz shows a dealt quiz at once', () => withPage({ hash: '#quiz' }, async (page) => {
    assert.equal(await header(page), 'Question 1 of 10 · Score 0');
    assert.equal(await page.locator('#pane-quiz').isVisible(), true);
  }));

  test('ten answers, marked as they are given, lead to the score', async () => {
    const { context, page, errors } = await open(browser, { hash: '#quiz' });
    try {
      await context.addInitScript(seeded);
      await page.reload();
      let score = 0;
      let wrong = 0;
      const kinds = { q1: 0, q2: 0, q3: 0 };
      for (let k = 1; k <= 10; k++) {
        assert.equal(await header(page), `Question ${k} of 10 · Score ${score}`);
        const q = await question(page);
        const kind = q.startsWith('Will ') ? 'q1' : q.startsWith('What is E°') ? 'q3' : 'q2';
        kinds[kind]++;
        // Alternate the first and the last option so that both outcomes come up.
        const r = await answer(page, (n) => (k % 2 ? 0 : n - 1));
        const right = r.state.filter((b) => b.ok);
        assert.equal(right.length, 1, 'one option is marked right');
        assert.ok(r.state.every((b) => b.disabled), 'every option is disabled');
        if (r.state[r.i].ok) {
          score++;
          assert.equal(r.fb.cls, 'okt');
          assert.ok(r.fb.html.startsWith('<b>Correct.</b> '));
          assert.equal(r.state.filter((b) => b.bad).length, 0);
        } else {
          wrong++;
          assert.equal(r.fb.cls, 'badt');
          assert.ok(r.fb.html.startsWith('<b>Not quite.</b> '));
          assert.deepEqual(r.state.map((b) => b.bad), r.state.map((_, i) => i === r.i));
        }
        // The option marked right is the one the explanation argues for.
        if (kind === 'q1') assert.equal(right[0].html, r.fb.text.includes(' is above ') ? 'Yes' : 'No');
        if (kind === 'q3') assert.ok(r.fb.html.endsWith(`= ${right[0].html}.`), r.fb.html);
        assert.equal(r.next, k < 10 ? 'Next question →' : 'See score');
        await page.locator('#quizBody .qfb button').click();
      }
      assert.ok(wrong > 0 && score > 0, `${score} right, ${wrong} wrong`);
      assert.equal(kinds.q3, 3);
      assert.equal(kinds.q1 + kinds.q2, 7);
      assert.ok(kinds.q1 >= 4);
      assert.equal(await page.locator('#quizBody h3').textContent(), `Score: ${score} / 10`);
      await page.locator('#qAgain').click();
      assert.equal(await header(page), 'Question 1 of 10 · Score 0');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  // A quiz dealt from scripted draws: the ten generators in turn, then a
  // shuffle that keeps their order.
  const DEAL = [
    ...q1Draws('Cu', 'H2'), ...q2Draws([16, 42, 8, 18], true), ...keepOrder(4), ...q3Draws(24, 42), ...keepOrder(4),
    ...q1Draws('Au', 'H2'), ...q2Draws([16, 42, 8, 18], false), ...keepOrder(4), ...q3Draws(6, 53), ...keepOrder(4),
    ...q1Draws('Zn', 'Cu'), ...q2Draws([0, 53, 15, 2], false), ...keepOrder(4), ...q3Draws(16, 15), ...keepOrder(4),
    ...q1Draws('Pt', 'H2'), ...keepOrder(10),
  ];
  const feedback = [
    { q: 'Will Cu react with dilute hydrochloric acid?', click: 'Yes',
      text: 'Not quite. The right answer is No. Cu is below hydrogen in the activity series. It does react with oxidising acids such as nitric acid, which give NO or NO₂ instead of H₂.' },
    { q: 'Using standard reduction potentials, which is the strongest oxidising agent?', click: 'Ag+',
      text: 'Not quite. The right answer is Cl2. The strongest oxidising agent is the reactant of the half-reaction with the most positive E° (+1.358 V).' },
    { q: 'What is E°cell', click: '−1.104 V',
      text: 'Not quite. The right answer is +1.104 V. The half-reaction with the higher E° is the cathode: E°cell = +0.342 − (−0.762) = +1.104 V.' },
    { q: 'Will Au react with dilute hydrochloric acid?', click: 'No',
      text: 'Correct. Au is below hydrogen in the activity series. It does not dissolve in nitric acid either, only in aqua regia (a mixture of concentrated nitric and hydrochloric acids).' },
    { q: 'Using standard reduction potentials, which is the strongest reducing agent?', click: 'Ag',
      text: 'Not quite. The right answer is Zn. The strongest reducing agent is the product of the half-reaction with the most negative E° (−0.762 V).' },
  ];
  test('after a wrong answer the feedback names the right answer in words', () => withPage({}, async (page) => {
    await page.evaluate((seq) => {
      let n = 0;
      Math.random = () => seq[n++];
    }, DEAL);
    await page.getByRole('tab', { name: 'Quiz', exact: true }).click();
    for (const f of feedback) {
      assert.ok((await page.locator('#quizBody h3.qq').innerText()).startsWith(f.q), f.q);
      await page.locator('#quizBody').getByRole('button', { name: f.click, exact: true }).click();
      await expectText(page.locator('#quizBody .qfb p'), f.text);
      await page.getByRole('button', { name: 'Next question →' }).click();
    }
  }));

  const states = [
    { name: 'a fresh question', steps: async () => {} },
    { name: 'an answered question', steps: async (page) => { await answer(page, () => 0); } },
    { name: 'the third question', steps: async (page) => {
      for (let k = 0; k < 2; k++) {
        await answer(page, () => 0);
        await page.locator('#quizBody .qfb button').click();
      }
    } },
    { name: 'the score screen', steps: async (page) => {
      for (let k = 0; k < 10; k++) {
        await answer(page, () => 0);
        await page.locator('#quizBody .qfb button').click();
      }
      assert.match(await page.locator('#quizBody h3').textContent(), /^Score: \d+ \/ 10$/);
    } },
  ];
  for (const s of states) {
    test(`"New quiz" starts over from ${s.name}`, () => withPage({ hash: '#quiz' }, async (page) => {
      await s.steps(page);
      await page.locator('#quizNew').click();
      assert.equal(await header(page), 'Question 1 of 10 · Score 0');
      assert.equal(await page.locator('#quizBody .qo:disabled').count(), 0);
      assert.equal(await page.locator('#quizBody .qfb').innerHTML(), '');
    }));
  }
});
