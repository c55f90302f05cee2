// The quiz: its four kinds of question held to their rules, worked from
// what the page shows (the ladder's order, the potential table's E°, the
// Electrolysis tab's predictions), over
// thousands of questions from the seeded random source; and the
// question-by-question flow in the pane.
import { test, describe, before } from 'node:test';
import assert from 'node:assert/strict';
import { session, once, expectText, read, readAll } from './browser.mjs';
import { pageFacts, judge, uni } from './quizrules.mjs';

const pages = session();
let facts;
let drawn;
// What the rules need, read off the page; then each kind of question,
// called as many times over and read as the pane would show it. The source
// is seeded, so the run is the same every time.
const N = 6000;
const ready = once(async () => {
  await pages.checked({}, async (page) => {
    facts = await pageFacts(page);
    drawn = await page.evaluate((n) => window.ACTS._t.QG.map((g) => Array.from({ length: n }, () => g())), N);
  });
  drawn = drawn.map((qs) => qs.map((r) => ({ q: uni(r.q), o: r.o.map(uni), a: uni(r.a), why: r.why })));
});

describe('the rules as the page shows them', () => {
  test('the ladder, the Solution list and the table give what the rules need', async () => {
    await ready();
    assert.equal(facts.order.length, 23);
    assert.deepEqual(facts.six, ['Li', 'K', 'Ba', 'Sr', 'Ca', 'Na']);
    // Mercury stands above silver in the series, but by E° of their couples
    // the other way round.
    assert.deepEqual(facts.disagree, ['Hg/Ag', 'Ag/Hg']);
    assert.equal(facts.q2Pool.length, 35);
    assert.equal(facts.q3Pool.length, 25);
  });
});


describe('thousands of questions of each kind', () => {
  // Each question against its rules: its answer and its explanation.
  const check = (r, kinds) => {
    const j = judge(facts, r);
    const faults = [...j.bad];
    if (!kinds.includes(j.kind)) faults.push(`a ${j.kind} question`);
    if (!j.bad.length) {
      if (r.a !== j.a) faults.push(`answer ${r.a}, not ${j.a}`);
      if (r.why !== j.why) faults.push(`explanation "${r.why}", not "${j.why}"`);
      if (!r.o.includes(r.a)) faults.push('the answer is not an option');
    }
    return { j, faults: faults.map((f) => `${r.q} [${r.o.join(' | ')}]: ${f}`) };
  };
  const positions = (qs) => [...new Set(qs.map((r) => r.o.indexOf(r.a)))].sort();

  test('will the metal react: every pair the rules allow, answered by the ladder', async () => {
    await ready();
    const bad = [];
    const pairs = new Set();
    for (const r of drawn[0]) {
      const { j, faults } = check(r, ['q1']);
      bad.push(...faults);
      pairs.add(j.pair);
    }
    assert.deepEqual(bad.slice(0, 10), []);
    // 16 metals × 17 solutions, less the 16 of a metal with its own ions and
    // the two where the series and E° disagree.
    assert.equal(pairs.size, 16 * 17 - 16 - 2);
    assert.deepEqual(positions(drawn[0]), [0, 1], 'both Yes and No are right answers');
  });

  test('the strongest agent: the extreme E° of the four, every label of the pool', async () => {
    await ready();
    const bad = [];
    const seen = new Set();
    const together = new Set();
    let fellBack = 0;
    for (const r of drawn[1]) {
      const { j, faults } = check(r, ['q1', 'q2']);
      bad.push(...faults);
      if (j.kind === 'q1') { fellBack++; continue; }
      for (const l of r.o) seen.add(`${j.ox}:${l}`);
      for (const a of r.o) for (const b of r.o) together.add(`${j.ox}:${a}:${b}`);
    }
    assert.deepEqual(bad.slice(0, 10), []);
    const labels = (ox) => new Set(facts.q2Pool.map((p) => (ox ? p.ox[0] : p.red[0])));
    assert.equal(seen.size, labels(true).size + labels(false).size, 'every label of the pool, a shared one once');
    assert.equal(seen.size, 35 * 2 - 6);
    assert.deepEqual(positions(drawn[1].filter((r) => !r.q.startsWith('Will '))), [0, 1, 2, 3]);
    // Four couples of which two would show the same label make no question of
    // this kind: a question on whether a metal reacts is asked instead.
    assert.ok(fellBack > 0, 'a set with a shared label falls back');
    // But two couples that share only the label not asked about stay apart:
    // Fe³⁺/Fe²⁺ and Fe³⁺/Fe ask "Fe²⁺ or Fe?" as reducing agents.
    const apart = [];
    for (const ox of [true, false]) {
      for (const p of facts.q2Pool) {
        for (const x of facts.q2Pool) {
          const [same, asked] = ox ? [p.red[0] === x.red[0], [p.ox[0], x.ox[0]]] : [p.ox[0] === x.ox[0], [p.red[0], x.red[0]]];
          if (p !== x && same && asked[0] !== asked[1]) apart.push(`${ox}:${asked[0]}:${asked[1]}`);
        }
      }
    }
    assert.equal(apart.length, 12, 'six pairs, each both ways');
    assert.deepEqual(apart.filter((k) => !together.has(k)), []);
  });

  test('the cell potential: metal couples with their shown E°, the cathode first', async () => {
    await ready();
    const bad = [];
    const rows = new Set();
    for (const r of drawn[2]) {
      const { j, faults } = check(r, ['q3']);
      bad.push(...faults);
      for (const row of j.rows ?? []) rows.add(row);
    }
    assert.deepEqual(bad.slice(0, 10), []);
    assert.equal(rows.size, 25, 'every metal couple of the table');
    assert.deepEqual(positions(drawn[2]), [0, 1, 2, 3]);
  });

  test('what forms at the cathode: as the Electrolysis tab predicts, for every salt it can ask', async () => {
    await ready();
    const bad = [];
    const asked = new Set();
    for (const r of drawn[3]) {
      const { faults } = check(r, ['q4']);
      bad.push(...faults);
      asked.add(r.q);
    }
    assert.deepEqual(bad.slice(0, 10), []);
    // 18 salts of a metal with a halide, sulfate or nitrate in water (all of
    // the list's 19 but PbBr₂, which hardly dissolves), and the 9 halides
    // that melt.
    assert.equal(asked.size, 18 + 9);
    assert.deepEqual(positions(drawn[3]), [0, 1, 2, 3]);
    const answers = new Set(drawn[3].map((r) => r.a));
    assert.deepEqual([...answers].sort(), ['Ag', 'Ca', 'Cu', 'H₂', 'K', 'Li', 'Mg', 'Na', 'Ni',
      'Pb', 'Zn']);
  });

  // Questions worked by hand, looked up among those drawn.
  const WORKED = [
    { q: 'Will Zn react with a solution of Cu2+ ions?', a: 'Yes', why: 'Zn is above Cu in the activity series.' },
    { q: 'Will Hg react with a solution of Cu2+ ions?', a: 'No', why: 'Hg is below Cu in the activity series.' },
    { q: 'Will Au react with a solution of Mg2+ ions?', a: 'No', why: 'Au is below Mg in the activity series.' },
    { q: 'Will Pb react with dilute hydrochloric acid?', a: 'Yes',
      why: 'Pb is above hydrogen in the activity series. (Lead reacts only very slowly, because a layer of sparingly soluble PbCl₂ forms.)' },
    { q: 'Will Pb react with a solution of Sn2+ ions?', a: 'No', why: 'Pb is below Sn in the activity series.' },
    ...['Cu', 'Hg', 'Ag'].map((m) => ({
      q: `Will ${m} react with dilute hydrochloric acid?`, a: 'No',
      why: `${m} is below hydrogen in the activity series. It does react with oxidising acids such as nitric acid, which give NO or NO₂ instead of H₂.`,
    })),
    // Nitric acid alone dissolves neither platinum nor gold.
    ...['Pt', 'Au'].map((m) => ({
      q: `Will ${m} react with dilute hydrochloric acid?`, a: 'No',
      why: `${m} is below hydrogen in the activity series. It does not dissolve in nitric acid either, only in aqua regia (a mixture of concentrated nitric and hydrochloric acids).`,
    })),
    {
      q: 'What is E°cell for a galvanic cell made from Cu²⁺ + 2e⁻ → Cu (E° = +0.342 V) and Zn²⁺ + 2e⁻ → Zn (E° = −0.762 V)?',
      o: ['+1.104 V', '+1.204 V', '−0.420 V', '−1.104 V'], a: '+1.104 V',
      why: 'The half-reaction with the higher E° is the cathode: E°cell = +0.342 − (−0.762) = +1.104 V.',
    },
    {
      q: 'What is E°cell for a galvanic cell made from Hg²⁺ + 2e⁻ → Hg (E° = +0.851 V) and Ag⁺ + e⁻ → Ag (E° = +0.800 V)?',
      o: ['+0.051 V', '+1.651 V', '+1.751 V', '−0.051 V'], a: '+0.051 V',
      why: 'The half-reaction with the higher E° is the cathode: E°cell = +0.851 − (+0.800) = +0.051 V.',
    },
    {
      q: 'What forms at the cathode when concentrated aqueous NaCl is electrolysed with inert electrodes?',
      o: ['Cl₂', 'H₂', 'Na', 'O₂'], a: 'H₂',
      why: 'Na⁺ is never reduced in water, like the ions of every metal from Li to Al in the activity'
        + ' series: its E° (−2.710 V) lies far below that of water (−0.828 V), so water is reduced'
        + ' instead: H₂ bubbles off and OH⁻ is left in the solution.',
    },
    {
      q: 'What forms at the cathode when molten NaCl is electrolysed with inert electrodes?',
      o: ['Cl₂', 'H₂', 'Na', 'O₂'], a: 'Na',
      why: 'In the melt there is no water, and Na⁺ is the only cation: it is reduced, and sodium'
        + ' forms at the cathode.',
    },
    {
      q: 'What forms at the cathode when aqueous ZnSO₄ is electrolysed with inert electrodes?',
      o: ['H₂', 'O₂', 'SO₂', 'Zn'], a: 'Zn',
      why: 'Zn²⁺ is reduced and zinc deposits on the cathode. From E° alone hydrogen would be'
        + ' expected, since E° of Zn²⁺/Zn (−0.762 V) lies below that of H⁺/H₂ (0.000 V); but'
        + ' hydrogen forms on a metal only with an extra voltage, its overpotential, so the metal'
        + ' deposits instead, as for every metal from zinc to lead.',
    },
    {
      q: 'What is E°cell for a galvanic cell made from Au³⁺ + 3e⁻ → Au (E° = +1.498 V) and Li⁺ + e⁻ → Li (E° = −3.040 V)?',
      o: ['+4.538 V', '+4.638 V', '−1.542 V', '−4.538 V'], a: '+4.538 V',
      why: 'The half-reaction with the higher E° is the cathode: E°cell = +1.498 − (−3.040) = +4.538 V.',
    },
  ];
  for (const w of WORKED) {
    test(`worked by hand: ${w.q}`, async () => {
      await ready();
      const all = drawn.flat();
      const got = all.find((r) => r.q === w.q);
      assert.ok(got, 'drawn');
      assert.deepEqual({ a: got.a, why: got.why }, { a: w.a, why: w.why });
      if (w.o) assert.deepEqual([...got.o].sort(), w.o);
    });
  }

  // Fluorine heads the table and lithium ends it: whatever else is offered,
  // they are the strongest oxidising and reducing agents.
  for (const c of [
    { ox: true, label: 'F₂', why: 'The strongest oxidising agent is the reactant of the half-reaction with the most positive E° (+2.866 V).' },
    { ox: false, label: 'Li', why: 'The strongest reducing agent is the product of the half-reaction with the most negative E° (−3.040 V).' },
  ]) {
    test(`worked by hand: ${c.label} among the options`, async () => {
      await ready();
      const qs = drawn[1].filter((r) => r.q.includes(c.ox ? 'oxidising' : 'reducing') && r.o.includes(c.label));
      assert.ok(qs.length > 0, 'drawn');
      assert.deepEqual(qs.filter((r) => r.a !== c.label || r.why !== c.why), []);
    });
  }
});

// ---- the pane --------------------------------------------------------------

const body = (page) => page.locator('#quizBody');
const header = (page) => body(page).locator('p.muted').first();
const options = (page) => body(page).locator('.qo');

// The question shown, as a person reads it.
async function shownQuestion(page) {
  return { q: await read(body(page).locator('h3.qq')), o: await readAll(options(page)) };
}

describe('the quiz pane', () => {
  before(() => ready());
  test('nothing is dealt before the tab opens; the first opening deals ten', () => pages.checked({}, async (page) => {
    assert.equal(await body(page).innerHTML(), '');
    await page.getByRole('tab', { name: 'Quiz', exact: true }).click();
    await expectText(header(page), 'Question 1 of 10 · Score 0');
    const { q, o } = await shownQuestion(page);
    assert.equal(judge(facts, { q, o }).bad.length, 0, q);
    assert.equal(await body(page).locator('.qfb').innerText(), '');
    assert.ok(o.length === 2 || o.length === 4, `${o.length} options`);
    assert.equal(await body(page).locator('.qo:enabled').count(), o.length);
  }));

  test('leaving the tab and coming back keeps the place', () => pages.checked({}, async (page) => {
    await page.getByRole('tab', { name: 'Quiz', exact: true }).click();
    await options(page).first().click();
    await page.getByRole('button', { name: 'Next question →' }).click();
    const before = [await header(page).innerText(), await shownQuestion(page)];
    await page.getByRole('tab', { name: 'Will it react?' }).click();
    await page.getByRole('tab', { name: 'Quiz', exact: true }).click();
    assert.deepEqual([await header(page).innerText(), await shownQuestion(page)], before);
    assert.match(before[0], /^Question 2 of 10 · Score [01]$/);
  }));

  test('a page opened at #quiz shows a dealt quiz at once', () => pages.checked({ hash: '#quiz' }, async (page) => {
    await expectText(header(page), 'Question 1 of 10 · Score 0');
    assert.equal(await page.locator('#pane-quiz').isVisible(), true);
  }));

  // Right and wrong in turn, by the rules; each answer is marked at once,
  // the score counts it as it is marked, and the feedback names the right
  // answer and argues for it.
  test('ten answers, marked as they are given, lead to the score', () => pages.checked({ hash: '#quiz' }, async (page) => {
    let score = 0;
    let wrong = 0;
    const kinds = { q1: 0, q2: 0, q3: 0, q4: 0 };
    for (let k = 1; k <= 10; k++) {
      await expectText(header(page), `Question ${k} of 10 · Score ${score}`);
      const shown = await shownQuestion(page);
      const j = judge(facts, shown);
      assert.deepEqual(j.bad, [], shown.q);
      kinds[j.kind]++;
      // Aim right on odd questions and wrong on even ones, where the options
      // tell which is right; otherwise take the first.
      const aim = j.a === undefined ? 0 : shown.o.findIndex((o) => (k % 2 ? o === j.a : o !== j.a));
      await options(page).nth(aim).click();
      const marks = await options(page).evaluateAll((bs) => bs.map((b) => ({
        disabled: b.disabled, ok: b.classList.contains('ok'), bad: b.classList.contains('bad'),
      })));
      assert.ok(marks.every((m) => m.disabled), 'every option is disabled');
      const rightAt = marks.findIndex((m) => m.ok);
      assert.deepEqual(marks.map((m) => m.ok), shown.o.map((_, i) => i === rightAt), 'one option is marked right');
      const feedback = await read(body(page).locator('.qfb p'));
      const right = shown.o[rightAt];
      const why = feedback.replace(/^(Correct\.|Not quite\. The right answer is .+?\.) /, '');
      const judged = judge(facts, { ...shown, why });
      assert.deepEqual(judged.bad, [], feedback);
      assert.equal(right, judged.a, 'the option marked right is the right answer');
      if (aim === rightAt) {
        score++;
        assert.equal(feedback, `Correct. ${judged.why}`);
        assert.deepEqual(marks.map((m) => m.bad), marks.map(() => false));
      } else {
        wrong++;
        assert.equal(feedback, `Not quite. The right answer is ${right}. ${judged.why}`);
        assert.deepEqual(marks.map((m) => m.bad), marks.map((_, i) => i === aim));
      }
      assert.equal(await header(page).innerText(), `Question ${k} of 10 · Score ${score}`, 'the score counts the answer at once');
      await page.getByRole('button', { name: k < 10 ? 'Next question →' : 'See score' }).click();
    }
    assert.ok(wrong > 0 && score > 0, `${score} right, ${wrong} wrong`);
    // Ten drawn in turn from the four kinds; a set of the second kind with a
    // shared label becomes a question of the first.
    assert.equal(kinds.q3, 2);
    assert.equal(kinds.q4, 2);
    assert.equal(kinds.q1 + kinds.q2, 6);
    assert.ok(kinds.q1 >= 3);
    await expectText(body(page).locator('h3'), `Score: ${score} / 10`);
    await body(page).getByRole('button', { name: 'New quiz' }).click();
    await expectText(header(page), 'Question 1 of 10 · Score 0');
  }));

  const states = [
    { name: 'a fresh question', steps: async () => {} },
    { name: 'an answered question', steps: async (page) => { await options(page).first().click(); } },
    { name: 'the third question', steps: async (page) => {
      for (let k = 0; k < 2; k++) {
        await options(page).first().click();
        await page.getByRole('button', { name: 'Next question →' }).click();
      }
      assert.match(await header(page).innerText(), /^Question 3 of 10/);
    } },
    { name: 'the score screen', steps: async (page) => {
      for (let k = 0; k < 10; k++) {
        await options(page).first().click();
        await body(page).locator('.qfb').getByRole('button').click();
      }
      assert.match(await body(page).locator('h3').innerText(), /^Score: \d+ \/ 10$/);
    } },
  ];
  for (const st of states) {
    test(`"New quiz" starts over from ${st.name}`, () => pages.checked({ hash: '#quiz' }, async (page) => {
      await st.steps(page);
      await page.locator('#quizNew').click();
      await expectText(header(page), 'Question 1 of 10 · Score 0');
      assert.equal(await body(page).locator('.qo:disabled').count(), 0);
      assert.equal(await body(page).locator('.qfb').innerText(), '');
    }));
  }
});
